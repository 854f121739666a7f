/*
 * Keeps one gallery's picture names in step with the other galleries on its page, through the
 * names object passed in. Reservations come first, then each picture of the earlier galleries that
 * is not a web address draws a name. The tile copies' folder is named last, once the later
 * galleries' pictures have drawn theirs.
 */
#include "core/GalleryNames.h"

#include "core/ImageEntry.h"
#include "core/PictureNames.h"
#include "core/PicturesInPlace.h"
#include "core/PublishedFiles.h"
#include "core/SitewrightExtension.h"
#include "core/WebAddress.h"

#include <algorithm>
#include <string_view>
#include <vector>

void PrepareGalleryNames(CPictureNames& names, CSitewrightExtension& gallery,
                         const std::vector<CSitewrightExtension*>& page, const CPicturesInPlace& inPlace,
                         const CString& publishRoot) {
    ReservePublishedFiles(names, gallery);
    for (CSitewrightExtension* each : page) {
        if (each == &gallery)
            inPlace.Reserve(names);
        else
            CPicturesInPlace(*each, publishRoot).Reserve(names);
    }
    // On a page A, B, C with gallery B, A draws here and C in NameTileCopiesFolder; B's own
    // pictures draw in neither. A gallery not on the page has all the others draw here.
    for (CSitewrightExtension* earlier : page) {
        if (earlier == &gallery)
            break;
        for (int i = 0; i < earlier->images.GetSize(); ++i) {
            const std::wstring_view file = ImageEntry::ReadFields(earlier->images[i]).file;
            if (!IsWebAddress(file))
                names.Next(file);
        }
    }
}

std::wstring_view NameTileCopiesFolder(CPictureNames& names, CSitewrightExtension& gallery,
                                       const std::vector<CSitewrightExtension*>& page) {
    const auto self = std::find(page.begin(), page.end(), &gallery);
    if (self != page.end()) {
        for (auto later = self + 1; later != page.end(); ++later) {
            for (int i = 0; i < (*later)->images.GetSize(); ++i) {
                const std::wstring_view file = ImageEntry::ReadFields((*later)->images[i]).file;
                if (!IsWebAddress(file))
                    names.Next(file);
            }
        }
    }
    return names.NextFolder(tileCopiesFolderName);
}
