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

CString PageUrl(const Page& page) {
    CString url = page.folder.IsEmpty() ? page.fileName : page.folder + L"\\" + page.fileName;
    url.Replace(L'\\', L'/');
    return url;
}

void Write(const FolderNode& node, CString& xml) {
    for (const Page* page : node.pages)
        xml += L"<page name=\"" + HtmlEscaped(page->name) + L"\" url=\"" + HtmlEscaped(PageUrl(*page)) + L"\"/>";
    for (const auto& [name, folder] : node.folders) {
        xml += L"<folder name=\"" + HtmlEscaped(name) + L"\">";
        Write(*folder, xml);
        xml += L"</folder>";
    }
}

}  // namespace

CString BuildSiteStructure(const Project& project) {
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
    Write(top, xml);
    xml += L"</site>";
    return xml;
}
