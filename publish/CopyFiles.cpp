#include "core/ImageEntry.h"
#include "core/SitewrightExtension.h"
#include "lightbox/LightboxNames.h"
#include "lightbox/LightboxPackages.h"
#include "core/Folders.h"
#include "core/WebAddress.h"
#include "core/TextView.h"
#include "publish/FolderCopy.h"
#include "core/PictureNames.h"
#include "publish/ResourceFile.h"

#include <windows.h>

#include <string_view>

int CSitewrightExtension::CopyFiles(const wchar_t* folder, const wchar_t*) {
    const CString publishFolder(folder);
    // "x.js" only names the extension whose sub-folder receives the script.
    const CString scriptFolder = publishFolder + PrepareImagesFolder(publishFolder, L"x.js");
    WriteResourceFile(L"jquery.montage.min.js", L"JS", scriptFolder);

    // Web addresses are not files to copy. The names are the ones that the
    // page addresses: the same rule, over the same list.
    const CString root = GetPublishRoot(publishFolder);
    CPictureNames names(images.GetSize());
    for (int i = 0; i < images.GetSize(); ++i) {
        const std::wstring_view file = ImageEntry::ReadFields(images[i]).file;
        if (IsWebAddress(file))
            continue;
        const std::wstring_view name = names.Next(file);
        if (!IsPublishableName(name))
            continue;
        const CString source = TextOf(file);
        const CString target = root + PrepareImagesFolder(root, source) + TextOf(name);
        CopyFileW(source, target, FALSE);
    }

    if (LinkFormOf(lightbox) != LinkForm::OwnLink && IsPlainFolderName(lightbox)) {
        const CString destination = PathInFolder(publishFolder, lightbox) + L"\\";
        CreatePath(destination);
        // The package's own settings stay out of the site.
        CopyFolderEntries(GetLightboxFolder(lightbox), destination, L"lightbox.ini");
    }
    return TRUE;
}
