/*
 * Works out which existing galleries share a page, from a set of pointers that it does not own. A
 * gallery is found from AddLiveGallery until RemoveLiveGallery. GalleriesOfItsPage reads the
 * page's numbers out of the gallery's structure and looks each up in that set, so that the result
 * follows the structure's order, not the set's.
 */
#include "core/PageGalleries.h"

#include "core/SitewrightExtension.h"
#include "core/XmlDocument.h"

#include <algorithm>
#include <cwchar>
#include <unordered_set>

namespace {

std::unordered_set<CSitewrightExtension*>& LiveGalleries() {
    static std::unordered_set<CSitewrightExtension*> galleries;
    return galleries;
}

// The numbers the holder page's element lists, in order; empty when no
// page of the structure lists any.
std::vector<int> ObjectNumbersOfThePage(CXmlDocument& site) {
    std::vector<int> numbers;
    VisitElements(site.root, [&](const CXmlElement& element) {
        const CString list = element.GetAttribute(L"objects");
        if (element.tagName != L"page" || list.IsEmpty())
            return true;
        const wchar_t* at = list.GetString();
        for (wchar_t* end = nullptr;; at = end) {
            // wcstol skips leading white space and leaves end at at when no number follows: "3 7"
            // gives 3, then 7, then stops.
            const long number = std::wcstol(at, &end, 10);
            if (end == at)
                break;
            numbers.push_back(static_cast<int>(number));
        }
        return false;
    });
    return numbers;
}

bool HoldTheSameStructure(const CSitewrightExtension& one, const CSitewrightExtension& other) {
    // Galleries without a structure text match nobody, not even each other.
    if (!one.siteStructureText || !other.siteStructureText)
        return false;
    // Equal pointers spare the comparison of the whole text.
    return one.siteStructureText == other.siteStructureText || *one.siteStructureText == *other.siteStructureText;
}

}  // namespace

void AddLiveGallery(CSitewrightExtension& gallery) {
    LiveGalleries().insert(&gallery);
}

void RemoveLiveGallery(CSitewrightExtension& gallery) {
    // Must run before the gallery's memory goes, as GalleriesOfItsPage dereferences every pointer
    // in the set.
    LiveGalleries().erase(&gallery);
}

std::vector<CSitewrightExtension*> GalleriesOfItsPage(CSitewrightExtension& gallery) {
    const std::vector<int> numbers = ObjectNumbersOfThePage(gallery.GetSiteStructure());
    if (std::find(numbers.begin(), numbers.end(), gallery.id) == numbers.end())
        return {&gallery};
    std::vector<CSitewrightExtension*> page;
    for (int number : numbers) {
        // The gallery itself needs no look-up or structure comparison.
        if (number == gallery.id) {
            page.push_back(&gallery);
            continue;
        }
        // Galleries of other projects may carry the same number: only one
        // that was handed this page's structure is on this page.
        for (CSitewrightExtension* other : LiveGalleries())
            if (other != &gallery && other->id == number && HoldTheSameStructure(*other, gallery)) {
                page.push_back(other);
                break;
            }
    }
    return page;
}
