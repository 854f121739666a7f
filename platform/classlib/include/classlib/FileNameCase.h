#pragma once

#include "classlib/CString.h"
#include "classlib/ClassLibApi.h"

// File names ignoring case as the file system compares them: each UTF-16
// unit folded to its ordinal upper case, the mapping a volume keeps for its
// names and CompareStringOrdinal uses when it ignores case. Lower case is no
// stand-in: where the two mappings are not inverses, U+212A KELVIN SIGN
// lower-cases to "k", which the file system holds apart from it, so keys made
// by lower-casing join names that name two files.
CLASSLIB_API wchar_t FoldNonAsciiFileNameCase(wchar_t c) noexcept;
// Names are mostly ASCII: folded here without a call.
inline wchar_t FoldFileNameCase(wchar_t c) noexcept {
    if (c >= 0x80)
        return FoldNonAsciiFileNameCase(c);
    return static_cast<unsigned>(c - L'a') < 26u ? static_cast<wchar_t>(c - (L'a' - L'A')) : c;
}
// The whole text folded: a key under which maps of file names and paths
// find one entry per file.
CLASSLIB_API CString FileNameKey(const CString& name);
