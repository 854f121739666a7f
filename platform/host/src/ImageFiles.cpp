/*
 * Builds and takes apart picture entries, texts whose fields are separated by a bar with the file
 * in front. ImageEntriesFor turns names from a command line into entries, spreading a folder into
 * its pictures through PicturesIn and joining the fields through ImageEntry. EntryFile gets the
 * file back, and ResolvePictureFiles uses it to rewrite the file part while the texts stay. Web
 * addresses are recognised before path handling, which would mangle them.
 */
#include "ImageFiles.h"

#include "HostError.h"
#include "PathForms.h"

#include <classlib/CFileFind.h>

#include <windows.h>

#include <algorithm>
#include <utility>

namespace {

// The files a folder contributes: those the Image dialog's picture filter
// lists.
bool IsPictureFileName(const CString& name) {
    // The last dot counts, so photo.old.JPG gives jpg after lowering and is a picture. A name
    // without a dot is not.
    const int dot = name.ReverseFind(L'.');
    if (dot < 0)
        return false;
    CString extension = name.Mid(dot + 1);
    extension.MakeLower();
    for (const wchar_t* picture : {L"gif", L"jpg", L"jpeg", L"png", L"webp"})
        if (extension == picture)
            return true;
    return false;
}

std::vector<CString> PicturesIn(const CString& folder, const CString& given) {
    std::vector<CString> pictures;
    CFileFind find;
    BOOL more = find.FindFile(WithTrailingBackslash(folder) + L"*.*");
    while (more) {
        // FindNextFile loads the next file and tells whether another follows. The file must
        // therefore be looked at after the call, and the last one is still handled when the result
        // is already FALSE.
        more = find.FindNextFile();
        if (!find.IsDirectory() && IsPictureFileName(find.GetFileName()))
            pictures.push_back(find.GetFilePath());
    }
    // Sorted because the search returns files in the order the file system keeps them.
    std::sort(pictures.begin(), pictures.end(),
              [](const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; });
    if (pictures.empty())
        throw HostError(L"the folder holds no pictures: " + given);
    return pictures;
}

}  // namespace

bool IsWebAddress(const CString& text) {
    CString lower = text;
    lower.MakeLower();
    return lower.Find(L"http://") >= 0 || lower.Find(L"https://") >= 0;
}

CString EntryFile(const CString& entry) {
    const int separator = entry.Find(L'|');
    return separator < 0 ? entry : entry.Left(separator);
}

void ResolvePictureFiles(std::vector<CString>& entries, const CString& folder) {
    for (CString& entry : entries) {
        const CString file = EntryFile(entry);
        if (file.IsEmpty() || IsWebAddress(file))
            continue;
        // A leading slash or backslash, or a colon in second place, marks a path that does not
        // start from the folder. With the folder C:\site, a.jpg becomes C:\site\a.jpg, while
        // D:\b.jpg keeps its own place.
        const bool relative = file[0] != L'\\' && file[0] != L'/' && !(file.GetLength() >= 2 && file[1] == L':');
        // The rest is cut off by the length of the old file part: for a.jpg|Sea||| it starts at
        // position 5 and keeps |Sea|||.
        entry = FullWindowsPath(relative ? WithTrailingBackslash(folder) + file : file) + entry.Mid(file.GetLength());
    }
}

CString ImageEntry(const CString& file, const PictureTexts& texts) {
    // The order of this table is the order of the fields in the entry.
    const std::pair<const wchar_t*, CString> fields[] = {
        {L"title", texts.title}, {L"description", texts.description}, {L"link", texts.link}, {L"target", texts.target}};
    CString entry = file;
    for (const auto& [name, text] : fields) {
        if (text.Find(L'|') >= 0)
            throw HostError(CString(L"the picture's ") + name +
                            L" cannot hold a \"|\": it separates an entry's fields");
        // The bar is written for an empty text too, so a file without texts ends in four bars and
        // the fields keep their places.
        entry += L"|" + text;
    }
    return entry;
}

std::vector<CString> ImageEntriesFor(const std::vector<CString>& given) {
    std::vector<CString> entries;
    for (const CString& item : given) {
        // It would cut the entry: the rest of the name would become its title.
        if (item.Find(L'|') >= 0)
            throw HostError(L"'|' separates a picture's fields and cannot be part of its name: " + item);
        if (IsWebAddress(item)) {
            entries.push_back(ImageEntry(item, {}));
            continue;
        }
        const CString path = FullWindowsPath(item);
        const DWORD attributes = GetFileAttributesW(path);
        if (attributes == INVALID_FILE_ATTRIBUTES)
            throw HostError(L"no such file or folder: " + item);
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
            for (const CString& picture : PicturesIn(path, item))
                entries.push_back(ImageEntry(picture, {}));
        } else {
            // A file named directly is taken whatever its extension; the picture filter applies to
            // folders.
            entries.push_back(ImageEntry(path, {}));
        }
    }
    return entries;
}

CString PictureCount(std::size_t count) {
    CString text;
    text.Format(L"%d %s", static_cast<int>(count), count == 1 ? L"picture" : L"pictures");
    return text;
}
