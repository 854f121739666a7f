#include "publish/CopyBatch.h"

#include "core/TextView.h"
#include "publish/TargetStamps.h"
#include "core/WorkThreads.h"

#include <algorithm>
#include <thread>

namespace {

// Most pictures fit in one read.
constexpr std::size_t kBufferSize = 1 << 20;
// Opening, creating and closing files wait on one system service in turn:
// measured under Wine, two threads halve a publication, more gain little.
constexpr std::size_t kMaxThreads = 4;
// Fewer copies than this per thread do not repay starting it.
constexpr std::size_t kCopiesPerThread = 16;
// A picture's resized copies, when they are made, take as long as this many
// copies of files.
constexpr std::size_t kCopiesPerTiles = kCopiesPerThread;

std::size_t ThreadsFor(std::size_t copies) {
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    return std::clamp<std::size_t>(copies / kCopiesPerThread, 1, std::min(cores, kMaxThreads));
}

}  // namespace

std::optional<FileStamp> CCopyBatch::StampOf(const Source& source) {
    if (source.stamp)
        return source.stamp;
    FileStamp stamp;
    return ReadFileStamp(source.path, stamp) ? std::optional<FileStamp>(stamp) : std::nullopt;
}

void CCopyBatch::Add(CString source, CString target, const FileStamp* sourceStamp) {
    Source added{std::move(source), sourceStamp != nullptr ? std::optional<FileStamp>(*sourceStamp) : std::nullopt};
    const NoCaseKey key(ViewOf(target));
    if (auto* known = m_byTarget.Find(key)) {
        m_copies[known->value].sources.push_back(std::move(added));
        return;
    }
    Copy& copy = m_copies.emplace_back(Copy{std::move(target), {}, std::nullopt});
    copy.sources.push_back(std::move(added));
    m_byTarget.Add(NoCaseKey(ViewOf(copy.target)), m_copies.size() - 1);
}

void CCopyBatch::AddTiles(CString source, const FileStamp& read, const PictureInfo& info, std::vector<TileCopy> tiles,
                          CString published) {
    if (tiles.empty() || m_tileTargets.Find(NoCaseKey(tiles.front().destination)) != nullptr)
        return;
    Tiles& added = m_tiles.emplace_back(
        Tiles{std::move(source), read, info, std::move(tiles), std::move(published), std::nullopt, {}});
    // The same source queued again gives the same first copy.
    m_tileTargets.Add(NoCaseKey(added.copies.front().destination), true);
}

void CCopyBatch::Run() {
    // The targets' folders are listed while the other threads ask for each
    // tile copy's stamp alone: under Wine listings wait on one another, even
    // of different folders on different threads (three folders of 1,700
    // files took 27 ms listed in turn on one thread, 29 to 38 ms on three,
    // against 15 to 20 ms for their 5,100 stamps on four threads), and
    // look-ups of files that are there overlap with them; the copies, in
    // folders of their own, add nothing to the listing.
    ForEachOnThreads(1 + m_tiles.size(), 1 + ThreadsFor(m_tiles.size()), [this] {
        return [this](std::size_t i) {
            if (i == 0)
                NoteListedStamps();
            else
                NoteCopyStamps(m_tiles[i - 1]);
        };
    });
    CopyAll();
    m_copies.clear();
    m_byTarget = CNoCaseTable<std::size_t>();
    m_tiles.clear();
    m_tileTargets = CNoCaseTable<bool>();
}

void CCopyBatch::NoteListedStamps() {
    CTargetStamps stamps;
    for (Copy& copy : m_copies) {
        if (const FileStamp* stamp = stamps.Find(ViewOf(copy.target)))
            copy.before = *stamp;
    }
    for (Tiles& tiles : m_tiles) {
        if (const FileStamp* stamp = stamps.Find(ViewOf(tiles.published)))
            tiles.publishedBefore = *stamp;
    }
}

void CCopyBatch::NoteCopyStamps(Tiles& tiles) {
    for (const TileCopy& copy : tiles.copies) {
        FileStamp stamp;
        tiles.copiesBefore.push_back(
            ReadFileStamp(copy.destination.c_str(), stamp) ? std::optional<FILETIME>(stamp.lastWrite) : std::nullopt);
    }
}

void CCopyBatch::CopyOne(const Copy& copy, std::vector<BYTE>& buffer) {
    for (auto source = copy.sources.rbegin(); source != copy.sources.rend(); ++source) {
        if (copy.before && StampOf(*source) == copy.before)
            return;
        if (CopyWholeFile(source->path, copy.target, buffer))
            return;
    }
}

bool CCopyBatch::IsCurrent(const Copy& copy) {
    const std::optional<FileStamp>& last = copy.sources.back().stamp;
    return copy.before && last && *last == *copy.before;
}

bool CCopyBatch::IsCurrent(const Tiles& tiles) {
    const auto current = [&](const std::optional<FILETIME>& before) {
        return before && CompareFileTime(&*before, &tiles.read.lastWrite) == 0;
    };
    return tiles.publishedBefore && *tiles.publishedBefore == tiles.read &&
           std::all_of(tiles.copiesBefore.begin(), tiles.copiesBefore.end(), current);
}

void CCopyBatch::MakeTiles(const Tiles& tiles, std::vector<BYTE>& buffer) {
    const FileStamp& source = tiles.read;
    const PictureInfo& info = tiles.info;
    std::wstring error;
    if (info.readable && WriteTileCopies(tiles.source, info, tiles.copies, &error)) {
        for (const TileCopy& copy : tiles.copies)
            SetLastWriteTime(copy.destination.c_str(), source.lastWrite);
        return;
    }
    // The page lists the copies already, and a browser that picks a missing
    // one shows a broken tile rather than fall back on the picture: a picture
    // whose header reads but whose data does not decode (cut short), or one
    // changed since the page was written into one the copies do not fit,
    // goes under each copy's name as it is. The source's time it gets holds
    // it until the source changes.
    for (const TileCopy& copy : tiles.copies)
        CopyWholeFile(tiles.source, copy.destination.c_str(), buffer);
}

void CCopyBatch::CopyAll() {
    // Only what is not known to be current goes to the threads: an
    // unchanged site starts none.
    std::vector<const Tiles*> tiles;
    for (const Tiles& each : m_tiles) {
        if (!IsCurrent(each))
            tiles.push_back(&each);
    }
    std::vector<const Copy*> copies;
    for (const Copy& each : m_copies) {
        if (!IsCurrent(each))
            copies.push_back(&each);
    }
    const std::size_t threads = ThreadsFor(copies.size() + kCopiesPerTiles * tiles.size());
    // The resized copies first: they take longest.
    ForEachOnThreads(tiles.size() + copies.size(), threads, [&] {
        return [&, buffer = std::vector<BYTE>(kBufferSize)](std::size_t i) mutable {
            if (i < tiles.size())
                MakeTiles(*tiles[i], buffer);
            else
                CopyOne(*copies[i - tiles.size()], buffer);
        };
    });
}
