#pragma once

#include <classlib/CString.h>

#include <deque>
#include <string>
#include <string_view>

class CSitewrightExtension;

// The publish sub-folder (CSitewrightExtension::GetPublishSubFolder) of each
// file extension a fragment or a publication meets, asked of the gallery
// once per extension: the lookup lower-cases and compares the whole table at
// every call, and the table does not change while this object lives.
class CPublishSubFolders {
public:
    explicit CPublishSubFolders(CSitewrightExtension& gallery) : m_gallery(gallery) {}

    // The sub-folder of the file, read as GetPublishSubFolder reads it (up
    // to a NUL); valid while this object lives.
    const CString& Of(std::wstring_view file);

private:
    struct Known {
        std::wstring extension;
        CString subFolder;
    };

    CSitewrightExtension& m_gallery;
    // Stable addresses: Of returns references into it.
    std::deque<Known> m_known;
};
