#pragma once

#include <classlib/CString.h>

#include <string>
#include <string_view>

// Files and folders that a test lays out and removes again.

// Writes the bytes into the file, creating the folders along its path.
void WriteFileBytes(const CString& path, std::string_view bytes);
// The whole file; empty when it cannot be read.
std::string ReadFileBytes(const CString& path);
bool FileExists(const CString& path);
bool FolderExists(const CString& path);
// Removes the folder with everything inside it; a missing folder is fine.
void RemoveTree(const CString& folder);
// UTF-8 and UTF-16, for texts kept in files beside the tests.
CString FromUtf8(std::string_view text);
std::string ToUtf8(const CString& text);

// A new, empty folder below the user's temporary folder, removed with
// everything inside it when the object goes. Its path ends with a backslash.
class CTempFolder {
public:
    CTempFolder();
    ~CTempFolder();
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;

    const CString& Path() const { return m_path; }

private:
    CString m_path;
};

// The lightbox root beside the test program, which the module reads its
// packages from. Starts empty and is removed when the object goes.
class CLightboxRoot {
public:
    CLightboxRoot();
    ~CLightboxRoot();
    CLightboxRoot(const CLightboxRoot&) = delete;
    CLightboxRoot& operator=(const CLightboxRoot&) = delete;

    // Writes a file of a package; relativePath uses backslashes.
    void AddFile(const CString& package, const CString& relativePath, std::string_view bytes) const;
    void AddFolder(const CString& relativePath) const;
    const CString& Path() const { return m_path; }

private:
    CString m_path;
};
