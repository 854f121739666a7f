/*
 * Converts text between UTF-16 and UTF-8 through the system's converter, called once to measure
 * and once to fill the result.
 */
#include "Utf8.h"

#include <windows.h>

#include <limits>

std::string ToUtf8(const CString& text) {
    // The converter fails for a length of 0, so empty text is answered here.
    if (text.IsEmpty())
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.GetString(), text.GetLength(), nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.GetString(), text.GetLength(), result.data(), size, nullptr, nullptr);
    return result;
}

CString FromUtf8(std::string_view text) {
    // The converter takes its length as an int, so longer input gives an empty string rather than
    // a wrapped length.
    if (text.empty() || text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return {};
    const int length = static_cast<int>(text.size());
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    CString result;
    MultiByteToWideChar(CP_UTF8, 0, text.data(), length, result.GetBufferSetLength(size), size);
    return result;
}
