/*
 * Finds the candidate closest to a typed name by counting edits. Each candidate gets a distance, 0
 * when it starts with the typed text, and the smallest within the allowed limit wins. On a tie the
 * earlier candidate stays.
 */
#include "NearestName.h"

#include <algorithm>

namespace {

// Edits (insertions, deletions, replacements) between two names, ignoring case.
int Distance(CString a, CString b) {
    a.MakeLower();
    b.MakeLower();
    // One row of the edit table is enough: before round i, row[j] is the distance from the first i
    // - 1 letters of a to the first j of b. The value that row[j - 1] had before the round
    // overwrote it lives on in diagonal.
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

}  // namespace

CString NearestName(const CString& typed, const std::vector<CString>& names) {
    const int allowed = typed.GetLength() <= 4 ? 1 : 2;
    CString best;
    // One more than allowed, so only a name within the limit is taken: nne has limit 1 and reaches
    // (none) through the bare none, one insertion away.
    int bestDistance = allowed + 1;
    for (const CString& name : names) {
        CString lowerName = name;
        CString lowerTyped = typed;
        lowerName.MakeLower();
        lowerTyped.MakeLower();
        const bool start = typed.GetLength() >= 3 && lowerName.Find(lowerTyped) == 0;
        CString bare = name;  // "none" for "(none)"
        bare.Remove(L'(');
        bare.Remove(L')');
        const int distance = start ? 0 : std::min(Distance(typed, name), Distance(typed, bare));
        if (distance < bestDistance) {
            best = name;
            bestDistance = distance;
        }
    }
    return best;
}
