// The visual-style helper: one theme kept open and reused, replaced for
// another window or class list, and the classic fallback.
#include "FakeVisualStyles.h"

#include "controls/VisualStyleHelper.h"

#include <classlib/CBitmapCanvas.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

namespace {

// The window stays hidden, as WS_VISIBLE is left out, and the caller has to destroy it.
HWND MakeWindow(const wchar_t* className) {
    return ::CreateWindowExW(0, className, L"", WS_POPUP, 0, 0, 40, 20, nullptr, nullptr, nullptr, nullptr);
}

// Against the stand-in library, which counts what the helper opens and closes.
class WithStandInLibrary : public ::testing::Test {
protected:
    // Loaded once for the suite. The helper gets this same module, so its calls land in the log
    // read here.
    static void SetUpTestSuite() {
        library = ::LoadLibraryW(L"fake_visual_styles.dll");
        ASSERT_NE(library, nullptr);
        log = FakeVisualStyleLogIn(library);
    }
    // Zeroes the counts and sets themed to FALSE, so no test sees another's calls.
    void SetUp() override { *log = FakeVisualStyleLog{}; }
    // The first window's handle may be null by now, after a test has destroyed it; DestroyWindow
    // then just fails.
    void TearDown() override {
        ::DestroyWindow(first);
        ::DestroyWindow(second);
    }

    static HMODULE library;
    static FakeVisualStyleLog* log;
    HWND first = MakeWindow(L"Button");
    HWND second = MakeWindow(L"Button");
};

HMODULE WithStandInLibrary::library = nullptr;
FakeVisualStyleLog* WithStandInLibrary::log = nullptr;

TEST_F(WithStandInLibrary, TheSameWindowAndClassListReuseTheOpenThemeUntilTheEnd) {
    {
        // The block ends the helper before the close count is read.
        CVisualStyleHelper helper(library);
        const HTHEME theme = helper.OpenTheme(first, L"COMBOBOX");
        ASSERT_NE(theme, nullptr);
        EXPECT_EQ(helper.OpenTheme(first, L"combobox"), theme) << "the class list compares in any case";
        // The match is one-way: Combo is the start of COMBOBOX, but COMBOBOXEX is not and opens a
        // new theme in the tests below.
        EXPECT_EQ(helper.OpenTheme(first, L"Combo"), theme) << "a list that the held one begins with";
        EXPECT_EQ(log->openCount, 1);
        EXPECT_EQ(log->closeCount, 0);

        EXPECT_EQ(helper.DrawBackground(nullptr, 1, 3, nullptr, nullptr), S_OK);
        EXPECT_EQ(log->drawnTheme, theme);
        EXPECT_EQ(log->drawnPart, 1);
        EXPECT_EQ(log->drawnState, 3);
    }
    EXPECT_EQ(log->closeCount, 1) << "the helper's end closes the theme";
}

struct SecondRequest {
    const char* name;
    bool otherWindow;
    const wchar_t* classList;
    bool destroyFirstWindow;
    int closes;  // of the first theme
};

// GoogleTest finds this by its argument type and prints the name instead of the struct's bytes.
void PrintTo(const SecondRequest& request, std::ostream* out) {
    *out << request.name;
}

class ThemeReplacement : public WithStandInLibrary, public ::testing::WithParamInterface<SecondRequest> {};

TEST_P(ThemeReplacement, OpensTheNewThemeAfterLettingGoOfTheHeldOne) {
    const SecondRequest& request = GetParam();
    CVisualStyleHelper helper(library);
    const HTHEME held = helper.OpenTheme(first, L"COMBOBOX");
    // std::exchange also clears the member, so TearDown does not destroy the same handle again.
    if (request.destroyFirstWindow)
        ::DestroyWindow(std::exchange(first, nullptr));
    const HWND window = request.otherWindow ? second : first;

    const HTHEME opened = helper.OpenTheme(window, request.classList);
    // The library numbers its handles, 0x5001 and then 0x5002, so a reused theme would show as
    // equal.
    EXPECT_NE(opened, held);
    EXPECT_EQ(log->openCount, 2);
    EXPECT_EQ(log->openedWindow, window);
    EXPECT_STREQ(log->openedClassList, request.classList);
    EXPECT_EQ(log->closeCount, request.closes);
    if (request.closes) {
        EXPECT_EQ(log->closedTheme, held);
    }
    // A third request like the second, answered from the held theme.
    EXPECT_EQ(helper.OpenTheme(window, request.classList), opened) << "and keeps the new one";
}

INSTANTIATE_TEST_SUITE_P(Requests, ThemeReplacement,
                         ::testing::Values(SecondRequest{"AnotherWindow", true, L"COMBOBOX", false, 1},
                                           SecondRequest{"AnotherClassList", false, L"BUTTON", false, 1},
                                           SecondRequest{"ALongerClassList", false, L"COMBOBOXEX", false, 1},
                                           // Theme data outlive their window: still closed.
                                           SecondRequest{"TheWindowIsGone", true, L"COMBOBOX", true, 1}),
                         [](const auto& info) { return info.param.name; });

TEST_F(WithStandInLibrary, AnEmptyClassListOpensTheWindowsOwnClass) {
    CVisualStyleHelper helper(library);
    helper.OpenTheme(first, nullptr);
    EXPECT_STREQ(log->openedClassList, L"Button");
    // The other window rules out reuse of the theme just opened.
    helper.OpenTheme(second, L"");
    EXPECT_STREQ(log->openedClassList, L"Button");
}

// An application that is not themed: the owner draws the classic way.
TEST_F(WithStandInLibrary, IsAppThemedIsTheLibrarysAnswer) {
    // The log was reset to unthemed, so the first answer is no; the second shows that the helper
    // asks the library again.
    CVisualStyleHelper helper(library);
    EXPECT_FALSE(helper.IsAppThemed());
    log->themed = TRUE;
    EXPECT_TRUE(helper.IsAppThemed());
}

// A library without the entry points: nothing themed, nothing drawn.
TEST(VisualStyleFallback, WithoutTheEntryPointsTheOwnerDrawsTheClassicWay) {
    // Already loaded in the process and without theme functions, so the helper finds no entry
    // point. S_FALSE tells the owner that nothing was drawn.
    CVisualStyleHelper helper(::GetModuleHandleW(L"kernel32.dll"));
    const HWND window = MakeWindow(L"Button");
    EXPECT_FALSE(helper.IsAppThemed());
    EXPECT_EQ(helper.OpenTheme(window, L"BUTTON"), nullptr);
    EXPECT_EQ(helper.DrawBackground(nullptr, 1, 1, nullptr, nullptr), S_FALSE);
    ::DestroyWindow(window);
}

// The system's library, themed in a fresh prefix. (Wine 8 keeps answering
// themes after SetThemeAppProperties(0), so the unthemed path is shown with
// the stand-in library above.)
TEST(SystemVisualStyles, DrawThePartWithTheSystemsTheme) {
    const HWND window = MakeWindow(L"ComboBox");
    CVisualStyleHelper helper;
    ASSERT_TRUE(helper.IsAppThemed()) << "expected the prefix's default visual style";
    ASSERT_NE(helper.OpenTheme(window, L"COMBOBOX"), nullptr);
    CBitmapCanvas canvas;
    ASSERT_TRUE(canvas.Create(20, 20));
    const RECT area{0, 0, 20, 20};
    // A colour a theme is unlikely to use, so a changed centre pixel shows that something was
    // painted.
    canvas.GetDC().FillSolidRect(area, RGB(255, 0, 255));
    EXPECT_EQ(helper.DrawBackground(canvas.GetDC(), 1, 1, &area, &area), S_OK);
    EXPECT_NE(canvas.GetPixel(10, 10), RGB(255, 0, 255)) << "the drop-down button was not drawn";
    ::DestroyWindow(window);
}

}  // namespace
