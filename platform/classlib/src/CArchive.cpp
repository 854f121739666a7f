/*
 * Moves binary data between callers and a CFile through one buffer, in a direction fixed at
 * construction. When loading, the unread bytes lie between m_current and m_end; when storing,
 * m_current counts the bytes waiting at the start of the buffer. The typed operators pass through
 * WriteValue and ReadValue to Write and ReadExactly, which fall back on the file as the buffer
 * fills or runs dry. The archive borrows the file: it must stay alive until Close or Abort, and
 * neither of them closes it.
 */
#include "classlib/CArchive.h"

#include "classlib/CArchiveException.h"
#include "classlib/CFile.h"
#include "classlib/CFileException.h"
#include "classlib/CInvalidArgException.h"

#include <algorithm>
#include <cstring>

// A mode without the load bit means storing. A bufferSize of zero or less selects the default
// size.
CArchive::CArchive(CFile* file, UINT mode, int bufferSize)
    : m_file(file),
      m_storing((mode & load) == 0),
      m_buffer(static_cast<std::size_t>(bufferSize > 0 ? bufferSize : defaultBufferSize)) {
    if (!file)
        throw CInvalidArgException();
}

CArchive::~CArchive() {
    // Errors surface through Close; a destructor must not throw.
    try {
        // If this fails, bytes still buffered are lost without a report, so a caller that has to
        // know calls Close itself.
        Close();
    } catch (...) {
        m_file = nullptr;
    }
}

bool CArchive::IsStoring() const noexcept {
    return m_storing;
}

bool CArchive::IsLoading() const noexcept {
    return !m_storing;
}

CFile* CArchive::GetFile() const noexcept {
    return m_file;
}

void CArchive::Fail(int cause) const {
    throw CArchiveException(cause, m_file ? m_file->GetFilePath().GetString() : nullptr);
}

// Tells a closed archive from one used in the wrong direction: writing to a loading archive gives
// readOnly, reading from a storing one writeOnly.
void CArchive::CheckMode(bool storing) const {
    if (!m_file)
        Fail(CArchiveException::genericException);
    if (storing != m_storing)
        Fail(storing ? CArchiveException::readOnly : CArchiveException::writeOnly);
}

// Returns fewer bytes than asked for only when the file's Read returns 0; ReadExactly turns that
// into an exception.
UINT CArchive::Read(void* buffer, UINT count) {
    CheckMode(false);
    if (count > 0 && !buffer)
        throw CInvalidArgException();
    BYTE* target = static_cast<BYTE*>(buffer);
    UINT done = 0;
    while (done < count) {
        const UINT wanted = count - done;
        // The file is asked only once the buffer is used up, which keeps the bytes in order. With
        // a 4096-byte buffer holding 100 unread bytes, a read of 5000 copies those 100 and then
        // fetches 4900 straight into the target.
        if (m_current == m_end) {
            // Large reads bypass the buffer.
            if (wanted >= m_buffer.size()) {
                const UINT read = m_file->Read(target + done, wanted);
                if (read == 0)
                    break;
                done += read;
                continue;
            }
            m_current = 0;
            m_end = m_file->Read(m_buffer.data(), static_cast<UINT>(m_buffer.size()));
            if (m_end == 0)
                break;
        }
        const UINT part = static_cast<UINT>(std::min<std::size_t>(wanted, m_end - m_current));
        std::memcpy(target + done, m_buffer.data() + m_current, part);
        m_current += part;
        done += part;
    }
    return done;
}

void CArchive::ReadExactly(void* buffer, UINT count) {
    // Values and short strings mostly lie in the buffer already: a loaded
    // string takes five reads.
    if (!m_storing && m_file && count <= m_end - m_current) {
        std::memcpy(buffer, m_buffer.data() + m_current, count);
        m_current += count;
        return;
    }
    if (Read(buffer, count) < count)
        Fail(CArchiveException::endOfFile);
}

void CArchive::Write(const void* buffer, UINT count) {
    CheckMode(true);
    if (count > 0 && !buffer)
        throw CInvalidArgException();
    const BYTE* source = static_cast<const BYTE*>(buffer);
    while (count > 0) {
        // Writing past the buffer is allowed only while nothing is pending, or the new bytes would
        // overtake older ones. With a 4096-byte buffer and 96 bytes pending, a write of 5000 fills
        // 4000, flushes, and leaves 1000 buffered.
        if (m_current == 0 && count >= m_buffer.size()) {
            m_file->Write(source, count);
            return;
        }
        const UINT part = static_cast<UINT>(std::min<std::size_t>(count, m_buffer.size() - m_current));
        std::memcpy(m_buffer.data() + m_current, source, part);
        m_current += part;
        source += part;
        count -= part;
        if (m_current == m_buffer.size())
            FlushBuffer();
    }
}

void CArchive::FlushBuffer() {
    const UINT pending = static_cast<UINT>(m_current);
    // Reset before the write, so a write that throws is not repeated by a later Close or the
    // destructor.
    m_current = 0;
    m_file->Write(m_buffer.data(), pending);
}

void CArchive::Flush() {
    if (!m_file)
        return;
    if (m_storing) {
        FlushBuffer();
    } else if (m_current < m_end) {
        // The file is ahead of the reader by the unread bytes, so it is moved back by that many:
        // after 100 of 4096 buffered bytes are used, by 3996.
        const LONGLONG unread = static_cast<LONGLONG>(m_end - m_current);
        m_current = m_end = 0;
        m_file->Seek(-unread, CFile::current);
    }
}

void CArchive::Close() {
    // If Flush throws, m_file stays set and the archive still counts as open.
    Flush();
    m_file = nullptr;
}

// Drops pending or unread bytes without touching the file, whose position stays where the last
// transfer left it.
void CArchive::Abort() noexcept {
    m_file = nullptr;
    m_current = m_end = 0;
}

std::optional<ULONGLONG> CArchive::BytesLeft() const {
    // Files that cannot tell their length (pipes, devices) skip the check.
    try {
        const ULONGLONG length = m_file->GetLength();
        const ULONGLONG position = m_file->GetPosition();
        // Buffered bytes are already behind the file position and have to be added back: length
        // 1000, position 600 and 100 unread give 500.
        return (length > position ? length - position : 0) + (m_end - m_current);
    } catch (const CFileException&) {
        return std::nullopt;
    }
}

void CArchive::CheckAvailable(ULONGLONG count, UINT unitSize) const {
    // What the buffer already holds needs no question to the file: asking it
    // for length and position costs two system calls per value.
    if (count <= (m_end - m_current) / unitSize)
        return;
    const std::optional<ULONGLONG> left = BytesLeft();
    // Dividing the bytes left avoids the overflow that count * unitSize could have. With 7 bytes
    // left and units of 2, at most 3 units pass.
    if (left && count > *left / unitSize)
        Fail(CArchiveException::endOfFile);
}

template <class T>
CArchive& CArchive::WriteValue(T value) {
    // The bytes go out as they lie in memory, without a type tag, so loading must use the same
    // types in the same order.
    Write(&value, sizeof(value));
    return *this;
}

template <class T>
CArchive& CArchive::ReadValue(T& value) {
    // Read into a local first, so the caller's value is unchanged when the archive ends early.
    T read;
    ReadExactly(&read, sizeof(read));
    value = read;
    return *this;
}

CArchive& CArchive::operator<<(BYTE value) {
    return WriteValue(value);
}
CArchive& CArchive::operator<<(WORD value) {
    return WriteValue(value);
}
CArchive& CArchive::operator<<(short value) {
    return WriteValue(value);
}
CArchive& CArchive::operator<<(wchar_t value) {
    return WriteValue(value);
}
CArchive& CArchive::operator<<(int value) {
    return WriteValue(value);
}
CArchive& CArchive::operator<<(UINT value) {
    return WriteValue(value);
}
CArchive& CArchive::operator<<(LONG value) {
    return WriteValue(value);
}
CArchive& CArchive::operator<<(DWORD value) {
    return WriteValue(value);
}
CArchive& CArchive::operator<<(LONGLONG value) {
    return WriteValue(value);
}
CArchive& CArchive::operator<<(ULONGLONG value) {
    return WriteValue(value);
}
CArchive& CArchive::operator<<(float value) {
    return WriteValue(value);
}
CArchive& CArchive::operator<<(double value) {
    return WriteValue(value);
}

CArchive& CArchive::operator>>(BYTE& value) {
    return ReadValue(value);
}
CArchive& CArchive::operator>>(WORD& value) {
    return ReadValue(value);
}
CArchive& CArchive::operator>>(short& value) {
    return ReadValue(value);
}
CArchive& CArchive::operator>>(wchar_t& value) {
    return ReadValue(value);
}
CArchive& CArchive::operator>>(int& value) {
    return ReadValue(value);
}
CArchive& CArchive::operator>>(UINT& value) {
    return ReadValue(value);
}
CArchive& CArchive::operator>>(LONG& value) {
    return ReadValue(value);
}
CArchive& CArchive::operator>>(DWORD& value) {
    return ReadValue(value);
}
CArchive& CArchive::operator>>(LONGLONG& value) {
    return ReadValue(value);
}
CArchive& CArchive::operator>>(ULONGLONG& value) {
    return ReadValue(value);
}
CArchive& CArchive::operator>>(float& value) {
    return ReadValue(value);
}
CArchive& CArchive::operator>>(double& value) {
    return ReadValue(value);
}
