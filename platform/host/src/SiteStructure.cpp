#include "SiteStructure.h"

#include "UrlPath.h"

#include <cstddef>
#include <map>
#include <vector>

namespace {

// The folders as a flat list of nodes linked by index: building, writing
// and freeing them take no stack per nesting level, however deep a page's
// folder is.
struct FolderNode {
    std::map<CString, std::size_t> folders;  // name to node index
    std::vector<const Page*> pages;
};

std::vector<CString> FolderParts(const CString& folder) {
    std::vector<CString> parts;
    for (int start = 0; start >= 0;) {
        // Tokenize sets start to -1 once no part is left, so that last empty result is dropped; an
        // empty folder gives no parts.
        const CString part = folder.Tokenize(L"\\", start);
        if (start >= 0)
            parts.push_back(part);
    }
    return parts;
}

std::vector<FolderNode> FolderTree(std::span<const Page* const> pages) {
    std::vector<FolderNode> nodes(1);
    for (const Page* listed : pages) {
        const Page& page = *listed;
        std::size_t node = 0;
        int start = 0;
        while (!page.folder.IsEmpty() && start >= 0) {
            const CString part = page.folder.Tokenize(L"\\", start);
            if (start < 0)
                break;
            const auto [child, added] = nodes[node].folders.emplace(part, nodes.size());
            if (added)
                nodes.emplace_back();
            node = child->second;
        }
        nodes[node].pages.push_back(listed);
    }
    return nodes;
}

// Names as typed: the objects' reader takes every character between the
// quotes as it stands, entities included. A page name holds no quote or
// angle bracket (no file name can), and an address holds none once encoded.
// The holder's element names its objects by number, in the page's order:
// the objects of one page name their pictures together, so that pictures of
// two galleries that share a file name are published as two files.
void WritePages(const FolderNode& node, const Page& holder, CString& xml) {
    for (const Page* page : node.pages) {
        xml += L"<page name=\"" + page->name + L"\" url=\"" + PageLink(holder, *page) + L"\"";
        if (page == &holder) {
            xml += L" objects=\"";
            for (const PageObject& object : page->objects)
                xml.AppendFormat(&object == &page->objects.front() ? L"%d" : L" %d", object.number);
            xml += L"\"";
        }
        xml += L"/>";
    }
}

}  // namespace

CString PageLink(const Page& from, const Page& to) {
    const std::vector<CString> fromParts = FolderParts(from.folder);
    const std::vector<CString> toParts = FolderParts(to.folder);
    std::size_t common = 0;
    while (common < fromParts.size() && common < toParts.size() &&
           fromParts[common].CompareNoCase(toParts[common]) == 0)
        ++common;
    CString link = common == fromParts.size() ? L"./" : L"";
    for (std::size_t i = common; i < fromParts.size(); ++i)
        link += L"../";
    for (std::size_t i = common; i < toParts.size(); ++i)
        link += UrlPathPart(toParts[i]) + L"/";
    return link + UrlPathPart(to.fileName);
}

CString BuildSiteStructure(const Project& project, const Page& holder) {
    std::vector<const Page*> pages;
    for (const Page& page : project.pages)
        pages.push_back(&page);
    return BuildSiteStructure(pages, holder);
}

CString BuildSiteStructure(std::span<const Page* const> pages, const Page& holder) {
    const std::vector<FolderNode> nodes = FolderTree(pages);
    struct Open {
        const FolderNode* node;
        std::map<CString, std::size_t>::const_iterator next;
    };
    CString xml = L"<site>";
    WritePages(nodes[0], holder, xml);
    std::vector<Open> open{{&nodes[0], nodes[0].folders.begin()}};
    while (!open.empty()) {
        Open& top = open.back();
        if (top.next == top.node->folders.end()) {
            open.pop_back();
            if (!open.empty())
                xml += L"</folder>";
            continue;
        }
        const auto& [name, index] = *top.next++;
        xml += L"<folder name=\"" + name + L"\">";
        const FolderNode& child = nodes[index];
        WritePages(child, holder, xml);
        open.push_back({&child, child.folders.begin()});
    }
    xml += L"</site>";
    return xml;
}
