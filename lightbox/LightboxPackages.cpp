/*
 * Finds the lightbox packages, one folder each below the program folder, and reads single values
 * from a package's lightbox.ini.
 */
#include "lightbox/LightboxPackages.h"

#include "lightbox/LightboxNames.h"
#include "core/Folders.h"

#include <classlib/CFileFind.h>

#include <windows.h>

namespace {

CString GetLightboxRoot() {
    return GetProgramFolder() + L"lightbox";
}

// Folders of the lightbox root that the catalogue never offers.
bool IsExcludedPackage(const CString& name) {
    static constexpr const wchar_t* excluded[] = {
        L"jqfancytransitions", L"cycle", L"fluidbox", L"jcarousel", L"unitegallery", L"pikachoose",
    };
    for (const wchar_t* other : excluded) {
        if (name.CompareNoCase(other) == 0)
            return true;
    }
    // Unlike the list above, this test is case-sensitive and matches anywhere in the name.
    return name.Find(L"nivo-") >= 0;
}

}  // namespace

CString GetLightboxFolder(const CString& name) {
    return GetLightboxRoot() + L"\\" + name;
}

CString ReadLightboxValue(const CString& name, const wchar_t* section, const wchar_t* key, int capacity) {
    CString value;
    // The name becomes part of a path, so one that could lead out of the lightbox root gives an
    // empty value without reading anything.
    if (!IsPlainFolderName(name) || capacity <= 0)
        return value;
    const CString iniFile = GetLightboxFolder(name) + L"\\lightbox.ini";
    wchar_t* const buffer = value.GetBuffer(capacity);
    // The capacity includes the terminating null: 256 yields at most 255 characters, and a longer
    // value is cut.
    const DWORD length = GetPrivateProfileStringW(section, key, L"", buffer, static_cast<DWORD>(capacity), iniFile);
    value.ReleaseBuffer(static_cast<int>(length));
    return value;
}

void ListLightboxPackages(CStringArray& packages) {
    CFileFind find;
    BOOL more = find.FindFile(GetLightboxRoot() + L"\\*.*");
    while (more) {
        // This call loads the entry examined below and tells whether another follows, so the last
        // entry is still handled when it returns false.
        more = find.FindNextFile();
        if (find.IsDots())
            continue;
        const CString name = find.GetFileName();
        if (!IsExcludedPackage(name) && find.IsDirectory())
            packages.Add(name);
    }
}
