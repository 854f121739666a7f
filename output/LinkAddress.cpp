#include "output/LinkAddress.h"

#include "core/SitewrightExtension.h"
#include "core/TextView.h"

#include <cstddef>

std::wstring_view LinkAddress(CSitewrightExtension& gallery, std::wstring_view link, CString& rewritten) {
    const std::size_t start = link.find(L"file://");
    const std::size_t lastBackslash = link.rfind(L'\\');
    // A file link written with forward slashes only comes back unchanged.
    if (start == std::wstring_view::npos || lastBackslash == std::wstring_view::npos || lastBackslash < start)
        return link;
    rewritten = TextOf(link);
    CString replacement = L"./";
    const CString subFolder = gallery.GetPublishSubFolder(rewritten);
    if (!subFolder.IsEmpty()) {
        replacement += subFolder;
        replacement += L"/";
    }
    rewritten.Replace(TextOf(link.substr(start, lastBackslash - start + 1)), replacement);
    return ViewOf(rewritten);
}
