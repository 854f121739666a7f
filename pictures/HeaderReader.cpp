/*
 * Serves a file's bytes in order through one buffer, refilled only once it is used up. The bytes
 * from m_position to m_end are read but not yet taken, and the file pointer stands just after
 * them, which Skip relies on.
 */
#include "pictures/HeaderReader.h"

#include <algorithm>
#include <cstring>

namespace {

// Most headers, EXIF block included, fit in the first read.
constexpr std::size_t kBufferSize = 16 * 1024;

}  // namespace

CHeaderReader::CHeaderReader(const wchar_t* path)
    : m_file(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr)),
      m_buffer(kBufferSize) {
    if (!m_file)
        m_openError = GetLastError();
}

bool CHeaderReader::Fill() {
    DWORD read = 0;
    if (!m_file || !ReadFile(m_file.Get(), m_buffer.data(), static_cast<DWORD>(m_buffer.size()), &read, nullptr))
        return false;
    m_position = 0;
    m_end = read;
    return read > 0;
}

// Refills only an empty buffer, so once bytes have been taken it can give null although the file
// goes on.
const BYTE* CHeaderReader::Peek(std::size_t count) {
    if (m_position == m_end)
        Fill();
    return m_end - m_position >= count ? m_buffer.data() + m_position : nullptr;
}

bool CHeaderReader::Read(BYTE* out, std::size_t count) {
    while (count > 0) {
        if (m_position == m_end && !Fill())
            return false;
        const std::size_t part = std::min(count, m_end - m_position);
        std::memcpy(out, m_buffer.data() + m_position, part);
        m_position += part;
        out += part;
        count -= part;
    }
    return true;
}

bool CHeaderReader::Skip(std::size_t count) {
    const std::size_t buffered = std::min(count, m_end - m_position);
    m_position += buffered;
    count -= buffered;
    if (count == 0)
        return true;
    // The buffer is used up here, so the rest is skipped from the file pointer. Moving past the
    // end succeeds; the next Fill then finds nothing.
    LARGE_INTEGER distance{};
    distance.QuadPart = static_cast<LONGLONG>(count);
    return m_file && SetFilePointerEx(m_file.Get(), distance, nullptr, FILE_CURRENT);
}
