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
#include "core/PublishedFiles.h"
#include "publish/ResourceFile.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// The folders that pictures are copied to, below the publish root: the
// sub-folder for each picture's extension, made once per publication, as a
// gallery's pictures share one or two.
class CPictureFolders {
public:
    CPictureFolders(CSitewrightExtension& gallery, const CString& root) : m_gallery(gallery), m_root(root) {}

    // The root, the sub-folder for the file's extension and "\" when there
    // is one.
    CString For(const CString& file) {
        const CString subFolder = m_gallery.GetPublishSubFolder(file);
        const CString folder = m_root + subFolder;
        if (std::find(m_made.begin(), m_made.end(), folder) == m_made.end()) {
            // Also without a sub-folder: the root itself must exist.
            CreatePath(folder);
            m_made.push_back(folder);
        }
        return subFolder.IsEmpty() ? folder : folder + L"\\";
    }

private:
    CSitewrightExtension& m_gallery;
    const CString m_root;
    std::vector<CString> m_made;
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
    PrepareGalleryNames(names, *this, inPlace, root);
    for (int i = 0; i < images.GetSize(); ++i) {
        const std::wstring_view file = ImageEntry::ReadFields(images[i]).file;
        if (IsWebAddress(file))
            continue;
        const std::wstring_view name = names.Next(file);
        // A picture that lies where it is published is its own copy.
        if (!IsPublishableName(name) || (inPlace.Holds(i) && name == GetNamePart(file)))
            continue;
        const CString source = TextOf(file);
        copies.Add(source, pictureFolders.For(source) + TextOf(name));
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
