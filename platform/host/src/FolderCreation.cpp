#include "FolderCreation.h"

#include "HostError.h"
#include "PathForms.h"

#include <classlib/ScopedHandle.h>

#include <windows.h>
#include <winternl.h>

#include <vector>

namespace {

[[noreturn]] void CannotCreate(const CString& path, DWORD error) {
    throw HostError(L"cannot create the folder " + path + SystemErrorText(error));
}

// True when the folder is there now, made by this call or before.
bool MakeFolder(const CString& path, DWORD& error) {
    if (CreateDirectoryW(path, nullptr))
        return true;
    error = GetLastError();
    return error == ERROR_ALREADY_EXISTS;
}

}  // namespace

void CreateFoldersBelow(const CString& base, const CString& relative) {
    // Each level is opened through its parent's handle: the system then
    // never resolves the whole path again, which for a deep folder would
    // cost time by the square of its depth.
    CKernelHandle parent(CreateFileW(base, FILE_LIST_DIRECTORY | FILE_TRAVERSE | SYNCHRONIZE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!parent)
        CannotCreate(base, GetLastError());
    int start = 0;
    int depth = 0;
    while (start >= 0) {
        const CString part = relative.Tokenize(L"\\", start);
        if (start < 0)
            break;
        ++depth;
        UNICODE_STRING name{};
        name.Buffer = const_cast<wchar_t*>(part.GetString());
        name.Length = name.MaximumLength = static_cast<USHORT>(part.GetLength() * sizeof(wchar_t));
        OBJECT_ATTRIBUTES attributes{};
        InitializeObjectAttributes(&attributes, &name, OBJ_CASE_INSENSITIVE, parent.Get(), nullptr);
        IO_STATUS_BLOCK status{};
        HANDLE child = nullptr;
        const NTSTATUS result =
            NtCreateFile(&child, FILE_LIST_DIRECTORY | FILE_TRAVERSE | SYNCHRONIZE, &attributes, &status, nullptr,
                         FILE_ATTRIBUTE_NORMAL, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, FILE_OPEN_IF,
                         FILE_DIRECTORY_FILE | FILE_SYNCHRONOUS_IO_NONALERT, nullptr, 0);
        if (!NT_SUCCESS(result)) {
            CString where;
            where.Format(L"%s\\%s (level %d of %s)", base.GetString(), part.GetString(), depth,
                         relative.Left(60).GetString());
            CannotCreate(where, RtlNtStatusToDosError(result));
        }
        parent.Reset(child);
    }
}

void CreateFolders(const CString& folder) {
    CString path = folder;
    path.TrimRight(L'\\');
    if (path.IsEmpty())
        return;
    // Upwards from the folder to the first level that exists, remembering
    // the missing ones, then down again creating them.
    std::vector<CString> missing;
    DWORD error = ERROR_SUCCESS;
    for (CString level = path; !MakeFolder(level, error);) {
        const CString parent = FolderPart(level);
        if (error != ERROR_PATH_NOT_FOUND || parent.IsEmpty() || parent == level || parent.Right(1) == L":")
            CannotCreate(level, error);
        missing.push_back(level);
        level = parent;
    }
    for (auto level = missing.rbegin(); level != missing.rend(); ++level)
        if (!MakeFolder(*level, error))
            CannotCreate(*level, error);
    const DWORD attributes = GetFileAttributesW(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        throw HostError(L"cannot create the folder " + path + L": a file of that name is in the way");
}
