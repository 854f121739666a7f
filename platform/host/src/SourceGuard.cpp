#include "SourceGuard.h"

#include "FolderOptions.h"
#include "HostError.h"
#include "PathForms.h"

#include <classlib/FileIdentity.h>
#include <classlib/FileNameCase.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace {

struct Picture {
    std::size_t page;
    CString file;
    CString name;
    CString folder;  // file less name: empty for a bare name
};

// Each folder opened once.
class FolderIdentities {
public:
    const std::optional<FileIdentity>& Of(const CString& folder) {
        const auto [place, added] = m_identities.try_emplace(FileNameKey(folder));
        if (added)
            place->second = IdentityOf(folder);
        return place->second;
    }

private:
    std::map<CString, std::optional<FileIdentity>> m_identities;  // by FileNameKey of the folder
};

// A file name in a folder, the folder as the file system identifies it.
using Place = std::tuple<CString, std::uint32_t, std::uint64_t>;

Place PlaceOf(const CString& name, const FileIdentity& folder) {
    return {FileNameKey(name), folder.volume, folder.index};
}

}  // namespace

void RefuseOverwritingOtherPagesPictures(const Project& project, const ProjectPictures& projectPictures,
                                         const CString& siteFolder) {
    // Only a name that pictures of two pages share can be written over: the
    // others need no folder opened, and a site of one page none at all.
    if (project.pages.size() < 2)
        return;
    std::vector<Picture> pictures;
    std::map<CString, std::optional<std::size_t>> pageOfName;  // empty when several pages hold the name
    for (std::size_t p = 0; p < project.pages.size(); ++p) {
        for (const PageObject& object : project.pages[p].objects) {
            for (const CString& file : projectPictures.Of(object)) {
                const CString name = FileNamePart(file);
                pictures.push_back({p, file, name, file.Left(file.GetLength() - name.GetLength())});
                const auto [known, added] = pageOfName.try_emplace(FileNameKey(name), p);
                if (!added && known->second != p)
                    known->second.reset();
            }
        }
    }
    const auto shared = [&](const Picture& picture) { return !pageOfName.at(FileNameKey(picture.name)); };

    FolderIdentities folders;
    // Where the pictures of shared names land, with the first to land there
    // from elsewhere of each of up to two pages: one of them is of a page
    // other than any picture's own. A picture that lies there already is
    // left in place.
    std::map<Place, std::vector<const Picture*>> landings;
    for (const Picture& picture : pictures) {
        if (!shared(picture) || picture.folder.IsEmpty())
            continue;
        const Page& page = project.pages[picture.page];
        const CString root = project.publish.rootFolder.IsEmpty() ? PageFolderIn(siteFolder, page)
                                                                  : WithTrailingBackslash(project.publish.rootFolder);
        const CString subFolder = SubFolderFor(project.publish.subFolders, picture.name);
        const std::optional<FileIdentity>& target = folders.Of(subFolder.IsEmpty() ? root : root + subFolder);
        const std::optional<FileIdentity>& source = folders.Of(picture.folder);
        if (!target || target == source)
            continue;
        std::vector<const Picture*>& landed = landings[PlaceOf(picture.name, *target)];
        if (landed.size() < 2 && (landed.empty() || landed.front()->page != picture.page))
            landed.push_back(&picture);
    }
    for (const Picture& picture : pictures) {
        if (!shared(picture) || picture.folder.IsEmpty())
            continue;
        const std::optional<FileIdentity>& folder = folders.Of(picture.folder);
        if (!folder)
            continue;
        const auto landed = landings.find(PlaceOf(picture.name, *folder));
        if (landed == landings.end())
            continue;
        for (const Picture* other : landed->second)
            if (other->page != picture.page)
                throw HostError(L"publishing would copy " + other->file + L" of the page '" +
                                project.pages[other->page].name + L"' over " + picture.file +
                                L", a picture of the page '" + project.pages[picture.page].name +
                                L"': give one of them another name or folder");
    }
}
