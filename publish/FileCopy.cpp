/*
 * Streams a file through a buffer the caller owns and can reuse, reads the source's time before
 * creating the target, and stamps the target last, through the handle that wrote it.
 */
#include "publish/FileCopy.h"

#include <classlib/ScopedHandle.h>

namespace {

// The buffer must not be empty: a request for zero bytes reads zero, which counts as the end of
// the file.
bool CopyContents(HANDLE in, HANDLE out, std::vector<BYTE>& buffer) {
    for (;;) {
        DWORD read = 0;
        if (!ReadFile(in, buffer.data(), static_cast<DWORD>(buffer.size()), &read, nullptr))
            return false;
        if (read == 0)
            return true;
        DWORD written = 0;
        if (!WriteFile(out, buffer.data(), read, &written, nullptr) || written != read)
            return false;
    }
}

}  // namespace

bool CopyWholeFile(const wchar_t* source, const wchar_t* target, std::vector<BYTE>& buffer) {
    const CKernelHandle in(CreateFileW(source, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                       OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    FILETIME lastWrite{};
    // Checked before CREATE_ALWAYS empties the target, so a missing source leaves an older copy
    // intact.
    if (!in || !GetFileTime(in.Get(), nullptr, nullptr, &lastWrite))
        return false;
    CKernelHandle out(CreateFileW(target, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!out)
        return false;
    if (CopyContents(in.Get(), out.Get(), buffer) && SetFileTime(out.Get(), nullptr, nullptr, &lastWrite))
        return true;
    // The handle shares nothing, so the file cannot be deleted until it is closed.
    out.Reset();
    DeleteFileW(target);
    return false;
}

bool SetLastWriteTime(const wchar_t* path, const FILETIME& lastWrite) {
    const CKernelHandle file(CreateFileW(path, FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
    return file && SetFileTime(file.Get(), nullptr, nullptr, &lastWrite);
}
