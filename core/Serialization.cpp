// The object's part of the host's project archive: 34 items with no length
// prefix and no end marker, so loading must consume exactly what storing
// wrote. One walk over the items serves both directions for that reason.
#include "core/GalleryFields.h"
#include "core/SitewrightExtension.h"

namespace {

constexpr int formatNumber = 100;

template <class T>
void Exchange(CArchive& ar, T& field) {
    if (ar.IsStoring())
        ar << field;
    else
        ar >> field;
}

void Exchange(CArchive& ar, CStringArray& field) {
    field.Serialize(ar);
}

}  // namespace

void CSitewrightExtension::Serialize(CArchive& ar) {
    // Loading reads the format number and ignores it: every stream is read
    // with the one layout of the field table.
    int format = formatNumber;
    Exchange(ar, format);
    Exchange(ar, id);
    for (const GalleryField& field : kGalleryFields) {
        VisitField(*this, field, [&](auto& member) { Exchange(ar, member); });
        if (field.storedAfter == StoredAfter::ImagesThenLightbox) {
            Exchange(ar, images);
            // The lightbox name is stored twice; the second copy is the one kept.
            Exchange(ar, lightbox);
        }
    }
}
