/*
 * Finds pages and objects by walking the page list from its start, and builds or checks the short
 * texts that go into published pages and folder paths. No index is kept, so a lookup sees any
 * change to the pages at once. The references and pointers handed out point into the vectors of
 * pages and objects, and adding or removing elements there can leave them dangling.
 */
#include "Project.h"

#include "HostError.h"

#include <algorithm>
#include <cwctype>
#include <limits>

int Project::ObjectCount() const noexcept {
    int count = 0;
    for (const Page& page : pages)
        count += static_cast<int>(page.objects.size());
    return count;
}

CString PageFolderShown(const Page& page) {
    CString folder = page.folder;
    folder.Replace(L'\\', L'/');
    return folder;
}

CString PageFolderIn(const CString& siteFolder, const Page& page) {
    // The top page is a case of its own because joining its empty folder would end the path in two
    // backslashes. "C:\site\" and "trips\2024" give "C:\site\trips\2024\".
    return page.folder.IsEmpty() ? siteFolder : siteFolder + page.folder + L"\\";
}

const Page& Project::PageHolding(const PageObject& placed) const {
    for (const Page& page : pages) {
        for (const PageObject& object : page.objects) {
            // Compared by address, so the argument must be the element in the project itself.
            if (&object == &placed)
                return page;
        }
    }
    throw HostError(L"the object is on no page of the project");
}

PageObject& Project::ObjectAt(int index) {
    int remaining = index;
    if (remaining >= 1) {
        for (Page& page : pages) {
            // With pages of 2 and 3 objects, index 4 leaves 2 after the first page and picks the
            // second object of the second.
            if (remaining <= static_cast<int>(page.objects.size()))
                return page.objects[static_cast<std::size_t>(remaining - 1)];
            remaining -= static_cast<int>(page.objects.size());
        }
    }
    CString message;
    message.Format(L"there is no object %d: the project holds %d", index, ObjectCount());
    throw HostError(message);
}

int Project::UnusedNumber() const {
    int highest = 0;
    for (const Page& page : pages)
        for (const PageObject& object : page.objects)
            highest = std::max(highest, object.number);
    // Tested before adding, since the sum would overflow. Gaps are not filled: 1 and 5 give 6.
    if (highest == std::numeric_limits<int>::max())
        throw HostError(L"the project has no free object number left");
    return highest + 1;
}

Page* Project::FindPage(const CString& name, const CString& folder) {
    for (Page& page : pages) {
        if (page.name.CompareNoCase(name) == 0 && page.folder.CompareNoCase(folder) == 0)
            return &page;
    }
    return nullptr;
}

CString HtmlIdFor(int number) {
    CString id;
    id.Format(L"montage%d", number);
    return id;
}

bool IsHtmlId(const CString& id) {
    if (id.IsEmpty())
        return false;
    for (int i = 0; i < id.GetLength(); ++i) {
        const wchar_t c = id[i];
        // Tested first because iswalnum may accept letters beyond ASCII, depending on the locale.
        const bool ascii = c < 0x80;
        if (!ascii || !(std::iswalnum(c) || c == L'_'))
            return false;
    }
    return true;
}

bool IsLanguageTag(const CString& tag) {
    int subtag = 0;
    int length = 0;
    // Runs one step past the end, where an imagined hyphen closes the last subtag by the same
    // check. An empty tag and "en-" thus fail with a length of 0.
    for (int i = 0; i <= tag.GetLength(); ++i) {
        const wchar_t c = i < tag.GetLength() ? tag[i] : L'-';
        if (c == L'-') {
            if (length == 0 || (subtag == 0 && (length < 2 || length > 3)))
                return false;
            ++subtag;
            length = 0;
            continue;
        }
        const bool letter = (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
        const bool digit = c >= L'0' && c <= L'9';
        if (!(letter || (digit && subtag > 0)) || ++length > 8)
            return false;
    }
    return true;
}
