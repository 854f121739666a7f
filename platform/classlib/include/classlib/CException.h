#pragma once

#include "classlib/CObject.h"

// Base of the library's exceptions.
//
// Convention: exceptions are thrown BY VALUE and caught BY REFERENCE,
//     throw CFileException(CFileException::diskFull, ERROR_DISK_FULL, path);
//     catch (CException& e) { ... }
// so nothing is ever deleted by the catcher. The classes are exported whole,
// so an exception thrown inside classlib.dll (or any module) is caught by its
// type in every other module of the process.
class CLASSLIB_API CException : public CObject {
    DECLARE_DYNAMIC(CException)

public:
    CException() = default;
    CException(const CException& other);
    CException& operator=(const CException& other);
    ~CException() override;

    // Copies a description into the buffer (at most maxChars - 1 characters
    // and a terminating zero). FALSE, with an empty buffer, when there is no
    // description; helpContext, when given, receives 0.
    virtual BOOL GetErrorMessage(wchar_t* buffer, UINT maxChars, UINT* helpContext = nullptr) const;

protected:
    // Shared by the derived classes: copies a fixed text as GetErrorMessage does.
    static BOOL CopyErrorMessage(const wchar_t* text, wchar_t* buffer, UINT maxChars, UINT* helpContext);
};
