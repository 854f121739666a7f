/*
 * Reads a file into memory in one call, and treats a failed open, an oversized file or a short
 * read alike as no result.
 */
#include "core/WholeFile.h"

#include <classlib/ScopedHandle.h>

#include <windows.h>

std::optional<std::vector<unsigned char>> ReadWholeFile(const wchar_t* path) {
    const CKernelHandle file(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                         OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    LARGE_INTEGER size{};
    // The limit also keeps the size within a DWORD, so the cast for ReadFile loses nothing.
    if (!file || !GetFileSizeEx(file.Get(), &size) || size.QuadPart > (1 << 30))
        return std::nullopt;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size.QuadPart));
    DWORD read = 0;
    if (!ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) || read != bytes.size())
        return std::nullopt;
    return bytes;
}
