#include "PublishedPictures.h"

#include "FolderOptions.h"
#include "ImageFiles.h"
#include "PathForms.h"

#include <classlib/CFileFind.h>

#include <windows.h>

#include <map>
#include <optional>
#include <set>

namespace {

struct Stamp {
    ULONGLONG size = 0;
    FILETIME written{};

    bool operator==(const Stamp& other) const {
        return size == other.size && CompareFileTime(&written, &other.written) == 0;
    }
};

CString Lower(CString text) {
    text.MakeLower();
    return text;
}

// The files of each folder that pictures went to, listed once: one listing
// costs far less than a look-up per picture.
class FolderListings {
public:
    using Listing = std::map<CString, Stamp>;  // by lower-case name

    // Empty for a folder that is not there.
    const Listing& Of(const CString& folder) {
        const auto [place, added] = m_listings.try_emplace(Lower(folder));
        if (added) {
            CFileFind find;
            for (BOOL more = find.FindFile(folder + L"*.*"); more;) {
                more = find.FindNextFile();
                Stamp stamp{find.GetLength(), {}};
                if (!find.IsDirectory() && find.GetLastWriteTime(&stamp.written))
                    place->second.emplace(Lower(find.GetFileName()), stamp);
            }
        }
        return place->second;
    }

private:
    std::map<CString, Listing> m_listings;  // by lower-case folder
};

// The numbered forms are given in order from 2: the first one that is not
// there ends the search.
bool HoldsCopy(const FolderListings::Listing& listing, const CString& name, const Stamp& source) {
    for (int number = 1;; ++number) {
        const auto copy = listing.find(Lower(number == 1 ? name : NumberedFileName(name, number)));
        if (copy == listing.end() && number > 1)
            return false;
        if (copy != listing.end() && copy->second == source)
            return true;
    }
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
    PictureCheck check;
    FolderListings listings;
    std::map<CString, std::optional<std::optional<Stamp>>> sources;  // by lower-case path
    std::set<CString> reported;                                      // lower case
    for (const Page& page : project.pages) {
        const CString root = project.publish.rootFolder.IsEmpty() ? PageFolderIn(siteFolder, page)
                                                                  : WithTrailingBackslash(project.publish.rootFolder);
        for (const PageObject& object : page.objects) {
            for (const CString& file : LocalPictures(*object.object)) {
                const CString key = Lower(file);
                auto source = sources.find(key);
                if (source == sources.end())
                    source = sources.emplace(key, SourceStamp(file)).first;
                if (reported.count(key) != 0)
                    continue;
                if (!source->second) {
                    check.missing.push_back(file);
                    reported.insert(key);
                    continue;
                }
                const CString name = FileNamePart(file);
                const CString subFolder = SubFolderFor(project.publish.subFolders, file);
                const CString folder = subFolder.IsEmpty() ? root : root + subFolder + L"\\";
                if (!*source->second || !IsPlainFileName(name) ||
                    !HoldsCopy(listings.Of(folder), name, **source->second)) {
                    check.unpublished.push_back(file);
                    reported.insert(key);
                }
            }
        }
    }
    return check;
}
