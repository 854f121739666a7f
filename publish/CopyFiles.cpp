#include "core/ImageEntry.h"
#include "core/SitewrightExtension.h"
#include "lightbox/LightboxNames.h"
#include "lightbox/LightboxPackages.h"
#include "core/Folders.h"
#include "core/WebAddress.h"
#include "core/TextView.h"
#include "publish/CopyBatch.h"
#include "publish/FolderCopy.h"
#include "core/PictureNames.h"
#include "core/PicturesInPlace.h"
#include "core/GalleryNames.h"
#include "core/PageGalleries.h"
#include "core/PublishedFiles.h"
#include "core/PublishSubFolders.h"
#include "core/RowHeights.h"
#include "publish/ResourceFile.h"
#include "pictures/SharedPictureInfo.h"
#include "pictures/TileCopies.h"

#include <algorithm>
#include <deque>
#include <string_view>
#include <vector>

namespace {

// The folders that pictures and their copies are written to, below the
// publish root, each made once per publication: a gallery's pictures share
// one or two, and their copies one per height.
class CPictureFolders {
public:
    CPictureFolders(CSitewrightExtension& gallery, const CString& root) : m_subFolders(gallery), m_root(root) {}

    // The root, the sub-folder for the file's extension and "\" when there
    // is one; worked out once for each extension, as the sub-folder depends
    // on nothing else. Valid while this object lives.
    const CString& For(std::wstring_view file) {
        const CString& subFolder = m_subFolders.Of(file);
        for (const PictureFolder& known : m_pictureFolders) {
            if (known.subFolder == &subFolder)
                return known.folder;
        }
        // Also without a sub-folder: the root itself must exist.
        const CString& folder = Made(m_root + subFolder);
        return m_pictureFolders.emplace_back(PictureFolder{&subFolder, subFolder.IsEmpty() ? folder : folder + L"\\"})
            .folder;
    }

    // The folder of the copies of that height below the folder of a
    // picture (as For gives it), with its trailing "\", made and named once:
    // every copy of the gallery asks for one of a few.
    const CString& ForCopies(const CString& pictureFolder, std::wstring_view copiesFolder, int height) {
        for (const CopiesFolder& known : m_copiesFolders) {
            if (known.height == height && known.pictureFolder == pictureFolder)
                return known.folder;
        }
        const CString folder = Made(pictureFolder + TextOf(TileCopiesSubFolder(copiesFolder, height, L'\\')));
        return m_copiesFolders.emplace_back(CopiesFolder{pictureFolder, height, folder + L"\\"}).folder;
    }

private:
    const CString& Made(const CString& folder) {
        const auto known = std::find(m_made.begin(), m_made.end(), folder);
        if (known != m_made.end())
            return *known;
        CreatePath(folder);
        return m_made.emplace_back(folder);
    }

    struct PictureFolder {
        // One per extension, in m_subFolders.
        const CString* subFolder;
        CString folder;
    };
    struct CopiesFolder {
        CString pictureFolder;
        int height;
        CString folder;
    };

    CPublishSubFolders m_subFolders;
    const CString m_root;
    // Stable addresses: For and ForCopies return views of them. Folders
    // given to ForCopies come from one copiesFolder.
    std::deque<CString> m_made;
    std::deque<PictureFolder> m_pictureFolders;
    std::deque<CopiesFolder> m_copiesFolders;
};

}  // namespace

int CSitewrightExtension::CopyFiles(const wchar_t* folder, const wchar_t*) {
    const CString publishFolder(folder);
    pageFolder = publishFolder;
    // "x.js" only names the extension whose sub-folder receives the script.
    const CString scriptFolder = publishFolder + PrepareImagesFolder(publishFolder, L"x.js");
    WriteResourceFile(montageScriptName, L"JS", scriptFolder);

    // Web addresses are not files to copy. The names are the ones that the
    // page addresses: the same rule, over the same list.
    CCopyBatch copies;
    const CString root = GetPublishRoot(publishFolder);
    CPictureFolders pictureFolders(*this, root);
    const CPicturesInPlace inPlace(*this, root);
    CPictureNames names(images.GetSize());
    const std::vector<CSitewrightExtension*> page = GalleriesOfItsPage(*this);
    PrepareGalleryNames(names, *this, page, inPlace, root);
    struct Published {
        std::wstring_view file;
        std::wstring_view name;
        CString source;
        // As CPictureFolders::For gives it.
        const CString& folder;
        CString target;
        // False for a picture that lies where it is published: it is its own
        // copy, and only its resized copies are made.
        bool copied;
    };
    std::vector<Published> published;
    published.reserve(static_cast<std::size_t>(images.GetSize()));
    for (int i = 0; i < images.GetSize(); ++i) {
        const std::wstring_view file = ImageEntry::ReadFields(images[i]).file;
        if (IsWebAddress(file))
            continue;
        const std::wstring_view name = names.Next(file);
        if (!IsPublishableName(name))
            continue;
        const CString& folder = pictureFolders.For(file);
        CString target;
        target.Preallocate(folder.GetLength() + static_cast<int>(name.size()));
        target += folder;
        target.Append(name.data(), static_cast<int>(name.size()));
        const bool inItsPlace = inPlace.Holds(i) && name == GetNamePart(file);
        published.push_back({file, name, TextOf(file), folder, std::move(target), !inItsPlace});
    }
    // The page's fragments have just brought the pictures' entries up to
    // date; only those they did not see are looked at here. Their stamps
    // serve the copies too: each source's is asked for once a publication.
    PictureInfoCache& cache = PictureInfoCache::Shared();
    std::vector<std::wstring_view> unknown;
    for (const Published& picture : published) {
        if (!cache.TakeFresh(picture.file))
            unknown.push_back(picture.file);
    }
    cache.Update(unknown);
    // Asked for here, they serve this publication alone.
    for (const std::wstring_view file : unknown)
        cache.TakeFresh(file);
    // The copies for the tiles, in the folder named once every picture of
    // the page has its name, as the page names it.
    const std::wstring_view copiesFolder = NameTileCopiesFolder(names, *this, page);
    // The copies' heights from the entry at hand (TileCopyHeights), as the
    // page names them: no second look-up.
    const int tallestRow = RowTargetHeights(*this).tallest;
    // The pictures' paths go to the batch: the last use of each is its own.
    for (Published& picture : published) {
        const PictureInfoCache::Entry* const read = cache.Find(picture.file);
        if (picture.copied)
            copies.Add(picture.source, picture.target, read != nullptr ? &read->stamp : nullptr);
        if (read == nullptr)
            continue;
        const std::vector<int> heights = TileCopyHeights(read->info, tallestRow);
        std::vector<TileCopy> tiles;
        tiles.reserve(heights.size());
        for (const int height : heights) {
            const CString& folder = pictureFolders.ForCopies(picture.folder, copiesFolder, height);
            TileCopy& tile = tiles.emplace_back(TileCopy{height, {}});
            tile.destination.reserve(static_cast<std::size_t>(folder.GetLength()) + picture.name.size());
            tile.destination.append(ViewOf(folder)).append(picture.name);
        }
        copies.AddTiles(std::move(picture.source), read->stamp, read->info, std::move(tiles),
                        std::move(picture.target));
    }

    if (LinkFormOf(lightbox) != LinkForm::OwnLink && IsPlainFolderName(lightbox)) {
        const CString destination = PathInFolder(publishFolder, lightbox) + L"\\";
        CreatePath(destination);
        // The package's own settings stay out of the site.
        CopyFolderEntries(GetLightboxFolder(lightbox), destination, L"lightbox.ini", copies);
    }
    copies.Run();
    return TRUE;
}
