/*
 * Checks what is read from a picture's header (size as displayed, orientation, format) and what
 * follows from it: the heights of resized copies and the byte form in which a result is stored.
 * Tests that need files write real pictures through the system's encoders into a temporary folder
 * of their own, splice or patch the bytes, and read the result back. Orientation parsing, copy
 * heights and restoring are also called directly with values made by hand. Tests share no state,
 * so their order does not matter.
 */
#include "TestPictures.h"

#include "pictures/ExifOrientation.h"
#include "pictures/PictureInfo.h"
#include "pictures/TileCopies.h"

#include <FileTree.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

namespace {

std::wstring PathOf(const CTempFolder& folder, const wchar_t* name) {
    return std::wstring(static_cast<const wchar_t*>(folder.File(name)));
}

// The encoder writes to a path, not to memory, so the bytes take a detour through plain.jpg. That
// file stays in the folder, and a second call for the same folder writes the same path again.
std::string JpegBytes(const CTempFolder& folder, int width, int height) {
    const std::wstring path = PathOf(folder, L"plain.jpg");
    WriteJpeg(path, Quarters(width, height));
    return ReadFileBytes(path.c_str());
}

struct OrientationCase {
    int stored;  // 0: no EXIF block
    bool bigEndian;
    int orientation, width, height;
};

TEST(PictureHeader, JpegSizeAsDisplayedWithItsExifOrientation) {
    const CTempFolder folder;
    const std::string plain = JpegBytes(folder, 40, 30);
    // Orientations 5 to 8 swap the sides, so the stored 40 x 30 is expected as 30 x 40, while 1
    // and 3 keep it. The values 9 and 0xFFFF lie outside the range 1 to 8 and are expected as 1,
    // the same as a file without an EXIF block.
    const OrientationCase cases[] = {
        {0, true, 1, 40, 30},      {1, true, 1, 40, 30},  {3, false, 3, 40, 30}, {5, true, 5, 30, 40},
        {6, true, 6, 30, 40},      {6, false, 6, 30, 40}, {8, false, 8, 30, 40}, {7, true, 7, 30, 40},
        {0xFFFF, true, 1, 40, 30}, {9, false, 1, 40, 30},
    };
    for (const OrientationCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "orientation " << c.stored << (c.bigEndian ? " MM" : " II"));
        const std::wstring path = PathOf(folder, L"oriented.jpg");
        // The zero case writes the plain bytes, because a stored orientation of 0 would still be
        // an EXIF block and would test something else.
        WriteFileBytes(path.c_str(), c.stored ? WithExifOrientation(plain, c.stored, c.bigEndian) : plain);
        std::wstring error;
        const PictureInfo info = ReadPictureInfo(path.c_str(), &error);
        EXPECT_TRUE(info.readable) << testing::PrintToString(error);
        EXPECT_EQ(info.format, PictureFormat::Jpeg);
        EXPECT_EQ(info.orientation, c.orientation);
        EXPECT_EQ(info.width, c.width);
        EXPECT_EQ(info.height, c.height);
    }
}

// Other segments before the EXIF block, one larger than what a read brings
// at once, and a second EXIF block after it that does not count.
TEST(PictureHeader, ExifBlockFoundBehindLargeSegments) {
    const CTempFolder folder;
    const std::string plain = JpegBytes(folder, 40, 30);
    const std::string later = WithExifOrientation(plain, 3);
    // WithSegment inserts right after the two start bytes, so what is added last comes first in
    // the file. The final order is the APP1 segment without an EXIF signature, the 40000-byte APP2
    // segment, orientation 6, then orientation 3. Hence 6 is the value that must win.
    const std::string first = WithExifOrientation(later, 6);
    const std::string bytes = WithSegment(WithSegment(first, 0xE2, std::string(40000, 'x')), 0xE1,
                                          "http://ns.adobe.com/xap/1.0/" + std::string(20000, ' '));
    const std::wstring path = PathOf(folder, L"segments.jpg");
    WriteFileBytes(path.c_str(), bytes);
    const PictureInfo info = ReadPictureInfo(path.c_str());
    EXPECT_TRUE(info.readable);
    EXPECT_EQ(info.orientation, 6);
    EXPECT_EQ(info.width, 30);
}

// Stray bytes before a marker, which decoders pass over with a warning and
// browsers show the picture all the same; the copies are made of it too.
TEST(PictureHeader, StrayBytesBetweenSegmentsArePassedOver) {
    const CTempFolder folder;
    // The EXIF payload is 32 bytes, so its length field holds 34, counting its own two bytes. The
    // offset computed below is then 4 + 34 = 38: two start bytes, two marker bytes and the 34. The
    // casts to BYTE keep a length byte of 0x80 or more from turning negative.
    const std::string plain = WithExifOrientation(JpegBytes(folder, 40, 30), 6);
    // Behind the EXIF segment, which follows the start.
    const std::size_t second = 4 + ((std::size_t{BYTE(plain[4])} << 8) | BYTE(plain[5]));
    const std::wstring path = PathOf(folder, L"stray.jpg");
    WriteFileBytes(path.c_str(), plain.substr(0, second) + std::string(3, '\0') + plain.substr(second));
    std::wstring error;
    const PictureInfo info = ReadPictureInfo(path.c_str(), &error);
    EXPECT_TRUE(info.readable) << testing::PrintToString(error);
    EXPECT_EQ(info.orientation, 6);
    EXPECT_EQ(info.width, 30);
    EXPECT_EQ(info.height, 40);
    const std::wstring copy = PathOf(folder, L"stray-20.jpg");
    // The info from the damaged file is passed on, so this also shows that the decoder behind the
    // copies accepts the same stray bytes. The displayed height is 40, and the copy asked for is
    // 20 high.
    EXPECT_TRUE(WriteTileCopies(path.c_str(), info, {{20, copy}}, &error)) << testing::PrintToString(error);
    EXPECT_EQ(ReadPictureInfo(copy.c_str()).height, 20);

    // More than a few are no JPEG's.
    WriteFileBytes(path.c_str(), plain.substr(0, second) + std::string(5000, 'x') + plain.substr(second));
    // Read without an error string, which is optional. The valid remainder of the JPEG still
    // follows the 5000 bytes, so it is the length of the gap that makes the file unreadable.
    EXPECT_FALSE(ReadPictureInfo(path.c_str()).readable);
}

TEST(PictureHeader, DamagedExifBlocksGiveNoOrientation) {
    // Takes ints so that letters and numbers can stand in one list; each value must fit a byte,
    // since the cast drops anything above 255.
    const auto tiff = [](std::initializer_list<int> bytes) {
        std::vector<BYTE> out;
        for (int b : bytes)
            out.push_back(static_cast<BYTE>(b));
        return out;
    };
    // Each block breaks one thing on the way to the orientation: the length, the byte order mark,
    // the number 42, the IFD offset, the entry count, or the entry's type and count. The first one
    // is empty, so its size is 0 and its data pointer may be null.
    const std::vector<BYTE> blocks[] = {
        {},
        tiff({'M', 'M', 0, 42}),
        tiff({'X', 'X', 0, 42, 0, 0, 0, 8, 0, 0}),
        tiff({'M', 'M', 0, 43, 0, 0, 0, 8, 0, 0}),
        // IFD0 past the end
        tiff({'M', 'M', 0, 42, 0xFF, 0xFF, 0xFF, 0xF0}),
        // more entries than the block holds
        tiff({'M', 'M', 0, 42, 0, 0, 0, 8, 0xFF, 0xFF, 0x01, 0x12, 0, 3, 0, 0, 0, 1, 0, 6}),
        // orientation as a LONG, and as a SHORT of count 2
        tiff({'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0, 0x12, 0x01, 4, 0, 1, 0, 0, 0, 6, 0, 0, 0}),
        tiff({'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0, 0x12, 0x01, 3, 0, 2, 0, 0, 0, 6, 0, 6, 0}),
    };
    for (const auto& block : blocks)
        EXPECT_EQ(ParseExifOrientation(block.data(), block.size()), 1) << testing::PrintToString(block);
    // The counterpart that must parse: one entry with tag 0x0112, type SHORT, count 1 and value 8,
    // low byte first. It ends after 22 bytes, without the offset of a next IFD, so that field is
    // not required.
    const auto good = tiff({'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0, 0x12, 0x01, 3, 0, 1, 0, 0, 0, 8, 0, 0, 0});
    EXPECT_EQ(ParseExifOrientation(good.data(), good.size()), 8);
}

TEST(PictureHeader, PngAndOtherFormats) {
    const CTempFolder folder;
    const std::wstring png = PathOf(folder, L"a.png");
    // Odd, unequal sides show up swapped or rounded dimensions.
    WritePng(png, Quarters(17, 9));
    PictureInfo info = ReadPictureInfo(png.c_str());
    EXPECT_TRUE(info.readable);
    EXPECT_EQ(info.format, PictureFormat::Png);
    EXPECT_EQ(info.width, 17);
    EXPECT_EQ(info.height, 9);
    EXPECT_EQ(info.orientation, 1);

    const std::wstring bmp = PathOf(folder, L"a.bmp");
    WriteBmp(bmp, Quarters(12, 5));
    info = ReadPictureInfo(bmp.c_str());
    EXPECT_TRUE(info.readable);
    EXPECT_EQ(info.format, PictureFormat::Other);
    EXPECT_EQ(info.width, 12);
    EXPECT_EQ(info.height, 5);
}

TEST(PictureHeader, UnreadableFilesSayWhy) {
    const CTempFolder folder;
    const std::string jpeg = JpegBytes(folder, 40, 30);
    const std::wstring pngPath = PathOf(folder, L"good.png");
    WritePng(pngPath, Quarters(8, 8));
    const std::string png = ReadFileBytes(pngPath.c_str());
    std::string zeroSize = png;
    // Bytes 16 to 19 are the width in a PNG: 8 bytes of signature, 4 of chunk length and 4 of
    // chunk type come before it.
    zeroSize[16] = zeroSize[17] = zeroSize[18] = zeroSize[19] = 0;
    // A lossless frame header (SOF3) in place of the baseline one.
    std::string lossless = jpeg;
    // Relies on the encoder having written a baseline frame header, whose marker is FF C0; only
    // the second marker byte changes, so the segment's length and contents still fit.
    lossless[lossless.find("\xFF\xC0") + 1] = '\xC3';
    // The cuts are placed by structure. start.jpg ends within the marker after the start, cut.jpg
    // after the frame's marker, length and precision but before its size, and noframe.jpg goes
    // from the start straight to the scan. cut.png keeps 20 bytes, which is the width but not the
    // height.
    const struct {
        const wchar_t* name;
        std::string bytes;
    } files[] = {
        {L"empty.jpg", ""},
        {L"text.jpg", "just some text, no picture\n"},
        {L"start.jpg", jpeg.substr(0, 3)},
        {L"cut.jpg", jpeg.substr(0, jpeg.find("\xFF\xC0") + 5)},
        {L"noframe.jpg", jpeg.substr(0, 2) + jpeg.substr(jpeg.find("\xFF\xDA"))},
        {L"lossless.jpg", lossless},
        {L"cut.png", png.substr(0, 20)},
        {L"zero.png", zeroSize},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(file.name)));
        const std::wstring path = PathOf(folder, file.name);
        WriteFileBytes(path.c_str(), file.bytes);
        std::wstring error;
        const PictureInfo info = ReadPictureInfo(path.c_str(), &error);
        EXPECT_FALSE(info.readable);
        EXPECT_EQ(info.width, 0);
        EXPECT_FALSE(error.empty());
        // The reason has to fit on one line, so a message with a line break in it fails here.
        EXPECT_EQ(error.find(L'\n'), std::wstring::npos);
    }
    std::wstring error;
    EXPECT_FALSE(ReadPictureInfo(PathOf(folder, L"missing.jpg").c_str(), &error).readable);
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(ReadPictureInfo(folder.Path()).readable);
}

TEST(TileCopyHeights, OneOneAndAHalfAndTwiceTheRowUnlessTheOriginalServes) {
    // The width stays at 3000, so within a format only the height decides.
    const auto jpeg = [](int height) { return PictureInfo{true, 3000, height, 1, PictureFormat::Jpeg}; };
    EXPECT_EQ(TileCopyHeights(jpeg(2000), 250), (std::vector<int>{250, 375, 500}));
    // The pairs of heights close in on a limit near 85 percent of the original. For a copy of 500,
    // 500 / 590 = 0.847 is still made and 500 / 588 = 0.850 is not; 442 and 441 do the same for
    // 375, and 295 and 294 for 250.
    EXPECT_EQ(TileCopyHeights(jpeg(590), 250), (std::vector<int>{250, 375, 500}));
    EXPECT_EQ(TileCopyHeights(jpeg(588), 250), (std::vector<int>{250, 375}));
    EXPECT_EQ(TileCopyHeights(jpeg(442), 250), (std::vector<int>{250, 375}));
    EXPECT_EQ(TileCopyHeights(jpeg(441), 250), (std::vector<int>{250}));
    EXPECT_EQ(TileCopyHeights(jpeg(295), 250), (std::vector<int>{250}));
    EXPECT_EQ(TileCopyHeights(jpeg(294), 250), (std::vector<int>{}));
    EXPECT_EQ(TileCopyHeights(jpeg(100), 250), (std::vector<int>{}));
    EXPECT_EQ(TileCopyHeights(jpeg(2000), 0), (std::vector<int>{}));
    EXPECT_EQ(TileCopyHeights(PictureInfo{true, 3000, 2000, 1, PictureFormat::Png}, 250),
              (std::vector<int>{250, 375, 500}));
    EXPECT_EQ(TileCopyHeights(PictureInfo{true, 3000, 2000, 1, PictureFormat::Other}, 250), (std::vector<int>{}));
    EXPECT_EQ(TileCopyHeights(PictureInfo{}, 250), (std::vector<int>{}));
    // Too large to decode: 268 million pixels, four bytes each, are a GiB.
    const auto png = [](int height) { return PictureInfo{true, 3000, height, 1, PictureFormat::Png}; };
    // 3000 x 89478 x 4 is 1,073,736,000 bytes, just below the GiB of 1,073,741,824; one more row
    // gives 1,073,748,000 and no copies.
    EXPECT_EQ(TileCopyHeights(png(89478), 250), (std::vector<int>{250, 375, 500}));
    EXPECT_EQ(TileCopyHeights(png(89479), 250), (std::vector<int>{}));
}

}  // namespace

namespace {

// Takes the object's memory as it lies, padding included, which is only valid while PictureInfo
// stays trivially copyable.
std::vector<unsigned char> BytesOf(const PictureInfo& info) {
    std::vector<unsigned char> bytes(sizeof info);
    std::memcpy(bytes.data(), &info, sizeof info);
    return bytes;
}

// Copies instead of writing through an int pointer, so the offset needs no alignment. The caller
// must leave room for a whole int behind it.
void Put(std::vector<unsigned char>& bytes, std::size_t offset, int value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

}  // namespace

TEST(PictureHeader, StoredInfoComesBackOnlyAsAReadGivesIt) {
    const CTempFolder folder;
    const std::wstring path = PathOf(folder, L"oriented.jpg");
    WriteFileBytes(path.c_str(), WithExifOrientation(JpegBytes(folder, 40, 30), 6, false));
    const PictureInfo read = ReadPictureInfo(path.c_str());
    const PictureInfo unreadable = ReadPictureInfo(PathOf(folder, L"missing.jpg").c_str());
    for (const PictureInfo& info : {read, unreadable}) {
        PictureInfo restored;
        // The temporary vector lives until the end of the full expression, so its bytes outlast
        // the call.
        ASSERT_TRUE(RestorePictureInfo(BytesOf(info).data(), restored));
        EXPECT_EQ(restored.readable, info.readable);
        EXPECT_EQ(restored.width, info.width);
        EXPECT_EQ(restored.height, info.height);
        EXPECT_EQ(restored.orientation, info.orientation);
        EXPECT_EQ(restored.format, info.format);
    }

    struct Damage {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*apply)(std::vector<unsigned char>&);
    };
    const Damage damages[] = {
        {"a flag that is no bool", [](std::vector<unsigned char>& b) { b[offsetof(PictureInfo, readable)] = 7; }},
        {"no width", [](std::vector<unsigned char>& b) { Put(b, offsetof(PictureInfo, width), 0); }},
        {"a negative height", [](std::vector<unsigned char>& b) { Put(b, offsetof(PictureInfo, height), -30); }},
        {"orientation 9", [](std::vector<unsigned char>& b) { Put(b, offsetof(PictureInfo, orientation), 9); }},
        {"an unknown format", [](std::vector<unsigned char>& b) { Put(b, offsetof(PictureInfo, format), 3); }},
        {"unreadable with a size",
         [](std::vector<unsigned char>& b) {
             // Width 30, height 40 and orientation 6 stay behind, so the info contradicts its
             // cleared flag.
             b[offsetof(PictureInfo, readable)] = 0;
             Put(b, offsetof(PictureInfo, format), static_cast<int>(PictureFormat::Other));
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // A fresh copy for each round, so that damages do not add up and every refusal has a
        // single cause.
        std::vector<unsigned char> bytes = BytesOf(read);
        damage.apply(bytes);
        // Starts out unreadable, so a refusal that had already copied fields would show: with a
        // width of 0, for instance, the flag in the bytes is still 1.
        PictureInfo restored = unreadable;
        EXPECT_FALSE(RestorePictureInfo(bytes.data(), restored));
        EXPECT_FALSE(restored.readable) << "left as it was";
    }
}
