/*
 * Gathers the files a published site should contain and reports those that are absent. Page heads
 * are searched for script and link tags, and lightbox packages are walked folder by folder; both
 * routes end in Add, which keeps one entry per path. Missing then compares the list with the file
 * system at the moment of the call, so it belongs after the pages and their files have been
 * written.
 */
#include "IncludedFiles.h"

#include <classlib/CFileFind.h>

#include <utility>

namespace {

// The tag must open the line, in lower case; the caller has trimmed the line before.
bool IsFileTag(const CString& line) {
    return line.Find(L"<script") == 0 || line.Find(L"<link") == 0;
}

// The value of attribute="..." in the tag, or empty.
CString AttributeValue(const CString& tag, const wchar_t* attribute) {
    // The space in front keeps data-src from being taken for src.
    const CString opening = CString(L" ") + attribute + L"=\"";
    const int start = tag.Find(opening);
    if (start < 0)
        return {};
    const int first = start + opening.GetLength();
    const int end = tag.Find(L'"', first);
    return end < 0 ? CString() : tag.Mid(first, end - first);
}

// Addresses of other sites and of data carry no file of this one.
bool IsRelativeAddress(const CString& address) {
    // A colon marks a scheme such as https: or data:, and a leading slash marks an address that
    // starts from the site's root or another host.
    return !address.IsEmpty() && address.Find(L':') < 0 && address[0] != L'/' && address[0] != L'\\';
}

}  // namespace

void IncludedFiles::AddAddressedBy(const CString& head, const CString& pageFolder) {
    int start = 0;
    while (start < head.GetLength()) {
        const int end = head.Find(L'\n', start);
        // The stop lies behind the line break, or at the end of the text if there is none, so each
        // round moves forward. For two letters, LF and two more letters, the stops are 3 and 5.
        const int stop = end < 0 ? head.GetLength() : end + 1;
        CString line = head.Mid(start, stop - start);
        start = stop;
        line.Trim();
        if (!IsFileTag(line))
            continue;
        const CString address =
            line.Find(L"<script") == 0 ? AttributeValue(line, L"src") : AttributeValue(line, L"href");
        AddAddressed(address, pageFolder);
    }
}

void IncludedFiles::AddAddressed(const CString& address, const CString& pageFolder) {
    if (!IsRelativeAddress(address))
        return;
    // With the page folder C:\site\, the address ./js/a.js becomes C:\site\js\a.js.
    CString relative = address;
    if (relative.Left(2) == L"./")
        relative = relative.Mid(2);
    relative.Replace(L'/', L'\\');
    Add({pageFolder + relative});
}

void IncludedFiles::AddPackage(const CString& installedFolder, const CString& publishedFolder) {
    // The folders still to list, each with its place in the site.
    std::vector<std::pair<CString, CString>> open{{installedFolder, publishedFolder}};
    // A list of open folders takes the place of recursion; a sub-folder found is added to it and
    // visited in a later round.
    while (!open.empty()) {
        // Both paths are copied out, since the pop destroys the element they come from.
        const auto [from, to] = open.back();
        open.pop_back();
        CFileFind find;
        for (BOOL more = find.FindFile(from + L"*.*"); more;) {
            more = find.FindNextFile();
            // The entries for the folder itself and its parent would send the walk round in
            // circles.
            if (find.IsDots())
                continue;
            const CString name = find.GetFileName();
            // Paths are joined by plain appending, so both folders given must end with a
            // backslash, as the ones added here do. The settings file is left out at the top of
            // the package; one of that name deeper down is expected like other files.
            if (find.IsDirectory())
                open.emplace_back(from + name + L"\\", to + name + L"\\");
            else if (!(from == installedFolder && name.CompareNoCase(L"lightbox.ini") == 0))
                Add({to + name, true, find.GetLength()});
        }
    }
}

std::vector<CString> IncludedFiles::Missing() const {
    std::vector<CString> missing;
    for (const Expected& expected : m_files) {
        WIN32_FILE_ATTRIBUTE_DATA data{};
        const bool file = GetFileAttributesExW(expected.path, GetFileExInfoStandard, &data) &&
                          !(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
        // Widened to 64 bits before the shift, so sizes of 4 GB and more compare correctly: high
        // part 1 and low part 0 give 4294967296.
        const ULONGLONG size = (ULONGLONG{data.nFileSizeHigh} << 32) | data.nFileSizeLow;
        // A folder in the file's place counts as missing. Without a known size, being there as a
        // file is enough.
        if (!file || (expected.sized && size != expected.size))
            missing.push_back(expected.path);
    }
    return missing;
}

// The lower-case key makes paths that differ in case one entry, while the stored path keeps its
// spelling. The first entry for a path stays, and a later one is dropped along with its size.
void IncludedFiles::Add(Expected expected) {
    CString key = expected.path;
    key.MakeLower();
    if (m_known.insert(key).second)
        m_files.push_back(std::move(expected));
}
