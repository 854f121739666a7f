#pragma once

#include "classlib/CException.h"
#include "classlib/CString.h"

// Raised by CFile and its derived classes; m_lOsError keeps the system
// error code (GetLastError) that led to the cause, -1 when there was none.
class CLASSLIB_API CFileException : public CException {
    DECLARE_DYNAMIC(CFileException)

public:
    enum {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile,
    };

    explicit CFileException(int cause = none, LONG osError = -1, const wchar_t* fileName = nullptr);

    BOOL GetErrorMessage(wchar_t* buffer, UINT maxChars, UINT* helpContext = nullptr) const override;

    // The cause for a system error code; genericException for codes
    // without a closer cause.
    static int OsErrorToException(LONG osError);
    // Throws the exception for a system error code.
    [[noreturn]] static void ThrowOsError(LONG osError, const wchar_t* fileName = nullptr);

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};
