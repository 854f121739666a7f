/*
 * Gives invalid-argument errors one fixed message, so GetErrorMessage returns TRUE.
 */
#include "classlib/CInvalidArgException.h"

IMPLEMENT_DYNAMIC(CInvalidArgException, CException)

BOOL CInvalidArgException::GetErrorMessage(wchar_t* buffer, UINT maxChars, UINT* helpContext) const {
    return CopyErrorMessage(L"An invalid argument was encountered.", buffer, maxChars, helpContext);
}
