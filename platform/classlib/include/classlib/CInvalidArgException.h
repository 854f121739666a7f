#pragma once

#include "classlib/CException.h"

// Raised for an argument outside what an operation accepts, for example an
// index outside an array, so that a caller's mistake is never undefined
// behaviour.
class CLASSLIB_API CInvalidArgException : public CException {
    DECLARE_DYNAMIC(CInvalidArgException)

public:
    CInvalidArgException() = default;

    BOOL GetErrorMessage(wchar_t* buffer, UINT maxChars, UINT* helpContext = nullptr) const override;
};
