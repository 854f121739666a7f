#include "PublishedPictures.h"

#include "FolderOptions.h"
#include "ImageFiles.h"
#include "PathForms.h"

#include "pictures/PictureInfo.h"

#include <classlib/CFileFind.h>
#include <classlib/FileNameCase.h>

#include <windows.h>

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

// The files of each folder that pictures went to, listed once: one listing
// costs far less than a look-up per picture.
class FolderListings {
public:
    using Listing = std::map<CString, Stamp>;  // by FileNameKey of the name

    // Empty for a folder that is not there.
    const Listing& Of(const CString& folder) {
        const auto [place, added] = m_listings.try_emplace(FileNameKey(folder));
        if (added) {
            CFileFind find;
            for (BOOL more = find.FindFile(folder + L"*.*"); more;) {
                more = find.FindNextFile();
                Stamp stamp{find.GetLength(), {}};
                if (!find.IsDirectory() && find.GetLastWriteTime(&stamp.written))
                    place->second.emplace(FileNameKey(find.GetFileName()), stamp);
            }
        }
        return place->second;
    }

private:
    std::map<CString, Listing> m_listings;  // by FileNameKey of the folder
};

// The name in the listing that holds a copy of the source: the picture's
// name or, when that was taken, one of its numbered forms, given in order
// from 2 (the first one that is not there ends the search).
std::optional<CString> CopyName(const FolderListings::Listing& listing, const CString& name, const Stamp& source) {
    for (int number = 1;; ++number) {
        const auto copy = listing.find(FileNameKey(number == 1 ? name : NumberedFileName(name, number)));
        if (copy == listing.end() && number > 1)
            return std::nullopt;
        if (copy != listing.end() && copy->second == source)
            return copy->first;
    }
}

// Whether the listing holds a resized copy that the module made of the
// picture published under the name (a FileNameKey, as the listing's):
// "stem-h250.ext", or a numbered form of it.
bool HoldsTileCopy(const FolderListings::Listing& listing, const CString& name) {
    const int dot = name.ReverseFind(L'.');
    const CString extension = dot < 0 ? CString() : name.Mid(dot);
    const CString prefix = (dot < 0 ? name : name.Left(dot)) + FileNameKey(L"-h");
    for (auto copy = listing.lower_bound(prefix);
         copy != listing.end() && copy->first.Left(prefix.GetLength()) == prefix; ++copy) {
        const CString rest = copy->first.Mid(prefix.GetLength());
        if (!rest.IsEmpty() && iswdigit(rest[0]) && rest.Right(extension.GetLength()) == extension)
            return true;
    }
    return false;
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

// Runs side on a second thread while main runs on this one; what either
// throws passes on once both have stopped. Without a thread, one after the
// other.
void BothAtOnce(const std::function<void()>& side, const std::function<void()>& main) {
    std::exception_ptr sideError;
    {
        std::jthread helper;
        try {
            helper = std::jthread([&]() noexcept {
                try {
                    side();
                } catch (...) {
                    sideError = std::current_exception();
                }
            });
        } catch (const std::system_error&) {
            side();
        }
        main();
    }
    if (sideError)
        std::rethrow_exception(sideError);
}

}  // namespace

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

PictureCheck CheckPublishedPictures(const Project& project, const CString& siteFolder) {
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
            for (const CString& file : LocalPictures(*object.object)) {
                const CString subFolder = SubFolderFor(project.publish.subFolders, file);
                expected.push_back({file, FileNameKey(file), subFolder.IsEmpty() ? root : root + subFolder + L"\\"});
            }
        }
    }

    // Listing the site's folders and asking for the sources' stamps each
    // take a call per file that waits on the system: side by side, the two
    // take little more than the longer one.
    FolderListings listings;
    std::map<CString, std::optional<std::optional<Stamp>>> sources;  // by FileNameKey of the path
    BothAtOnce(
        [&] {
            for (const Expected& place : expected)
                listings.Of(place.folder);
        },
        [&] {
            for (const Expected& place : expected)
                if (sources.count(place.key) == 0)
                    sources.emplace(place.key, SourceStamp(place.file));
        });

    PictureCheck check;
    std::set<CString> reported;  // by FileNameKey
    for (const Expected& place : expected) {
        if (reported.count(place.key) != 0)
            continue;
        const std::optional<std::optional<Stamp>>& source = sources.at(place.key);
        if (!source) {
            check.missing.push_back(place.file);
            reported.insert(place.key);
            continue;
        }
        const CString name = FileNamePart(place.file);
        const FolderListings::Listing& listing = listings.Of(place.folder);
        const std::optional<CString> published =
            *source && IsPlainFileName(name) ? CopyName(listing, name, **source) : std::nullopt;
        if (!published) {
            check.unpublished.push_back(place.file);
            reported.insert(place.key);
        } else if (!HoldsTileCopy(listing, *published) && !ReadPictureInfo(place.file).readable) {
            // A picture without resized copies is small, or not one the
            // module could read: only these are opened here.
            check.unreadable.push_back(place.file);
            reported.insert(place.key);
        }
    }
    return check;
}
