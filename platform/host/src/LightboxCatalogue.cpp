/*
 * Lists the lightbox packages found on disk and matches a typed name against them.
 * InstalledLightboxPackages reads the folders and filters them through IsOffered.
 * MatchLightboxName takes such a list, returns the listed spelling on a match, and otherwise
 * raises an error whose suggestion comes from NearestName and its edit distance.
 */
#include "LightboxCatalogue.h"

#include "HostApplication.h"
#include "HostError.h"

#include <classlib/CFileFind.h>

#include <algorithm>
#include <vector>

namespace {

constexpr const wchar_t* noLightbox = L"(none)";

bool IsOffered(const CString& name) {
    for (const wchar_t* excluded :
         {L"jqfancytransitions", L"cycle", L"fluidbox", L"jcarousel", L"unitegallery", L"pikachoose"})
        if (name.CompareNoCase(excluded) == 0)
            return false;
    // Unlike the names above, this part is matched with its case and anywhere in the name: "nivo"
    // is offered, "nivo-x" is not.
    return name.Find(L"nivo-") < 0;
}

// Edits (insertions, deletions, replacements) between two names, ignoring case.
int Distance(CString a, CString b) {
    a.MakeLower();
    b.MakeLower();
    // One row of the edit-distance table is enough. After round i, row[j] is the distance between
    // the first i letters of a and the first j of b; diagonal keeps the value of the previous
    // round at j - 1, which row has already overwritten.
    std::vector<int> row(static_cast<std::size_t>(b.GetLength()) + 1);
    for (std::size_t j = 0; j < row.size(); ++j)
        row[j] = static_cast<int>(j);
    for (int i = 1; i <= a.GetLength(); ++i) {
        int diagonal = row[0];
        row[0] = i;
        for (int j = 1; j <= b.GetLength(); ++j) {
            const auto at = static_cast<std::size_t>(j);
            const int above = row[at];
            row[at] = std::min({above + 1, row[at - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

// A name the user probably meant: a few letters off, or the start of it.
CString NearestName(const CString& typed, const std::vector<CString>& names) {
    const int allowed = typed.GetLength() <= 4 ? 1 : 2;
    CString best;
    // One more than allowed, so a name beyond the limit is never taken and the result stays empty.
    // Typing "nne" allows 1 edit and finds "(none)" through its bare form.
    int bestDistance = allowed + 1;
    for (const CString& name : names) {
        CString lowerName = name;
        CString lowerTyped = typed;
        lowerName.MakeLower();
        lowerTyped.MakeLower();
        // Short beginnings are left to the distance test, as one or two letters would fit too many
        // names.
        const bool start = typed.GetLength() >= 3 && lowerName.Find(lowerTyped) == 0;
        CString bare = name;  // "none" for "(none)"
        bare.Remove(L'(');
        bare.Remove(L')');
        const int distance = start ? 0 : std::min(Distance(typed, name), Distance(typed, bare));
        // On a tie the earlier name in the list wins.
        if (distance < bestDistance) {
            best = name;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

std::vector<CString> InstalledLightboxPackages(const HostApplication& application) {
    std::vector<CString> packages;
    CFileFind find;
    // Without a lightbox folder the search finds nothing and the list comes back empty.
    BOOL more = find.FindFile(application.InstalledFile(L"lightbox\\*.*"));
    while (more) {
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
    // Starts at 1 because names[0] is "(none)", which the sentence has already mentioned.
    for (std::size_t i = 1; i < names.size(); ++i)
        expected += (i == 1 ? L"" : L", ") + names[i];
    expected += packages.empty() ? L"none is installed)" : L")";
    const CString meant = NearestName(typed, names);
    if (!meant.IsEmpty())
        expected += L"; did you mean " + meant + L"?";
    throw HostError(L"bad value '" + typed + L"' for lightbox: " + expected);
}
