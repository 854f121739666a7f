#include "publish/FolderCopy.h"

#include "core/Folders.h"

#include <classlib/CFileFind.h>

#include <windows.h>

void CopyFolderTree(const CString& source, const CString& name, const CString& parent) {
    const CString destination = parent + name + L"\\";
    CreatePath(destination);
    CopyFolderEntries(source, destination, nullptr);
}

void CopyFolderEntries(const CString& source, const CString& destination, const wchar_t* skippedFile) {
    CFileFind find;
    BOOL more = find.FindFile(source + L"\\*.*");
    while (more) {
        more = find.FindNextFile();
        if (find.IsDots())
            continue;
        const CString name = find.GetFileName();
        if (find.IsDirectory())
            CopyFolderTree(find.GetFilePath(), name, destination);
        else if (skippedFile == nullptr || name != skippedFile)
            CopyFileW(find.GetFilePath(), destination + name, FALSE);
    }
}
