#pragma once

#include "classlib/CString.h"

// Pieces of a file path shared by CFile, CFileFind and the application's
// program title.
namespace classlib::detail {

// The absolute form of a path (GetFullPathNameW); the path itself when the
// system cannot make one.
CString FullPathOf(const wchar_t* path);
// The path up to and including its last backslash or slash; empty when it
// has none.
CString FolderOf(const CString& path);
// The last component of a path.
CString NameOf(const CString& path);
// A file name without its extension (the text from its last dot).
CString TitleOf(const CString& fileName);

}  // namespace classlib::detail
