#pragma once

#include "classlib/CException.h"

#include <new>

// Raised when memory cannot be obtained. Also a std::bad_alloc, so the
// library's allocation failures and the standard library's meet one handler:
// classlib.dll installs a new-handler that throws this type.
class CLASSLIB_API CMemoryException : public CException, public std::bad_alloc {
    DECLARE_DYNAMIC(CMemoryException)

public:
    CMemoryException() = default;

    BOOL GetErrorMessage(wchar_t* buffer, UINT maxChars, UINT* helpContext = nullptr) const override;
    const char* what() const noexcept override;
};
