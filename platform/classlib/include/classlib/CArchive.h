#pragma once

#include "classlib/ClassLibApi.h"
#include "classlib/CString.h"

#include <optional>
#include <vector>

class CFile;

// Buffered binary stream on a CFile, either storing or loading. Values are
// little-endian. Strings and element counts carry the length prefixes of the
// common Windows class library's archives, so streams are interchangeable:
//
//   string:  Unicode strings start with FF FE FF. Then the length in
//            characters: one byte below 0xFF; else FF and a WORD below
//            0xFFFE; else FF FF FF and a DWORD below 0xFFFFFFFF; else
//            FF FF FF FF FF FF FF and a ULONGLONG. The characters follow,
//            2 bytes (UTF-16) or 1 byte (ANSI code page) each.
//   count:   a WORD below 0xFFFF; else FFFF and a DWORD below 0xFFFFFFFF;
//            else FFFF FFFFFFFF and a ULONGLONG.
//
// A stream that ends before a value does throws CArchiveException(endOfFile).
// When the file reports its length, a string length or element count larger
// than the bytes left (each element takes at least one) throws the same at
// once, before anything is reserved for it, so a damaged or hostile stream
// cannot ask for gigabytes.
//
// The owner calls Close (or Flush) to see write errors; a storing archive
// destroyed unclosed flushes but swallows them.
class CLASSLIB_API CArchive {
public:
    enum Mode : UINT { store = 0, load = 1 };

    // Every refill or flush of the buffer is a system call; with 4 KiB those
    // calls took half the time of loading a large project.
    static constexpr int defaultBufferSize = 64 * 1024;

    CArchive(CFile* file, UINT mode, int bufferSize = defaultBufferSize);
    ~CArchive();

    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsStoring() const noexcept;
    bool IsLoading() const noexcept;
    CFile* GetFile() const noexcept;

    // Returns the number of bytes read, less than count only at the end.
    UINT Read(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);
    // Storing: writes the buffer to the file. Loading: gives the bytes read
    // ahead back to the file, so its position is the archive's.
    void Flush();
    // Flushes and detaches from the file (the file stays open).
    void Close();
    // Detaches without writing anything further.
    void Abort() noexcept;

    void WriteCount(DWORD_PTR count);
    DWORD_PTR ReadCount();
    void WriteStringLength(UINT_PTR length, bool unicode);
    // Returns the length in characters and sets charSize to 1 or 2.
    UINT_PTR ReadStringLength(int& charSize);

    CArchive& operator<<(BYTE value);
    CArchive& operator<<(WORD value);
    CArchive& operator<<(short value);
    CArchive& operator<<(wchar_t value);
    CArchive& operator<<(int value);
    CArchive& operator<<(UINT value);
    CArchive& operator<<(LONG value);
    CArchive& operator<<(DWORD value);
    CArchive& operator<<(LONGLONG value);
    CArchive& operator<<(ULONGLONG value);
    CArchive& operator<<(float value);
    CArchive& operator<<(double value);
    // Always in the Unicode form.
    CArchive& operator<<(const CString& value);
    CArchive& operator<<(const wchar_t* value);

    CArchive& operator>>(BYTE& value);
    CArchive& operator>>(WORD& value);
    CArchive& operator>>(short& value);
    CArchive& operator>>(wchar_t& value);
    CArchive& operator>>(int& value);
    CArchive& operator>>(UINT& value);
    CArchive& operator>>(LONG& value);
    CArchive& operator>>(DWORD& value);
    CArchive& operator>>(LONGLONG& value);
    CArchive& operator>>(ULONGLONG& value);
    CArchive& operator>>(float& value);
    CArchive& operator>>(double& value);
    // Either form; 8-bit characters are converted from the ANSI code page.
    // On failure the string keeps its old value.
    CArchive& operator>>(CString& value);

private:
    [[noreturn]] void Fail(int cause) const;
    void CheckMode(bool storing) const;
    void ReadExactly(void* buffer, UINT count);
    void FlushBuffer();
    std::optional<ULONGLONG> BytesLeft() const;
    // Fails with endOfFile when fewer than count items of unitSize bytes are
    // left in a stream of known length.
    void CheckAvailable(ULONGLONG count, UINT unitSize) const;
    template <class T>
    CArchive& WriteValue(T value);
    template <class T>
    CArchive& ReadValue(T& value);

    CFile* m_file;
    bool m_storing;
    std::vector<BYTE> m_buffer;
    std::size_t m_current = 0;  // next byte of the buffer to read or write
    std::size_t m_end = 0;      // loading: bytes held in the buffer
};
