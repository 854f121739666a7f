#pragma once

#include <classlib/CString.h>

#include <cstddef>
#include <vector>

// The picture entries for files and folders named on a command line: a file
// by its full path, a folder by its pictures (the files of the Image
// dialog's picture types, sorted by name, not its sub-folders), a web
// address as it is. Each entry has the five fields the
// gallery's Images page writes, all but the file empty. Raises HostError
// for a path that does not exist, for a folder without pictures and for a
// name holding "|", which separates the fields.
std::vector<CString> ImageEntriesFor(const std::vector<CString>& given);

// The texts of one picture entry after its file.
struct PictureTexts {
    CString title;
    CString description;
    CString link;
    CString target;
};

// The entry of one picture: the file and the four texts joined by "|".
// Raises HostError for a text holding "|", which would shift the fields.
CString ImageEntry(const CString& file, const PictureTexts& texts);
// The file of an entry: the text before its first "|".
CString EntryFile(const CString& entry);
// Each entry's local file made a full path, a relative one taken from the
// folder given (where the entries were written down), so that the entry
// names the same picture whatever the current folder when it is published.
void ResolvePictureFiles(std::vector<CString>& entries, const CString& folder);

// "1 picture", "3 pictures": how the commands count them.
CString PictureCount(std::size_t count);

// A picture given by web address, as the module tells them apart: the text
// holds "http://" or "https://" in any case.
bool IsWebAddress(const CString& text);
