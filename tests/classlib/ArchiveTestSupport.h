#pragma once

#include "classlib/CArchive.h"
#include "classlib/CFileException.h"
#include "classlib/CMemFile.h"

#include <functional>
#include <vector>

using Bytes = std::vector<BYTE>;

// The bytes an archive writes.
inline Bytes Stored(const std::function<void(CArchive&)>& write, int bufferSize = 4096) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store, bufferSize);
        write(ar);
        ar.Close();
    }
    return file.Detach();
}

// A stream that cannot tell its length, as a pipe: archives on it skip the
// length check and meet the real end of the data instead.
class UnknownLengthFile : public CMemFile {
public:
    explicit UnknownLengthFile(const Bytes& bytes) { Attach(bytes.data(), static_cast<UINT>(bytes.size())); }
    ULONGLONG GetLength() const override {
        throw CFileException(CFileException::genericException, ERROR_INVALID_FUNCTION);
    }
};

// Loads from the bytes through an archive on a file of known (or unknown) length.
inline void Loaded(const Bytes& bytes, const std::function<void(CArchive&)>& read, bool knownLength = true,
                   int bufferSize = 4096) {
    CMemFile memory;
    UnknownLengthFile unknown(bytes);
    memory.Attach(bytes.data(), static_cast<UINT>(bytes.size()));
    CFile* file = knownLength ? static_cast<CFile*>(&memory) : &unknown;
    CArchive ar(file, CArchive::load, bufferSize);
    read(ar);
}

inline Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Little-endian UTF-16 code units of a text.
inline Bytes Utf16(const std::wstring& text) {
    Bytes bytes;
    for (wchar_t ch : text) {
        bytes.push_back(static_cast<BYTE>(ch & 0xFF));
        bytes.push_back(static_cast<BYTE>(ch >> 8));
    }
    return bytes;
}
