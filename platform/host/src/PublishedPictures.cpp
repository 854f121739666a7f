#include "PublishedPictures.h"

#include "FolderOptions.h"
#include "ImageFiles.h"
#include "PathForms.h"

#include "core/PictureNames.h"
#include "core/TextView.h"
#include "pictures/SharedPictureInfo.h"

#include <classlib/ScopedHandle.h>
#include <classlib/FileNameCase.h>

#include <windows.h>

#include <exception>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <system_error>
#include <thread>

namespace {

// The text folded as FileNameKey folds it, as a key of a hashed table, in
// folded (whose room a caller may reuse).
void FoldName(std::wstring_view name, std::wstring& folded) {
    folded.assign(name);
    for (wchar_t& c : folded)
        c = FoldFileNameCase(c);
}

using Listing = std::unordered_map<std::wstring, FileStamp>;  // by FoldName of the name

// The files of a folder (with its trailing backslash); none for a folder
// that is not there. The listing is the longest of the check's calls: its
// entries are taken as the system gives them, without a string of the
// class library's per name.
Listing ListFiles(const CString& folder) {
    Listing listing;
    WIN32_FIND_DATAW entry{};
    const CFindHandle find(FindFirstFileExW(folder + L"*.*", FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr,
                                            FIND_FIRST_EX_LARGE_FETCH));
    if (!find)
        return listing;
    do {
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            continue;
        const FileStamp stamp{(ULONGLONG{entry.nFileSizeHigh} << 32) | entry.nFileSizeLow, entry.ftLastWriteTime};
        std::wstring name;
        FoldName(entry.cFileName, name);
        listing.emplace(std::move(name), stamp);
    } while (FindNextFileW(find.Get(), &entry));
    return listing;
}

bool IsFolder(const CString& path) {
    const DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Whether the listing holds a copy of the source as publishing names it:
// under the picture's name or, when that was taken, one of its numbered
// forms, given in order from 2 (the first one that is not there ends the
// search). folded: room for the names looked up.
bool HoldsCopy(const Listing& listing, const CString& name, const FileStamp& source, std::wstring& folded) {
    for (int number = 1;; ++number) {
        FoldName(ViewOf(number == 1 ? name : NumberedFileName(name, number)), folded);
        const auto copy = listing.find(folded);
        if (copy == listing.end() && number > 1)
            return false;
        if (copy != listing.end() && copy->second == source)
            return true;
    }
}

// The host's own store of what the pictures' headers gave, below its
// profile's folder of the user's local application data: the module's store
// is its own affair. A publication of an unchanged site opens no picture to
// tell which ones the module could read.
constexpr const wchar_t* checkedPicturesStore = L"swhost\\picture-headers.bin";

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
    // Each folder's files are listed while the cache asks for the sources'
    // stamps on a few threads and reads the headers of the pictures new or
    // changed since the host's last check: each takes a call per file that
    // waits on the system, and side by side they take little more than the
    // longest.
    std::map<CString, Listing> folders;  // by FileNameKey of the folder
    std::vector<std::function<void()>> tasks;
    std::unordered_map<CString, std::wstring_view> spellings;  // the first of each path, by its FileNameKey
    std::vector<std::wstring_view> sources;
    // Each place a picture should have reached, in the order the pages show
    // them.
    struct Expected {
        const CString& file;
        CString key;                 // FileNameKey of the file
        std::wstring_view spelling;  // the first spelling of the path
        const Listing* folder;
    };
    std::vector<Expected> expected;
    for (const Page& page : project.pages) {
        const CString root = project.publish.rootFolder.IsEmpty() ? PageFolderIn(siteFolder, page)
                                                                  : WithTrailingBackslash(project.publish.rootFolder);
        // The page's folder for each extension met: the sub-folder depends on
        // nothing else.
        std::vector<std::pair<std::wstring_view, const Listing*>> folderOfExtension;
        const auto folderOf = [&](const CString& file) {
            const std::wstring_view extension = GetExtensionPart(ViewOf(file));
            for (const auto& [known, listing] : folderOfExtension) {
                if (known == extension)
                    return listing;
            }
            const CString subFolder = SubFolderFor(project.publish.subFolders, file);
            const CString path = subFolder.IsEmpty() ? root : root + subFolder + L"\\";
            const auto [folder, added] = folders.try_emplace(FileNameKey(path));
            if (added)
                tasks.push_back([&listed = folder->second, path] { listed = ListFiles(path); });
            return folderOfExtension.emplace_back(extension, &folder->second).second;
        };
        for (const PageObject& object : page.objects) {
            for (const CString& file : pictures.Of(object)) {
                CString key = FileNameKey(file);
                const auto [spelling, first] = spellings.try_emplace(key, ViewOf(file));
                if (first)
                    sources.push_back(spelling->second);
                expected.push_back({file, std::move(key), spelling->second, folderOf(file)});
            }
        }
    }
    PictureInfoCache headers(checkedPicturesStore);
    tasks.push_back([&] { headers.Update(sources); });
    AllAtOnce(tasks);

    PictureCheck check;
    std::set<CString> reported;  // by FileNameKey
    std::wstring folded;
    for (const Expected& place : expected) {
        if (reported.count(place.key) != 0)
            continue;
        const PictureInfoCache::Entry* const source = headers.Find(place.spelling);
        const CString name = FileNamePart(place.file);
        if (source == nullptr && !IsFolder(place.file)) {
            check.missing.push_back(place.file);
        } else if (source == nullptr || !IsPlainFileName(name) ||
                   !HoldsCopy(*place.folder, name, source->stamp, folded)) {
            // A folder that is there is no picture to copy either.
            check.unpublished.push_back(place.file);
        } else if (!source->info.readable) {
            check.unreadable.push_back(place.file);
        } else {
            continue;
        }
        reported.insert(place.key);
    }
    return check;
}
