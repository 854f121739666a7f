#include "SiteStructure.h"

#include "HtmlText.h"

#include <map>
#include <memory>
#include <vector>

namespace {

struct FolderNode {
    std::map<CString, std::unique_ptr<FolderNode>> folders;
    std::vector<const Page*> pages;
};

std::vector<CString> FolderParts(const CString& folder) {
    std::vector<CString> parts;
    for (int start = 0; start >= 0;) {
        const CString part = folder.Tokenize(L"\\", start);
        if (start >= 0)
            parts.push_back(part);
    }
    return parts;
}

void Write(const FolderNode& node, const Page& holder, CString& xml) {
    for (const Page* page : node.pages)
        xml +=
            L"<page name=\"" + HtmlEscaped(page->name) + L"\" url=\"" + HtmlEscaped(PageLink(holder, *page)) + L"\"/>";
    for (const auto& [name, folder] : node.folders) {
        xml += L"<folder name=\"" + HtmlEscaped(name) + L"\">";
        Write(*folder, holder, xml);
        xml += L"</folder>";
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
        link += toParts[i] + L"/";
    return link + to.fileName;
}

CString BuildSiteStructure(const Project& project, const Page& holder) {
    FolderNode top;
    for (const Page& page : project.pages) {
        FolderNode* node = &top;
        int start = 0;
        while (!page.folder.IsEmpty() && start >= 0) {
            const CString part = page.folder.Tokenize(L"\\", start);
            if (start < 0)
                break;
            auto& child = node->folders[part];
            if (!child)
                child = std::make_unique<FolderNode>();
            node = child.get();
        }
        node->pages.push_back(&page);
    }
    CString xml = L"<site>";
    Write(top, holder, xml);
    xml += L"</site>";
    return xml;
}
