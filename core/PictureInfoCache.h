#pragma once

#include "core/FileStamp.h"

#include <string>
#include <string_view>
#include <unordered_map>

// What was read from the headers of picture files, kept while each file keeps
// its size and last-write time. The page's body, its start-up script and
// publishing all need every picture's size; without the cache each of them
// would open every picture again. Info is what Read returns, read holds the
// reason when it fails; both come from the library that reads pictures,
// which this folder does not link.
template <class Info, Info (*Read)(const wchar_t* file, std::wstring* error)>
class CPictureInfoCache {
public:
    struct Entry {
        Info info{};
        // Why the file could not be read as a picture; empty when it could,
        // and for a file that is not there.
        std::wstring error;
    };

    // The module's one cache: every gallery and every fragment share it.
    static CPictureInfoCache& Shared() {
        static CPictureInfoCache cache;
        return cache;
    }

    // The file's info, read now unless it was read while the file had the
    // size and last-write time it has now. A file that is not there is not
    // read: its entry holds no info and no error. Valid until the next call
    // for the same file.
    const Entry& Get(std::wstring_view file) {
        const std::wstring path(file);
        FileStamp stamp;
        if (!ReadFileStamp(path.c_str(), stamp)) {
            m_known.erase(path);
            static const Entry missing;
            return missing;
        }
        Known& known = m_known[path];
        if (!known.read || !(known.stamp == stamp)) {
            known.entry.error.clear();
            known.entry.info = Read(path.c_str(), &known.entry.error);
            known.stamp = stamp;
            known.read = true;
        }
        return known.entry;
    }

private:
    struct Known {
        FileStamp stamp;
        bool read = false;
        Entry entry;
    };

    // Called on the host's thread only, as every operation of the module.
    std::unordered_map<std::wstring, Known> m_known;
};
