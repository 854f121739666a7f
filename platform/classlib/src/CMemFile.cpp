/*
 * Keeps a whole file in a byte vector, so reads, writes and seeks are copies and arithmetic on
 * memory. m_data holds the contents and m_position the next byte to transfer; Read and Write both
 * advance it. The position may lie past the end after a Seek: a read there yields nothing, while a
 * write first grows the vector. Attach copies the caller's bytes in, and Detach moves the contents
 * out and leaves an empty file.
 */
#include "classlib/CMemFile.h"

#include "classlib/CFileException.h"

#include <algorithm>
#include <cstring>
#include <utility>

IMPLEMENT_DYNAMIC(CMemFile, CFile)

CMemFile::CMemFile() noexcept = default;
CMemFile::~CMemFile() = default;

void CMemFile::Attach(const BYTE* data, UINT size) {
    if (!data && size > 0)
        throw CFileException(CFileException::genericException, ERROR_INVALID_PARAMETER);
    m_data.assign(data, data + size);
    m_position = 0;
}

std::vector<BYTE> CMemFile::Detach() noexcept {
    m_position = 0;
    return std::exchange(m_data, {});
}

// A memory file has no name to open.
BOOL CMemFile::Open(const wchar_t* fileName, UINT, CFileException* error) {
    if (error)
        *error = CFileException(CFileException::genericException, ERROR_NOT_SUPPORTED, fileName);
    return FALSE;
}

UINT CMemFile::Read(void* buffer, UINT count) {
    if (count == 0 || m_position >= m_data.size())
        return 0;
    if (!buffer)
        throw CFileException(CFileException::genericException, ERROR_INVALID_PARAMETER);
    // A read across the end is cut short: with 10 bytes stored and the position at 8, a request
    // for 5 returns 2.
    const UINT read = static_cast<UINT>(std::min<ULONGLONG>(count, m_data.size() - m_position));
    std::memcpy(buffer, m_data.data() + m_position, read);
    m_position += read;
    return read;
}

void CMemFile::Write(const void* buffer, UINT count) {
    if (count == 0)
        return;
    if (!buffer)
        throw CFileException(CFileException::genericException, ERROR_INVALID_PARAMETER);
    const ULONGLONG end = m_position + count;
    // Growth zero-fills a gap left by a seek: 4 bytes stored, position 6 and a write of 2 give 8
    // bytes, with bytes 4 and 5 zero.
    if (end > m_data.size())
        m_data.resize(static_cast<std::size_t>(end));
    std::memcpy(m_data.data() + m_position, buffer, count);
    m_position = end;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from) {
    LONGLONG base = 0;
    if (from == current)
        base = static_cast<LONGLONG>(m_position);
    else if (from == end)
        base = static_cast<LONGLONG>(m_data.size());
    else if (from != begin)
        throw CFileException(CFileException::badSeek, ERROR_INVALID_PARAMETER);
    if (offset < -base)
        throw CFileException(CFileException::badSeek, ERROR_NEGATIVE_SEEK);
    m_position = static_cast<ULONGLONG>(base + offset);
    return m_position;
}

ULONGLONG CMemFile::GetLength() const {
    return m_data.size();
}

void CMemFile::SetLength(ULONGLONG newLength) {
    m_data.resize(static_cast<std::size_t>(newLength));
    m_position = std::min(m_position, newLength);
}

ULONGLONG CMemFile::GetPosition() const {
    return m_position;
}

// Nothing is buffered outside the vector.
void CMemFile::Flush() {}

void CMemFile::Close() {
    Abort();
}

void CMemFile::Abort() noexcept {
    // Swapping with an empty vector releases the storage, which clear() would keep.
    std::vector<BYTE>().swap(m_data);
    m_position = 0;
}
