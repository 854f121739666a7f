#pragma once

#include <windows.h>

#include <vector>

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

// Copies source over target (created or truncated) through the buffer, and
// gives the copy the source's last-write time. When the copy fails once the
// target was opened, the half-written target is removed, as the system's own
// copy does. A source that is its own target is not opened for writing: the
// source allows no other writer while it is read.
bool CopyWholeFile(const wchar_t* source, const wchar_t* target, std::vector<BYTE>& buffer);
