#include "output/ImageUrls.h"

#include "core/GalleryNames.h"
#include "core/ImageEntry.h"
#include "core/PageGalleries.h"
#include "core/PicturesInPlace.h"
#include "core/PublishedFiles.h"
#include "core/RowHeights.h"
#include "core/SitewrightExtension.h"
#include "core/TextView.h"
#include "core/WebAddress.h"
#include "output/Escaping.h"
#include "output/Formatting.h"
#include "output/TextReplacing.h"
#include "pictures/SharedPictureInfo.h"
#include "pictures/TileCopies.h"

#include <cmath>
#include <cstddef>

namespace {

int Scaled(int length, int to, int from) {
    return static_cast<int>(std::lround(static_cast<double>(length) * to / from));
}

// A candidate's address ends at the first blank, and commas separate the
// candidates: both are escaped wherever they stand in the address, which
// escapes them piece by piece as well as whole.
void AppendCandidateAddress(std::wstring& out, std::wstring_view url) {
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
}

}  // namespace

CImageUrls::CImageUrls(CSitewrightExtension& gallery, int described)
    : m_gallery(gallery),
      m_sharedFolder(gallery.GetSharedFolder()),
      m_tallestRow(RowTargetHeights(gallery).tallest),
      m_names(gallery.images.GetSize()),
      m_subFolders(gallery) {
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
    m_copiesFolder = NameTileCopiesFolder(m_names, gallery, page);
    m_sources.resize(static_cast<std::size_t>(count));
    m_described.resize(static_cast<std::size_t>(count));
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
    PictureSources& sources = m_sources[static_cast<std::size_t>(index)];
    const Named& named = m_named[static_cast<std::size_t>(index)];
    if (m_described[static_cast<std::size_t>(index)] || named.webAddress || !IsPublishableName(named.text))
        return sources;
    m_described[static_cast<std::size_t>(index)] = true;
    const std::wstring_view file = ImageEntry::ReadFields(m_gallery.images[index]).file;
    const PictureInfoCache::Entry* const read = PictureInfoCache::Shared().Find(file);
    if (read == nullptr || !read->info.readable || read->info.width < 1 || read->info.height < 1)
        return sources;
    const PictureInfo& info = read->info;
    sources.sized = true;
    sources.width = info.width;
    sources.height = info.height;
    sources.tileSizes.assign(L"min(");
    AppendInt(sources.tileSizes, Scaled(info.width, m_tallestRow, info.height));
    sources.tileSizes.append(L"px, 50vw)");
    // The copies publishing makes, from the entry at hand, as publishing
    // reckons them: without a second look-up.
    const std::vector<int> heights = TileCopyHeights(info, m_tallestRow);
    if (heights.empty())
        return sources;
    // The name is escaped once for all its candidates, each of which is the
    // address of its folder and the name.
    m_fileName.clear();
    AppendUrlFileName(m_fileName, named.text);
    m_candidateName.clear();
    AppendCandidateAddress(m_candidateName, m_fileName);
    const auto appendCandidate = [&](int copyHeight, int width) {
        if (!sources.candidates.empty())
            sources.candidates += L", ";
        sources.candidates += CandidateFolder(named.text, copyHeight);
        sources.candidates += m_candidateName;
        sources.candidates += L' ';
        AppendInt(sources.candidates, width);
        sources.candidates += L'w';
    };
    // Room for every candidate at once: each is about as long as the
    // largest copy's, and the original's is shorter.
    const std::size_t candidate = CandidateFolder(named.text, heights.back()).size() + m_candidateName.size() + 8;
    sources.candidates.reserve((heights.size() + 1) * (candidate + 2));
    for (const int height : heights)
        appendCandidate(height, Scaled(info.width, height, info.height));
    // Where no copy is about twice the tallest row, the original serves
    // the screens of twice the density.
    if (heights.back() < 2 * m_tallestRow)
        appendCandidate(0, info.width);
    return sources;
}

void CImageUrls::AppendUrl(std::wstring& out, std::wstring_view name) {
    AppendFolderUrl(out, name, 0);
    AppendUrlFileName(out, name);
}

const std::wstring& CImageUrls::CandidateFolder(std::wstring_view name, int copyHeight) {
    const std::wstring_view extension = GetExtensionPart(name);
    for (const CandidateFolderOf& known : m_candidateFolders) {
        if (known.copyHeight == copyHeight && known.extension == extension)
            return known.folder;
    }
    std::wstring url;
    AppendFolderUrl(url, name, copyHeight);
    std::wstring folder;
    AppendCandidateAddress(folder, url);
    return m_candidateFolders.emplace_back(CandidateFolderOf{std::wstring(extension), copyHeight, std::move(folder)})
        .folder;
}

void CImageUrls::AppendFolderUrl(std::wstring& out, std::wstring_view name, int copyHeight) {
    const CString& subFolder = m_subFolders.Of(name);
    out.append(ViewOf(m_sharedFolder));
    if (!subFolder.IsEmpty())
        out.append(ViewOf(subFolder)).append(L"/");
    if (copyHeight > 0) {
        AppendUrlFileName(out, TileCopiesSubFolder(m_copiesFolder, copyHeight, L'/'));
        out.append(L"/");
    }
}
