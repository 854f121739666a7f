#include "HostError.h"

#include <classlib/CException.h>

CString DescribeException(const CException& error) {
    wchar_t text[512] = {};
    if (!error.GetErrorMessage(text, 512))
        return L"an unexpected error of the class library";
    return text;
}

CString SystemErrorText(DWORD error) {
    CString text;
    text.Format(L" (system error %lu)", error);
    return text;
}
