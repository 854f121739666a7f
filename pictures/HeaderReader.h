#pragma once

#include <classlib/ScopedHandle.h>

#include <windows.h>

#include <cstddef>
#include <vector>

// Reads the start of a file in order, a few bytes at a time, skipping what
// the caller does not need without reading it: a header parser touches only
// the first kilobytes of a picture of megabytes.
class CHeaderReader {
public:
    // Opens the file; OpenError() tells why it could not be.
    explicit CHeaderReader(const wchar_t* path);

    // 0 once the file is open, else the system's error code.
    DWORD OpenError() const { return m_openError; }

    // The next count bytes without taking them, for telling a format by its
    // first bytes; null when the file is shorter.
    const BYTE* Peek(std::size_t count);
    // Exactly count bytes, or false at the end of the file or on a read error.
    bool Read(BYTE* out, std::size_t count);
    bool ReadByte(BYTE& out) { return Read(&out, 1); }
    bool Skip(std::size_t count);

private:
    bool Fill();

    CKernelHandle m_file;
    DWORD m_openError = 0;
    std::vector<BYTE> m_buffer;
    std::size_t m_position = 0;
    std::size_t m_end = 0;
};
