#include "classlib/FileNameCase.h"

#include <windows.h>

wchar_t FoldNonAsciiFileNameCase(wchar_t c) noexcept {
    // The invariant mapping: no language's rules (a Turkish dotless i) apply.
    wchar_t folded = c;
    if (LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, &c, 1, &folded, 1, nullptr, nullptr, 0) != 1)
        return c;
    return folded;
}

CString FileNameKey(const CString& name) {
    // Folded in the buffer: a call per character for each of the paths a
    // publication compares costs more than the folding.
    const int length = name.GetLength();
    CString key;
    wchar_t* const folded = key.GetBufferSetLength(length);
    const wchar_t* const text = name;
    for (int i = 0; i < length; ++i)
        folded[i] = FoldFileNameCase(text[i]);
    key.ReleaseBuffer(length);
    return key;
}
