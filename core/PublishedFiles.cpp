#include "core/PublishedFiles.h"

#include "core/PictureNames.h"
#include "core/SitewrightExtension.h"
#include "core/TextView.h"
#include "core/WebAddress.h"

#include <string_view>
#include <vector>

void ReservePublishedFiles(CPictureNames& names, CSitewrightExtension& gallery) {
    names.Reserve(montageScriptName);
    names.Reserve(jqueryFileName);
    CXmlDocument& site = gallery.GetSiteStructure();
    // Folders nest as deep as the host likes: no recursion.
    std::vector<const CXmlElement*> open{&site.root};
    while (!open.empty()) {
        const CXmlElement* element = open.back();
        open.pop_back();
        if (element->tagName == L"page") {
            const CString url = element->GetAttribute(L"url");
            std::wstring_view address = ViewOf(url);
            if (address.substr(0, 2) == L"./")
                address.remove_prefix(2);
            if (address.find_first_of(L"/\\") == std::wstring_view::npos)
                names.Reserve(DecodedUrlPath(address));
        }
        for (POSITION at = element->children.GetHeadPosition(); at != nullptr;)
            open.push_back(static_cast<const CXmlElement*>(element->children.GetNext(at)));
    }
}
