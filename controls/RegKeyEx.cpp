#include "controls/RegKeyEx.h"

#include <cwchar>

LONG CRegKeyEx::Create(HKEY parent, const wchar_t* subKey, wchar_t* keyClass, DWORD options, REGSAM access,
                       SECURITY_ATTRIBUTES* security, DWORD* disposition) {
    HKEY created = nullptr;
    DWORD receivedDisposition = 0;
    const LONG status =
        ::RegCreateKeyExW(parent, subKey, 0, keyClass, options, access, security, &created, &receivedDisposition);
    if (disposition)
        *disposition = receivedDisposition;
    if (status != ERROR_SUCCESS)
        return status;
    // Closed here rather than by the handle, which keeps no closing's result.
    const LONG closed = key ? ::RegCloseKey(key.Release()) : ERROR_SUCCESS;
    key.Reset(created);
    return closed;
}

LONG CRegKeyEx::QueryValue(wchar_t* buffer, const wchar_t* valueName, ULONG* size) {
    if (!key)
        return ERROR_INVALID_HANDLE;
    const ULONG room = *size;
    DWORD bytes = room;
    // RegGetValueW checks the type and terminates the text; a plain query
    // would hand back a value of any type, unterminated when it fills the
    // buffer exactly.
    const LONG status = ::RegGetValueW(key.Get(), nullptr, valueName, RRF_RT_REG_SZ, nullptr, buffer, &bytes);
    *size = bytes;
    if (status != ERROR_SUCCESS && room >= sizeof(wchar_t))
        buffer[0] = L'\0';
    return status;
}

LONG CRegKeyEx::SetValue(const wchar_t* text, const wchar_t* valueName) {
    if (!key)
        return ERROR_INVALID_HANDLE;
    const DWORD bytes = static_cast<DWORD>((std::wcslen(text) + 1) * sizeof(wchar_t));
    return ::RegSetValueExW(key.Get(), valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), bytes);
}
