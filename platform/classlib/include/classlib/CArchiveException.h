#pragma once

#include "classlib/CException.h"
#include "classlib/CString.h"

// Raised by CArchive; endOfFile when the stream holds fewer bytes than a
// value (or a length prefix) requires.
class CLASSLIB_API CArchiveException : public CException {
    DECLARE_DYNAMIC(CArchiveException)

public:
    enum {
        none,
        genericException,
        readOnly,
        endOfFile,
        writeOnly,
        badIndex,
        badClass,
        badSchema,
    };

    explicit CArchiveException(int cause = none, const wchar_t* archiveName = nullptr);

    BOOL GetErrorMessage(wchar_t* buffer, UINT maxChars, UINT* helpContext = nullptr) const override;

    int m_cause;
    CString m_strFileName;
};
