#pragma once

#include "core/FileStamp.h"
#include "core/PictureInfoStore.h"
#include "core/WorkThreads.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <type_traits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// What was read from the headers of picture files, kept while each file keeps
// its size and last-write time. The page's body, its start-up script and
// publishing all need every picture's size; without the cache each of them
// would open every picture again. Info is what Read returns, and Read fills
// in the reason when it fails; both come from the library that reads
// pictures, which this folder does not link. The cache lasts between runs
// of the host in a store of the user's (see PictureInfoStore.h), named
// when the cache is made: the module keeps one, and the host one of its
// own for its check of a published site; Restore
// takes an Info back from its stored bytes and refuses bytes that no Read
// gives, as the store is a file that may be damaged. The store is written
// as the reads grow and when the cache goes, with the module.
template <class Info, Info (*Read)(const wchar_t* file, std::wstring* error),
          bool (*Restore)(const unsigned char* bytes, Info& info)>
class CPictureInfoCache {
    static_assert(std::is_trivially_copyable_v<Info>, "the store keeps Info as its bytes");
    static_assert(sizeof(Info) <= StoredPictureInfo::kInfoRoom, "a stored record has room for Info");

public:
    struct Entry {
        // The file's when info was read.
        FileStamp stamp;
        Info info{};
        // Why the file could not be read as a picture; empty when it could.
        std::wstring error;
    };

    // The store's path below the user's local application data.
    explicit CPictureInfoCache(const wchar_t* store) : m_store(store) {}
    CPictureInfoCache(const CPictureInfoCache&) = delete;
    CPictureInfoCache& operator=(const CPictureInfoCache&) = delete;
    // What was read since the store was last written goes into it, and so,
    // once this run wrote it, does what the run found in place since. A run
    // that reads nothing leaves the store as it is.
    ~CPictureInfoCache() {
        try {
            if (m_unsaved > 0 || (m_written && UsedRecords() != m_saved))
                Save();
        } catch (...) {
            // The store only saves time.
        }
    }

    // The module's one cache: every gallery and every fragment share it.
    static CPictureInfoCache& Shared() {
        static CPictureInfoCache cache(L"Tilora\\picture-headers.bin");
        return cache;
    }

    // Brings the entries of the files up to date: their stamps are asked
    // for, and the headers of the files not read with their current stamp
    // are read, both on a few threads, as each waits on the system and they
    // overlap well. The store is loaded the first time a header would be
    // read. Called on the host's thread, as every operation of the module.
    void Update(const std::vector<std::wstring_view>& files) {
        std::vector<std::pair<const std::wstring, Known>*> entries;
        entries.reserve(files.size());
        for (const std::wstring_view file : files) {
            const auto known = m_known.find(file);
            entries.push_back(known != m_known.end() ? &*known : &*m_known.try_emplace(std::wstring(file)).first);
        }
        std::vector<FileStamp> stamps(entries.size());
        std::vector<char> present(entries.size());
        constexpr std::size_t stampsPerThread = 64;
        ForEachOnThreads(entries.size(), ThreadsFor(entries.size(), stampsPerThread), [&] {
            return [&](std::size_t i) { present[i] = ReadFileStamp(entries[i]->first.c_str(), stamps[i]); };
        });
        const auto current = [&](std::size_t i) {
            const Known& known = entries[i]->second;
            return known.read && known.entry.stamp == stamps[i];
        };
        std::vector<std::size_t> stale;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            Known& known = entries[i]->second;
            known.present = present[i] != 0;
            known.fresh = known.present;
            known.seen = known.seen || known.present;
            if (!known.present)
                known.read = false;
            else if (!current(i))
                stale.push_back(i);
        }
        if (!stale.empty() && !m_loaded)
            Load();
        std::vector<std::pair<const std::wstring, Known>*> unread;
        for (const std::size_t i : stale) {
            if (current(i))
                continue;
            Known& known = entries[i]->second;
            known.entry.stamp = stamps[i];
            known.read = true;
            unread.push_back(entries[i]);
        }
        // Each thread fills entries of its own; the table does not change
        // meanwhile.
        constexpr std::size_t headersPerThread = 16;
        ForEachOnThreads(unread.size(), ThreadsFor(unread.size(), headersPerThread), [&] {
            return [&](std::size_t i) {
                auto& [path, known] = *unread[i];
                known.entry.error.clear();
                known.entry.info = Read(path.c_str(), &known.entry.error);
            };
        });
        // Each gallery of a site brings its own pictures up to date: writing
        // the whole store after each would cost the square of the site's
        // pictures on its first publication. It is written once as many were
        // read as it held, so that a run cut short loses at most half, and
        // when the cache goes.
        m_unsaved += unread.size();
        if (m_unsaved > 0 && m_unsaved >= m_saved)
            Save();
    }

    // The entry of a file that the last Update was given; null for a file
    // that is not there.
    const Entry* Find(std::wstring_view file) const {
        const auto known = m_known.find(file);
        return known == m_known.end() || !known->second.present ? nullptr : &known->second.entry;
    }

    // Whether an Update asked for the file's stamp, and found it there,
    // since the last TakeFresh of it, which ends that. Publishing takes the
    // stamps that the page's fragments have just asked for, so that a
    // publication asks for each stamp once, and asks again where no fragment
    // came between.
    bool TakeFresh(std::wstring_view file) {
        const auto known = m_known.find(file);
        if (known == m_known.end() || !known->second.fresh)
            return false;
        known->second.fresh = false;
        return true;
    }

private:
    struct Known {
        bool present = false;
        // Whether the file was there at an Update of this run: the store
        // keeps only those, so that it holds what the last run used.
        bool seen = false;
        // Whether entry was read with stamp.
        bool read = false;
        // Whether the last Update found the file, and no TakeFresh followed.
        bool fresh = false;
        Entry entry;
    };

    // Under Wine more than four threads gain little.
    static std::size_t ThreadsFor(std::size_t files, std::size_t perThread) {
        constexpr std::size_t most = 4;
        return std::min<std::size_t>(most, std::max<std::size_t>(1, files / perThread));
    }

    void Load() {
        m_loaded = true;
        for (StoredPictureInfo& record : LoadPictureInfoStore(m_store, sizeof(Info))) {
            Info info{};
            if (!Restore(record.info.data(), info))
                continue;
            ++m_saved;
            Known& known = m_known[std::move(record.path)];
            known.entry.stamp = record.stamp;
            known.read = true;
            known.entry.info = info;
            known.entry.error = std::move(record.error);
        }
    }

    std::size_t UsedRecords() const {
        return static_cast<std::size_t>(std::count_if(
            m_known.begin(), m_known.end(), [](const auto& known) { return known.second.read && known.second.seen; }));
    }

    // Every file of this run read, but those found gone.
    void Save() {
        std::vector<StoredPictureInfo> records;
        for (const auto& [path, known] : m_known) {
            if (!known.read || !known.seen)
                continue;
            StoredPictureInfo& record = records.emplace_back();
            record.path = path;
            record.stamp = known.entry.stamp;
            std::memcpy(record.info.data(), &known.entry.info, sizeof(Info));
            record.error = known.entry.error;
        }
        SavePictureInfoStore(m_store, records, sizeof(Info));
        m_saved = records.size();
        m_unsaved = 0;
        m_written = true;
    }

    // Looked up by views of the paths: a look-up makes no copy of its path.
    struct PathHash {
        using is_transparent = void;
        std::size_t operator()(std::wstring_view path) const noexcept { return std::hash<std::wstring_view>{}(path); }
    };

    const wchar_t* const m_store;
    bool m_loaded = false;
    // The records the store holds, as loaded or last written, and the files
    // read since.
    std::size_t m_saved = 0;
    std::size_t m_unsaved = 0;
    bool m_written = false;
    std::unordered_map<std::wstring, Known, PathHash, std::equal_to<>> m_known;
};
