#pragma once

#include "classlib/CException.h"

// Ends an operation that the user has already been told about, for example
// a data exchange whose failure message has been shown. Thrown by value
// (CDataExchange::Fail) and caught by reference.
class CLASSLIB_API CUserException : public CException {
    DECLARE_DYNAMIC(CUserException)

public:
    CUserException() = default;
};
