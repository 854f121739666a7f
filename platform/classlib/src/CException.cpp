/*
 * Makes exceptions copyable and gives them a shared way to hand out message text.
 */
#include "classlib/CException.h"

IMPLEMENT_DYNAMIC(CException, CObject)

// CObject is not copyable; an exception has to be, and CObject holds nothing.
CException::CException(const CException&) : CObject() {}

CException& CException::operator=(const CException&) {
    return *this;
}

CException::~CException() = default;

BOOL CException::GetErrorMessage(wchar_t* buffer, UINT maxChars, UINT* helpContext) const {
    return CopyErrorMessage(nullptr, buffer, maxChars, helpContext);
}

// Room for 10 characters holds at most 9 of text, as the terminator counts. Without text the
// buffer becomes empty and the result is FALSE.
BOOL CException::CopyErrorMessage(const wchar_t* text, wchar_t* buffer, UINT maxChars, UINT* helpContext) {
    if (helpContext)
        *helpContext = 0;
    if (buffer && maxChars > 0)
        lstrcpynW(buffer, text ? text : L"", static_cast<int>(maxChars));
    return text != nullptr;
}
