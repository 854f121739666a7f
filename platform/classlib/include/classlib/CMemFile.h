#pragma once

#include "classlib/CFile.h"

#include <vector>

// A CFile in memory, growing as it is written. It has a length and a
// position like a disk file, so archives on it check lengths the same way.
class CLASSLIB_API CMemFile : public CFile {
    DECLARE_DYNAMIC(CMemFile)

public:
    CMemFile() noexcept;
    ~CMemFile() override;

    // Replaces the contents by a copy of the bytes; the position returns to 0.
    void Attach(const BYTE* data, UINT size);
    // Hands out the contents and leaves the file empty at position 0.
    std::vector<BYTE> Detach() noexcept;

    BOOL Open(const wchar_t* fileName, UINT openFlags, CFileException* error = nullptr) override;
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    // A position before the start throws CFileException(badSeek); one past
    // the end is allowed and a later write fills the gap with zeros.
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetLength() const override;
    void SetLength(ULONGLONG newLength) override;
    ULONGLONG GetPosition() const override;
    void Flush() override;
    void Close() override;
    void Abort() noexcept override;

private:
    std::vector<BYTE> m_data;
    ULONGLONG m_position = 0;
};
