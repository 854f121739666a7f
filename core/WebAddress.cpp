#include "core/WebAddress.h"

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <string>

namespace {

wchar_t AsciiLower(wchar_t c) {
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c + (L'a' - L'A')) : c;
}

// Whether the text begins with the lower-case ASCII word in any case.
bool StartsWithIgnoringCase(std::wstring_view text, std::wstring_view word) {
    return text.size() >= word.size() &&
           std::equal(word.begin(), word.end(), text.begin(), [](wchar_t w, wchar_t c) { return AsciiLower(c) == w; });
}

int HexDigit(wchar_t c) {
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    const wchar_t lower = AsciiLower(c);
    return lower >= L'a' && lower <= L'f' ? lower - L'a' + 10 : -1;
}

std::wstring FromUtf8Bytes(const std::string& bytes) {
    if (bytes.empty())
        return {};
    const int length = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), length);
    return text;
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

std::wstring DecodedUrlPath(std::wstring_view address) {
    std::wstring decoded;
    // The bytes of a run of escapes, decoded together: one character may
    // take several.
    std::string bytes;
    for (std::size_t i = 0; i < address.size(); ++i) {
        const int high = i + 2 < address.size() && address[i] == L'%' ? HexDigit(address[i + 1]) : -1;
        const int low = high >= 0 ? HexDigit(address[i + 2]) : -1;
        if (low >= 0) {
            bytes.push_back(static_cast<char>(high * 16 + low));
            i += 2;
            continue;
        }
        decoded += FromUtf8Bytes(bytes);
        bytes.clear();
        decoded.push_back(address[i]);
    }
    return decoded + FromUtf8Bytes(bytes);
}
