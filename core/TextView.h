#pragma once

#include <classlib/CString.h>

#include <cstddef>
#include <string_view>

// Views of CString texts, for reading them without copies, and back.
inline std::wstring_view ViewOf(const CString& text) {
    return {text.GetString(), static_cast<std::size_t>(text.GetLength())};
}

inline CString TextOf(std::wstring_view text) {
    return CString(text.data(), static_cast<int>(text.size()));
}
