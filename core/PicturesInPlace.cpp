#include "core/PicturesInPlace.h"

#include "core/FileIdentity.h"
#include "core/ImageEntry.h"
#include "core/PictureNames.h"
#include "core/SitewrightExtension.h"
#include "core/TextView.h"
#include "core/WebAddress.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

CPicturesInPlace::CPicturesInPlace(CSitewrightExtension& gallery, const CString& publishRoot)
    : m_gallery(gallery), m_inPlace(static_cast<std::size_t>(gallery.images.GetSize())) {
    if (publishRoot.IsEmpty())
        return;
    // A gallery's pictures come from a few folders and go to one or two:
    // each is opened once.
    std::map<std::wstring, std::optional<FileIdentity>> sourceFolders;
    std::map<CString, std::optional<FileIdentity>> targetFolders;  // by sub-folder
    for (int i = 0; i < gallery.images.GetSize(); ++i) {
        const std::wstring_view file = ImageEntry::ReadFields(gallery.images[i]).file;
        const std::wstring_view name = GetNamePart(file);
        if (IsWebAddress(file) || !IsPublishableName(name) || name.size() == file.size())
            continue;
        const std::wstring folder(file.substr(0, file.size() - name.size()));
        auto source = sourceFolders.find(folder);
        if (source == sourceFolders.end())
            source = sourceFolders.emplace(folder, IdentityOf(folder.c_str())).first;
        if (!source->second)
            continue;
        const CString subFolder = gallery.GetPublishSubFolder(TextOf(name));
        auto target = targetFolders.find(subFolder);
        if (target == targetFolders.end())
            target = targetFolders.emplace(subFolder, IdentityOf(publishRoot + subFolder)).first;
        m_inPlace[static_cast<std::size_t>(i)] = target->second == source->second;
    }
}

void CPicturesInPlace::Reserve(CPictureNames& names) const {
    for (std::size_t i = 0; i < m_inPlace.size(); ++i)
        if (m_inPlace[i])
            names.Next(ImageEntry::ReadFields(m_gallery.images[static_cast<int>(i)]).file);
}
