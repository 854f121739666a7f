#pragma once

#include <windows.h>

// Size and last-write time of a file. A copy gets its source's last-write
// time, so a target whose stamp equals its source's holds what a copy would
// write, and a changed source no longer matches.
struct FileStamp {
    ULONGLONG size = 0;
    FILETIME lastWrite{};

    bool operator==(const FileStamp& other) const noexcept;
};

// The stamp of a file; false for a folder or a file that cannot be read.
bool ReadFileStamp(const wchar_t* path, FileStamp& stamp);
