// The resizable dialog base: controls follow their anchors at every size,
// minimising changes nothing, maximising hides the grip, and the dialog
// cannot be made smaller than it opened.
#include "ModalScript.h"
#include "TestDialogIds.h"
#include "TestOwner.h"
#include "WindowCapture.h"
#include "WindowTestModule.h"

#include "controls/DialogResize.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>

namespace {

constexpr int SizeGripId = 59393;

class CResizeTestDlg : public CDialogResize {
public:
    CResizeTestDlg(CWnd* parent, bool useMinTrackSize)
        : CDialogResize(IDD_RESIZE, parent), useMinTrackSize(useMinTrackSize) {}

    BOOL OnInitDialog() override {
        CDialogResize::OnInitDialog();
        // The third argument adds styles: a test below finds WS_CLIPCHILDREN on the open dialog.
        // useMinTrackSize chooses whether the opening size becomes the minimum.
        InitResizing(true, useMinTrackSize, WS_CLIPCHILDREN | WS_THICKFRAME);
        for (const wchar_t* item : {L"Products", L"Shoes", L"Hats", L"Home"})
            SendDlgItemMessageW(m_hWnd, IDC_GROWING, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        return TRUE;
    }

protected:
    const AfxResizeMapEntry* GetResizeMap() const override {
        // Static, since the caller gets a pointer into it, and closed by the -1 entry. IDC_MISSING
        // is mapped here but left out of LayoutOf, so no rectangle is compared for it.
        static const AfxResizeMapEntry map[] = {
            {IDC_GROWING, ANCHOR_SIZE_X | ANCHOR_SIZE_Y},
            {IDC_WIDENING, ANCHOR_SIZE_X},
            {IDC_SINKING, ANCHOR_MOVE_Y},
            {IDC_SLIDING, ANCHOR_SIZE_X | ANCHOR_MOVE_X},
            {IDC_FIXED, 0},
            {IDC_MISSING, ANCHOR_SIZE_X | ANCHOR_SIZE_Y},
            {IDOK, ANCHOR_MOVE_X | ANCHOR_MOVE_Y},
            {IDCANCEL, ANCHOR_MOVE_X | ANCHOR_MOVE_Y},
            {-1, 0},
        };
        return map;
    }

private:
    bool useMinTrackSize;
};

// Where every control is, in the dialog's client coordinates.
using Layout = std::map<int, RECT>;

// Maps control ids to rectangles that do not depend on where the dialog stands. GetWindowRect
// answers in screen coordinates and MapWindowPoints turns both corners into client ones: with the
// client area starting at (100, 80), a control at (110, 95) on the screen is noted at (10, 15).
Layout LayoutOf(HWND dialog) {
    Layout layout;
    for (const int id : {IDC_GROWING, IDC_WIDENING, IDC_SINKING, IDC_SLIDING, IDC_FIXED, IDOK, IDCANCEL, SizeGripId}) {
        RECT rect{};
        ::GetWindowRect(::GetDlgItem(dialog, id), &rect);
        ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
        layout[id] = rect;
    }
    return layout;
}

SIZE ClientSize(HWND window) {
    RECT client{};
    ::GetClientRect(window, &client);
    return {client.right, client.bottom};
}

// Adds one delta to each edge. Equal deltas on opposite edges move a control, a delta on the far
// edge alone stretches it: {10, 20, 60, 40} with (0, 0, 120, 80) becomes {10, 20, 180, 120}, with
// (120, 80, 120, 80) it becomes {130, 100, 180, 120}.
RECT Shifted(RECT rect, int left, int top, int right, int bottom) {
    return {rect.left + left, rect.top + top, rect.right + right, rect.bottom + bottom};
}

// The layout the anchors ask for when the client area has grown by dx, dy.
Layout ExpectedLayout(const Layout& initial, int dx, int dy) {
    // Starting from a copy leaves IDC_FIXED where it opened without a line of its own.
    Layout expected = initial;
    expected[IDC_GROWING] = Shifted(initial.at(IDC_GROWING), 0, 0, dx, dy);
    expected[IDC_WIDENING] = Shifted(initial.at(IDC_WIDENING), 0, 0, dx, 0);
    expected[IDC_SINKING] = Shifted(initial.at(IDC_SINKING), 0, dy, 0, dy);
    // Mapped with both sizing and moving in x, this control is expected to move and keep its
    // width: at dx 37 both edges go right by 37.
    expected[IDC_SLIDING] = Shifted(initial.at(IDC_SLIDING), dx, 0, dx, 0);
    for (const int id : {IDOK, IDCANCEL, SizeGripId})
        expected[id] = Shifted(initial.at(id), dx, dy, dx, dy);
    return expected;
}

// Walks the expected ids; at() throws when actual lacks one. EXPECT rather than ASSERT lets one
// run report all misplaced controls.
void ExpectLayout(const Layout& actual, const Layout& expected) {
    for (const auto& [id, rect] : expected) {
        const RECT& is = actual.at(id);
        EXPECT_TRUE(EqualRect(&is, &rect))
            << "control " << id << " is at (" << is.left << ", " << is.top << ", " << is.right << ", " << is.bottom
            << "), expected (" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
    }
}

class ResizableDialog : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_NE(WindowTestModuleHandle(), nullptr) << "the templates' module"; }

    // Counts from the opening size, not the current one, so calls do not add up: after (120, 80),
    // a call with (37, 0) leaves the window 37 wider than it opened and at its opening height.
    // Needs RecordOpening first.
    void SizeWindowBy(int dw, int dh) {
        ::SetWindowPos(dialog.m_hWnd, nullptr, 0, 0, initialWindow.cx + dw, initialWindow.cy + dh,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Records the opening layout; runs first in every script.
    void RecordOpening() {
        ASSERT_NE(::GetDlgItem(dialog.m_hWnd, SizeGripId), nullptr) << "no size grip";
        initialLayout = LayoutOf(dialog.m_hWnd);
        initialClient = ClientSize(dialog.m_hWnd);
        RECT window{};
        dialog.GetWindowRect(&window);
        // The outer size, frame included, because SetWindowPos takes that; initialClient is kept
        // apart because the controls are laid out in the client area.
        initialWindow = {window.right - window.left, window.bottom - window.top};
    }
    // For sizes the system picks, as when maximised: the growth comes from the measured client
    // area instead of a requested number.
    void ExpectLayoutForCurrentSize() {
        const SIZE client = ClientSize(dialog.m_hWnd);
        ExpectLayout(LayoutOf(dialog.m_hWnd),
                     ExpectedLayout(initialLayout, client.cx - initialClient.cx, client.cy - initialClient.cy));
    }

    TestOwner owner;
    CResizeTestDlg dialog{&owner, true};
    ModalScript script;
    Layout initialLayout;
    SIZE initialClient{};
    SIZE initialWindow{};
};

TEST_F(ResizableDialog, ControlsFollowTheirAnchorsAtEverySize) {
    script.Then([&] {
        RecordOpening();
        const RECT& grip = initialLayout.at(SizeGripId);
        EXPECT_EQ(grip.right, initialClient.cx) << "the grip sits in the bottom-right corner";
        EXPECT_EQ(grip.bottom, initialClient.cy);
        EXPECT_TRUE(dialog.GetStyle() & WS_CLIPCHILDREN) << "a forced style that the template lacks";
        // Widths and heights grow alone and together, and a step may shrink the one before. The
        // closing {0, 0} must bring back the opening layout, so drift would show.
        const SIZE growths[] = {{120, 80}, {37, 0}, {0, 91}, {300, 200}, {5, 3}, {0, 0}};
        for (const SIZE& growth : growths) {
            SCOPED_TRACE(::testing::Message() << "grown by " << growth.cx << " x " << growth.cy);
            SizeWindowBy(growth.cx, growth.cy);
            const SIZE client = ClientSize(dialog.m_hWnd);
            EXPECT_EQ(client.cx - initialClient.cx, growth.cx);
            EXPECT_EQ(client.cy - initialClient.cy, growth.cy);
            ExpectLayout(LayoutOf(dialog.m_hWnd), ExpectedLayout(initialLayout, growth.cx, growth.cy));
        }
        SizeWindowBy(160, 110);
        SaveScreenshotIfWanted(dialog.m_hWnd, L"resizable-dialog");
        ClickButton(dialog.m_hWnd, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST_F(ResizableDialog, MinimisingMovesNothingAndRestoringLaysOutAgain) {
    script.Then([&] {
        RecordOpening();
        SizeWindowBy(90, 60);
        // The reference for the minimised state, taken at a size other than the opening one so
        // that a jump back to the opening layout would be caught.
        const Layout grown = LayoutOf(dialog.m_hWnd);
        dialog.ShowWindow(SW_MINIMIZE);
        ASSERT_TRUE(::IsIconic(dialog.m_hWnd));
        ExpectLayout(LayoutOf(dialog.m_hWnd), grown);
        dialog.ShowWindow(SW_RESTORE);
        ExpectLayoutForCurrentSize();
        ClickButton(dialog.m_hWnd, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST_F(ResizableDialog, MaximisingHidesTheGripAndRestoringShowsItAgain) {
    script.Then([&] {
        RecordOpening();
        const HWND grip = ::GetDlgItem(dialog.m_hWnd, SizeGripId);
        EXPECT_TRUE(::IsWindowVisible(grip));
        dialog.ShowWindow(SW_MAXIMIZE);
        ASSERT_TRUE(::IsZoomed(dialog.m_hWnd));
        EXPECT_FALSE(::IsWindowVisible(grip));
        ExpectLayoutForCurrentSize();
        dialog.ShowWindow(SW_RESTORE);
        EXPECT_TRUE(::IsWindowVisible(grip));
        // The window was not resized before maximising, so restoring must give the opening layout.
        ExpectLayout(LayoutOf(dialog.m_hWnd), initialLayout);
        ClickButton(dialog.m_hWnd, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

MINMAXINFO AskMinMaxInfo(HWND window) {
    MINMAXINFO info{};
    // Marker values: they come back unchanged if the dialog does not set a minimum, and are
    // overwritten if it does.
    info.ptMinTrackSize = {11, 12};
    ::SendMessageW(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    return info;
}

TEST_F(ResizableDialog, CannotBeMadeSmallerThanItOpened) {
    script.Then([&] {
        RecordOpening();
        const MINMAXINFO info = AskMinMaxInfo(dialog.m_hWnd);
        EXPECT_EQ(info.ptMinTrackSize.x, initialWindow.cx);
        EXPECT_EQ(info.ptMinTrackSize.y, initialWindow.cy);
        SizeWindowBy(-60, -40);
        RECT window{};
        dialog.GetWindowRect(&window);
        EXPECT_EQ(window.right - window.left, initialWindow.cx);
        EXPECT_EQ(window.bottom - window.top, initialWindow.cy);
        ExpectLayout(LayoutOf(dialog.m_hWnd), initialLayout);
        ClickButton(dialog.m_hWnd, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(ResizableDialog, WithoutTheMinimumLeavesTheSystemsMinimumTrackingSize) {
    // A second dialog, since the fixture's own is built with the minimum on. RecordOpening is not
    // called because it measures the fixture's dialog.
    CResizeTestDlg unlimited(&owner, false);
    script.Then([&] {
        const MINMAXINFO info = AskMinMaxInfo(unlimited.m_hWnd);
        EXPECT_EQ(info.ptMinTrackSize.x, 11);
        EXPECT_EQ(info.ptMinTrackSize.y, 12);
        ClickButton(unlimited.m_hWnd, IDOK);
    });
    EXPECT_EQ(unlimited.DoModal(), IDOK);
}

}  // namespace
