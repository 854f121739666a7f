/*
 * Walks a folder tree through two functions that call each other, making each sub-folder at once
 * and queueing its files.
 */
#include "publish/FolderCopy.h"

#include "core/Folders.h"

#include <classlib/CFileFind.h>

void CopyFolderTree(const CString& source, const CString& name, const CString& parent, CCopyBatch& copies) {
    const CString destination = parent + name + L"\\";
    CreatePath(destination);
    // Null ends the exclusion: a file of the skipped name in a sub-folder is copied.
    CopyFolderEntries(source, destination, nullptr, copies);
}

void CopyFolderEntries(const CString& source, const CString& destination, const wchar_t* skippedFile,
                       CCopyBatch& copies) {
    CFileFind find;
    BOOL more = find.FindFile(source + L"\\*.*");
    while (more) {
        // This loads the current entry; a false result only means that none follows it.
        more = find.FindNextFile();
        if (find.IsDots())
            continue;
        const CString name = find.GetFileName();
        if (find.IsDirectory())
            CopyFolderTree(find.GetFilePath(), name, destination, copies);
        else if (skippedFile == nullptr || name != skippedFile)
            copies.Add(find.GetFilePath(), destination + name);
    }
}
