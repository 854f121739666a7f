#include "core/Folders.h"

#include <classlib/ModulePath.h>

#include <windows.h>

CString GetProgramFolder() {
    return AfxGetProgramFolder();
}

CString PathInFolder(const CString& folder, const wchar_t* name) {
    CString path(folder);
    path.TrimRight(L'\\');
    path += L"\\";
    path += name;
    return path;
}

bool CreatePath(const CString& path) {
    // Mostly the folder or its parent exists: one call then, where creating
    // every level along a deep path again would cost time by its square.
    if (CreateDirectoryW(path, nullptr))
        return true;
    if (GetLastError() == ERROR_ALREADY_EXISTS)
        return false;
    // Index 0 is never a split point, so a rooted "\dir" does not try "".
    for (int split = path.Find(L'\\', 1); split >= 0; split = path.Find(L'\\', split + 1))
        CreateDirectoryW(path.Left(split), nullptr);
    return CreateDirectoryW(path, nullptr) != FALSE;
}
