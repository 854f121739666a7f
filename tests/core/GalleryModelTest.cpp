// The gallery's data: defaults and the five-field picture entries.
#include "CStringPrinting.h"

#include "core/GalleryFields.h"
#include "core/ImageEntry.h"
#include "core/SitewrightExtension.h"

#include <gtest/gtest.h>

#include <string>

TEST(GalleryDefaults, NewGalleryHoldsTheDefaults) {
    CSitewrightExtension gallery;

    // The OR of the four edges is zero only when each edge is zero, so one check covers the whole
    // rectangle.
    EXPECT_EQ(gallery.position.left | gallery.position.top | gallery.position.right | gallery.position.bottom, 0);
    EXPECT_EQ(gallery.id, 0);
    EXPECT_EQ(gallery.images.GetSize(), 0);
    EXPECT_EQ(gallery.spacing, 0);
    EXPECT_EQ(gallery.fullWidth, 1);
    EXPECT_EQ(gallery.fillLastRow, 0);
    EXPECT_EQ(gallery.alternateHeight, 1);
    EXPECT_EQ(gallery.alternateHeightMax, 300);
    EXPECT_EQ(gallery.alternateHeightMin, 100);
    EXPECT_EQ(gallery.maxHeight, 250);
    EXPECT_EQ(gallery.minHeight, 20);
    EXPECT_EQ(gallery.minWidth, 70);
    EXPECT_EQ(gallery.captionDisplay, 0);
    EXPECT_EQ(gallery.captionTextColor, 0xFFFFFFu);
    EXPECT_EQ(gallery.captionBackgroundColor, 0x000000u);
    EXPECT_EQ(gallery.captionPadding, 10);
    EXPECT_EQ(gallery.captionBackgroundAlpha, 128);
    EXPECT_EQ(gallery.captionFontFamily, L"Arial");
    EXPECT_EQ(gallery.titleFontSize, 12);
    EXPECT_EQ(gallery.descriptionFontSize, 10);
    EXPECT_EQ(gallery.captionHorizontalAlign, 1);
    EXPECT_EQ(gallery.captionVerticalAlign, 1);
    EXPECT_EQ(gallery.loadMoreBackgroundColor, 0x000000u);
    EXPECT_EQ(gallery.loadMoreTextColor, 0xFFFFFFu);
    EXPECT_EQ(gallery.loadMoreFontSize, 10);
    EXPECT_EQ(gallery.loadMoreMargin, 10);
    EXPECT_EQ(gallery.imagesPerPage, 10);
    EXPECT_EQ(gallery.loadMoreLabel, L"Load More...");
    EXPECT_EQ(gallery.loadMorePaddingHorizontal, 10);
    EXPECT_EQ(gallery.loadMorePaddingVertical, 6);
    EXPECT_EQ(gallery.filter, 0);
    EXPECT_EQ(gallery.lightbox, L"magnificpopup");
    EXPECT_EQ(gallery.lightboxOptions,
              L"delegate:'a', type:'image', gallery: {enabled: true, navigateByImgClick: true}");
    EXPECT_EQ(gallery.publishFolders.GetSize(), 0);
    EXPECT_TRUE(gallery.rootFolder.IsEmpty());
    EXPECT_TRUE(gallery.sharedFolder.IsEmpty());
    // Asking for the structure before a text was set is allowed and gives a root without a name.
    EXPECT_TRUE(gallery.GetSiteStructure().root.tagName.IsEmpty());
    EXPECT_EQ(gallery.GetDisplayMode(), 1);
}

// Each value is first moved away from its default, so a reset that skipped a setting, or one that
// went too far, would be seen.
TEST(GalleryDefaults, SetDefaultsResetsSettingsButNotPicturesOrHostValues) {
    CSitewrightExtension gallery;
    gallery.SetID(42);
    gallery.images.Add(L"a.jpg|A||||");
    gallery.rootFolder = L"C:\\Out\\";
    gallery.SetSiteStructure(L"<site><page name=\"Home\"/></site>");
    gallery.lightbox = L"(none)";
    gallery.captionFontFamily = L"Verdana";
    gallery.fullWidth = 0;

    gallery.SetDefaults();

    // The id goes back from 42 to 0 with the settings, although SetID also writes it. Whoever
    // needs the id must set it again after SetDefaults.
    EXPECT_EQ(gallery.id, 0);
    EXPECT_EQ(gallery.lightbox, L"magnificpopup");
    EXPECT_EQ(gallery.captionFontFamily, L"Arial");
    EXPECT_EQ(gallery.fullWidth, 1);
    ASSERT_EQ(gallery.images.GetSize(), 1);
    EXPECT_EQ(gallery.images[0], L"a.jpg|A||||");
    EXPECT_EQ(gallery.rootFolder, L"C:\\Out\\");
    // One page under the site root shows that the structure text outlived the reset; this is the
    // first time the test asks for it in parsed form.
    EXPECT_EQ(gallery.GetSiteStructure().root.children.GetCount(), 1);
}

// One row: the stored entry, then the five texts that Split must produce from it.
struct SplitCase {
    const wchar_t* entry;
    const wchar_t* file;
    const wchar_t* title;
    const wchar_t* description;
    const wchar_t* link;
    const wchar_t* target;
};

class ImageEntrySplit : public testing::TestWithParam<SplitCase> {};

// The fields are compared with wide literals by their characters, so a missing field and an empty
// one both have to read as an empty text.
TEST_P(ImageEntrySplit, ReadsTheFiveFields) {
    const SplitCase& c = GetParam();
    const ImageEntry entry = ImageEntry::Split(c.entry);
    EXPECT_EQ(entry.file, c.file);
    EXPECT_EQ(entry.title, c.title);
    EXPECT_EQ(entry.description, c.description);
    EXPECT_EQ(entry.link, c.link);
    EXPECT_EQ(entry.target, c.target);
}

// The rows cover entries with too few separators, whose missing fields become empty, a line break
// inside the description, an empty entry, and an entry with an empty file name.
INSTANTIATE_TEST_SUITE_P(
    Entries, ImageEntrySplit,
    testing::Values(SplitCase{L"C:\\a.jpg|Sea|Waves\r\nagain|https://x.org/|_blank", L"C:\\a.jpg", L"Sea",
                              L"Waves\r\nagain", L"https://x.org/", L"_blank"},
                    SplitCase{L"a.jpg|Sea", L"a.jpg", L"Sea", L"", L"", L""},
                    SplitCase{L"a.jpg||||", L"a.jpg", L"", L"", L"", L""},
                    SplitCase{L"a.jpg", L"a.jpg", L"", L"", L"", L""}, SplitCase{L"", L"", L"", L"", L"", L""},
                    SplitCase{L"|T|||", L"", L"T", L"", L"", L""},
                    SplitCase{L"a.jpg|||p.html|", L"a.jpg", L"", L"", L"p.html", L""},
                    // A "|" typed into the title shifts the later fields; the
                    // sixth field belongs to nothing.
                    SplitCase{L"a.jpg|Fish|Chips|desc|p.html|_top", L"a.jpg", L"Fish", L"Chips", L"desc", L"p.html"}));

TEST(ImageEntry, JoinWritesAllFiveFields) {
    // The extra parentheses keep the preprocessor from taking the commas inside the braces as
    // separators of macro arguments.
    EXPECT_EQ((ImageEntry{L"a.jpg", L"", L"", L"", L""}.Join()), L"a.jpg||||");
    // The line break at the end of the description is kept; Join doesn't trim.
    EXPECT_EQ((ImageEntry{L"a.jpg", L"T", L"D\r\n", L"l", L"_self"}.Join()), L"a.jpg|T|D\r\n|l|_self");
    // Split and Join give back the same text here because the entry has exactly four separators. A
    // shorter one grows: "a.jpg" would come back as "a.jpg||||".
    const CString stored = L"b.png|Title||https://x.org/|_blank";
    EXPECT_EQ(ImageEntry::Split(stored).Join(), stored);
}

TEST(GalleryFieldTable, NamesEveryOptionFieldOnce) {
    for (std::size_t i = 0; i < kGalleryFields.size(); ++i) {
        // Starting at i + 1 compares each pair of rows once and no row with itself: three rows
        // give (0,1), (0,2) and (1,2).
        for (std::size_t j = i + 1; j < kGalleryFields.size(); ++j) {
            EXPECT_NE(kGalleryFields[i].member, kGalleryFields[j].member) << i << " " << j;
            // Converting to std::wstring makes this a comparison of characters, not of addresses.
            EXPECT_NE(std::wstring(kGalleryFields[i].name), std::wstring(kGalleryFields[j].name));
        }
    }
}
