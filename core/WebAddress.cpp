#include "core/WebAddress.h"

#include <algorithm>
#include <cstddef>

namespace {

wchar_t AsciiLower(wchar_t c) {
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c + (L'a' - L'A')) : c;
}

// Whether the text begins with the lower-case ASCII word in any case.
bool StartsWithIgnoringCase(std::wstring_view text, std::wstring_view word) {
    return text.size() >= word.size() &&
           std::equal(word.begin(), word.end(), text.begin(), [](wchar_t w, wchar_t c) { return AsciiLower(c) == w; });
}

}  // namespace

bool IsWebAddress(std::wstring_view chars) {
    // Lower-casing a copy finds the same: no character outside ASCII
    // lower-cases into a letter of "http".
    for (std::size_t at = chars.find_first_of(L"hH"); at != std::wstring_view::npos;
         at = chars.find_first_of(L"hH", at + 1)) {
        const std::wstring_view rest = chars.substr(at);
        if (StartsWithIgnoringCase(rest, L"http://") || StartsWithIgnoringCase(rest, L"https://"))
            return true;
    }
    return false;
}
