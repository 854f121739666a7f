/*
 * Turns exceptions and system error codes into text that can be shown to the user, with a fallback
 * phrase when no description is to be had.
 */
#include "HostError.h"

#include <classlib/CException.h>

CString DescribeException(const CException& error) {
    wchar_t text[512] = {};
    if (!error.GetErrorMessage(text, 512))
        return L"an unexpected error of the class library";
    return text;
}

CString SystemErrorText(DWORD error) {
    wchar_t* description = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&description), 0, nullptr);
    // FormatMessageW allocates the buffer, hence the LocalFree below. On failure the length is 0
    // and the pointer stays null, which LocalFree accepts.
    CString said = length > 0 ? CString(description, static_cast<int>(length)) : CString();
    LocalFree(description);
    // The system's texts end with a full stop and a line break.
    said.TrimRight(L" \t\r\n.");
    if (said.IsEmpty())
        said = L"no description";
    CString text;
    text.Format(L" (system error %lu: %s)", error, said.GetString());
    return text;
}
