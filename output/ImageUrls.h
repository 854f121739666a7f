#pragma once

#include "core/PictureNames.h"

#include <classlib/CString.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CSitewrightExtension;

// The published addresses of a gallery's pictures, taken in list order: the
// name a local picture is published under depends on the pictures before it.
// Lives for one fragment, while the gallery does not change.
class CImageUrls {
public:
    // pictures: how many the fragment writes at most, to reserve room.
    CImageUrls(CSitewrightExtension& gallery, int pictures);

    // The address of the next picture of the list: a web address as it
    // stands; a local file as the shared folder, the sub-folder for its
    // extension and "/", and its published name. Valid until the next call.
    std::wstring_view GetImageUrl(std::wstring_view file);

private:
    // Valid until the next call.
    const CString& SubFolderOf(std::wstring_view name);

    CSitewrightExtension& m_gallery;
    const CString m_sharedFolder;
    CPictureNames m_names;
    // The sub-folder lookup for each extension met so far; the table does
    // not change while the fragment is written.
    std::vector<std::pair<CString, CString>> m_subFolderOfExtension;
    std::wstring m_url;
};
