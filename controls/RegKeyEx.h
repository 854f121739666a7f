#pragma once

#include <classlib/ScopedHandle.h>

#include <windows.h>

// An open registry key, closed with the object.
class CRegKeyEx {
public:
    CRegKeyEx() = default;
    CRegKeyEx(const CRegKeyEx&) = delete;
    CRegKeyEx& operator=(const CRegKeyEx&) = delete;
    virtual ~CRegKeyEx() = default;

    // Creates or opens the key. On success the key held before is closed and
    // its closing's result returned (ERROR_SUCCESS when none was open); on
    // failure the error is returned and the key held before stays open. The
    // disposition is stored whenever disposition is given.
    LONG Create(HKEY parent, const wchar_t* subKey, wchar_t* keyClass, DWORD options, REGSAM access,
                SECURITY_ATTRIBUTES* security, DWORD* disposition = nullptr);
    // Reads a string value into buffer, whose room in bytes size announces
    // (and receives the bytes read). Only REG_SZ values are read, and the
    // text always ends with its null character: a value of another type, or
    // one that does not fit with its terminator, fails.
    LONG QueryValue(wchar_t* buffer, const wchar_t* valueName, ULONG* size);
    // Writes the text with its terminating null character as a REG_SZ value.
    LONG SetValue(const wchar_t* text, const wchar_t* valueName);

    HKEY GetKey() const noexcept { return key.Get(); }

private:
    CRegKeyHandle key;
};
