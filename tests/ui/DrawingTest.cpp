// The drawing calls of device contexts, the font enumeration, and the
// window calls for coordinates, capture and timers.
#include <classlib/CBitmapCanvas.h>
#include <classlib/CClientDC.h>
#include <classlib/CWnd.h>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>

namespace {

// Checks drawing by painting on a bitmap canvas and reading single pixels back, font enumeration
// by counting a visitor's calls, and window calls on small popup windows of its own. Magenta is
// the fill colour because a fresh canvas is black, so painted and untouched pixels are easy to
// tell apart. The window tests work on the real desktop: they depend on which window is active, in
// front or holding the mouse, and so set that state up before checking it.
constexpr COLORREF Magenta = RGB(255, 0, 255);

TEST(Drawing, SavedStateComesBackWithItsColoursAndClipping) {
    CBitmapCanvas canvas;
    ASSERT_TRUE(canvas.Create(20, 20));
    CDC& dc = canvas.GetDC();
    dc.SetBkColor(RGB(1, 2, 3));
    // SaveDC returns a number that names the saved state, or 0 on failure; RestoreDC needs it
    // below.
    const int saved = dc.SaveDC();
    ASSERT_NE(saved, 0);
    // SetBkColor returns the colour it replaces, so one call both checks the old colour and
    // changes it. The same check after RestoreDC shows that the saved colour is back.
    EXPECT_EQ(dc.SetBkColor(RGB(9, 9, 9)), RGB(1, 2, 3));
    EXPECT_EQ(dc.IntersectClipRect(RECT{0, 0, 10, 10}), SIMPLEREGION);
    // The fill asks for the whole canvas but reaches only the 10 by 10 clip: (5, 5) turns magenta
    // and (15, 15) keeps its black.
    dc.FillSolidRect(RECT{0, 0, 20, 20}, Magenta);
    EXPECT_EQ(canvas.GetPixel(5, 5), Magenta);
    EXPECT_EQ(canvas.GetPixel(15, 15), RGB(0, 0, 0)) << "outside the clipping";

    EXPECT_TRUE(dc.RestoreDC(saved));
    EXPECT_EQ(dc.SetBkColor(RGB(0, 0, 0)), RGB(1, 2, 3));
    dc.FillSolidRect(RECT{0, 0, 20, 20}, Magenta);
    EXPECT_EQ(canvas.GetPixel(15, 15), Magenta) << "the clipping went with the restored state";
}

TEST(Drawing, EdgesShrinkTheRectangleTheyDrawAlong) {
    CBitmapCanvas canvas;
    ASSERT_TRUE(canvas.Create(20, 20));
    canvas.GetDC().FillSolidRect(RECT{0, 0, 20, 20}, Magenta);
    RECT rect{0, 0, 20, 20};
    // A sunken edge is an outer and an inner line, each one pixel wide, and BF_ADJUST moves the
    // rectangle inside both: left goes from 0 to 2, bottom from 20 to 18. Without BF_MIDDLE the
    // interior is not filled, so (10, 10) stays magenta.
    EXPECT_TRUE(canvas.GetDC().DrawEdge(&rect, EDGE_SUNKEN, BF_RECT | BF_ADJUST));
    EXPECT_EQ(rect.left, 2);
    EXPECT_EQ(rect.bottom, 18);
    EXPECT_NE(canvas.GetPixel(0, 10), Magenta);
    EXPECT_EQ(canvas.GetPixel(10, 10), Magenta);

    TEXTMETRICW metrics{};
    EXPECT_TRUE(canvas.GetDC().GetTextMetrics(&metrics));
    EXPECT_GT(metrics.tmHeight, 0);
}

TEST(Drawing, FontEnumerationVisitsEachFaceAndStopsWhenAsked) {
    CClientDC screen(nullptr);
    std::set<std::wstring> faces;
    int visits = 0;
    // The result is the visitor's last answer, so an enumeration that runs to its end gives 1.
    EXPECT_EQ(screen.EnumFonts(nullptr,
                               [&](const LOGFONTW& font, const TEXTMETRICW&, DWORD) {
                                   faces.insert(font.lfFaceName);
                                   ++visits;
                                   return true;
                               }),
              1);
    ASSERT_FALSE(faces.empty());

    int stopped = 0;
    // The first visit raises stopped to 1, and 1 > 2 is false, so the enumeration ends there and
    // returns 0.
    EXPECT_EQ(screen.EnumFonts(nullptr, [&](const LOGFONTW&, const TEXTMETRICW&, DWORD) { return ++stopped > 2; }), 0);
    EXPECT_EQ(stopped, 1);

    // The lambda needs its explicit bool result: with only a throw in the body, void would be
    // deduced.
    EXPECT_THROW(screen.EnumFonts(nullptr,
                                  [](const LOGFONTW&, const TEXTMETRICW&, DWORD) -> bool {
                                      throw std::runtime_error("visitor failed");
                                  }),
                 std::runtime_error)
        << "an exception of the visitor comes out of the enumeration";
}

// A popup without border or caption, so its client area starts at the window's own corner, (50,
// 60). Passing 0 creates it hidden, for tests that show it themselves.
class PlainWindow : public CWnd {
public:
    explicit PlainWindow(DWORD visible = WS_VISIBLE) {
        CreateEx(0, AfxRegisterWndClass(0), L"plain", WS_POPUP | visible, 50, 60, 80, 40, nullptr, nullptr);
    }
};

TEST(WindowCalls, ClientPointsReachTheScreenAndCaptureIsReleasedOnlyByItsHolder) {
    PlainWindow first;
    PlainWindow second;
    POINT point{3, 4};
    // The client origin is added to the point: 50 + 3 = 53 and 60 + 4 = 64. The rectangle version
    // below moves both corners, so bottom becomes 60 + 10 = 70.
    first.ClientToScreen(&point);
    EXPECT_EQ(point.x, 53);
    EXPECT_EQ(point.y, 64);
    RECT rect{0, 0, 10, 10};
    first.ClientToScreen(&rect);
    EXPECT_EQ(rect.left, 50);
    EXPECT_EQ(rect.bottom, 70);

    first.SetCapture();
    EXPECT_EQ(CWnd::GetCapture(), &first);
    // The Windows call of this name takes no window and would release the capture whoever holds
    // it, so the refusal must come from the member function.
    EXPECT_FALSE(second.ReleaseCapture()) << "another window's capture stays";
    EXPECT_EQ(CWnd::GetCapture(), &first);
    EXPECT_TRUE(first.ReleaseCapture());
    EXPECT_EQ(CWnd::GetCapture(), nullptr);

    EXPECT_EQ(first.SetTimer(7, 1), 7u);
    MSG msg{};
    // Other messages are dispatched while waiting. The timer message itself ends the loop
    // undispatched and stays in msg, so its id can be read from wParam.
    while (::GetMessageW(&msg, nullptr, 0, 0) && !(msg.message == WM_TIMER && msg.hwnd == first.m_hWnd))
        ::DispatchMessageW(&msg);
    EXPECT_EQ(msg.wParam, 7u);
    EXPECT_TRUE(first.KillTimer(7));
}

// Each leaves the active window active, and the keyboard with it; a plain
// show, for comparison, takes both.
TEST(WindowCalls, ShowingWithoutActivationLeavesTheActiveWindowAndTheFocus) {
    struct Way {
        const char* name;
        std::function<void(CWnd&)> show;
        bool activates;
    };
    const Way ways[] = {
        {"SW_SHOWNOACTIVATE", [](CWnd& w) { w.ShowWindow(SW_SHOWNOACTIVATE); }, false},
        {"SW_SHOWNA", [](CWnd& w) { w.ShowWindow(SW_SHOWNA); }, false},
        {"ShowWithoutActivation", [](CWnd& w) { w.ShowWithoutActivation(); }, false},
        {"SW_SHOW", [](CWnd& w) { w.ShowWindow(SW_SHOW); }, true},
    };
    PlainWindow typing;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // The foreground is set again in each round, since the window shown in the round before
        // may have taken it.
        ASSERT_TRUE(::SetForegroundWindow(typing.m_hWnd));
        typing.SetFocus();
        ASSERT_EQ(::GetActiveWindow(), typing.m_hWnd);
        // Created hidden, so that way.show is what first brings it up, and destroyed at the end of
        // the round.
        PlainWindow shown(0);
        way.show(shown);
        EXPECT_TRUE(shown.IsWindowVisible());
        const HWND expected = way.activates ? shown.m_hWnd : typing.m_hWnd;
        EXPECT_EQ(::GetActiveWindow(), expected);
        EXPECT_EQ(::GetForegroundWindow(), expected);
        EXPECT_EQ(::GetFocus(), expected);
    }
}

TEST(WindowCalls, ShowingWithoutActivationPutsTheWindowOverTheActiveOne) {
    PlainWindow typing;
    ASSERT_TRUE(::SetForegroundWindow(typing.m_hWnd));
    PlainWindow shown(0);
    ASSERT_TRUE(shown.ShowWithoutActivation());
    // GW_HWNDNEXT steps to the next window down in the stacking order. Starting at the shown
    // window, the walk meets typing only if typing lies beneath; otherwise it ends at null.
    HWND below = shown.m_hWnd;
    while (below && below != typing.m_hWnd)
        below = ::GetWindow(below, GW_HWNDNEXT);
    EXPECT_EQ(below, typing.m_hWnd) << "the active window is not below the shown one";
    EXPECT_EQ(::GetActiveWindow(), typing.m_hWnd);
}

}  // namespace
