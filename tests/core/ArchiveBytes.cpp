/*
 * Captures what a serialize callback writes as a byte vector and feeds bytes back to one, through
 * an archive over a memory file. The builder methods append to one shared buffer and return the
 * builder, so a chain of calls lays values out in stream order.
 */
#include "ArchiveBytes.h"

#include <classlib/CMemFile.h>

Bytes StoreBytes(const std::function<void(CArchive&)>& serialize) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    serialize(ar);
    // Closing comes before detaching so that bytes still held in the archive's buffer reach the
    // file.
    ar.Close();
    return file.Detach();
}

void LoadBytes(const Bytes& bytes, const std::function<void(CArchive&)>& serialize) {
    CMemFile file;
    file.Attach(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    serialize(ar);
}

StreamBuilder& StreamBuilder::Int32(int value) {
    const auto bits = static_cast<DWORD>(value);
    // Lowest byte first: 300 becomes 2C 01 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        m_bytes.push_back(static_cast<BYTE>(bits >> shift));
    return *this;
}

StreamBuilder& StreamBuilder::Unicode(std::wstring_view text) {
    Raw({0xFF, 0xFE, 0xFF, static_cast<BYTE>(text.size())});
    for (wchar_t ch : text) {
        m_bytes.push_back(static_cast<BYTE>(ch & 0xFF));
        m_bytes.push_back(static_cast<BYTE>(ch >> 8));
    }
    return *this;
}

StreamBuilder& StreamBuilder::Ansi(std::string_view text) {
    m_bytes.push_back(static_cast<BYTE>(text.size()));
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
    return *this;
}

StreamBuilder& StreamBuilder::Count(WORD count) {
    Raw({static_cast<BYTE>(count & 0xFF), static_cast<BYTE>(count >> 8)});
    return *this;
}

StreamBuilder& StreamBuilder::Raw(std::initializer_list<BYTE> bytes) {
    m_bytes.insert(m_bytes.end(), bytes);
    return *this;
}
