#include "core/PublishedFiles.h"

#include "core/NoCaseTable.h"
#include "core/PictureNames.h"
#include "core/SitewrightExtension.h"
#include "core/XmlDocument.h"
#include "core/TextView.h"

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace {

// An address part with its "%XX" escapes read back as UTF-8; an escape that
// is not one stays as written.
std::wstring Unescaped(std::wstring_view part) {
    std::string bytes;
    for (std::size_t i = 0; i < part.size(); ++i) {
        const auto digit = [&](std::size_t at) {
            const wchar_t c = at < part.size() ? part[at] : L'\0';
            return c >= L'0' && c <= L'9'   ? c - L'0'
                   : c >= L'A' && c <= L'F' ? c - L'A' + 10
                   : c >= L'a' && c <= L'f' ? c - L'a' + 10
                                            : -1;
        };
        if (part[i] == L'%' && digit(i + 1) >= 0 && digit(i + 2) >= 0) {
            bytes += static_cast<char>(digit(i + 1) * 16 + digit(i + 2));
            i += 2;
        } else if (part[i] < 0x80) {
            bytes += static_cast<char>(part[i]);
        } else {
            // Not an address as the host writes it: taken as it stands.
            return std::wstring(part);
        }
    }
    const int length =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    if (length <= 0)
        return std::wstring(part);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), length);
    return text;
}

// Folders compared as the file system compares them, "/" and "\" alike.
bool SameFolder(std::wstring folder, std::wstring other) {
    std::replace(folder.begin(), folder.end(), L'\\', L'/');
    std::replace(other.begin(), other.end(), L'\\', L'/');
    return EqualNoCase(folder, other);
}

// Reserves each name the page's address passes through that lies where a
// picture of that name lands: "./a/b/x.html" has the host write the folder
// a beside the gallery's page, b in a and x.html in a/b. Beside the page
// every name is kept, whatever sub-folder its extension has.
void ReserveAlongAddress(CPictureNames& names, CSitewrightExtension& gallery, std::wstring_view address,
                         bool everyFolder) {
    if (address.substr(0, 2) == L"./")
        address.remove_prefix(2);
    // Written outside the gallery's page's folder, where only a root can
    // send pictures.
    if (address.substr(0, 3) == L"../" && !everyFolder)
        return;
    for (std::size_t start = 0; start < address.size();) {
        const std::size_t end = std::min(address.find_first_of(L"/\\", start), address.size());
        const std::wstring_view part = address.substr(start, end - start);
        const std::wstring_view folder = address.substr(0, start == 0 ? 0 : start - 1);
        start = end + 1;
        if (part.empty() || part == L"..")
            continue;
        // Addresses may be escaped: the name is kept under both spellings.
        const std::wstring unescaped = Unescaped(part);
        if (everyFolder || folder.empty() ||
            SameFolder(Unescaped(folder), std::wstring(ViewOf(gallery.GetPublishSubFolder(unescaped.c_str()))))) {
            names.Reserve(part);
            names.Reserve(unescaped);
        }
    }
}

}  // namespace

void ReservePublishedFiles(CPictureNames& names, CSitewrightExtension& gallery) {
    names.Reserve(montageScriptName);
    names.Reserve(jqueryFileName);
    // The lightbox package's folder, written beside the page; a gallery
    // without a package reserves the name "(none)", which no picture needs.
    names.Reserve(ViewOf(gallery.lightbox));
    // With a root, the pictures of every page land below it, and the
    // structure does not tell which folder of the site the root is: every
    // page's name and folder is kept off them.
    const bool everyFolder = !gallery.rootFolder.IsEmpty();
    VisitElements(gallery.GetSiteStructure().root, [&](const CXmlElement& element) {
        if (element.tagName == L"page")
            ReserveAlongAddress(names, gallery, ViewOf(element.GetAttribute(L"url")), everyFolder);
        return true;
    });
}

std::wstring TileCopiesSubFolder(std::wstring_view copiesFolder, int height, wchar_t separator) {
    return std::wstring(copiesFolder).append(1, separator).append(std::to_wstring(height));
}
