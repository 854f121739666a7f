/*
 * Lays out, reads and removes files for tests through the class library's file classes and plain
 * Win32 calls. Writing a file first builds its missing parent folders by recursion, and
 * CTempFolder uses the same recursion to learn whether a name was still free. Removal goes depth
 * first, because Windows removes only empty folders.
 */
#include "FileTree.h"

#include <classlib/CFile.h>
#include <classlib/CFileException.h>
#include <classlib/CFileFind.h>
#include <classlib/ScopedHandle.h>

#include <windows.h>

namespace {

CString ParentOf(const CString& path) {
    // Keeps the trailing backslash: "C:\a\b.txt" gives "C:\a\". Without a backslash ReverseFind
    // returns -1, so Left(0) gives the empty string that ends CreateFolders' recursion.
    return path.Left(path.ReverseFind(L'\\') + 1);
}

// Creates every folder along the path; true when the last one was new.
bool CreateFolders(const CString& path) {
    CString folder(path);
    folder.TrimRight(L'\\');
    if (folder.IsEmpty() || FolderExists(folder))
        return false;
    // CreateDirectoryW makes one level only, so the parents come first; their result doesn't
    // matter, since they may exist already.
    CreateFolders(ParentOf(folder));
    return CreateDirectoryW(folder, nullptr) != FALSE;
}

}  // namespace

void WriteFileBytes(const CString& path, std::string_view bytes) {
    CreateFolders(ParentOf(path));
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.Close();
}

std::string ReadFileBytes(const CString& path) {
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone))
        return {};
    std::string bytes(static_cast<std::size_t>(file.GetLength()), '\0');
    bytes.resize(file.Read(bytes.data(), static_cast<UINT>(bytes.size())));
    return bytes;
}

bool SetLastWriteTime(const CString& path, FILETIME lastWrite) {
    const CKernelHandle file(CreateFileW(path, FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    // The null pointers leave the creation and last-access times as they are.
    return file && SetFileTime(file.Get(), nullptr, nullptr, &lastWrite);
}

bool FileExists(const CString& path) {
    const DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool FolderExists(const CString& path) {
    const DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void RemoveTree(const CString& folder) {
    CString root(folder);
    root.TrimRight(L'\\');
    CFileFind find;
    BOOL more = find.FindFile(root + L"\\*.*");
    while (more) {
        more = find.FindNextFile();
        if (find.IsDots())
            continue;
        if (find.IsDirectory())
            RemoveTree(find.GetFilePath());
        else
            DeleteFileW(find.GetFilePath());
    }
    // An open search handle would keep the folder in use, so it is closed before RemoveDirectoryW.
    find.Close();
    RemoveDirectoryW(root);
}

CTempFolder::CTempFolder() {
    wchar_t temp[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, temp);
    static int serial = 0;
    // A folder that is there already belongs to another run.
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The process id separates programs running at once; the serial number separates objects
        // and attempts within one.
        m_path.Format(L"%lstilora-%lu-%d\\", temp, GetCurrentProcessId(), ++serial);
        if (CreateFolders(m_path))
            return;
    }
}

CTempFolder::~CTempFolder() {
    RemoveTree(m_path);
}
