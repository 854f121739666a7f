#pragma once

#include "classlib/CObject.h"
#include "classlib/CString.h"
#include "classlib/ScopedHandle.h"

// GetFileTitle is also a macro of the common-dialog header; including it here
// gives every file that sees this class the same member name.
#include <commdlg.h>

// Lists the entries matching a pattern, in the file system's order.
//
//     CFileFind find;
//     BOOL more = find.FindFile(L"C:\\dir\\*.*");
//     while (more) {
//         more = find.FindNextFile();  // the current entry is valid now
//         ... find.GetFileName() ...
//     }
//
// FindNextFile returns nonzero while further entries remain after the one
// it has just made current. The object owns the search handle.
//
// windows.h makes FindNextFile a macro (FindNextFileW, as UNICODE is defined
// for every module), which renames the member alike everywhere.
class CLASSLIB_API CFileFind : public CObject {
    DECLARE_DYNAMIC(CFileFind)

public:
    CFileFind() noexcept;
    ~CFileFind() override;

    // Starts a search; FALSE when nothing matches (GetLastError tells why).
    BOOL FindFile(const wchar_t* pattern = L"*.*");
    BOOL FindNextFile();
    void Close() noexcept;

    CString GetFileName() const;
    // The folder of the pattern joined with the file name.
    CString GetFilePath() const;
    // The file name without its extension.
    CString GetFileTitle() const;
    ULONGLONG GetLength() const;
    // FALSE (and the time untouched) when no entry is current.
    BOOL GetLastWriteTime(FILETIME* time) const;
    BOOL IsDirectory() const;
    // "." or "..".
    BOOL IsDots() const;

private:
    CFindHandle m_hFind;
    bool m_hasNext = false;
    bool m_hasCurrent = false;
    WIN32_FIND_DATAW m_next{};
    WIN32_FIND_DATAW m_current{};
    CString m_root;
};
