#pragma once

#include <classlib/CString.h>

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

// Files and folders that a test lays out and removes again.

// Writes the bytes into the file, creating the folders along its path.
void WriteFileBytes(const CString& path, std::string_view bytes);
// The same for bytes made in memory, as an archive writes them.
inline void WriteFileBytes(const CString& path, const std::vector<BYTE>& bytes) {
    WriteFileBytes(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
// The whole file; empty when it cannot be read.
std::string ReadFileBytes(const CString& path);
bool FileExists(const CString& path);
// Gives the file another last-write time, as an edit would, keeping its
// bytes; false when it cannot.
bool SetLastWriteTime(const CString& path, FILETIME lastWrite);
bool FolderExists(const CString& path);
// Removes the folder with everything inside it; a missing folder is fine.
void RemoveTree(const CString& folder);

// A new, empty folder below the user's temporary folder, removed with
// everything inside it when the object goes. Its path ends with a backslash.
class CTempFolder {
public:
    CTempFolder();
    ~CTempFolder();
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;

    const CString& Path() const { return m_path; }
    CString File(const wchar_t* name) const { return m_path + name; }

private:
    CString m_path;
};
