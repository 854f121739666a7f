// CArchive's length prefixes and the strings stored with them.
#include "classlib/CArchive.h"

#include "classlib/CArchiveException.h"
#include "classlib/CMemoryException.h"

#include <climits>
#include <cwchar>
#include <string>

void CArchive::WriteCount(DWORD_PTR count) {
    if (count < 0xFFFF) {
        *this << static_cast<WORD>(count);
        return;
    }
    *this << static_cast<WORD>(0xFFFF);
    if (count < 0xFFFFFFFF) {
        *this << static_cast<DWORD>(count);
        return;
    }
    *this << static_cast<DWORD>(0xFFFFFFFF) << static_cast<ULONGLONG>(count);
}

DWORD_PTR CArchive::ReadCount() {
    WORD small;
    *this >> small;
    DWORD_PTR count = small;
    if (small == 0xFFFF) {
        DWORD large;
        *this >> large;
        count = large;
        if (large == 0xFFFFFFFF) {
            ULONGLONG huge;
            *this >> huge;
            count = huge;
        }
    }
    // Every element takes at least one byte.
    CheckAvailable(count, 1);
    return count;
}

void CArchive::WriteStringLength(UINT_PTR length, bool unicode) {
    if (unicode)
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFE);
    if (length < 0xFF) {
        *this << static_cast<BYTE>(length);
        return;
    }
    *this << static_cast<BYTE>(0xFF);
    if (length < 0xFFFE) {
        *this << static_cast<WORD>(length);
        return;
    }
    *this << static_cast<WORD>(0xFFFF);
    if (length < 0xFFFFFFFF) {
        *this << static_cast<DWORD>(length);
        return;
    }
    *this << static_cast<DWORD>(0xFFFFFFFF) << static_cast<ULONGLONG>(length);
}

UINT_PTR CArchive::ReadStringLength(int& charSize) {
    charSize = 1;
    BYTE small;
    *this >> small;
    WORD medium = 0;
    if (small == 0xFF) {
        *this >> medium;
        if (medium == 0xFFFE) {  // the Unicode tag FF FE FF; the length follows
            charSize = 2;
            *this >> small;
            if (small == 0xFF)
                *this >> medium;
        }
    }
    UINT_PTR length = small;
    if (small == 0xFF) {
        length = medium;
        if (medium == 0xFFFF) {
            DWORD large;
            *this >> large;
            length = large;
            if (large == 0xFFFFFFFF) {
                ULONGLONG huge;
                *this >> huge;
                length = huge;
            }
        }
    }
    CheckAvailable(length, static_cast<UINT>(charSize));
    return length;
}

namespace {

void WriteUnicode(CArchive& ar, const wchar_t* text, UINT length) {
    ar.WriteStringLength(length, true);
    ar.Write(text, length * static_cast<UINT>(sizeof(wchar_t)));
}

}  // namespace

CArchive& CArchive::operator<<(const CString& value) {
    WriteUnicode(*this, value.GetString(), static_cast<UINT>(value.GetLength()));
    return *this;
}

CArchive& CArchive::operator<<(const wchar_t* value) {
    WriteUnicode(*this, value, value ? static_cast<UINT>(std::wcslen(value)) : 0);
    return *this;
}

CArchive& CArchive::operator>>(CString& value) {
    int charSize = 1;
    const UINT_PTR length = ReadStringLength(charSize);
    if (length > static_cast<UINT_PTR>(INT_MAX))
        throw CMemoryException();
    const int count = static_cast<int>(length);
    CString text;
    if (charSize == 2) {
        ReadExactly(text.GetBufferSetLength(count), static_cast<UINT>(count) * static_cast<UINT>(sizeof(wchar_t)));
    } else if (count > 0) {
        std::string ansi(static_cast<std::size_t>(count), '\0');
        ReadExactly(ansi.data(), static_cast<UINT>(count));
        const int wide = MultiByteToWideChar(CP_ACP, 0, ansi.data(), count, nullptr, 0);
        MultiByteToWideChar(CP_ACP, 0, ansi.data(), count, text.GetBufferSetLength(wide), wide);
    }
    value = std::move(text);
    return *this;
}
