/*
 * Prints a CString in quotes as UTF-8, through the PrintTo overload that GoogleTest looks up for a
 * type.
 */
#pragma once

#include <classlib/CString.h>

#include <windows.h>

#include <ostream>
#include <string>

// Lets GoogleTest show CString values in its failure messages.
inline void PrintTo(const CString& text, std::ostream* out) {
    // Without a buffer the call only returns the number of bytes needed.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.GetString(), text.GetLength(), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.GetString(), text.GetLength(), utf8.data(), size, nullptr, nullptr);
    *out << '"' << utf8 << '"';
}
