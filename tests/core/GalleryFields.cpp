/*
 * Prepares a gallery whose settings differ from the defaults, and compares two galleries field by
 * field. A field that is skipped or swapped while storing or loading then shows up as a mismatch
 * instead of being hidden by an equal default. Values the host supplies, such as the position and
 * the folders, are neither filled nor compared.
 */
#include "GalleryFields.h"

#include "CStringPrinting.h"

#include <gtest/gtest.h>

void FillDistinctGallery(CSitewrightExtension& gallery) {
    // A negative id, like the negative margin below, shows that the sign survives the trip through
    // the archive.
    gallery.id = -7;
    gallery.spacing = 3;
    gallery.fullWidth = 0;
    gallery.fillLastRow = 1;
    gallery.alternateHeight = 0;
    gallery.alternateHeightMax = 401;
    gallery.alternateHeightMin = 102;
    gallery.maxHeight = 203;
    gallery.minHeight = 24;
    gallery.minWidth = 55;
    gallery.captionDisplay = 2;
    // The three channels differ in each colour set here, so exchanged red and blue would be
    // noticed: RGB(1, 2, 3) is 0x030201, not 0x010203.
    gallery.captionTextColor = RGB(1, 2, 3);
    gallery.captionBackgroundColor = RGB(250, 128, 7);
    gallery.captionPadding = 16;
    gallery.captionBackgroundAlpha = 255;
    // Characters outside ASCII, some needing both bytes of a UTF-16 unit, fail if text is narrowed
    // on the way.
    gallery.captionFontFamily = L"Tr\u00e9buchet \u65e5\u672c";
    gallery.titleFontSize = 17;
    gallery.descriptionFontSize = 9;
    gallery.captionHorizontalAlign = 3;
    gallery.captionVerticalAlign = 2;
    gallery.loadMoreBackgroundColor = RGB(18, 52, 86);
    gallery.loadMoreTextColor = RGB(200, 201, 202);
    gallery.loadMoreFontSize = 14;
    gallery.loadMoreMargin = -4;
    gallery.imagesPerPage = 0;
    gallery.loadMoreLabel = L"More \u2192";
    gallery.loadMorePaddingHorizontal = 21;
    gallery.loadMorePaddingVertical = 8;
    gallery.filter = 5;
    gallery.lightbox = L"colorbox";
    gallery.lightboxOptions = L"rel:'g', maxWidth:'95%'";

    // Emptying the list first leaves exactly three pictures, however many the gallery held before.
    gallery.images.RemoveAll();
    gallery.images.Add(L"C:\\Photos\\sea.jpg|Sea|Waves\r\nand sand|https://example.com/|_blank");
    gallery.images.Add(L"");
    // More than 300 characters, so the length doesn't fit in one byte and the archive has to use a
    // longer length form. The empty entry before it covers the other extreme.
    gallery.images.Add(CString(L'x', 300) + L".png|\u00c9t\u00e9||page.html|");
}

void ExpectSameGallery(const CSitewrightExtension& actual, const CSitewrightExtension& expected) {
    EXPECT_EQ(actual.id, expected.id);
    EXPECT_EQ(actual.spacing, expected.spacing);
    EXPECT_EQ(actual.fullWidth, expected.fullWidth);
    EXPECT_EQ(actual.fillLastRow, expected.fillLastRow);
    EXPECT_EQ(actual.alternateHeight, expected.alternateHeight);
    EXPECT_EQ(actual.alternateHeightMax, expected.alternateHeightMax);
    EXPECT_EQ(actual.alternateHeightMin, expected.alternateHeightMin);
    EXPECT_EQ(actual.maxHeight, expected.maxHeight);
    EXPECT_EQ(actual.minHeight, expected.minHeight);
    EXPECT_EQ(actual.minWidth, expected.minWidth);
    EXPECT_EQ(actual.lightbox, expected.lightbox);
    EXPECT_EQ(actual.filter, expected.filter);
    EXPECT_EQ(actual.captionDisplay, expected.captionDisplay);
    EXPECT_EQ(actual.captionTextColor, expected.captionTextColor);
    EXPECT_EQ(actual.captionBackgroundColor, expected.captionBackgroundColor);
    EXPECT_EQ(actual.captionPadding, expected.captionPadding);
    EXPECT_EQ(actual.captionBackgroundAlpha, expected.captionBackgroundAlpha);
    EXPECT_EQ(actual.captionFontFamily, expected.captionFontFamily);
    EXPECT_EQ(actual.titleFontSize, expected.titleFontSize);
    EXPECT_EQ(actual.descriptionFontSize, expected.descriptionFontSize);
    EXPECT_EQ(actual.captionHorizontalAlign, expected.captionHorizontalAlign);
    EXPECT_EQ(actual.captionVerticalAlign, expected.captionVerticalAlign);
    // A fatal check, because the loop indexes both lists up to the expected size. On a mismatch
    // the function returns here and the fields below stay uncompared, but the caller goes on.
    ASSERT_EQ(actual.images.GetSize(), expected.images.GetSize());
    for (int i = 0; i < expected.images.GetSize(); ++i)
        EXPECT_EQ(actual.images[i], expected.images[i]) << "picture " << i;
    EXPECT_EQ(actual.lightboxOptions, expected.lightboxOptions);
    EXPECT_EQ(actual.imagesPerPage, expected.imagesPerPage);
    EXPECT_EQ(actual.loadMoreBackgroundColor, expected.loadMoreBackgroundColor);
    EXPECT_EQ(actual.loadMoreTextColor, expected.loadMoreTextColor);
    EXPECT_EQ(actual.loadMoreFontSize, expected.loadMoreFontSize);
    EXPECT_EQ(actual.loadMoreMargin, expected.loadMoreMargin);
    EXPECT_EQ(actual.loadMoreLabel, expected.loadMoreLabel);
    EXPECT_EQ(actual.loadMorePaddingHorizontal, expected.loadMorePaddingHorizontal);
    EXPECT_EQ(actual.loadMorePaddingVertical, expected.loadMorePaddingVertical);
}
