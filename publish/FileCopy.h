#pragma once

#include "core/FileStamp.h"

#include <windows.h>

#include <vector>

// Copies source over target (created or truncated) through the buffer, and
// gives the copy the source's last-write time. When the copy fails once the
// target was opened, the half-written target is removed, as the system's own
// copy does. A source that is its own target is not opened for writing: the
// source allows no other writer while it is read.
bool CopyWholeFile(const wchar_t* source, const wchar_t* target, std::vector<BYTE>& buffer);

// Gives an existing file the last-write time; false when it cannot.
bool SetLastWriteTime(const wchar_t* path, const FILETIME& lastWrite);
