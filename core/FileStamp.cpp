/*
 * Takes a file's size and last-write time from one attribute query and compares stamps exactly.
 */
#include "core/FileStamp.h"

bool FileStamp::operator==(const FileStamp& other) const noexcept {
    return size == other.size && CompareFileTime(&lastWrite, &other.lastWrite) == 0;
}

bool ReadFileStamp(const wchar_t* path, FileStamp& stamp) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    // On failure the caller's stamp keeps its old contents.
    if (!GetFileAttributesExW(path, GetFileExInfoStandard, &data) || (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    // Widened first, since shifting a 32-bit value by 32 is undefined.
    stamp.size = (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    stamp.lastWrite = data.ftLastWriteTime;
    return true;
}
