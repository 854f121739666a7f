#include "output/ImageUrls.h"

#include "core/GalleryNames.h"
#include "core/PicturesInPlace.h"
#include "core/SitewrightExtension.h"
#include "output/Escaping.h"
#include "core/TextView.h"
#include "core/WebAddress.h"

#include <cstddef>

CImageUrls::CImageUrls(CSitewrightExtension& gallery, int pictures)
    : m_gallery(gallery), m_sharedFolder(gallery.GetSharedFolder()), m_names(pictures) {
    const CString root = gallery.GetPublishRoot(gallery.pageFolder);
    PrepareGalleryNames(m_names, gallery, CPicturesInPlace(gallery, root), root);
}

std::wstring_view CImageUrls::GetImageUrl(std::wstring_view file) {
    // One text for all the addresses: its room is reused.
    if (IsWebAddress(file)) {
        m_url.assign(file);
        return m_url;
    }
    const std::wstring_view name = m_names.Next(file);
    const CString& subFolder = SubFolderOf(name);
    m_url.assign(ViewOf(m_sharedFolder));
    if (!subFolder.IsEmpty())
        m_url.append(ViewOf(subFolder)).append(L"/");
    AppendUrlFileName(m_url, name);
    return m_url;
}

const CString& CImageUrls::SubFolderOf(std::wstring_view name) {
    const std::size_t dot = name.rfind(L'.');
    const std::wstring_view extension = dot == std::wstring_view::npos ? std::wstring_view() : name.substr(dot);
    for (const auto& [known, subFolder] : m_subFolderOfExtension) {
        if (ViewOf(known) == extension)
            return subFolder;
    }
    return m_subFolderOfExtension.emplace_back(TextOf(extension), m_gallery.GetPublishSubFolder(TextOf(name))).second;
}
