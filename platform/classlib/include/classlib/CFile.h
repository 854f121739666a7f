#pragma once

#include "classlib/CFileException.h"
#include "classlib/CObject.h"
#include "classlib/CString.h"

// GetFileTitle is also a macro of the common-dialog header; including it here
// gives every file that sees this class the same member name.
#include <commdlg.h>

// Binary file on a Win32 handle. The object owns the handle and closes it
// in its destructor. Failures of Read, Write, Seek, GetLength, Flush and
// Close throw CFileException; Open reports them through its result.
class CLASSLIB_API CFile : public CObject {
    DECLARE_DYNAMIC(CFile)

public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeBinary = 0x8000,
    };
    enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

    CFile() noexcept;
    // Opens the file or throws the CFileException that Open would report.
    CFile(const wchar_t* fileName, UINT openFlags);
    ~CFile() override;

    // modeCreate creates the file, emptying an existing one unless
    // modeNoTruncate is given; without modeCreate the file must exist.
    // On failure returns FALSE and, when error is given, fills it.
    virtual BOOL Open(const wchar_t* fileName, UINT openFlags, CFileException* error = nullptr);

    // Returns the number of bytes read: less than count only at the end.
    virtual UINT Read(void* buffer, UINT count);
    // Writes everything or throws (diskFull when the disk takes less).
    virtual void Write(const void* buffer, UINT count);
    // Returns the new position.
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    void SeekToBegin();
    ULONGLONG SeekToEnd();
    virtual ULONGLONG GetLength() const;
    // The position stays, or moves back to the new end when it lay beyond.
    virtual void SetLength(ULONGLONG newLength);
    virtual ULONGLONG GetPosition() const;
    virtual void Flush();
    // Close throws when the system reports a failure; Abort closes and
    // ignores failures. Both leave the object closed and reusable.
    virtual void Close();
    virtual void Abort() noexcept;

    // The full path given to Open; GetFileName is its last component and
    // GetFileTitle that component without its extension.
    CString GetFilePath() const;
    CString GetFileName() const;
    CString GetFileTitle() const;

    static void Rename(const wchar_t* oldName, const wchar_t* newName);
    static void Remove(const wchar_t* fileName);

    HANDLE m_hFile;

private:
    [[noreturn]] void ThrowLastError() const;

    CString m_strFileName;
};
