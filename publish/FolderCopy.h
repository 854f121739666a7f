#pragma once

#include "publish/CopyBatch.h"

#include <classlib/CString.h>

// Queues the copy of a folder with everything below it to parent, name and
// "\"; the folders are made at once.
void CopyFolderTree(const CString& source, const CString& name, const CString& parent, CCopyBatch& copies);
// Queues the copies of the entries of the source folder into the existing
// destination folder (ending with "\"), sub-folders whole; a top-level file
// named exactly skippedFile (when given) stays behind.
void CopyFolderEntries(const CString& source, const CString& destination, const wchar_t* skippedFile,
                       CCopyBatch& copies);
