// swhost preview: the object's placeholder painted on white into a .bmp of
// the asked or stored size, and its errors as one line without a picture.

#include "CStringPrinting.h"
#include "HostProcess.h"
#include "FileTree.h"

#include <classlib/ModulePath.h>

#include <CommandSupport.h>
#include <ModuleSet.h>
#include <PathForms.h>
#include <ProjectFile.h>
#include <Utf8.h>

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

namespace {

constexpr COLORREF white = RGB(255, 255, 255);

// A 24-bit .bmp file as read back from its bytes.
class BmpPicture {
public:
    // Empty when the bytes are not an uncompressed 24-bit picture.
    static std::optional<BmpPicture> Read(const std::vector<BYTE>& bytes) {
        BITMAPFILEHEADER file{};
        BITMAPINFOHEADER info{};
        // Both headers must be there in full before they are copied out; a shorter file ends here.
        if (bytes.size() < sizeof file + sizeof info)
            return std::nullopt;
        // Copied rather than cast, since the second header starts right after the first at an
        // offset that need not suit its alignment.
        std::memcpy(&file, bytes.data(), sizeof file);
        std::memcpy(&info, bytes.data() + sizeof file, sizeof info);
        // A negative height would mean rows stored top-down, which Pixel does not handle, so only
        // positive sizes are taken.
        if (file.bfType != 0x4D42 || info.biBitCount != 24 || info.biCompression != BI_RGB || info.biWidth <= 0 ||
            info.biHeight <= 0)
            return std::nullopt;
        BmpPicture picture;
        picture.width = info.biWidth;
        picture.height = info.biHeight;
        // Each row is padded to a multiple of four bytes: a width of 1 gives (3 + 3) & ~3 = 4
        // bytes, a width of 320 gives (960 + 3) & ~3 = 960.
        picture.m_stride = (static_cast<std::size_t>(info.biWidth) * 3 + 3) & ~std::size_t{3};
        // All rows must lie within the file, because Pixel reads without checking again.
        if (file.bfOffBits + picture.m_stride * static_cast<std::size_t>(info.biHeight) > bytes.size())
            return std::nullopt;
        picture.m_rows.assign(bytes.begin() + file.bfOffBits, bytes.end());
        return picture;
    }

    // Row 0 is the top one; the file keeps the rows bottom-up.
    COLORREF Pixel(int x, int y) const {
        // In a picture 120 high, y = 0 reads stored row 119. The caller keeps x and y within width
        // and height.
        const BYTE* pixel =
            m_rows.data() + static_cast<std::size_t>(height - 1 - y) * m_stride + static_cast<std::size_t>(x) * 3;
        // The file stores a pixel as blue, green, red, so the bytes are taken in reverse.
        return RGB(pixel[2], pixel[1], pixel[0]);
    }

    // Both stay 0 in the picture Preview returns after a failed read; compare the size with ASSERT
    // before calling Pixel.
    int width = 0;
    int height = 0;

private:
    std::size_t m_stride = 0;
    std::vector<BYTE> m_rows;
};

// All three channels must be in the lower half, so the pale edges of smoothed letters do not count
// as text.
bool IsDark(COLORREF colour) {
    return GetRValue(colour) < 128 && GetGValue(colour) < 128 && GetBValue(colour) < 128;
}

class PreviewCommandTest : public ::testing::Test {
protected:
    // The folder has to be declared first, since the two paths below are built from it.
    CTempFolder folder;
    CString project = folder.File(L"site.swp");
    CString picture = folder.File(L"preview.bmp");

    void SetUp() override {
        // A failed ASSERT here keeps the test body from running without a project.
        const HostRun run = RunHost({L"new", project});
        ASSERT_EQ(run.exitCode, 0u) << run.errors;
    }

    // The picture a successful run wrote, which it names on stdout.
    static BmpPicture Preview(const std::vector<CString>& arguments, const CString& written) {
        const HostRun run = RunHost(arguments);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has
        // to return a picture.
        EXPECT_EQ(run.exitCode, 0u) << run.errors;
        EXPECT_EQ(run.errors, "");
        EXPECT_EQ(run.output, ToUtf8(written) + "\n");
        const std::string bytes = ReadFileBytes(written);
        std::optional<BmpPicture> read = BmpPicture::Read(std::vector<BYTE>(bytes.begin(), bytes.end()));
        EXPECT_TRUE(read.has_value()) << "not a 24-bit .bmp file: " << ToUtf8(written);
        return read.value_or(BmpPicture{});
    }
};

TEST_F(PreviewCommandTest, PaintsTheLabelCentredOnWhiteAtTheAskedSize) {
    const BmpPicture shown = Preview({L"preview", project, picture, L"--size", L"320x120"}, picture);
    ASSERT_EQ(shown.width, 320);
    ASSERT_EQ(shown.height, 120);

    const int centre = shown.height / 2;
    // The leftmost and rightmost dark pixels of the centre row; -1 means none was seen.
    int firstDark = -1;
    int lastDark = -1;
    for (int x = 0; x < shown.width; ++x) {
        if (IsDark(shown.Pixel(x, centre))) {
            firstDark = firstDark < 0 ? x : firstDark;
            lastDark = x;
        }
    }
    ASSERT_GE(firstDark, 0) << "no text on the centre row";
    EXPECT_GT(firstDark, 0) << "the label does not fill the row";
    // For a centred label the two ends add up to width - 1: 100 and 219 give 319 at a width of
    // 320. A tolerance of 6 on the sum allows a shift of 3 pixels.
    EXPECT_NEAR(firstDark + lastDark, shown.width - 1, 6) << "the label is centred: " << firstDark << ".." << lastDark;
    EXPECT_EQ(shown.Pixel(0, centre), white);
    EXPECT_EQ(shown.Pixel(shown.width - 1, centre), white);
    for (int x = 0; x < shown.width; ++x) {
        EXPECT_EQ(shown.Pixel(x, 0), white) << "top row, x " << x;
        EXPECT_EQ(shown.Pixel(x, shown.height - 1), white) << "bottom row, x " << x;
    }
}

TEST_F(PreviewCommandTest, TakesTheStoredRectangleAndLinuxPaths) {
    const CString linuxProject = LinuxPath(project);
    const CString linuxPicture = LinuxPath(picture);
    ASSERT_FALSE(linuxProject.IsEmpty()) << "these tests run under Wine";
    // Without --size the stored rectangle decides, and the output must name the picture in the
    // form it was given, here the Linux one.
    const BmpPicture shown = Preview({L"preview", linuxProject, linuxPicture}, linuxPicture);
    EXPECT_EQ(shown.width, newGalleryRect.right - newGalleryRect.left);
    EXPECT_EQ(shown.height, newGalleryRect.bottom - newGalleryRect.top);
}

TEST_F(PreviewCommandTest, EachObjectTakesItsOwnSizeOr400x300WithoutOne) {
    struct Case {
        RECT stored;
        int width;
        int height;
    };
    // The first rectangle gives 300 - 100 by 150 - 50. The others are empty or reversed in at
    // least one direction, and then both sides fall back: 500 wide by 0 high becomes 400x300, not
    // 500x300.
    const Case cases[] = {
        {{100, 50, 300, 150}, 200, 100}, {{0, 0, 0, 0}, 400, 300},    {{0, 0, 500, 0}, 400, 300},
        {{300, 10, 100, 90}, 400, 300},  {{0, 90, 50, 10}, 400, 300},
    };
    {
        // The project is declared after the modules, so its objects are destroyed before the
        // modules they came from. The block ends both before the host process runs.
        ModuleSet modules(AfxGetProgramFolder());
        Project stored;
        Page& page = stored.pages.emplace_back();
        page.name = L"index";
        page.fileName = L"index.html";
        int number = 0;
        for (const Case& c : cases) {
            // Numbers run from 1 in page order, so the counter below names the same object by
            // position or by number.
            page.objects.push_back(NewGalleryObject(modules, ++number, c.stored));
        }
        SaveProject(project, stored);
    }
    int index = 0;
    for (const Case& c : cases) {
        CString object;
        object.Format(L"%d", ++index);
        const BmpPicture shown = Preview({L"preview", project, picture, L"--object", object}, picture);
        EXPECT_EQ(shown.width, c.width) << "object " << index;
        EXPECT_EQ(shown.height, c.height) << "object " << index;
    }
}

TEST_F(PreviewCommandTest, ErrorsAreOneLineAndWriteNoPicture) {
    // The folder "none" is never made, so the picture has nowhere to go.
    const CString missingFolder = folder.File(L"none\\preview.bmp");
    struct Case {
        std::vector<CString> arguments;
        const char* words;
    };
    // Each row gives a command line and words its error must contain. 3000000000 does not fit a
    // signed 32-bit integer, and the last row names an existing folder as the picture.
    const Case cases[] = {
        {{L"preview", project, picture, L"--size", L"0x10"}, "bad value '0x10' for --size"},
        {{L"preview", project, picture, L"--size", L"10x0"}, "bad value '10x0' for --size"},
        {{L"preview", project, picture, L"--size", L"10"}, "bad value '10' for --size"},
        {{L"preview", project, picture, L"--size", L"x10"}, "bad value 'x10' for --size"},
        {{L"preview", project, picture, L"--size", L"10x"}, "bad value '10x' for --size"},
        {{L"preview", project, picture, L"--size", L"-5x10"}, "bad value '-5x10' for --size"},
        {{L"preview", project, picture, L"--size", L"10x10x10"}, "bad value '10x10x10' for --size"},
        {{L"preview", project, picture, L"--size", L"3000000000x10"}, "bad value '3000000000x10' for --size"},
        {{L"preview", project, picture, L"--size"}, "the option --size needs a value"},
        {{L"preview", project, picture, L"--size", L"16385x10"}, "bad value '16385x10' for --size"},
        {{L"preview", project, picture, L"--size", L"10x100000"}, "bad value '10x100000' for --size"},
        // Arabic-Indic and full-width digits are digits, but not ASCII ones.
        {{L"preview", project, picture, L"--size", L"\x0663x\x0663"}, "for --size"},
        {{L"preview", project, picture, L"--size", L"\xFF13x10"}, "for --size"},
        {{L"preview", project, picture, L"--object", L"2"}, "there is no object 2"},
        {{L"preview", project, picture, L"--object", L"0"}, "there is no object 0"},
        {{L"preview", project, picture, L"--object", L"one"}, "bad value 'one' for --object"},
        {{L"preview", project}, "usage: swhost preview"},
        {{L"preview", folder.File(L"none.swp"), picture}, "cannot open the project"},
        {{L"preview", project, missingFolder}, "cannot write the picture"},
        {{L"preview", project, folder.Path()}, "cannot write the picture"},
    };
    for (const Case& c : cases) {
        const HostRun run = RunHost(c.arguments);
        std::string shown;
        for (const CString& argument : c.arguments)
            shown += " " + ToUtf8(argument);
        EXPECT_NE(run.exitCode, 0u) << shown;
        EXPECT_EQ(run.output, "") << shown;
        EXPECT_EQ(run.errors.rfind("swhost: ", 0), 0u) << shown << ": " << run.errors;
        // The first line break must also be the last character. An empty text would pass, as both
        // sides become npos, but the prefix check above fails on it.
        EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << shown << ": not one line: " << run.errors;
        EXPECT_NE(run.errors.find(c.words), std::string::npos) << shown << ": " << run.errors;
        // Nothing in this test writes a picture successfully, so a file here can only come from a
        // command that should have failed.
        EXPECT_FALSE(FileExists(picture)) << shown;
        EXPECT_FALSE(FileExists(missingFolder)) << shown;
    }
}

}  // namespace
