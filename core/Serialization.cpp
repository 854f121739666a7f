// The object's part of the host's project archive: 34 items with no length
// prefix and no end marker, so loading must consume exactly what storing
// wrote. One list of items serves both directions for that reason.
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
    // with the one layout below.
    int format = formatNumber;
    Exchange(ar, format);
    Exchange(ar, id);
    Exchange(ar, spacing);
    Exchange(ar, fullWidth);
    Exchange(ar, fillLastRow);
    Exchange(ar, alternateHeight);
    Exchange(ar, alternateHeightMax);
    Exchange(ar, alternateHeightMin);
    Exchange(ar, maxHeight);
    Exchange(ar, minHeight);
    Exchange(ar, minWidth);
    Exchange(ar, lightbox);
    Exchange(ar, filter);
    Exchange(ar, captionDisplay);
    Exchange(ar, captionTextColor);
    Exchange(ar, captionBackgroundColor);
    Exchange(ar, captionPadding);
    Exchange(ar, captionBackgroundAlpha);
    Exchange(ar, captionFontFamily);
    Exchange(ar, titleFontSize);
    Exchange(ar, descriptionFontSize);
    Exchange(ar, captionHorizontalAlign);
    Exchange(ar, captionVerticalAlign);
    Exchange(ar, images);
    // The lightbox name is stored twice; the second copy is the one kept.
    Exchange(ar, lightbox);
    Exchange(ar, lightboxOptions);
    Exchange(ar, imagesPerPage);
    Exchange(ar, loadMoreBackgroundColor);
    Exchange(ar, loadMoreTextColor);
    Exchange(ar, loadMoreFontSize);
    Exchange(ar, loadMoreMargin);
    Exchange(ar, loadMoreLabel);
    Exchange(ar, loadMorePaddingHorizontal);
    Exchange(ar, loadMorePaddingVertical);
}
