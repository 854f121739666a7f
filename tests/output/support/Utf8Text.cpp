/*
 * Converts between UTF-8 and UTF-16 with the Windows calls, first asking for the length and then
 * converting into a buffer of that size.
 */
#include "Utf8Text.h"

#include <windows.h>

#include <vector>

CString FromUtf8(std::string_view text) {
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    // The extra element keeps the buffer from being empty when the text is empty and the length is
    // 0.
    std::vector<wchar_t> wide(static_cast<std::size_t>(length) + 1);
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
    return CString(wide.data(), length);
}

std::string ToUtf8(const CString& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.GetString(), text.GetLength(), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.GetString(), text.GetLength(), utf8.data(), size, nullptr, nullptr);
    return utf8;
}
