// The gallery's part of the project archive, byte for byte.
#include "ArchiveBytes.h"
#include "GalleryFields.h"
#include "CStringPrinting.h"

#include "core/SitewrightExtension.h"

#include <classlib/CArchiveException.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Kept as narrow text because the same value is written in both the 8-bit and the UTF-16 form.
const char* const defaultOptions = "delegate:'a', type:'image', gallery: {enabled: true, navigateByImgClick: true}";

// A stored gallery written out by hand, item by item. Texts are ASCII (or,
// in the 8-bit form, bytes of the ANSI code page).
struct StoredGallery {
    // The initial values equal the defaults of a new gallery, so an unchanged StoredGallery builds
    // the stream of a new one. A changed default has to be changed here too.
    int format = 100;
    std::string lightbox = "magnificpopup";
    std::string fontFamily = "Arial";
    std::vector<std::string> images;
    // The lightbox name is in the stream twice, as item 12 and again right after the pictures; the
    // two can be set apart to see which counts.
    std::string secondLightbox = "magnificpopup";
    std::string options = defaultOptions;
    std::string label = "Load More...";
    bool ansi = false;

    // Items 1 to 23: everything before the picture list.
    StreamBuilder Head() const {
        StreamBuilder s;
        // Format number, id, spacing, fullWidth, fillLastRow and alternateHeight; the next line
        // holds the maximum and minimum heights and the minimum width.
        s.Int32(format).Int32(0).Int32(0).Int32(1).Int32(0).Int32(1);
        s.Int32(300).Int32(100).Int32(250).Int32(20).Int32(70);
        Text(s, lightbox);
        // Filter, caption display, text colour, background colour, padding and alpha, in that
        // order.
        s.Int32(0).Int32(0).Int32(0xFFFFFF).Int32(0).Int32(10).Int32(128);
        Text(s, fontFamily);
        s.Int32(12).Int32(10).Int32(1).Int32(1);
        return s;
    }

    Bytes Build() const {
        StreamBuilder s = Head();
        s.Count(static_cast<WORD>(images.size()));
        for (const std::string& image : images)
            Text(s, image);
        Text(s, secondLightbox);
        Text(s, options);
        // Pictures per page, then the background colour, text colour, font size and margin of the
        // load-more button.
        s.Int32(10).Int32(0).Int32(0xFFFFFF).Int32(10).Int32(10);
        Text(s, label);
        s.Int32(10).Int32(6);
        return s.bytes();
    }

    // Widening character by character is right only for ASCII; texts with higher bytes need the
    // 8-bit form.
    void Text(StreamBuilder& s, const std::string& text) const {
        if (ansi)
            s.Ansi(text);
        else
            s.Unicode(std::wstring(text.begin(), text.end()));
    }
};

void Load(CSitewrightExtension& gallery, const Bytes& bytes) {
    LoadBytes(bytes, [&](CArchive& ar) { gallery.Serialize(ar); });
}

Bytes Store(CSitewrightExtension& gallery) {
    return StoreBytes([&](CArchive& ar) { gallery.Serialize(ar); });
}

// The stream cut in the middle of the UTF-16 characters of text.
Bytes CutInside(const Bytes& bytes, const CString& text) {
    Bytes pattern;
    for (int i = 0; i < text.GetLength(); ++i) {
        // Low byte first, as the archive stores UTF-16, so the pattern matches the stored
        // characters without their length prefix.
        pattern.push_back(static_cast<BYTE>(text[i] & 0xFF));
        pattern.push_back(static_cast<BYTE>(text[i] >> 8));
    }
    const auto found = std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end());
    EXPECT_NE(found, bytes.end());
    // Half of the pattern's bytes stay. A text of 23 characters has 46 bytes, so the cut comes
    // after 23 bytes, in the middle of the twelfth character.
    return Bytes(bytes.begin(), found + static_cast<std::ptrdiff_t>(pattern.size() / 2));
}

// Returns none when loading succeeds, so a stream that should fail but doesn't is noticed. Other
// exception types pass through and fail the test.
int EndOfFileCause(CSitewrightExtension& gallery, const Bytes& bytes) {
    try {
        Load(gallery, bytes);
    } catch (CArchiveException& e) {
        return e.m_cause;
    }
    return CArchiveException::none;
}

}  // namespace

TEST(Persistence, NewGalleryStoresEveryItemInOrder) {
    CSitewrightExtension gallery;
    EXPECT_EQ(Store(gallery), StoredGallery{}.Build());
}

TEST(Persistence, RoundTripKeepsEveryStoredFieldAndNothingElse) {
    CSitewrightExtension original;
    FillDistinctGallery(original);

    CSitewrightExtension loaded;
    // The root folder and the position aren't part of the stream, so the loaded gallery must keep
    // its own.
    loaded.rootFolder = L"C:\\Root\\";
    const RECT place{1, 2, 3, 4};
    loaded.Move(&place);
    Load(loaded, Store(original));

    ExpectSameGallery(loaded, original);
    EXPECT_EQ(loaded.rootFolder, L"C:\\Root\\");
    EXPECT_EQ(loaded.position.right, 3);
}

TEST(Persistence, LoadingConsumesExactlyTheGallerysBytes) {
    CSitewrightExtension original;
    FillDistinctGallery(original);
    const Bytes bytes = StoreBytes([&](CArchive& ar) {
        original.Serialize(ar);
        // A value written right behind the gallery: if loading read one byte too many or too few,
        // it would come out wrong or hit the end of the stream.
        ar << 0x5EA1;
    });

    CSitewrightExtension loaded;
    int trailer = 0;
    LoadBytes(bytes, [&](CArchive& ar) {
        loaded.Serialize(ar);
        ar >> trailer;
    });
    EXPECT_EQ(trailer, 0x5EA1);
}

class FormatNumber : public testing::TestWithParam<int> {};

TEST_P(FormatNumber, IsReadAndIgnored) {
    StoredGallery stored;
    stored.format = GetParam();
    CSitewrightExtension loaded;
    // Starting from values unlike the defaults shows that each stored field is overwritten, and
    // that a picture count of 0 removes the three old pictures.
    FillDistinctGallery(loaded);

    Load(loaded, stored.Build());

    ExpectSameGallery(loaded, CSitewrightExtension{});
}

INSTANTIATE_TEST_SUITE_P(Persistence, FormatNumber, testing::Values(99, 100, 1000, -1));

TEST(Persistence, SecondLightboxNameWins) {
    StoredGallery stored;
    stored.lightbox = "colorbox";
    stored.secondLightbox = "featherlight";
    CSitewrightExtension loaded;
    Load(loaded, stored.Build());
    EXPECT_EQ(loaded.lightbox, L"featherlight");
}

TEST(Persistence, EightBitStringsAreConvertedFromTheAnsiCodePage) {
    StoredGallery stored;
    stored.ansi = true;
    // The space ends the hex escape; a following letter from A to F would be taken as part of it.
    stored.fontFamily = "Caf\xE9 Sans";
    stored.images = {"a.jpg|Sea", ""};
    stored.label = "Plus";
    // Converts with the code page of the running system, so the expected text fits whichever one
    // the machine uses.
    const auto fromAnsi = [](const char* text) {
        wchar_t wide[64] = {};
        MultiByteToWideChar(CP_ACP, 0, text, -1, wide, 64);
        return CString(wide);
    };

    CSitewrightExtension loaded;
    Load(loaded, stored.Build());

    EXPECT_EQ(loaded.captionFontFamily, fromAnsi("Caf\xE9 Sans"));
    EXPECT_EQ(loaded.captionFontFamily.GetLength(), 9);
    ASSERT_EQ(loaded.images.GetSize(), 2);
    EXPECT_EQ(loaded.images[0], L"a.jpg|Sea");
    EXPECT_EQ(loaded.images[1], L"");
    EXPECT_EQ(loaded.lightboxOptions, CString(defaultOptions));
    EXPECT_EQ(loaded.loadMoreLabel, L"Plus");
    EXPECT_EQ(loaded.loadMorePaddingVertical, 6);
}

// A cut stream fails with end-of-file and keeps what was read before the
// cut: the host decides what to do with the half-loaded object.
class CutStream : public testing::Test {
protected:
    void SetUp() override {
        FillDistinctGallery(source);
        bytes = Store(source);
        // Markers in fields that come late in the stream show which of them a cut load didn't
        // reach. The single old picture contrasts with the three in the stream.
        target.lightboxOptions = L"old options";
        target.imagesPerPage = 77;
        target.loadMoreLabel = L"old label";
        target.images.Add(L"old picture");
    }

    CSitewrightExtension source;
    CSitewrightExtension target;
    Bytes bytes;
};

TEST_F(CutStream, InsideTheLightboxOptionsKeepsEverythingBefore) {
    EXPECT_EQ(EndOfFileCause(target, CutInside(bytes, source.lightboxOptions)), CArchiveException::endOfFile);

    EXPECT_EQ(target.id, source.id);
    EXPECT_EQ(target.captionFontFamily, source.captionFontFamily);
    EXPECT_EQ(target.captionVerticalAlign, source.captionVerticalAlign);
    EXPECT_EQ(target.lightbox, source.lightbox);
    ASSERT_EQ(target.images.GetSize(), source.images.GetSize());
    // The last and longest picture is complete because the list comes before the cut.
    EXPECT_EQ(target.images[2], source.images[2]);
    EXPECT_EQ(target.lightboxOptions, L"old options");
    EXPECT_EQ(target.imagesPerPage, 77);
    EXPECT_EQ(target.loadMoreLabel, L"old label");
}

TEST_F(CutStream, InsideThePictureListLeavesTheNewLengthWithEmptyRest) {
    EXPECT_EQ(EndOfFileCause(target, CutInside(bytes, source.images[0])), CArchiveException::endOfFile);

    EXPECT_EQ(target.captionVerticalAlign, source.captionVerticalAlign);
    // The list gets its new length before the first text is read, so the old picture is gone and
    // the three entries are empty, including the one that was cut.
    ASSERT_EQ(target.images.GetSize(), 3);
    EXPECT_EQ(target.images[0], L"");
    EXPECT_EQ(target.images[2], L"");
    EXPECT_EQ(target.lightboxOptions, L"old options");
}

TEST_F(CutStream, EveryShorterStreamFails) {
    // Stops one byte short of the full stream, which would load. Each length gets a new gallery,
    // so no earlier attempt can affect the result.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        CSitewrightExtension gallery;
        ASSERT_EQ(EndOfFileCause(gallery, Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length))),
                  CArchiveException::endOfFile)
            << "stream of " << length << " bytes";
    }
}

TEST(Persistence, HugePictureCountFailsWithoutReservingIt) {
    // The count 2,000,000,000 in its long form (FFFF and a DWORD), then only
    // twenty bytes.
    StreamBuilder stream = StoredGallery{}.Head();
    // The last four bytes are the count, lowest first: 0x77359400 is 2,000,000,000.
    stream.Raw({0xFF, 0xFF, 0x00, 0x94, 0x35, 0x77});
    stream.Raw({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});

    CSitewrightExtension gallery;
    gallery.images.Add(L"kept");
    EXPECT_EQ(EndOfFileCause(gallery, stream.bytes()), CArchiveException::endOfFile);
    // The old list is untouched, unlike with the cut stream of three pictures above, where the new
    // length was already in place.
    EXPECT_EQ(gallery.images.GetSize(), 1);

    // The object stays usable.
    Load(gallery, StoredGallery{}.Build());
    // The count of 0 in the second stream now removes the picture that the failed load had kept.
    EXPECT_EQ(gallery.images.GetSize(), 0);
}
