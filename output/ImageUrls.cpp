#include "output/ImageUrls.h"

#include "core/GalleryNames.h"
#include "core/ImageEntry.h"
#include "core/PageGalleries.h"
#include "core/PicturesInPlace.h"
#include "core/RowHeights.h"
#include "core/SitewrightExtension.h"
#include "core/TextView.h"
#include "core/WebAddress.h"
#include "output/Escaping.h"
#include "output/TextReplacing.h"
#include "pictures/SharedPictureInfo.h"

#include <cmath>
#include <cstddef>

namespace {

int Scaled(int length, int to, int from) {
    return static_cast<int>(std::lround(static_cast<double>(length) * to / from));
}

// A candidate's address ends at the first blank, and commas separate the
// candidates: both are escaped wherever they stand in the address.
void AppendCandidate(std::wstring& out, std::wstring_view url, int width) {
    AppendReplacing(out, url, [](std::wstring_view chars, std::size_t i) -> const wchar_t* {
        switch (chars[i]) {
        case L' ':
            return L"%20";
        case L'\t':
            return L"%09";
        case L'\r':
            return L"%0D";
        case L'\n':
            return L"%0A";
        case L'\f':
            return L"%0C";
        case L',':
            return L"%2C";
        default:
            return nullptr;
        }
    });
    out += L' ';
    out += std::to_wstring(width);
    out += L'w';
}

}  // namespace

CImageUrls::CImageUrls(CSitewrightExtension& gallery, int described)
    : m_gallery(gallery),
      m_sharedFolder(gallery.GetSharedFolder()),
      m_tallestRow(RowTargetHeights(gallery).tallest),
      m_names(gallery.images.GetSize()) {
    const CString root = gallery.GetPublishRoot(gallery.pageFolder);
    const std::vector<CSitewrightExtension*> page = GalleriesOfItsPage(gallery);
    PrepareGalleryNames(m_names, gallery, page, CPicturesInPlace(gallery, root), root);
    const int count = gallery.images.GetSize();
    m_named.reserve(static_cast<std::size_t>(count));
    std::vector<std::wstring_view> local;
    for (int i = 0; i < count; ++i) {
        const std::wstring_view file = ImageEntry::ReadFields(gallery.images[i]).file;
        m_named.push_back(IsWebAddress(file) ? Named{file, true} : Named{m_names.Next(file), false});
        if (i < described && !m_named.back().webAddress && IsPublishableName(m_named.back().text))
            local.push_back(file);
    }
    PictureInfoCache::Shared().Update(local);
    PrepareCopyNames(m_names, gallery, page);
    m_sources.resize(static_cast<std::size_t>(count));
}

std::wstring_view CImageUrls::GetImageUrl(int index) {
    const Named& named = m_named[static_cast<std::size_t>(index)];
    // One text for all the addresses: its room is reused.
    if (named.webAddress) {
        m_url.assign(named.text);
        return m_url;
    }
    m_url.clear();
    AppendUrl(m_url, named.text);
    return m_url;
}

const PictureSources& CImageUrls::SourcesOf(int index) {
    std::wstring url;
    for (; m_copiesNamed <= index; ++m_copiesNamed) {
        const Named& named = m_named[static_cast<std::size_t>(m_copiesNamed)];
        if (named.webAddress || !IsPublishableName(named.text))
            continue;
        const std::wstring_view file = ImageEntry::ReadFields(m_gallery.images[m_copiesNamed]).file;
        const PictureInfoCache::Entry* const read = PictureInfoCache::Shared().Find(file);
        const PictureInfo info = read != nullptr ? read->info : PictureInfo{};
        // Every copy publishing makes is named here, in the same order, so
        // that the names agree with the files.
        const std::vector<int> heights = m_gallery.GetTileCopyHeights(file);
        std::vector<std::wstring_view> copyNames;
        for (const int height : heights)
            copyNames.push_back(m_names.NextCopy(file, height));
        if (!info.readable || info.width < 1 || info.height < 1)
            continue;
        PictureSources& sources = m_sources[static_cast<std::size_t>(m_copiesNamed)];
        sources.sized = true;
        sources.width = info.width;
        sources.height = info.height;
        sources.tileSizes = L"min(" + std::to_wstring(Scaled(info.width, m_tallestRow, info.height)) + L"px, 50vw)";
        for (std::size_t k = 0; k < heights.size(); ++k) {
            url.clear();
            AppendUrl(url, copyNames[k]);
            if (!sources.candidates.empty())
                sources.candidates += L", ";
            AppendCandidate(sources.candidates, url, Scaled(info.width, heights[k], info.height));
        }
        // Where no copy is about twice the tallest row, the original serves
        // the screens of twice the density.
        if (!heights.empty() && heights.back() < 2 * m_tallestRow) {
            url.clear();
            AppendUrl(url, named.text);
            sources.candidates += L", ";
            AppendCandidate(sources.candidates, url, info.width);
        }
    }
    return m_sources[static_cast<std::size_t>(index)];
}

void CImageUrls::AppendUrl(std::wstring& out, std::wstring_view name) {
    const CString& subFolder = SubFolderOf(name);
    out.append(ViewOf(m_sharedFolder));
    if (!subFolder.IsEmpty())
        out.append(ViewOf(subFolder)).append(L"/");
    AppendUrlFileName(out, name);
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
