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

void CCopyBatch::Add(const CString& source, const CString& target) {
    const NoCaseKey key(ViewOf(target));
    if (auto* known = m_byTarget.Find(key)) {
        m_copies[known->value].sources.push_back(source);
        return;
    }
    Copy& copy = m_copies.emplace_back(Copy{target, {source}, std::nullopt});
    m_byTarget.Add(NoCaseKey(ViewOf(copy.target)), m_copies.size() - 1);
}

void CCopyBatch::AddTiles(const CString& source, const FileStamp& read, const PictureInfo& info,
                          std::vector<TileCopy> tiles, const CString& published) {
    if (tiles.empty() || m_tileTargets.Find(NoCaseKey(tiles.front().destination)) != nullptr)
        return;
    Tiles& added = m_tiles.emplace_back(Tiles{source, read, info, std::move(tiles), published, std::nullopt, {}});
    for (const TileCopy& copy : added.copies)
        m_tileTargets.Add(NoCaseKey(copy.destination), true);
}

void CCopyBatch::Run() {
    CTargetStamps stamps;
    for (Copy& copy : m_copies) {
        if (const FileStamp* stamp = stamps.Find(ViewOf(copy.target)))
            copy.before = *stamp;
    }
    for (Tiles& tiles : m_tiles) {
        if (const FileStamp* stamp = stamps.Find(ViewOf(tiles.published)))
            tiles.publishedBefore = *stamp;
        for (const TileCopy& copy : tiles.copies) {
            const FileStamp* stamp = stamps.Find(copy.destination);
            tiles.copiesBefore.push_back(stamp ? std::optional<FILETIME>(stamp->lastWrite) : std::nullopt);
        }
    }
    CopyAll();
    m_copies.clear();
    m_byTarget = CNoCaseTable<std::size_t>();
    m_tiles.clear();
    m_tileTargets = CNoCaseTable<bool>();
}

void CCopyBatch::CopyOne(const Copy& copy, std::vector<BYTE>& buffer) {
    for (auto source = copy.sources.rbegin(); source != copy.sources.rend(); ++source) {
        FileStamp stamp;
        if (copy.before && ReadFileStamp(*source, stamp) && stamp == *copy.before)
            return;
        if (CopyWholeFile(*source, copy.target, buffer))
            return;
    }
}

void CCopyBatch::MakeTiles(const Tiles& tiles, std::vector<BYTE>& buffer) {
    FileStamp source;
    if (!ReadFileStamp(tiles.source, source))
        return;
    const auto current = [&](const std::optional<FILETIME>& before) {
        return before && CompareFileTime(&*before, &source.lastWrite) == 0;
    };
    if (tiles.publishedBefore && *tiles.publishedBefore == source &&
        std::all_of(tiles.copiesBefore.begin(), tiles.copiesBefore.end(), current))
        return;
    // The copies keep the names and heights the page gives them; only the
    // picture's size and orientation are taken anew.
    const PictureInfo info = source == tiles.read ? tiles.info : ReadPictureInfo(tiles.source);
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
    const std::size_t threads = ThreadsFor(m_copies.size() + kCopiesPerTiles * m_tiles.size());
    // The resized copies first: they take longest.
    ForEachOnThreads(m_tiles.size() + m_copies.size(), threads, [this] {
        return [this, buffer = std::vector<BYTE>(kBufferSize)](std::size_t i) mutable {
            if (i < m_tiles.size())
                MakeTiles(m_tiles[i], buffer);
            else
                CopyOne(m_copies[i - m_tiles.size()], buffer);
        };
    });
}
