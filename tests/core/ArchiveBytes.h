#pragma once

#include <classlib/CArchive.h>

#include <windows.h>

#include <functional>
#include <string_view>
#include <vector>

using Bytes = std::vector<BYTE>;

// Runs serialize on a storing archive over a memory file; the bytes written.
Bytes StoreBytes(const std::function<void(CArchive&)>& serialize);
// Runs serialize on a loading archive over a copy of the bytes.
void LoadBytes(const Bytes& bytes, const std::function<void(CArchive&)>& serialize);

// Spells out an expected stream value by value, in the archive's layout.
class StreamBuilder {
public:
    StreamBuilder& Int32(int value);
    // Strings below 255 characters: FF FE FF and a length byte, then UTF-16.
    StreamBuilder& Unicode(std::wstring_view text);
    // A length byte, then 8-bit characters.
    StreamBuilder& Ansi(std::string_view text);
    StreamBuilder& Count(WORD count);  // element count below 0xFFFF
    StreamBuilder& Raw(std::initializer_list<BYTE> bytes);
    const Bytes& bytes() const { return m_bytes; }

private:
    Bytes m_bytes;
};
