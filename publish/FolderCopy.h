#pragma once

#include <classlib/CString.h>

// Copies a folder with everything below it to parent, name and "\"; existing
// files are overwritten and failures skipped.
void CopyFolderTree(const CString& source, const CString& name, const CString& parent);
// Copies the entries of the source folder into the existing destination
// folder (ending with "\"), sub-folders whole; a top-level file named exactly
// skippedFile (when given) stays behind.
void CopyFolderEntries(const CString& source, const CString& destination, const wchar_t* skippedFile);
