#include "TestPictures.h"

#include "pictures/TileCopies.h"

#include <FileTree.h>

#include <gtest/gtest.h>

#include <objbase.h>

#include <atomic>
#include <cstdlib>
#include <thread>

namespace {

std::wstring PathOf(const CTempFolder& folder, const std::wstring& name) {
    return std::wstring(static_cast<const wchar_t*>(folder.Path())) + name;
}

// Writes the picture, reads its header and makes the copies; the copies'
// pixels, decoded, in the order asked.
std::vector<TestPixels> CopiesOf(const std::wstring& source, const std::vector<int>& heights) {
    std::wstring error;
    const PictureInfo info = ReadPictureInfo(source.c_str(), &error);
    EXPECT_TRUE(info.readable) << testing::PrintToString(error);
    std::vector<TileCopy> copies;
    for (const int height : heights)
        copies.push_back({height, source + L"-" + std::to_wstring(height)});
    EXPECT_TRUE(WriteTileCopies(source.c_str(), info, copies, &error)) << testing::PrintToString(error);
    std::vector<TestPixels> decoded;
    for (const TileCopy& copy : copies)
        decoded.push_back(ReadPixels(copy.destination));
    return decoded;
}

// Mean difference per colour value between two pictures of one size.
double MeanDifference(const TestPixels& a, const TestPixels& b) {
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    if (a.bgra.size() != b.bgra.size() || a.bgra.empty())
        return 255;
    double sum = 0;
    for (std::size_t i = 0; i < a.bgra.size(); i += 4) {
        for (int c = 0; c < 3; ++c)
            sum += std::abs(a.bgra[i + c] - b.bgra[i + c]);
    }
    return sum / static_cast<double>(a.bgra.size() / 4 * 3);
}

// Colours that change from pixel to pixel in no simple pattern.
TestPixels Noise(int width, int height) {
    TestPixels pixels(width, height);
    unsigned state = 12345;
    for (BYTE& value : pixels.bgra) {
        state = state * 1103515245 + 12345;
        value = static_cast<BYTE>(state >> 16);
    }
    for (std::size_t i = 3; i < pixels.bgra.size(); i += 4)
        pixels.bgra[i] = 0xFF;
    return pixels;
}

// Each block of factor x factor pixels averaged into one.
TestPixels BoxAverage(const TestPixels& source, int factor) {
    TestPixels averaged(source.width / factor, source.height / factor);
    for (int y = 0; y < averaged.height; ++y) {
        for (int x = 0; x < averaged.width; ++x) {
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int dy = 0; dy < factor; ++dy) {
                    for (int dx = 0; dx < factor; ++dx)
                        sum += source.At(x * factor + dx, y * factor + dy)[c];
                }
                averaged.At(x, y)[c] = static_cast<BYTE>((sum + factor * factor / 2) / (factor * factor));
            }
        }
    }
    return averaged;
}

TEST(TileCopies, PngCopyIsTheBoxAverageOfItsSource) {
    const CTempFolder folder;
    const TestPixels source = Noise(120, 60);
    const std::wstring path = PathOf(folder, L"noise.png");
    WritePng(path, source);
    // The 15 made from the 30: the same as from the source.
    const auto copies = CopiesOf(path, {15, 20, 30});
    EXPECT_LT(MeanDifference(copies[0], BoxAverage(source, 4)), 0.6);
    EXPECT_LT(MeanDifference(copies[1], BoxAverage(source, 3)), 0.6);
    EXPECT_LT(MeanDifference(copies[2], BoxAverage(source, 2)), 0.6);
}

// A copy whose scale is no whole number: a horizontal ramp stays the same
// ramp, each copied pixel the source's value at its centre, edges included.
TEST(TileCopies, RampKeepsItsValuesAtAnyScale) {
    const CTempFolder folder;
    TestPixels ramp(250, 100);
    for (int y = 0; y < ramp.height; ++y) {
        for (int x = 0; x < ramp.width; ++x)
            ramp.At(x, y)[0] = ramp.At(x, y)[1] = ramp.At(x, y)[2] = static_cast<BYTE>(x);
    }
    const std::wstring path = PathOf(folder, L"ramp.png");
    WritePng(path, ramp);
    const TestPixels copy = CopiesOf(path, {37})[0];
    ASSERT_EQ(copy.width, 93);  // 250 * 37 / 100, rounded
    ASSERT_EQ(copy.height, 37);
    const double scale = 250.0 / 93;
    for (int x = 0; x < copy.width; ++x) {
        const double centre = (x + 0.5) * scale - 0.5;
        EXPECT_NEAR(copy.At(x, 18)[1], centre, 0.6) << "x " << x;
    }
}

// Black and white pixels in turn average to grey; picking pixels would give
// black or white. A box of a size that is no whole number covers a little
// more of one than of the other (121 for 77 rows of 200), and JPEG's own loss
// shifts the greys a little more.
TEST(TileCopies, FinePatternsAverageToGrey) {
    const CTempFolder folder;
    TestPixels checks(300, 200);
    for (int y = 0; y < checks.height; ++y) {
        for (int x = 0; x < checks.width; ++x)
            checks.At(x, y)[0] = checks.At(x, y)[1] = checks.At(x, y)[2] = (x + y) % 2 ? 255 : 0;
    }
    // A grey JPEG comes out of the decoder in a pixel format of its own.
    const std::wstring png = PathOf(folder, L"checks.png"), jpeg = PathOf(folder, L"checks.jpg"),
                       grey = PathOf(folder, L"grey.jpg");
    WritePng(png, checks);
    WriteJpeg(jpeg, checks);
    WriteGreyJpeg(grey, checks);
    for (const auto& [path, tolerance] : {std::pair{png, 10}, std::pair{jpeg, 20}, std::pair{grey, 20}}) {
        SCOPED_TRACE(testing::PrintToString(path));
        for (const TestPixels& copy : CopiesOf(path, {50, 77})) {
            ASSERT_GT(copy.width, 0);
            for (std::size_t i = 0; i < copy.bgra.size(); i += 4)
                ASSERT_NEAR(copy.bgra[i + 1], 127.5, tolerance) << "pixel " << i / 4;
        }
    }
}

struct Corners {
    int orientation;
    // The colour at the shown picture's top left and top right corners.
    const char* topLeft;
    const char* topRight;
};

const char* ColourName(const BYTE* bgra) {
    const bool blue = bgra[0] > 160, green = bgra[1] > 160, red = bgra[2] > 160;
    if (blue && green && red)
        return "white";
    if (red && !green && !blue)
        return "red";
    if (green && !red && !blue)
        return "green";
    if (blue && !red && !green)
        return "blue";
    return "mixed";
}

// The stored picture: red top left, green top right, blue bottom left, white
// bottom right. Each orientation says where the stored first row and first
// column are to be shown.
TEST(TileCopies, CopiesComeOutUprightForEveryOrientation) {
    const CTempFolder folder;
    const std::wstring plainPath = PathOf(folder, L"plain.jpg");
    WriteJpeg(plainPath, Quarters(120, 80));
    const std::string plain = ReadFileBytes(plainPath.c_str());
    const Corners cases[] = {
        {1, "red", "green"}, {2, "green", "red"}, {3, "white", "blue"},  {4, "blue", "white"},
        {5, "red", "blue"},  {6, "blue", "red"},  {7, "white", "green"}, {8, "green", "white"},
    };
    for (const Corners& c : cases) {
        SCOPED_TRACE(testing::Message() << "orientation " << c.orientation);
        const std::wstring path = PathOf(folder, L"o" + std::to_wstring(c.orientation) + L".jpg");
        WriteFileBytes(path.c_str(), WithExifOrientation(plain, c.orientation, c.orientation % 2 == 0));
        // The smaller copy is made from the larger one.
        const auto copies = CopiesOf(path, {20, 40});
        const bool swapped = c.orientation >= 5;
        for (const TestPixels& copy : copies) {
            const int height = copy.height;
            EXPECT_EQ(copy.width, swapped ? (height == 40 ? 27 : 13) : height * 3 / 2);  // 80 x 120 at 40: 26.67
            EXPECT_STREQ(ColourName(copy.At(2, 2)), c.topLeft) << height;
            EXPECT_STREQ(ColourName(copy.At(copy.width - 3, 2)), c.topRight) << height;
        }
        EXPECT_EQ(copies[1].height, 40);
    }
}

TEST(TileCopies, PngKeepsItsAlphaAndTransparentPixelsLendNoColour) {
    const CTempFolder folder;
    TestPixels half(80, 40);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            BYTE* p = half.At(x, y);
            const bool left = x < 42;
            p[0] = left ? 0 : 255;  // transparent red beside opaque blue
            p[2] = left ? 255 : 0;
            p[1] = 0;
            p[3] = left ? 0 : 255;
        }
    }
    const std::wstring path = PathOf(folder, L"half.png");
    WritePng(path, half);
    const TestPixels copy = CopiesOf(path, {15})[0];
    ASSERT_EQ(copy.width, 30);
    EXPECT_EQ(copy.At(3, 7)[3], 0);
    EXPECT_EQ(copy.At(26, 7)[3], 255);
    // The column across the edge covers source columns 40 to 42.67: a quarter
    // of it opaque, so a quarter of the alpha, and blue only.
    const BYTE* edge = copy.At(15, 7);
    EXPECT_NEAR(edge[3], 64, 2);
    EXPECT_GT(edge[0], 250);
    EXPECT_LT(edge[2], 5);
    EXPECT_EQ(ReadFileBytes((path + L"-15").c_str()).substr(1, 3), "PNG");
}

TEST(TileCopies, FailedCallsLeaveNoCopyBehind) {
    const CTempFolder folder;
    const std::wstring jpeg = PathOf(folder, L"good.jpg");
    WriteJpeg(jpeg, Noise(300, 200));
    const std::string bytes = ReadFileBytes(jpeg.c_str());
    const PictureInfo info = ReadPictureInfo(jpeg.c_str());
    const std::wstring cut = PathOf(folder, L"cut.jpg");
    WriteFileBytes(cut.c_str(), bytes.substr(0, bytes.size() / 2));
    const std::wstring text = PathOf(folder, L"text.jpg");
    WriteFileBytes(text.c_str(), "no picture");
    const std::wstring other = PathOf(folder, L"other.jpg");
    WriteJpeg(other, Noise(200, 300));
    const struct {
        const char* what;
        std::wstring source;
        PictureInfo info;
        std::wstring lastFolder;
    } cases[] = {
        {"cut short", cut, ReadPictureInfo(cut.c_str()), L""},
        {"not a picture", text, ReadPictureInfo(text.c_str()), L""},
        {"missing", PathOf(folder, L"missing.jpg"), info, L""},
        {"not the picture of the header", other, info, L""},
        // The copies are made tallest first: the 100 is written when the 50 fails.
        {"the last copy in a missing folder", jpeg, info, L"missing\\"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<TileCopy> copies = {{50, PathOf(folder, c.lastFolder + L"copy-50.jpg")},
                                              {100, PathOf(folder, L"copy-100.jpg")}};
        std::wstring error;
        EXPECT_FALSE(WriteTileCopies(c.source.c_str(), c.info, copies, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(error.find(L'\n'), std::wstring::npos);
        for (const TileCopy& copy : copies) {
            EXPECT_FALSE(FileExists(copy.destination.c_str()));
            EXPECT_FALSE(FileExists((copy.destination + L".partial").c_str()));
        }
    }
}

// Publishing makes copies on several threads at once, some of which may
// have COM set up for windows (a single-threaded apartment) already.
TEST(TileCopies, ManyThreadsAtOnce) {
    const CTempFolder folder;
    const std::wstring source = PathOf(folder, L"shared.jpg");
    WriteJpeg(source, Quarters(400, 300));
    const PictureInfo info = ReadPictureInfo(source.c_str());
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            if (t == 0)
                CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
            for (int i = 0; i < 8; ++i) {
                const std::wstring stem = PathOf(folder, L"t" + std::to_wstring(t) + L"-" + std::to_wstring(i));
                if (!WriteTileCopies(source.c_str(), info, {{60, stem + L"-60.jpg"}, {120, stem + L"-120.jpg"}},
                                     nullptr))
                    ++failures;
            }
            if (t == 0)
                CoUninitialize();
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(failures, 0);
    const TestPixels copy = ReadPixels(PathOf(folder, L"t3-7-120.jpg"));
    EXPECT_EQ(copy.width, 160);
    EXPECT_STREQ(ColourName(copy.At(copy.width - 3, copy.height - 3)), "white");
}

}  // namespace
