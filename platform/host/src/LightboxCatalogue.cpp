/*
 * Lists the lightbox folders on disk and matches a typed name against such a list. The folders are
 * read again at each call and nothing is kept, so the caller passes the list on to the matching. A
 * name that fits nothing ends in a HostError built from that same list.
 */
#include "LightboxCatalogue.h"

#include "HostApplication.h"
#include "HostError.h"
#include "NearestName.h"

#include <classlib/CFileFind.h>

#include <vector>

namespace {

constexpr const wchar_t* noLightbox = L"(none)";

bool IsOffered(const CString& name) {
    for (const wchar_t* excluded :
         {L"jqfancytransitions", L"cycle", L"fluidbox", L"jcarousel", L"unitegallery", L"pikachoose"})
        if (name.CompareNoCase(excluded) == 0)
            return false;
    return name.Find(L"nivo-") < 0;
}

}  // namespace

std::vector<CString> InstalledLightboxPackages(const HostApplication& application) {
    std::vector<CString> packages;
    CFileFind find;
    BOOL more = find.FindFile(application.InstalledFile(L"lightbox\\*.*"));
    while (more) {
        // FindNextFile moves to an entry and tells whether another follows, so the entry is
        // handled even when more has just turned false; otherwise the last folder would be lost.
        more = find.FindNextFile();
        if (find.IsDirectory() && !find.IsDots() && IsOffered(find.GetFileName()))
            packages.push_back(find.GetFileName());
    }
    return packages;
}

CString MatchLightboxName(const CString& typed, const std::vector<CString>& packages) {
    std::vector<CString> names{noLightbox};
    names.insert(names.end(), packages.begin(), packages.end());
    for (const CString& name : names)
        if (typed.CompareNoCase(name) == 0)
            return name;
    CString expected = L"it takes (none) or an installed lightbox package (";
    // Index 0 is (none), which the sentence has named already, so the listing starts at 1.
    for (std::size_t i = 1; i < names.size(); ++i)
        expected += (i == 1 ? L"" : L", ") + names[i];
    expected += packages.empty() ? L"none is installed)" : L")";
    const CString meant = NearestName(typed, names);
    if (!meant.IsEmpty())
        expected += L"; did you mean " + meant + L"?";
    throw HostError(L"bad value '" + typed + L"' for lightbox: " + expected);
}
