/*
 * Decides once, at construction, which pictures already lie in their publish folder, and later
 * gives those pictures their names first. Each picture's path is split into folder and name; the
 * folder's file identity is compared with that of the publish root plus the sub-folder for the
 * name's extension. The results are flags by list position, so the gallery's list must keep its
 * order and length while this object is used.
 */
#include "core/PicturesInPlace.h"

#include "core/ImageEntry.h"
#include "core/PictureNames.h"
#include "core/SitewrightExtension.h"
#include "core/TextView.h"
#include "core/WebAddress.h"

#include <classlib/FileIdentity.h>

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The identities of the folders met so far, each folder opened once: a
// gallery's pictures come from a few folders and go to one or two.
class CFolderIdentities {
public:
    const std::optional<FileIdentity>& Of(const std::wstring& folder) {
        auto known = m_identities.find(folder);
        if (known == m_identities.end())
            known = m_identities.emplace(folder, IdentityOf(folder.c_str())).first;
        return known->second;
    }

private:
    std::map<std::wstring, std::optional<FileIdentity>> m_identities;
};

}  // namespace

CPicturesInPlace::CPicturesInPlace(CSitewrightExtension& gallery, const CString& publishRoot)
    : m_gallery(gallery), m_inPlace(static_cast<std::size_t>(gallery.images.GetSize())) {
    if (publishRoot.IsEmpty())
        return;
    CFolderIdentities sources;
    CFolderIdentities targets;
    // The target folder of each extension met; the lookup walks the whole
    // table.
    std::vector<std::pair<std::wstring, std::optional<FileIdentity>>> targetOfExtension;
    // Pictures of one folder mostly follow each other in the list.
    std::wstring lastFolder;
    const std::optional<FileIdentity>* lastSource = nullptr;
    for (int i = 0; i < gallery.images.GetSize(); ++i) {
        const std::wstring_view file = ImageEntry::ReadFields(gallery.images[i]).file;
        const std::wstring_view name = GetNamePart(file);
        // A name as long as the whole text means there is no folder part to compare. Pictures
        // skipped here keep the flag false from the constructor.
        if (IsWebAddress(file) || !IsPublishableName(name) || name.size() == file.size())
            continue;
        const std::wstring_view folder = file.substr(0, file.size() - name.size());
        if (lastSource == nullptr || folder != lastFolder) {
            lastFolder.assign(folder);
            // The pointer outlives later lookups, because inserting into a std::map moves no
            // existing entry.
            lastSource = &sources.Of(lastFolder);
        }
        // Two empty optionals compare equal, so without this check an unidentified source would
        // match an unidentified target and count as in place.
        if (!*lastSource)
            continue;
        const std::size_t dot = name.rfind(L'.');
        const std::wstring_view extension = dot == std::wstring_view::npos ? std::wstring_view() : name.substr(dot);
        auto target = targetOfExtension.begin();
        while (target != targetOfExtension.end() && target->first != extension)
            ++target;
        if (target == targetOfExtension.end()) {
            const CString subFolder = gallery.GetPublishSubFolder(TextOf(name));
            targetOfExtension.emplace_back(extension, targets.Of(std::wstring(ViewOf(publishRoot + subFolder))));
            target = targetOfExtension.end() - 1;
        }
        m_inPlace[static_cast<std::size_t>(i)] = target->second == *lastSource;
    }
}

void CPicturesInPlace::Reserve(CPictureNames& names) const {
    // The returned name is not needed: the call records the source, so a later Next for the same
    // file gives the same name again.
    for (std::size_t i = 0; i < m_inPlace.size(); ++i)
        if (m_inPlace[i])
            names.Next(ImageEntry::ReadFields(m_gallery.images[static_cast<int>(i)]).file);
}
