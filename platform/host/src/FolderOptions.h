#pragma once

#include <classlib/CString.h>

#include <vector>

// The publish sub-folder table as typed: "js=scripts,jpg=images" for the
// entries "js|scripts" and "jpg|images". An empty text is an empty table.
// Raises HostError for an item without "=", and for an extension or folder
// that is not a plain name.
std::vector<CString> ParseFolderTable(const CString& text);
CString FolderTableText(const std::vector<CString>& entries);
// An entry as ParseFolderTable makes them: "ext|folder", an extension
// without a dot and a folder that is a plain name, so nothing published
// through the table lands outside the site's folder.
bool IsFolderTableEntry(const CString& entry);

// The sub-folder the table gives a file by its extension, as the module
// looks it up: compared in lower case, the last matching entry wins; empty
// when none matches.
CString SubFolderFor(const std::vector<CString>& entries, const CString& fileName);
