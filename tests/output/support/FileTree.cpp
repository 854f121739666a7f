/*
 * Writes, reads and removes the files and folders the tests need, and converts between UTF-8 and
 * UTF-16. CTempFolder and CLightboxRoot tie a folder to an object's lifetime: the constructor
 * creates it and the destructor calls RemoveTree. Both keep their path with a trailing backslash,
 * so names can be appended directly.
 */
#include "FileTree.h"

#include "core/Folders.h"

#include <classlib/CFile.h>
#include <classlib/CFileException.h>
#include <classlib/CFileFind.h>

#include <windows.h>

#include <vector>

namespace {

// Keeps the final backslash, so "C:\t\a.txt" gives "C:\t\"; a path without one gives an empty
// text.
CString ParentOf(const CString& path) {
    return path.Left(path.ReverseFind(L'\\') + 1);
}

}  // namespace

void WriteFileBytes(const CString& path, std::string_view bytes) {
    // The result is of no use here: for a path ending in a backslash CreatePath reports false even
    // when it has made every folder.
    CreatePath(ParentOf(path));
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.Close();
}

std::string ReadFileBytes(const CString& path) {
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone))
        return {};
    std::string bytes(static_cast<std::size_t>(file.GetLength()), '\0');
    // Cuts the text to the number of bytes actually read.
    bytes.resize(file.Read(bytes.data(), static_cast<UINT>(bytes.size())));
    return bytes;
}

bool FileExists(const CString& path) {
    const DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool FolderExists(const CString& path) {
    const DWORD attributes = GetFileAttributesW(path);
    // INVALID_FILE_ATTRIBUTES has every bit set, the directory bit too, so without the first test
    // a missing path would pass as a folder.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void RemoveTree(const CString& folder) {
    CString root(folder);
    root.TrimRight(L'\\');
    CFileFind find;
    BOOL more = find.FindFile(root + L"\\*.*");
    while (more) {
        // FindNextFile also loads the last entry when it returns zero, so the entry is handled
        // before the loop looks at the result again.
        more = find.FindNextFile();
        // Without this, "." would send the recursion into the same folder for ever, and ".." would
        // take it out of the tree.
        if (find.IsDots())
            continue;
        if (find.IsDirectory())
            RemoveTree(find.GetFilePath());
        else
            DeleteFileW(find.GetFilePath());
    }
    // An open search holds the folder, so it has to be closed before the folder can be removed.
    find.Close();
    RemoveDirectoryW(root);
}

CString FromUtf8(std::string_view text) {
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    // The extra element keeps the buffer from being empty when the text is empty and the length is
    // 0.
    std::vector<wchar_t> wide(static_cast<std::size_t>(length) + 1);
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
    return CString(wide.data(), length);
}

std::string ToUtf8(const CString& text) {
    // The first call only measures and the second converts. Since the length is passed, no
    // terminator is counted or written.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.GetString(), text.GetLength(), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.GetString(), text.GetLength(), utf8.data(), size, nullptr, nullptr);
    return utf8;
}

CTempFolder::CTempFolder() {
    wchar_t temp[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, temp);
    static int serial = 0;
    // CreatePath reports false for a folder that is there already.
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The format is %ls followed by "tilora", which gives, for example,
        // "C:\Temp\tilora-1234-1\". The process number separates programs running at once, and the
        // serial number separates folders within one program.
        m_path.Format(L"%lstilora-%lu-%d\\", temp, GetCurrentProcessId(), ++serial);
        // The trailing backslash is cut off because CreatePath would otherwise report false even
        // for a new folder.
        if (CreatePath(m_path.Left(m_path.GetLength() - 1)))
            return;
    }
}

CTempFolder::~CTempFolder() {
    RemoveTree(m_path);
}

CLightboxRoot::CLightboxRoot() : m_path(GetProgramFolder() + L"lightbox\\") {
    // A run that stopped half-way may have left its packages behind.
    RemoveTree(m_path);
    CreatePath(m_path);
}

CLightboxRoot::~CLightboxRoot() {
    RemoveTree(m_path);
}

// Missing folders are created by WriteFileBytes, so a package comes into being with its first
// file, sub-folders such as "js" included.
void CLightboxRoot::AddFile(const CString& package, const CString& relativePath, std::string_view bytes) const {
    WriteFileBytes(m_path + package + L"\\" + relativePath, bytes);
}

void CLightboxRoot::AddFolder(const CString& relativePath) const {
    CreatePath(m_path + relativePath);
}
