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
    CString key = name;
    for (int i = 0; i < key.GetLength(); ++i)
        key.SetAt(i, FoldFileNameCase(key[i]));
    return key;
}
