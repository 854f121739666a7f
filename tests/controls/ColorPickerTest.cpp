// The colour button and its popup in a dialog from a template, driven by
// the messages and the real input a person's actions give.
#include "CaptionStyleDialog.h"
#include "ModalScript.h"
#include "TestDialogIds.h"
#include "TestOwner.h"
#include "WindowCapture.h"

#include "controls/ColorPicker.h"
#include "controls/ColorPopup.h"
#include "controls/ColorTable.h"

#include <classlib/CBitmapCanvas.h>
#include <classlib/CDataExchange.h>
#include <classlib/CDialog.h>
#include <classlib/CInvalidArgException.h>
#include <classlib/CPropertyPage.h>
#include <classlib/CPropertySheet.h>

#include <gtest/gtest.h>

#include <colordlg.h>
#include <commctrl.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace {

constexpr COLORREF StartColor = RGB(10, 20, 30);  // in no cell

// The defaulted comparison lets a test compare a whole vector, and so the order, the number and
// the colours of the notifications at once.
struct Notification {
    UINT message;
    COLORREF color;
    bool operator==(const Notification&) const = default;
};

// GoogleTest finds this by its name when a comparison fails. The table is indexed by the distance
// from PICK_SELCHANGE, so its names must keep the order of the message codes. Colours print in
// COLORREF order, blue first: StartColor shows as 1e140a.
void PrintTo(const Notification& n, std::ostream* out) {
    static const char* const names[] = {"SELCHANGE", "DROPDOWN", "CLOSEUP", "SELENDOK", "SELENDCANCEL"};
    *out << "{"
         << (n.message >= PICK_SELCHANGE && n.message <= PICK_SELENDCANCEL ? names[n.message - PICK_SELCHANGE] : "?")
         << ", " << std::hex << n.color << "}";
}

// Records what a picker tells its parent; shared by the dialog and the page.
struct PickerLog {
    std::vector<Notification> received;
    // Holds CLR_INVALID until a close-up arrives, so a missing one cannot pass for a real colour.
    COLORREF buttonColorAtCloseUp = CLR_INVALID;
    const CColorPicker* picker = nullptr;

    // At the close-up the button's own colour is read as well, at that very moment. This shows
    // whether the button already had its new colour when the parent was told, which the message's
    // colour alone would not. The owner of the log must have set the picker pointer by then.
    LRESULT Add(UINT message, WPARAM color, LPARAM id, int expectedId) {
        EXPECT_EQ(id, expectedId) << "lParam carries the button's identifier";
        if (message == PICK_CLOSEUP)
            buttonColorAtCloseUp = picker->GetColor();
        received.push_back({message, static_cast<COLORREF>(color)});
        return 0;
    }
};

// The message map half of the recorder. It names the handlers that PICKER_LOG_HANDLERS defines, so
// a class needs both macros.
#define PICKER_LOG_ENTRIES                                                                                             \
    ON_MESSAGE(PICK_SELCHANGE, OnSelChange)                                                                            \
    ON_MESSAGE(PICK_DROPDOWN, OnDropDown)                                                                              \
    ON_MESSAGE(PICK_CLOSEUP, OnCloseUp)                                                                                \
    ON_MESSAGE(PICK_SELENDOK, OnSelEndOk)                                                                              \
    ON_MESSAGE(PICK_SELENDCANCEL, OnSelEndCancel)

// Expands to five handlers that pass their message on to a member called log, which the class must
// have. The id is the button whose notifications are expected; one from another button fails the
// check in Add.
#define PICKER_LOG_HANDLERS(id)                                                                                        \
    LRESULT OnSelChange(WPARAM w, LPARAM l) {                                                                          \
        return log.Add(PICK_SELCHANGE, w, l, id);                                                                      \
    }                                                                                                                  \
    LRESULT OnDropDown(WPARAM w, LPARAM l) {                                                                           \
        return log.Add(PICK_DROPDOWN, w, l, id);                                                                       \
    }                                                                                                                  \
    LRESULT OnCloseUp(WPARAM w, LPARAM l) {                                                                            \
        return log.Add(PICK_CLOSEUP, w, l, id);                                                                        \
    }                                                                                                                  \
    LRESULT OnSelEndOk(WPARAM w, LPARAM l) {                                                                           \
        return log.Add(PICK_SELENDOK, w, l, id);                                                                       \
    }                                                                                                                  \
    LRESULT OnSelEndCancel(WPARAM w, LPARAM l) {                                                                       \
        return log.Add(PICK_SELENDCANCEL, w, l, id);                                                                   \
    }

class CColorsDlg : public CDialog {
public:
    explicit CColorsDlg(CWnd* parent) : CDialog(IDD_COLORS, parent) { log.picker = &picker; }

    CColorPicker picker;
    CColorPicker narrow;
    COLORREF color = StartColor;
    COLORREF narrowColor = CLR_DEFAULT;
    // Makes the exchange include a button that is no picker; set only by the test that expects a
    // refusal.
    bool exchangeThePlainButton = false;
    PickerLog log;

protected:
    // The controls are attached before the colours are exchanged, because DDX_ColorPicker refuses
    // a button that is not a picker. The same function runs in both directions: it sets the
    // buttons when the dialog starts and stores their colours when OK is pressed.
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Control(dx, IDC_COLOR, picker);
        DDX_Control(dx, IDC_NARROW_COLOR, narrow);
        DDX_ColorPicker(dx, IDC_COLOR, color);
        DDX_ColorPicker(dx, IDC_NARROW_COLOR, narrowColor);
        if (exchangeThePlainButton)
            DDX_ColorPicker(dx, IDC_NOT_PICKER, color);
    }
    PICKER_LOG_HANDLERS(IDC_COLOR)
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CColorsDlg, CDialog)
    PICKER_LOG_ENTRIES
END_MESSAGE_MAP()

CColorPopup* OpenPopup(HWND dialog, int id = IDC_COLOR) {
    // The popup is recognised by the mouse capture it holds while open. The result is null if no
    // window has the capture or if its holder is not a CColorPopup, so callers check it before
    // use.
    ClickButton(dialog, id);
    return dynamic_cast<CColorPopup*>(CWnd::FromHandlePermanent(::GetCapture()));
}

// Takes a rectangle in the popup's client coordinates and gives a screen point, which the mouse
// helpers need.
POINT ScreenCenterOf(HWND popup, const RECT& clientRect) {
    POINT center{(clientRect.left + clientRect.right) / 2, (clientRect.top + clientRect.bottom) / 2};
    ::ClientToScreen(popup, &center);
    return center;
}

// Also takes CUSTOM_BOX for the "More Colors..." box. An index without a box fails the test but
// still returns an empty rectangle, since ASSERT_ macros cannot be used in a function that returns
// a value.
RECT CellOf(CColorPopup* popup, int index) {
    RECT cell{};
    EXPECT_TRUE(popup->CellRect(index, &cell));
    return cell;
}

class ColorPicking : public ::testing::Test {
protected:
    // Runs the steps inside the dialog's modal loop, then closes it.
    void Run(std::vector<std::function<void()>> steps) {
        // The whole script is queued before DoModal, which does not return until the dialog
        // closes. The steps therefore run from inside its message loop, and what they left behind
        // is checked after Run.
        ModalScript script;
        for (auto& step : steps)
            script.Then(std::move(step));
        // Added last, so it runs after the test's own steps. OK rather than Cancel closes the
        // dialog, so the button's colour is also saved into the dialog's member.
        script.Then([&] {
            EXPECT_EQ(CWnd::FromHandlePermanent(popupWindow), nullptr) << "the popup outlived its end";
            ClickButton(dialog.m_hWnd, IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
    }
    CColorPopup* Open() {
        CColorPopup* popup = OpenPopup(dialog.m_hWnd);
        EXPECT_NE(popup, nullptr) << "no popup holds the capture";
        // Keeps the handle and not only the object, since later steps ask whether the window still
        // exists after the popup has ended.
        popupWindow = popup ? popup->m_hWnd : nullptr;
        return popup;
    }
    std::vector<Notification>& Received() { return dialog.log.received; }

    // Declared before the dialog, which takes its address as parent and must be destroyed first.
    TestOwner owner;
    CColorsDlg dialog{&owner};
    HWND popupWindow = nullptr;
};

TEST_F(ColorPicking, EscapeCancelsWithTheOpeningColour) {
    Run({[&] {
             CColorPopup* popup = Open();
             ASSERT_NE(popup, nullptr);
             EXPECT_EQ(popup->GetChosenIndex(), CUSTOM_BOX) << "a colour in no cell marks \"More Colors...\"";
             // The key is posted, so it is handled only after this step has returned to the
             // message loop. That is why the popup's end is checked in a second step.
             PostKey(popupWindow, VK_ESCAPE);
         },
         [&] {
             EXPECT_FALSE(::IsWindow(popupWindow));
             EXPECT_EQ(dialog.picker.GetColor(), StartColor);
         }});
    // No PICK_SELCHANGE comes between, because nothing was highlighted before Escape.
    EXPECT_EQ(Received(),
              (std::vector<Notification>{
                  {PICK_DROPDOWN, StartColor}, {PICK_CLOSEUP, StartColor}, {PICK_SELENDCANCEL, StartColor}}));
    EXPECT_EQ(dialog.color, StartColor) << "saved back by OK";
}

TEST_F(ColorPicking, ArrowsReportEachNewBoxAndEnterAcceptsTheLastWithTheButtonRepaintedFirst) {
    Run({[&] {
             ASSERT_NE(Open(), nullptr);
             // With nothing highlighted, Down starts at "More Colors...", and the next Down wraps
             // round to cell 0. The box stands for no colour of its own, so its PICK_SELCHANGE
             // carries the opening colour.
             PostKey(popupWindow, VK_DOWN);   // nothing yet: "More Colors..."
             PostKey(popupWindow, VK_DOWN);   // cell 0
             PostKey(popupWindow, VK_RIGHT);  // cell 1
             PostKey(popupWindow, VK_RETURN);
         },
         [&] { EXPECT_EQ(dialog.picker.GetColor(), ColorTable[1].color); }});
    const COLORREF black = ColorTable[0].color;
    const COLORREF midnightBlue = ColorTable[1].color;
    EXPECT_EQ(Received(), (std::vector<Notification>{{PICK_DROPDOWN, StartColor},
                                                     {PICK_SELCHANGE, StartColor},
                                                     {PICK_SELCHANGE, black},
                                                     {PICK_SELCHANGE, midnightBlue},
                                                     {PICK_CLOSEUP, midnightBlue},
                                                     {PICK_SELENDOK, midnightBlue}}));
    // The button must have its new colour before the close-up is sent, so a parent that reads it
    // in its handler gets the accepted colour.
    EXPECT_EQ(dialog.log.buttonColorAtCloseUp, midnightBlue);
    EXPECT_EQ(dialog.color, midnightBlue);
}

// Differs from Escape only in the last message: the colour is the same, but the choice ends as
// accepted.
TEST_F(ColorPicking, EnterWithNothingHighlightedAcceptsTheOpeningColour) {
    Run({[&] {
        ASSERT_NE(Open(), nullptr);
        PostKey(popupWindow, VK_RETURN);
    }});
    EXPECT_EQ(Received(), (std::vector<Notification>{
                              {PICK_DROPDOWN, StartColor}, {PICK_CLOSEUP, StartColor}, {PICK_SELENDOK, StartColor}}));
}

TEST_F(ColorPicking, TheMouseHighlightsWhatItCrossesAndAClickInsideAcceptsIt) {
    // One move per step: the queue merges moves that wait together.
    CColorPopup* popup = nullptr;
    // The popup pointer is shared between the steps and stays valid until the click ends the
    // popup. The empty last step gives the click a turn of the loop before Run's closing step
    // checks that the popup is gone.
    Run({[&] {
             popup = Open();
             ASSERT_NE(popup, nullptr);
             MoveMouseTo(ScreenCenterOf(popupWindow, CellOf(popup, 30)));
         },
         [&] { MoveMouseTo(ScreenCenterOf(popupWindow, CellOf(popup, 31))); },
         [&] { ClickMouseAt(ScreenCenterOf(popupWindow, CellOf(popup, 31))); }, [] {}});
    const COLORREF slateBlue = ColorTable[30].color;
    const COLORREF blueViolet = ColorTable[31].color;
    // The click on cell 31 adds no second PICK_SELCHANGE, since the move before it had already
    // highlighted that cell.
    EXPECT_EQ(Received(), (std::vector<Notification>{{PICK_DROPDOWN, StartColor},
                                                     {PICK_SELCHANGE, slateBlue},
                                                     {PICK_SELCHANGE, blueViolet},
                                                     {PICK_CLOSEUP, blueViolet},
                                                     {PICK_SELENDOK, blueViolet}}));
}

TEST_F(ColorPicking, AClickOutsideCancelsEvenAfterMovingOverACell) {
    Run({[&] {
             CColorPopup* popup = Open();
             ASSERT_NE(popup, nullptr);
             MoveMouseTo(ScreenCenterOf(popupWindow, CellOf(popup, 0)));
         },
         [&] {
             RECT window{};
             ::GetWindowRect(popupWindow, &window);
             // A point 30 pixels beyond the popup's lower right corner. The popup still gets the
             // click because it holds the mouse capture.
             ClickMouseAt(POINT{window.right + 30, window.bottom + 30});
         },
         [] {}});
    // Cell 0 was reported while the mouse was over it, yet the close-up and the cancel both carry
    // the opening colour, which lets the parent undo a preview.
    EXPECT_EQ(Received(), (std::vector<Notification>{{PICK_DROPDOWN, StartColor},
                                                     {PICK_SELCHANGE, ColorTable[0].color},
                                                     {PICK_CLOSEUP, StartColor},
                                                     {PICK_SELENDCANCEL, StartColor}}));
    EXPECT_EQ(dialog.picker.GetColor(), StartColor);
}

TEST_F(ColorPicking, LosingTheApplicationsActivationCancels) {
    Run({[&] {
        ASSERT_NE(Open(), nullptr);
        // Posted, so it is still waiting when the message sent below is handled at once: the popup
        // ends with input pending for it. The count at the end checks that there is still just one
        // close-up.
        PostKey(popupWindow, VK_DOWN);
        // What switching to another program sends every top-level window.
        ::SendMessageW(popupWindow, WM_ACTIVATEAPP, FALSE, 0);
    }});
    EXPECT_EQ(Received().back(), (Notification{PICK_SELENDCANCEL, StartColor}));
    EXPECT_EQ(std::count_if(Received().begin(), Received().end(),
                            [](const Notification& n) { return n.message == PICK_CLOSEUP; }),
              1);
}

// A colour to open with and the cell the popup should then mark. The colours are COLORREF values,
// 0x00BBGGRR, so 0x00FFFF00 is full blue and green without red.
struct Duplicate {
    COLORREF opening;
    int chosen;
};

TEST_F(ColorPicking, TheTablesTwinColoursMarkTheirFirstCell) {
    std::vector<std::function<void()>> steps;
    // The match is exact: 0x00FE00FE marks cell 40 although 0x00FF00FF, one step away in red and
    // blue, marks cell 54.
    for (const Duplicate& d : {Duplicate{0x00FF00FF, 54}, Duplicate{0x00FFFF00, 137}, Duplicate{0x00FE00FE, 40}}) {
        // The entry is captured by value because the steps run in Run, after the loop and its list
        // are gone. Each step ends its own popup with Escape, so the next one can open another.
        steps.push_back([&, d] {
            dialog.picker.SetColor(d.opening);
            CColorPopup* popup = Open();
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup->GetChosenIndex(), d.chosen);
            PostKey(popupWindow, VK_ESCAPE);
        });
    }
    Run(steps);
}

// "More Colors...": the system colour dialog, driven from inside its loop.
class MoreColors : public ColorPicking {
protected:
    // The steps that open the dialog; it shows itself once its loop first
    // goes idle, after the first tick.
    std::function<void()> OpenOnMoreColors() {
        // Up with nothing highlighted lands on "More Colors...", as the first Down does. Enter on
        // that box opens the colour dialog instead of accepting a colour. Tests put an empty step
        // after this one to give the dialog time to show.
        return [this] {
            ASSERT_NE(Open(), nullptr);
            PostKey(popupWindow, VK_UP);
            PostKey(popupWindow, VK_RETURN);
        };
    }
    // The dialog is found through its owner, the popup, so this works only while the popup's
    // window exists.
    HWND ColorDialog() {
        const HWND found = FindOwnedDialog(popupWindow);
        EXPECT_NE(found, nullptr) << "no colour dialog over the popup";
        return found;
    }
    // Types the colour as a person would, one channel in each edit: DialogColor goes in as 40, 50
    // and 200.
    static void SetColorEdits(HWND colorDialog, COLORREF color) {
        ::SetDlgItemInt(colorDialog, COLOR_RED, GetRValue(color), FALSE);
        ::SetDlgItemInt(colorDialog, COLOR_GREEN, GetGValue(color), FALSE);
        ::SetDlgItemInt(colorDialog, COLOR_BLUE, GetBValue(color), FALSE);
    }
};

constexpr COLORREF DialogColor = RGB(40, 50, 200);

TEST_F(MoreColors, ConfirmingTheDialogAcceptsItsColour) {
    // The first empty step lets the dialog appear before it is searched for; the last lets the
    // popup finish after OK and send its notifications.
    Run({OpenOnMoreColors(), [] {},
         [&] {
             const HWND colorDialog = ColorDialog();
             EXPECT_EQ(::GetDlgItemInt(colorDialog, COLOR_RED, nullptr, FALSE), GetRValue(StartColor))
                 << "the dialog starts on the opening colour";
             SetColorEdits(colorDialog, DialogColor);
             ClickButton(colorDialog, IDOK);
         },
         [] {}});
    EXPECT_EQ(Received().back(), (Notification{PICK_SELENDOK, DialogColor}));
    EXPECT_EQ(dialog.picker.GetColor(), DialogColor);
}

TEST_F(MoreColors, CancellingTheDialogCancelsThePopup) {
    Run({OpenOnMoreColors(), [] {},
         [&] {
             const HWND colorDialog = ColorDialog();
             // A colour is typed before Cancel, so the test can tell that it is dropped and that
             // the opening colour comes back.
             SetColorEdits(colorDialog, DialogColor);
             ClickButton(colorDialog, IDCANCEL);
         },
         [] {}});
    EXPECT_EQ(Received().back(), (Notification{PICK_SELENDCANCEL, StartColor}));
    EXPECT_EQ(dialog.picker.GetColor(), StartColor);
}

TEST_F(MoreColors, SwitchingAwayWhileTheDialogIsOpenEndsTheChoiceOnlyOnce) {
    Run({OpenOnMoreColors(), [] {},
         [&] {
             // The same message that cancels a popup on its own must not end it here: the dialog
             // belongs to the popup, and destroying the owner would take the dialog with it. Both
             // windows get the message, as both are top-level windows of the program.
             const HWND colorDialog = ColorDialog();
             ::SendMessageW(popupWindow, WM_ACTIVATEAPP, FALSE, 0);
             ::SendMessageW(colorDialog, WM_ACTIVATEAPP, FALSE, 0);
             EXPECT_TRUE(::IsWindow(popupWindow)) << "the popup stays under its dialog";
             SetColorEdits(colorDialog, DialogColor);
             ClickButton(colorDialog, IDOK);
         },
         [] {}});
    // Accepting and cancelling are counted together, so a cancel from the switch followed by an OK
    // from the dialog would give 2 and fail.
    const auto endings = std::count_if(Received().begin(), Received().end(), [](const Notification& n) {
        return n.message == PICK_SELENDOK || n.message == PICK_SELENDCANCEL;
    });
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(Received().back(), (Notification{PICK_SELENDOK, DialogColor}));
}

TEST_F(ColorPicking, ButtonsTakeTheArrowsHeightAndAtLeastTwoArrowsWidth) {
    const int edgeX = ::GetSystemMetrics(SM_CXEDGE);
    const int edgeY = ::GetSystemMetrics(SM_CYEDGE);
    // With edges of 2 and thumbs of 17 the arrow is 17, so a button becomes 17 + 4 = 21 high and
    // at least 2 * (17 + 2) = 38 wide.
    const int arrow = std::max(std::max(5 * edgeX, ::GetSystemMetrics(SM_CXHTHUMB)),
                               std::max(5 * edgeY, ::GetSystemMetrics(SM_CYVTHUMB)));
    Run({[&] {
        for (const CColorPicker* button : {&dialog.picker, &dialog.narrow}) {
            RECT rect{};
            button->GetWindowRect(&rect);
            EXPECT_EQ(rect.bottom - rect.top, arrow + 2 * edgeY) << "the template's height is replaced";
            EXPECT_GE(rect.right - rect.left, 2 * (arrow + edgeX));
            EXPECT_TRUE(button->GetStyle() & BS_OWNERDRAW);
        }
        RECT narrow{};
        dialog.narrow.GetWindowRect(&narrow);
        // Exact here, while the loop above only asks for the minimum: the narrow button gets just
        // that width and no more.
        EXPECT_EQ(narrow.right - narrow.left, 2 * (arrow + edgeX)) << "a narrow button is widened";
        RECT wide{};
        dialog.picker.GetWindowRect(&wide);
        EXPECT_GT(wide.right - wide.left, 2 * (arrow + edgeX)) << "a wide one keeps its width";
    }});
    // CLR_DEFAULT goes to the button and back through the exchange, so it must not be turned into
    // the face colour that is painted for it.
    EXPECT_EQ(dialog.narrowColor, CLR_DEFAULT) << "the default colour comes back unchanged";
}

TEST_F(ColorPicking, ExchangingAButtonThatIsNoPickerIsRefused) {
    dialog.exchangeThePlainButton = true;
    // The exception comes out of DoModal itself, so the test calls it directly instead of going
    // through Run, which expects IDOK.
    EXPECT_THROW(dialog.DoModal(), CInvalidArgException);
}

// A popup at the screen's right and bottom edges stays on the work area.
TEST_F(ColorPicking, APopupNearTheEdgesMovesLeftAndAboveTheButton) {
    Run({[&] {
        RECT work{};
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        RECT dialogRect{};
        dialog.GetWindowRect(&dialogRect);
        // The dialog is moved by the distance its button has to travel. With a work area ending at
        // 1920 and the button's right end at 800, it moves 1920 - 10 - 800 = 1110 to the right,
        // and the button then ends at 1910.
        RECT button{};
        dialog.picker.GetWindowRect(&button);
        // The button's right end a little inside the right edge, its bottom
        // near the bottom edge.
        dialog.SetWindowPos(nullptr, dialogRect.left + (work.right - 10 - button.right),
                            dialogRect.top + (work.bottom - 30 - button.bottom), 0, 0,
                            SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        // Read again because the move has made the first rectangle out of date; the popup's place
        // is compared with the button's new one.
        dialog.picker.GetWindowRect(&button);
        ASSERT_NE(Open(), nullptr);
        RECT popup{};
        ::GetWindowRect(popupWindow, &popup);
        EXPECT_EQ(popup.right, work.right) << "ends at the right edge";
        EXPECT_EQ(popup.bottom, button.top) << "sits directly above the button";
        PostKey(popupWindow, VK_ESCAPE);
    }});
}

// A hook that refuses every popup window the thread would create.
LRESULT CALLBACK RefusePopups(int code, WPARAM wParam, LPARAM lParam) {
    // A nonzero return for HCBT_CREATEWND makes the window's creation fail. Only windows with
    // WS_POPUP are refused, and everything else goes on to the next hook.
    if (code == HCBT_CREATEWND && (reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs->style & WS_POPUP))
        return 1;
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(ColorPicking, APopupThatCannotBeCreatedEndsTheChoiceAsACancel) {
    Run({[&] {
        // Set for this thread only and removed straight after the click. The dialog is already
        // open by then, so of the two windows only the popup is refused.
        const HHOOK hook = ::SetWindowsHookExW(WH_CBT, &RefusePopups, nullptr, ::GetCurrentThreadId());
        EXPECT_EQ(OpenPopup(dialog.m_hWnd), nullptr);
        ::UnhookWindowsHookEx(hook);
        EXPECT_EQ(::GetCapture(), nullptr);
    }});
    // No PICK_DROPDOWN, since nothing dropped down, but the close-up and the cancel still come, so
    // a parent waiting for the end of the choice gets one.
    EXPECT_EQ(Received(), (std::vector<Notification>{{PICK_CLOSEUP, StartColor}, {PICK_SELENDCANCEL, StartColor}}));
}

// A property page holding a colour button: Enter belongs to the popup.
class CColorPage : public CPropertyPage {
public:
    CColorPage() : CPropertyPage(IDD_COLOR_PAGE) { log.picker = &picker; }
    CColorPicker picker;
    PickerLog log;

protected:
    // Only the control is attached. No colour is exchanged, so the test reads its result from the
    // log.
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_PAGE_COLOR, picker); }
    PICKER_LOG_HANDLERS(IDC_PAGE_COLOR)
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CColorPage, CPropertyPage)
    PICKER_LOG_ENTRIES
END_MESSAGE_MAP()

TEST(ColorPickerOnAPropertySheet, EnterInThePopupDoesNotPressTheSheetsOk) {
    TestOwner owner;
    CPropertySheet sheet(L"Sheet", &owner);
    CColorPage page;
    sheet.AddPage(&page);
    HWND popupWindow = nullptr;
    ModalScript script;
    script
        .Then([&] {
            CColorPopup* popup = OpenPopup(page.m_hWnd, IDC_PAGE_COLOR);
            ASSERT_NE(popup, nullptr);
            popupWindow = popup->m_hWnd;
            // PressKey goes to the window with the focus, unlike PostKey, which names its window.
            // Without the focus on the popup, the keys would reach the sheet and the test would
            // show nothing about Enter.
            ASSERT_EQ(::GetFocus(), popupWindow) << "the popup takes the keys";
            PressKey(VK_DOWN);
            PressKey(VK_DOWN);
            // The keys go to "More Colors...", then to cell 0, and Enter accepts that cell. The
            // next step checks that the same Enter did not also press the sheet's default button.
            PressKey(VK_RETURN);
        })
        .Then([&] {
            EXPECT_FALSE(::IsWindow(popupWindow));
            EXPECT_TRUE(::IsWindowVisible(sheet.m_hWnd)) << "the sheet is still open";
            ClickButton(sheet.m_hWnd, IDCANCEL);
        });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    ASSERT_FALSE(page.log.received.empty());
    EXPECT_EQ(page.log.received.back(), (Notification{PICK_SELENDOK, ColorTable[0].color}));
}

}  // namespace

namespace {

// Fixed values, not system colours: the pixel checks below ask for exactly these shades whatever
// the colour scheme.
constexpr COLORREF HighlightBackground = RGB(0xFC, 0xF1, 0xC2);
constexpr COLORREF HighlightFrame = RGB(0xF2, 0x95, 0x36);

// The thread's tooltip window (the open popup's), or null.
HWND FindTooltips() {
    // The callback captures nothing, as a Windows callback must, so the result travels through the
    // LPARAM. Returning FALSE stops the search at the first match; with no match the handle stays
    // null.
    HWND tips = nullptr;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM found) -> BOOL {
            wchar_t name[32] = {};
            ::GetClassNameW(window, name, 32);
            // Compared without regard to case, as Windows itself does with class names.
            if (::lstrcmpiW(name, TOOLTIPS_CLASSW) != 0)
                return TRUE;
            *reinterpret_cast<HWND*>(found) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&tips));
    return tips;
}

// Reads the screen: the test program runs under the display lock.
TEST_F(ColorPicking, TheHotCellIsHighlightedAndEveryCellHasItsNameAsTooltip) {
    Run({[&] {
             // The keys go from "More Colors..." to cell 0, then to cell 1, then one row down. A
             // row holds 14 cells, so Down leads from 1 to 15.
             ASSERT_NE(Open(), nullptr);
             PostKey(popupWindow, VK_DOWN);
             PostKey(popupWindow, VK_DOWN);  // cell 0
             PostKey(popupWindow, VK_RIGHT);
             PostKey(popupWindow, VK_DOWN);  // cell 15
         },
         [&] {
             // Found again from the handle, because the first step kept only that.
             auto* popup = dynamic_cast<CColorPopup*>(CWnd::FromHandlePermanent(popupWindow));
             ASSERT_NE(popup, nullptr);
             CBitmapCanvas canvas;
             ASSERT_TRUE(CaptureClientArea(popupWindow, canvas));
             const RECT hot = CellOf(popup, 15);
             // Three points in the hot cell, from the outside in: the frame on its left edge, the
             // background one pixel inside, and the cell's colour at its centre.
             EXPECT_EQ(canvas.GetPixel(hot.left, hot.top + 5), HighlightFrame);
             EXPECT_EQ(canvas.GetPixel(hot.left + 1, hot.top + 1), HighlightBackground);
             EXPECT_EQ(canvas.GetPixel((hot.left + hot.right) / 2, (hot.top + hot.bottom) / 2), ColorTable[15].color);
             // Cell 1 was highlighted on the way to 15, so its background must have been painted
             // back to the window colour.
             const RECT left = CellOf(popup, 1);
             EXPECT_EQ(canvas.GetPixel(left.left + 1, left.top + 1), ::GetSysColor(COLOR_WINDOW)) << "left again";
             // The box of the opening colour keeps the highlight background although another cell
             // is hot: chosen and hot are shown independently.
             const RECT chosen = CellOf(popup, CUSTOM_BOX);
             EXPECT_EQ(canvas.GetPixel(chosen.left + 3, chosen.bottom - 4), HighlightBackground)
                 << "the opening colour's box";

             const HWND tips = FindTooltips();
             ASSERT_NE(tips, nullptr);
             ASSERT_EQ(::SendMessageW(tips, TTM_GETTOOLCOUNT, 0, 0), 140);
             // The first, the last and one cell between. Tools are read by position, so this also
             // checks that they were added in the order of the table and that each covers its own
             // cell.
             for (const int i : {0, 15, 139}) {
                 wchar_t text[80] = {};
                 TTTOOLINFOW tool{};
                 tool.cbSize = sizeof(tool);
                 // The tooltip copies its text into this buffer, so it must be set before the
                 // message is sent, as must the structure's size.
                 tool.lpszText = text;
                 ASSERT_TRUE(
                     ::SendMessageW(tips, TTM_ENUMTOOLSW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&tool)));
                 EXPECT_STREQ(text, ColorTable[static_cast<size_t>(i)].name);
                 const RECT cell = CellOf(popup, i);
                 EXPECT_TRUE(::EqualRect(&tool.rect, &cell)) << i;
             }
             PostKey(popupWindow, VK_ESCAPE);
         },
         [] {}});
}

// The mouse resting on a cell brings up the cell's name once the tooltip's
// delay has passed, over the popup, while the cell stays highlighted.
TEST(ColorPickerInADialog, ACellTheMouseRestsOnShowsItsNameInATooltip) {
    constexpr int Rested = 47;
    TestOwner owner;
    CCaptionStyleDlg dialog(&owner);
    HWND popupWindow = nullptr;
    HWND tips = nullptr;
    ModalScript script;
    script
        .Then([&] {
            SaveScreenshotIfWanted(dialog.m_hWnd, L"color-button");
            // Done before the popup opens, because the popup takes its place from the button.
            dialog.MoveClearOfTheOwner();
            CColorPopup* popup = OpenPopup(dialog.m_hWnd, IDC_TEXT_COLOR);
            ASSERT_NE(popup, nullptr);
            popupWindow = popup->m_hWnd;
            tips = FindTooltips();
            ASSERT_NE(tips, nullptr);
            // Checked before the mouse moves, so that the wait below really sees the tooltip
            // appear and does not find it already shown.
            EXPECT_FALSE(::IsWindowVisible(tips));
            MoveMouseTo(ScreenCenterOf(popupWindow, CellOf(popup, Rested)));
        })
        .WaitUntil([&] { return ::IsWindowVisible(tips) != FALSE; }, "the tooltip")
        .Then([&] {
            auto* popup = dynamic_cast<CColorPopup*>(CWnd::FromHandlePermanent(popupWindow));
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup->GetHotIndex(), Rested);
            EXPECT_EQ(::GetFocus(), popupWindow) << "the tooltip leaves the keys with the popup";
            wchar_t text[80] = {};
            TTTOOLINFOW tool{};
            tool.cbSize = sizeof(tool);
            tool.lpszText = text;
            // Asks for the tool being shown now, not for one by its position, so the text is the
            // one on the screen.
            ASSERT_TRUE(::SendMessageW(tips, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&tool)));
            EXPECT_STREQ(text, ColorTable[Rested].name);

            RECT dialogRect{};
            RECT popupRect{};
            RECT tipRect{};
            dialog.GetWindowRect(&dialogRect);
            ::GetWindowRect(popupWindow, &popupRect);
            ::GetWindowRect(tips, &tipRect);
            // Takes in the dialog, the popup and the tooltip with a margin of 8 pixels.
            // Subtracting its left and top turns a screen position into one on the picture: with
            // area.left at 92, screen column 100 is picture column 8.
            RECT area{};
            ::UnionRect(&area, &dialogRect, &popupRect);
            ::UnionRect(&area, &area, &tipRect);
            ::InflateRect(&area, 8, 8);
            CBitmapCanvas shot;
            ASSERT_TRUE(CaptureScreenArea(area, shot));
            const RECT cell = CellOf(popup, Rested);
            // A point on the hot cell's left edge, halfway down, where the frame is drawn. It is
            // checked on the screen picture, so the highlight must still show while the tooltip is
            // up.
            POINT frame{cell.left, (cell.top + cell.bottom) / 2};
            ::ClientToScreen(popupWindow, &frame);
            EXPECT_EQ(shot.GetPixel(frame.x - area.left, frame.y - area.top), HighlightFrame);
            // Just inside the tooltip's upper right corner, where its background is expected.
            EXPECT_EQ(shot.GetPixel(tipRect.right - 3 - area.left, tipRect.top + 2 - area.top),
                      ::GetSysColor(COLOR_INFOBK))
                << "the tooltip is on the picture, over the popup";
            SaveScreenshotIfWanted(shot, L"color-popup");
            PostKey(popupWindow, VK_ESCAPE);
        })
        .Then([&] {
            // The Escape posted by the step before must have ended the popup before the dialog's
            // Cancel button is clicked.
            EXPECT_FALSE(::IsWindow(popupWindow));
            ClickButton(dialog.m_hWnd, IDCANCEL);
        });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

}  // namespace
