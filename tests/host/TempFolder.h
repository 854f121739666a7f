#pragma once

#include <classlib/CString.h>

#include <vector>

#include <windows.h>

// A folder of its own for one test, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Ends with a backslash.
    const CString& Path() const noexcept { return m_path; }
    CString File(const wchar_t* name) const { return m_path + name; }

private:
    CString m_path;
};

std::vector<BYTE> FileBytes(const CString& path);
void WriteFileBytes(const CString& path, const std::vector<BYTE>& bytes);
bool FileExists(const CString& path);
// The folder this test program runs from: the build's bin folder.
CString ProgramFolder();
