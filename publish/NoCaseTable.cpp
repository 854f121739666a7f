#include "publish/NoCaseTable.h"

#include <windows.h>

#include <algorithm>

namespace {

wchar_t FoldCase(wchar_t c)
{
    if (c < 0x80)
        return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - (L'a' - L'A')) : c;
    // CharUpperW takes a single character in the low word of its argument.
    return static_cast<wchar_t>(
        reinterpret_cast<ULONG_PTR>(CharUpperW(reinterpret_cast<LPWSTR>(static_cast<ULONG_PTR>(c)))));
}

} // namespace

bool EqualNoCase(std::wstring_view left, std::wstring_view right) noexcept
{
    return left.size() == right.size() &&
           std::equal(left.begin(), left.end(), right.begin(),
                      [](wchar_t a, wchar_t b) { return a == b || FoldCase(a) == FoldCase(b); });
}

NoCaseKey::NoCaseKey(std::wstring_view text) : text(text), hash(14695981039346656037ull)
{
    // FNV-1a over the folded characters.
    for (const wchar_t c : text)
        hash = (hash ^ FoldCase(c)) * 1099511628211ull;
}
