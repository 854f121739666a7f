#pragma once

#include "core/FileStamp.h"

#include <array>
#include <cstddef>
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
    // The most bytes a record's info may take: they are kept in the record,
    // so that a store of thousands of pictures loads without an allocation
    // per record for them.
    static constexpr std::size_t kInfoRoom = 32;

    std::wstring path;
    FileStamp stamp;
    // The first infoSize bytes are the info.
    std::array<unsigned char, kInfoRoom> info{};
    std::wstring error;
};

// The records of the store; none when it is missing, unreadable or of
// another layout. infoSize is at most StoredPictureInfo::kInfoRoom.
std::vector<StoredPictureInfo> LoadPictureInfoStore(const wchar_t* store, std::size_t infoSize);

// Replaces the store by the records, all at once: another host running at
// the same time finds the old store or the new one, never a part.
// Failures are ignored: the store only saves time.
void SavePictureInfoStore(const wchar_t* store, const std::vector<StoredPictureInfo>& records, std::size_t infoSize);
