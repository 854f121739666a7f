#include "PublishedPictures.h"

#include "FolderOptions.h"
#include "ImageFiles.h"
#include "PathForms.h"

#include "pictures/PictureInfo.h"

#include <classlib/CFileFind.h>
#include <classlib/FileNameCase.h>

#include <windows.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <cwctype>

namespace {

struct Stamp {
    ULONGLONG size = 0;
    FILETIME written{};

    bool operator==(const Stamp& other) const {
        return size == other.size && CompareFileTime(&written, &other.written) == 0;
    }
};

using Listing = std::map<CString, Stamp>;  // by FileNameKey of the name

// The files of a folder (with its trailing backslash); none for a folder
// that is not there.
Listing ListFiles(const CString& folder) {
    Listing listing;
    CFileFind find;
    for (BOOL more = find.FindFile(folder + L"*.*"); more;) {
        more = find.FindNextFile();
        Stamp stamp{find.GetLength(), {}};
        if (!find.IsDirectory() && find.GetLastWriteTime(&stamp.written))
            listing.emplace(FileNameKey(find.GetFileName()), stamp);
    }
    return listing;
}

bool IsFolder(const CString& path) {
    const DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The folders (with their trailing backslashes) that the module's resized
// copies of the pictures in a folder lie in: one per copy height, named by
// its digits, in the copies' folder beside the pictures, which the module
// names "tiles" or, when a picture or another file of the page has that
// name, a numbered form "tiles-2", ...: the first of them that is a folder
// (the first numbered form not there ends the search).
std::vector<CString> TileCopyFolders(const CString& pictureFolder) {
    const CString copiesFolder = tileCopiesFolderName;
    std::vector<CString> heights;
    for (int number = 1;; ++number) {
        const CString folder = pictureFolder + (number == 1 ? copiesFolder : NumberedFileName(copiesFolder, number));
        if (!IsFolder(folder)) {
            if (number > 1)
                return heights;
            continue;
        }
        CFileFind find;
        for (BOOL more = find.FindFile(folder + L"\\*.*"); more;) {
            more = find.FindNextFile();
            if (find.IsDirectory() && AllDigits(find.GetFileName()))
                heights.push_back(find.GetFilePath() + L"\\");
        }
        return heights;
    }
}

// A folder that pictures went to: its files, listed once, and the folders
// of its pictures' copies.
struct PictureFolder {
    Listing files;
    std::vector<CString> copyFolders;
};

// The name in the listing that holds a copy of the source, as publishing
// spells it: the picture's name or, when that was taken, one of its numbered
// forms, given in order from 2 (the first one that is not there ends the
// search).
std::optional<CString> CopyName(const Listing& listing, const CString& name, const Stamp& source) {
    for (int number = 1;; ++number) {
        const CString numbered = number == 1 ? name : NumberedFileName(name, number);
        const auto copy = listing.find(FileNameKey(numbered));
        if (copy == listing.end() && number > 1)
            return std::nullopt;
        if (copy != listing.end() && copy->second == source)
            return numbered;
    }
}

bool IsFile(const CString& path) {
    const DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// Whether the folder holds a resized copy that the module made of the
// picture published under the name. Asked file by file: a listing of the
// copies would cost a call per copy, and under Wine listings wait on one
// another, while look-ups of files that are there overlap.
bool HoldsTileCopy(const PictureFolder& folder, const CString& name) {
    return std::any_of(folder.copyFolders.begin(), folder.copyFolders.end(),
                       [&](const CString& copies) { return IsFile(copies + name); });
}

// The source as a file: nothing when it is not there, a null stamp for a
// folder, which is there but no picture to copy.
std::optional<std::optional<Stamp>> SourceStamp(const CString& file) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(file, GetFileExInfoStandard, &data))
        return std::nullopt;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return std::optional<Stamp>();
    return Stamp{(ULONGLONG{data.nFileSizeHigh} << 32) | data.nFileSizeLow, data.ftLastWriteTime};
}

// Runs each task on a thread of its own, the last one on this thread: the
// tasks wait on the system, and side by side they take little more than the
// longest. What one throws passes on once all have stopped. Without a
// thread, the tasks left run here one after the other.
void AllAtOnce(const std::vector<std::function<void()>>& tasks) {
    std::vector<std::exception_ptr> errors(tasks.size());
    const auto run = [&](std::size_t i) noexcept {
        try {
            tasks[i]();
        } catch (...) {
            errors[i] = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> helpers;
        std::size_t handed = 0;
        try {
            for (; handed + 1 < tasks.size(); ++handed)
                helpers.emplace_back(run, handed);
        } catch (const std::system_error&) {
        }
        for (std::size_t i = handed; i < tasks.size(); ++i)
            run(i);
    }
    for (const std::exception_ptr& error : errors)
        if (error)
            std::rethrow_exception(error);
}

// The object's pictures that publishing copies: those not given by web
// address.
std::vector<CString> LocalPictures(ISitewrightExtension& object) {
    std::vector<CString> files;
    const int assets = object.GetAssetCount();
    for (int i = 0; i < assets; ++i) {
        const CString file = object.GetAssetFileName(i);
        if (!file.IsEmpty() && !IsWebAddress(file))
            files.push_back(file);
    }
    return files;
}

}  // namespace

ProjectPictures::ProjectPictures(const Project& project) {
    for (const Page& page : project.pages)
        for (const PageObject& object : page.objects)
            m_pictures.try_emplace(object.object.get(), LocalPictures(*object.object));
}

const std::vector<CString>& ProjectPictures::Of(const PageObject& object) const {
    return m_pictures.at(object.object.get());
}

PictureCheck CheckPublishedPictures(const Project& project, const ProjectPictures& pictures,
                                    const CString& siteFolder) {
    // Each place a picture should have reached, in the order the pages show
    // them.
    struct Expected {
        CString file;
        CString key;  // FileNameKey of the file
        CString folder;
    };
    std::vector<Expected> expected;
    for (const Page& page : project.pages) {
        const CString root = project.publish.rootFolder.IsEmpty() ? PageFolderIn(siteFolder, page)
                                                                  : WithTrailingBackslash(project.publish.rootFolder);
        for (const PageObject& object : page.objects) {
            for (const CString& file : pictures.Of(object)) {
                const CString subFolder = SubFolderFor(project.publish.subFolders, file);
                expected.push_back({file, FileNameKey(file), subFolder.IsEmpty() ? root : root + subFolder + L"\\"});
            }
        }
    }

    // Each folder's files are listed while a few threads ask for the
    // sources' stamps and look for the copies under the pictures' own
    // names, as most are published: each takes a call per file that waits
    // on the system, and side by side they take little more than the longest.
    std::map<CString, PictureFolder> folders;                        // by FileNameKey of the folder
    std::map<CString, std::optional<std::optional<Stamp>>> sources;  // by FileNameKey of the path
    struct Look {
        const Expected* place;
        PictureFolder* folder;
        // Null where an earlier look asks for the same source.
        std::optional<std::optional<Stamp>>* source;
        bool copiedUnderItsName = false;
    };
    std::vector<Look> looks;
    std::vector<std::function<void()>> tasks;
    for (const Expected& place : expected) {
        const auto [folder, added] = folders.try_emplace(FileNameKey(place.folder));
        if (added) {
            folder->second.copyFolders = TileCopyFolders(place.folder);
            tasks.push_back([&listed = folder->second, path = place.folder] { listed.files = ListFiles(path); });
        }
        const auto [source, fresh] = sources.try_emplace(place.key);
        looks.push_back({&place, &folder->second, fresh ? &source->second : nullptr});
    }
    constexpr std::size_t lookThreads = 4;
    const std::size_t share = (looks.size() + lookThreads - 1) / lookThreads;
    for (std::size_t first = 0; first < looks.size(); first += share) {
        tasks.push_back([&looks, first, end = std::min(first + share, looks.size())] {
            for (std::size_t i = first; i < end; ++i) {
                Look& look = looks[i];
                if (look.source != nullptr)
                    *look.source = SourceStamp(look.place->file);
                look.copiedUnderItsName = HoldsTileCopy(*look.folder, FileNamePart(look.place->file));
            }
        });
    }
    AllAtOnce(tasks);

    PictureCheck check;
    std::set<CString> reported;  // by FileNameKey
    for (const Look& look : looks) {
        const Expected& place = *look.place;
        if (reported.count(place.key) != 0)
            continue;
        const std::optional<std::optional<Stamp>>& source = sources.at(place.key);
        if (!source) {
            check.missing.push_back(place.file);
            reported.insert(place.key);
            continue;
        }
        const CString name = FileNamePart(place.file);
        const std::optional<CString> published =
            *source && IsPlainFileName(name) ? CopyName(look.folder->files, name, **source) : std::nullopt;
        if (!published) {
            check.unpublished.push_back(place.file);
            reported.insert(place.key);
            continue;
        }
        const bool copied = *published == name ? look.copiedUnderItsName : HoldsTileCopy(*look.folder, *published);
        if (!copied && !ReadPictureInfo(place.file).readable) {
            // A picture without resized copies is small, or not one the
            // module could read: only these are opened here.
            check.unreadable.push_back(place.file);
            reported.insert(place.key);
        }
    }
    return check;
}
