#pragma once

#include "core/FileStamp.h"

#include <string>
#include <vector>

// What the headers of pictures gave, kept between runs of the host in a
// file of the user's local application data: publishing a site again would
// otherwise open every picture again, which costs more than the rest of a
// publication that finds every file in place. Each store is named by its
// path below that folder ("Tilora\\picture-headers.bin"), one folder deep,
// so that each program keeps a store of its own. One record per picture file:
// its path and stamp, and what was read, as bytes the reader of the record
// knows the layout of (the record is skipped when their number differs).
struct StoredPictureInfo {
    std::wstring path;
    FileStamp stamp;
    std::vector<unsigned char> info;
    std::wstring error;
};

// The records of the store; none when it is missing, unreadable or of
// another layout.
std::vector<StoredPictureInfo> LoadPictureInfoStore(const wchar_t* store, std::size_t infoSize);

// Replaces the store by the records, all at once: another host running at
// the same time finds the old store or the new one, never a part.
// Failures are ignored: the store only saves time.
void SavePictureInfoStore(const wchar_t* store, const std::vector<StoredPictureInfo>& records, std::size_t infoSize);
