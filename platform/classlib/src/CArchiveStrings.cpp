// CArchive's length prefixes and the strings stored with them.
#include "classlib/CArchive.h"

#include "classlib/CArchiveException.h"
#include "classlib/CMemoryException.h"

#include <climits>
#include <cwchar>
#include <string>

namespace {

// The tail that both prefixes share once their short forms are used up: a
// DWORD below 0xFFFFFFFF, else FFFFFFFF and a ULONGLONG.
void WriteLongLength(CArchive& ar, ULONGLONG value) {
    // 0xFFFFFFFF itself must take the long form, as that DWORD is the marker.
    if (value < 0xFFFFFFFF)
        ar << static_cast<DWORD>(value);
    else
        ar << static_cast<DWORD>(0xFFFFFFFF) << value;
}

ULONGLONG ReadLongLength(CArchive& ar) {
    DWORD large;
    ar >> large;
    if (large != 0xFFFFFFFF)
        return large;
    ULONGLONG huge;
    ar >> huge;
    return huge;
}

// The prefix counts characters but Write counts bytes: 3 characters write 6 bytes after the
// prefix.
void WriteUnicode(CArchive& ar, const wchar_t* text, UINT length) {
    ar.WriteStringLength(length, true);
    ar.Write(text, length * static_cast<UINT>(sizeof(wchar_t)));
}

}  // namespace

// Counts up to 65534 take two bytes. 65535 is the marker, so it is written as FFFF and a DWORD,
// six bytes in all.
void CArchive::WriteCount(DWORD_PTR count) {
    if (count < 0xFFFF) {
        *this << static_cast<WORD>(count);
        return;
    }
    *this << static_cast<WORD>(0xFFFF);
    WriteLongLength(*this, count);
}

DWORD_PTR CArchive::ReadCount() {
    WORD small;
    *this >> small;
    const DWORD_PTR count = small == 0xFFFF ? ReadLongLength(*this) : small;
    // Every element takes at least one byte.
    CheckAvailable(count, 1);
    return count;
}

void CArchive::WriteStringLength(UINT_PTR length, bool unicode) {
    if (unicode)
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFE);
    // A length of 254 takes one byte; 255 takes FF and a WORD. 65534 already needs FF, FFFF and a
    // DWORD, because FFFE in the WORD's place marks Unicode.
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
    WriteLongLength(*this, length);
}

UINT_PTR CArchive::ReadStringLength(int& charSize) {
    charSize = 1;
    BYTE small;
    *this >> small;
    WORD medium = 0;
    if (small == 0xFF) {
        *this >> medium;
        if (medium == 0xFFFE) {  // the Unicode tag FF FE FF; the length follows
            // The length is read anew after the tag. For FF, FFFE, 05 small becomes 5, and the
            // FFFE left in medium is ignored because medium counts only when small is FF.
            charSize = 2;
            *this >> small;
            if (small == 0xFF)
                *this >> medium;
        }
    }
    UINT_PTR length = small;
    if (small == 0xFF)
        length = medium == 0xFFFF ? ReadLongLength(*this) : medium;
    CheckAvailable(length, static_cast<UINT>(charSize));
    return length;
}

CArchive& CArchive::operator<<(const CString& value) {
    WriteUnicode(*this, value.GetString(), static_cast<UINT>(value.GetLength()));
    return *this;
}

CArchive& CArchive::operator<<(const wchar_t* value) {
    // A null pointer is stored as an empty string.
    WriteUnicode(*this, value, value ? static_cast<UINT>(std::wcslen(value)) : 0);
    return *this;
}

CArchive& CArchive::operator>>(CString& value) {
    int charSize = 1;
    const UINT_PTR length = ReadStringLength(charSize);
    // The limit keeps count within an int, and twice INT_MAX, 4294967294 bytes, still fits the
    // UINT below.
    if (length > static_cast<UINT_PTR>(INT_MAX))
        throw CMemoryException();
    const int count = static_cast<int>(length);
    // Filled apart from value, which keeps its old text if reading throws.
    CString text;
    if (charSize == 2) {
        ReadExactly(text.GetBufferSetLength(count), static_cast<UINT>(count) * static_cast<UINT>(sizeof(wchar_t)));
    } else if (count > 0) {
        std::string ansi(static_cast<std::size_t>(count), '\0');
        ReadExactly(ansi.data(), static_cast<UINT>(count));
        // Text without the Unicode tag is converted from the system's ANSI code page, first
        // measured, then converted. Empty text is kept out because MultiByteToWideChar fails on a
        // length of 0.
        const int wide = MultiByteToWideChar(CP_ACP, 0, ansi.data(), count, nullptr, 0);
        MultiByteToWideChar(CP_ACP, 0, ansi.data(), count, text.GetBufferSetLength(wide), wide);
    }
    value = std::move(text);
    return *this;
}
