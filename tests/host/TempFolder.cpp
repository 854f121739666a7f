/*
 * Gives a test a folder of its own under the system's temporary folder and removes it with its
 * contents when the object goes, next to helpers that read, write and look for files. Folder paths
 * carry a trailing backslash throughout, so names are simply appended to them.
 */
#include "TempFolder.h"

#include <classlib/CFileFind.h>

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>

namespace {

void RemoveTree(const CString& folder) {
    {
        CFileFind find;
        // The folder has to end with a backslash; without it the pattern would match neighbours
        // whose names begin alike.
        BOOL more = find.FindFile(folder + L"*");
        while (more) {
            // FindNextFile makes an entry current and tells whether another follows, so the last
            // entry is still handled after it returns false.
            more = find.FindNextFile();
            // Following the dot entries would recurse into this folder again or into its parent.
            if (find.IsDots())
                continue;
            if (find.IsDirectory())
                RemoveTree(find.GetFilePath() + L"\\");
            else
                DeleteFileW(find.GetFilePath());
        }
    }
    // The search is closed first: an open search keeps the folder in use.
    RemoveDirectoryW(folder);
}

}  // namespace

TempFolder::TempFolder() {
    wchar_t base[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH, base);
    // Tests may run commands from several threads at once.
    static std::atomic<int> serial = 0;
    // The process id separates programs running at once, the counter separates folders within one.
    m_path.Format(L"%shost_tests_%lu_%d\\", base, GetCurrentProcessId(), ++serial);
    CreateDirectoryW(m_path, nullptr);
}

TempFolder::~TempFolder() {
    RemoveTree(m_path);
}

std::vector<BYTE> FileBytes(const CString& path) {
    std::ifstream file(path.GetString(), std::ios::binary);
    return std::vector<BYTE>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const CString& path, const std::vector<BYTE>& bytes) {
    std::ofstream file(path.GetString(), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

bool FileExists(const CString& path) {
    return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
}

CString ProgramFolder() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    CString folder = path;
    return folder.Left(folder.ReverseFind(L'\\') + 1);
}
