// The colour button's painting, drawn into a memory bitmap with a made-up
// owner-draw request, and the theme it keeps open between paints.
#include "FakeVisualStyles.h"
#include "TestOwner.h"

#include "controls/ColorPicker.h"

#include <classlib/CBitmapCanvas.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr COLORREF Magenta = RGB(255, 0, 255);
constexpr COLORREF Swatch = RGB(0, 128, 64);

// Each test gets a new button and a new canvas, while the library and its log are shared by the
// suite. The canvas starts out magenta, so a pixel that is still magenta afterwards is one the
// painting left alone.
class PickerDrawing : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        library = ::LoadLibraryW(L"fake_visual_styles.dll");
        ASSERT_NE(library, nullptr);
        log = FakeVisualStyleLogIn(library);
    }
    // The log is cleared before the button exists, so nothing recorded for an earlier test's
    // button is counted in this one.
    void SetUp() override {
        *log = FakeVisualStyleLog{};
        picker = std::make_unique<CColorPicker>(library);
        // Created as a new window: sized for its arrow on creation.
        ASSERT_TRUE(
            picker->Create(L"Button", L"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, RECT{10, 10, 90, 20}, &owner, 300));
        picker->SetColor(Swatch);
        picker->GetClientRect(&client);
        ASSERT_TRUE(canvas.Create(client.right, client.bottom));
        canvas.GetDC().FillSolidRect(client, Magenta);
    }
    // Hands the button the request directly, without a paint message, so the drawing lands on the
    // canvas and the state flags are the test's choice.
    void Draw(UINT state) {
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_BUTTON;
        item.CtlID = 300;
        item.itemAction = ODA_DRAWENTIRE;
        item.itemState = state;
        item.hwndItem = picker->m_hWnd;
        item.hDC = canvas.GetDC();
        item.rcItem = client;
        picker->DrawItem(&item);
    }
    // Works out where the arrow belongs from the system metrics, so the tests hold at other
    // metrics too. With edges of 2, thumbs of 17 and a client 100 wide, the arrow is max(10, 17) =
    // 17 wide and spans x from 81 up to, but not including, 98.
    RECT ArrowRect() const {
        const int arrow = std::max(std::max(5 * ::GetSystemMetrics(SM_CXEDGE), ::GetSystemMetrics(SM_CXHTHUMB)),
                                   std::max(5 * ::GetSystemMetrics(SM_CYEDGE), ::GetSystemMetrics(SM_CYVTHUMB)));
        return RECT{client.right - arrow - ::GetSystemMetrics(SM_CXEDGE), ::GetSystemMetrics(SM_CYEDGE),
                    client.right - ::GetSystemMetrics(SM_CXEDGE), client.bottom - ::GetSystemMetrics(SM_CYEDGE)};
    }
    int CountInArrow(COLORREF color) const {
        const RECT arrow = ArrowRect();
        int count = 0;
        for (int y = arrow.top; y < arrow.bottom; ++y)
            for (int x = arrow.left; x < arrow.right; ++x)
                count += canvas.GetPixel(x, y) == color;
        return count;
    }

    static HMODULE library;
    static FakeVisualStyleLog* log;
    // The owner is declared before the button and so is destroyed after it: the child window goes
    // while its parent still stands.
    TestOwner owner;
    std::unique_ptr<CColorPicker> picker;
    RECT client{};
    CBitmapCanvas canvas;
};

HMODULE PickerDrawing::library = nullptr;
FakeVisualStyleLog* PickerDrawing::log = nullptr;

TEST_F(PickerDrawing, TheSwatchFillsTheButtonLeftOfTheArrowInsideAShadowFrame) {
    Draw(0);
    const RECT arrow = ArrowRect();
    const int middle = client.bottom / 2;
    EXPECT_EQ(canvas.GetPixel(0, middle), ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(canvas.GetPixel(client.right - 1, middle), ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(canvas.GetPixel(3, 3), Swatch) << "the swatch starts 3 pixels in";
    // The gap between the frame and the swatch is left unpainted, which is why the canvas colour
    // shows here.
    EXPECT_EQ(canvas.GetPixel(2, 3), Magenta);
    // With a client 100 wide and an arrow of 17 this is 80: column 78 is the last one painted and
    // column 79 stays magenta, because a rectangle drawn with the null pen ends one pixel short.
    const int swatchRight = client.right - 3 - (arrow.right - arrow.left);
    EXPECT_EQ(canvas.GetPixel(swatchRight - 2, middle), Swatch);
    EXPECT_EQ(canvas.GetPixel(swatchRight - 1, middle), Magenta) << "the null pen leaves the last column";
    EXPECT_EQ(canvas.GetPixel(3, client.bottom - 3), Magenta) << "and the last row";
    EXPECT_EQ(canvas.GetPixel(3, client.bottom - 4), Swatch);
    EXPECT_EQ(CountInArrow(Magenta), 0) << "the classic arrow covers its box";
    EXPECT_GT(CountInArrow(::GetSysColor(COLOR_BTNTEXT)), 0) << "with a dark glyph";
}

TEST_F(PickerDrawing, ADisabledButtonShowsTheFaceColourAndAnInactiveArrow) {
    Draw(ODS_DISABLED);
    EXPECT_EQ(canvas.GetPixel(5, client.bottom / 2), ::GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(CountInArrow(::GetSysColor(COLOR_BTNTEXT)), 0) << "no dark glyph";
    EXPECT_GT(CountInArrow(::GetSysColor(COLOR_BTNSHADOW)), 0) << "a greyed one";
    // Being disabled changes only what is shown, not the colour the button holds.
    EXPECT_EQ(picker->GetColor(), Swatch);
}

TEST_F(PickerDrawing, TheDefaultColourShowsAsTheButtonFace) {
    // CLR_DEFAULT is a marker and not a colour to paint: it is drawn as the button face, yet
    // GetColor must hand back the marker itself.
    picker->SetColor(CLR_DEFAULT);
    Draw(0);
    EXPECT_EQ(canvas.GetPixel(5, client.bottom / 2), ::GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(picker->GetColor(), CLR_DEFAULT);
}

TEST_F(PickerDrawing, ThemedTheArrowIsTheComboBoxDropDownButtonPressedWhenSelected) {
    // Switched on after the button was created, so the next paint has to follow the new setting.
    log->themed = TRUE;
    Draw(0);
    EXPECT_STREQ(log->openedClassList, L"COMBOBOX");
    EXPECT_EQ(log->drawnPart, 1);
    EXPECT_EQ(log->drawnState, 1);
    Draw(ODS_SELECTED);
    EXPECT_EQ(log->drawnState, 3);
    EXPECT_EQ(log->drawCount, 2);
}

// Themed, yet no theme data for the combo box class (a theme without it, or
// one that fails to load): the arrow is drawn the classic way.
TEST_F(PickerDrawing, ThemedWithoutAThemeTheArrowIsDrawnTheClassicWay) {
    log->themed = TRUE;
    log->refusesThemes = TRUE;
    Draw(0);
    // The refused open is counted as well, which proves that the theme was asked for before the
    // classic arrow was drawn.
    EXPECT_EQ(log->openCount, 1);
    EXPECT_EQ(log->drawCount, 0);
    EXPECT_EQ(CountInArrow(Magenta), 0) << "the classic arrow covers its box";
    EXPECT_GT(CountInArrow(::GetSysColor(COLOR_BTNTEXT)), 0) << "with a dark glyph";
}

// No main window: the theme is opened for no window. Once open, it serves
// every paint, and it is closed when the button goes.
TEST_F(PickerDrawing, AThousandPaintsOpenOneThemeThatTheButtonsEndCloses) {
    log->themed = TRUE;
    for (int i = 0; i < 1000; ++i)
        Draw(0);
    EXPECT_EQ(log->drawCount, 1000);
    EXPECT_EQ(log->openedWindow, nullptr);
    // The difference is the number of themes held at this moment, so one kept open is allowed but
    // one leaked per paint is not.
    EXPECT_LE(log->openCount - log->closeCount, 1) << "themes held after 1000 paints";
    picker.reset();
    EXPECT_EQ(log->openCount, log->closeCount) << "a theme left open";
}

}  // namespace
