// Message maps and reflection: each message reaches the handler its class
// (or the nearest base class) lists, and a control's own notifications reach
// the control.
#include "ModalScript.h"
#include "TestDialogIds.h"
#include "TestOwner.h"

#include <classlib/CButton.h>
#include <classlib/CComboBox.h>
#include <classlib/CDataExchange.h>
#include <classlib/CDialog.h>

#include <gtest/gtest.h>

#include <commctrl.h>
#include <algorithm>
#include <cstdarg>
#include <cwchar>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Keeps the control id of each draw request that reaches the button object and paints nothing. Ids
// are kept instead of a count so that a test can also see whether a request meant for another
// control ended up here.
class COwnerDrawnButton : public CButton {
public:
    std::vector<UINT> drawnControls;
    void DrawItem(DRAWITEMSTRUCT* item) override { drawnControls.push_back(item->CtlID); }
};

class CReflectingButton : public CButton {
public:
    // Raised only by OnReflectedClick, so it tells a click handled in the button's own map from
    // one the parent handled.
    int ownClicks = 0;

protected:
    void OnReflectedClick() { ++ownClicks; }
    DECLARE_MESSAGE_MAP()
};

// The reflected entry is looked up on the button before the parent's map gets the click. Without
// it, CMessagesDlg's ON_BN_CLICKED entry for IDC_REFLECTING would run and leave its text in calls.
BEGIN_MESSAGE_MAP(CReflectingButton, CButton)
    ON_CONTROL_REFLECT(BN_CLICKED, OnReflectedClick)
END_MESSAGE_MAP()

class CMeasuredCombo : public CComboBox {
public:
    std::vector<UINT> measuredItems;
    // A list with items of variable height asks once for each item as it is added, so the recorded
    // ids are the positions 0, 1 and so on. The height must be written into the structure, since
    // that is how the answer gets back to Windows.
    void MeasureItem(MEASUREITEMSTRUCT* item) override {
        measuredItems.push_back(item->itemID);
        item->itemHeight = 21;
    }
};

class CMessagesDlg : public CDialog {
public:
    explicit CMessagesDlg(CWnd* parent) : CDialog(IDD_MESSAGES, parent) {}

    COwnerDrawnButton drawn;
    CReflectingButton reflecting;
    CMeasuredCombo measured;
    std::vector<std::string> calls;
    // Holds copies, because the header a handler receives is valid only during the WM_NOTIFY call,
    // while the tests read these after DoModal has returned.
    std::vector<NMHDR> notifications;

protected:
    // Binds the members to the controls the template has created. Until this exchange has run, the
    // overrides and maps of the three control classes see no messages.
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Control(dx, IDC_OWNER_DRAWN, drawn);
        DDX_Control(dx, IDC_REFLECTING, reflecting);
        DDX_Control(dx, IDC_MEASURED, measured);
    }
    void OnPlain() { calls.push_back("base plain"); }
    // Listed so that a click passed on to the parent leaves a trace: the reflection test expects
    // calls without this text.
    void OnReflectingSeenByParent() { calls.push_back("parent saw the reflected click"); }
    void OnMeasuredSelChange() { calls.push_back("selection changed"); }
    void OnListNotify(NMHDR* header, LRESULT* result) {
        notifications.push_back(*header);
        *result = 0;
    }
    // Mixes both parameters so that neither can be lost or swapped unnoticed: 3 and 4 give 3 * 100
    // + 4 = 304, swapped they would give 403.
    LRESULT OnAppMessage(WPARAM wParam, LPARAM lParam) { return static_cast<LRESULT>(wParam) * 100 + lParam; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMessagesDlg, CDialog)
    ON_BN_CLICKED(IDC_PLAIN, OnPlain)
    ON_BN_CLICKED(IDC_REFLECTING, OnReflectingSeenByParent)
    ON_CBN_SELCHANGE(IDC_MEASURED, OnMeasuredSelChange)
    ON_NOTIFY(NM_DBLCLK, IDC_LIST, OnListNotify)
    ON_MESSAGE(WM_APP + 1, OnAppMessage)
END_MESSAGE_MAP()

// Overrides one entry of its base's map and inherits the others.
class CDerivedMessagesDlg : public CMessagesDlg {
public:
    using CMessagesDlg::CMessagesDlg;

protected:
    // Bears another name than the base's OnPlain, so it can be reached only through this class's
    // map entry and not by hiding or overriding the base function.
    void OnPlainInDerived() { calls.push_back("derived plain"); }
    DECLARE_MESSAGE_MAP()
};

// The search for a handler starts here and goes on to CMessagesDlg and then CDialog. IDC_PLAIN is
// found at once and the base's entry for it is not used, while WM_APP + 1 and the list's double
// click are found one level up.
BEGIN_MESSAGE_MAP(CDerivedMessagesDlg, CMessagesDlg)
    ON_BN_CLICKED(IDC_PLAIN, OnPlainInDerived)
END_MESSAGE_MAP()

TEST(MessageMaps, EachMessageReachesTheHandlerOfTheNearestClassThatListsIt) {
    TestOwner owner;
    CDerivedMessagesDlg dialog(&owner);
    ModalScript script;
    // The step is only registered here and runs once DoModal has the dialog open. Capturing by
    // reference works because DoModal returns before the locals go out of scope.
    script.Then([&] {
        ClickButton(dialog.m_hWnd, IDC_PLAIN);
        EXPECT_EQ(dialog.SendMessage(WM_APP + 1, 3, 4), 304) << "ON_MESSAGE returns the handler's result";

        // Sends the list the four messages of a real double click: down, up, double click, up. The
        // list view itself then sends NM_DBLCLK to its parent, so the notification takes the same
        // way as one caused by a mouse.
        const HWND list = ::GetDlgItem(dialog.m_hWnd, IDC_LIST);
        ::SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
        ::SendMessageW(list, WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
        ::SendMessageW(list, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(20, 20));
        ::SendMessageW(list, WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
        ClickButton(dialog.m_hWnd, IDOK);  // from CDialog's map, two levels up
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // One entry and no more: the derived handler replaces the base's OnPlain for this button and
    // does not run in addition to it.
    EXPECT_EQ(dialog.calls, std::vector<std::string>{"derived plain"});
    // Must be a fatal check, since the next lines index the first element.
    ASSERT_EQ(dialog.notifications.size(), 1u);
    EXPECT_EQ(dialog.notifications[0].code, static_cast<UINT>(NM_DBLCLK));
    EXPECT_EQ(dialog.notifications[0].idFrom, static_cast<UINT_PTR>(IDC_LIST));
}

TEST(MessageMaps, ControlNotificationsAreReflectedToTheControl) {
    TestOwner owner;
    CMessagesDlg dialog(&owner);
    ModalScript script;
    script.Then([&] {
        // A click the button handles itself never reaches its parent.
        ClickButton(dialog.m_hWnd, IDC_REFLECTING);
        // One half of the proof that the click was reflected; the other is the comparison of calls
        // after the run, which has no entry from the parent.
        EXPECT_EQ(dialog.reflecting.ownClicks, 1);

        // The parent's WM_DRAWITEM request ends in the button's DrawItem.
        dialog.drawn.RedrawWindow();
        // How often the button is asked to draw depends on the painting that went on before, so
        // the test demands at least one request and the right id in each, but no fixed number.
        EXPECT_FALSE(dialog.drawn.drawnControls.empty());
        for (const UINT control : dialog.drawn.drawnControls)
            EXPECT_EQ(control, static_cast<UINT>(IDC_OWNER_DRAWN));

        // Items of variable height are measured by the list's MeasureItem,
        // whose answer the list keeps.
        dialog.measured.AddString(L"first");
        dialog.measured.AddString(L"second");
        // Both items were measured in the order they were added, once each.
        EXPECT_EQ(dialog.measured.measuredItems, (std::vector<UINT>{0, 1}));
        // Asks the list and not the object: 21 comes back only if the height written by
        // MeasureItem got through to Windows.
        EXPECT_EQ(dialog.measured.SendMessage(CB_GETITEMHEIGHT, 1), 21);

        // The list's own notification still reaches the parent's map.
        dialog.measured.SetFocus();
        ::SendMessageW(dialog.measured.m_hWnd, WM_KEYDOWN, VK_DOWN, 0);
        ClickButton(dialog.m_hWnd, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The entry comes from the down arrow key. A selection set with CB_SETCURSEL would send no
    // CBN_SELCHANGE, which is why the step gives the list the focus and a key. CMeasuredCombo does
    // not reflect this notification, so the parent's map gets it.
    EXPECT_EQ(dialog.calls, std::vector<std::string>{"selection changed"});
}

// A list view that handles its own double click.
class CSelfNotifyingList : public CWnd {
public:
    std::vector<UINT> ownNotifications;

protected:
    // Takes the same parameters as a parent's ON_NOTIFY handler; result is what the sender of the
    // notification gets back.
    void OnReflectedDoubleClick(NMHDR* header, LRESULT* result) {
        ownNotifications.push_back(header->code);
        *result = 0;
    }
    DECLARE_MESSAGE_MAP()
};

// CMessagesDlg also lists NM_DBLCLK, for IDC_LIST. With both entries present the control's own
// comes first, and the parent's notifications list stays empty.
BEGIN_MESSAGE_MAP(CSelfNotifyingList, CWnd)
    ON_NOTIFY_REFLECT(NM_DBLCLK, OnReflectedDoubleClick)
END_MESSAGE_MAP()

// A sorted owner-drawn list whose items are numbers, not texts; measured
// once at creation, before it has an object.
class CNumberCombo : public CComboBox {
public:
    std::vector<std::pair<ULONG_PTR, ULONG_PTR>> compared;
    std::vector<ULONG_PTR> deleted;
    // A list with items of one height is measured while the template creates it, when no object is
    // bound yet. This answer can therefore count only if it is asked for again at binding, which
    // the test checks by reading 23 back from the list.
    void MeasureItem(MEASUREITEMSTRUCT* item) override { item->itemHeight = 23; }
    // Returns -1, 0 or 1 by comparing, not by subtracting: the values are unsigned, so 10 - 30
    // would wrap around to a huge number. Each pair is recorded to show that the sorting really
    // asked the object.
    int CompareItem(COMPAREITEMSTRUCT* item) override {
        compared.emplace_back(item->itemData1, item->itemData2);
        return item->itemData1 < item->itemData2 ? -1 : item->itemData1 > item->itemData2 ? 1 : 0;
    }
    void DeleteItem(DELETEITEMSTRUCT* item) override { deleted.push_back(item->itemData); }
    // An owner-drawn list without strings takes the lParam of CB_ADDSTRING as the item's data. On
    // a list that keeps strings the number would be read as a pointer to text. The result is the
    // position the sorting gave the item, or a negative error code.
    int AddNumber(ULONG_PTR number) {
        return static_cast<int>(SendMessage(CB_ADDSTRING, 0, static_cast<LPARAM>(number)));
    }
};

class CSelfNotifyingDlg : public CMessagesDlg {
public:
    using CMessagesDlg::CMessagesDlg;
    CSelfNotifyingList list;
    CNumberCombo numbers;

protected:
    void DoDataExchange(CDataExchange* dx) override {
        // Needed to bind the three controls of the base as well; without it only the list and the
        // numbers would have objects.
        CMessagesDlg::DoDataExchange(dx);
        DDX_Control(dx, IDC_LIST, list);
        DDX_Control(dx, IDC_COMPARED, numbers);
    }
};

TEST(MessageMaps, ListNotificationsComparisonsAndDeletionsAreReflectedToTheList) {
    TestOwner owner;
    CSelfNotifyingDlg dialog(&owner);
    ModalScript script;
    script.Then([&] {
        ::SendMessageW(dialog.list.m_hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(20, 20));
        ::SendMessageW(dialog.list.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
        EXPECT_EQ(dialog.list.ownNotifications, std::vector<UINT>{static_cast<UINT>(NM_DBLCLK)});

        EXPECT_EQ(dialog.numbers.SendMessage(CB_GETITEMHEIGHT, 0), 23)
            << "the height MeasureItem gives when the list is bound";
        // The list becomes {30}, then {10, 30}, then {10, 20, 30}, so the third call returns
        // position 1. Position 2 is then 30, the item DeleteString removes below.
        dialog.numbers.AddNumber(30);
        dialog.numbers.AddNumber(10);
        EXPECT_EQ(dialog.numbers.AddNumber(20), 1) << "sorted by CompareItem";
        EXPECT_FALSE(dialog.numbers.compared.empty());
        EXPECT_EQ(dialog.numbers.GetItemData(0), 10u);
        dialog.numbers.DeleteString(2);
        EXPECT_EQ(dialog.numbers.deleted, std::vector<ULONG_PTR>{30});
        ClickButton(dialog.m_hWnd, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(dialog.notifications.empty()) << "the parent never saw the list's own notification";
    // The order in which a destroyed list gives up its items is not part of the test, so they are
    // sorted first. The leading 30, from DeleteString, stays out of the sort: {30, 20, 10} and
    // {30, 10, 20} both end as {30, 10, 20}.
    std::sort(dialog.numbers.deleted.begin() + 1, dialog.numbers.deleted.end());
    EXPECT_EQ(dialog.numbers.deleted, (std::vector<ULONG_PTR>{30, 10, 20})) << "the rest go with the window";
}

// A popup window whose map lists every window-message entry; each handler
// records its arguments and runs the default processing.
class CRecordingWnd : public CWnd {
public:
    std::vector<std::wstring> calls;
    // Points to a flag outside the object, because the flag is read when the object is already
    // gone. Null means that nobody wants to know.
    bool* deleted = nullptr;

    ~CRecordingWnd() override {
        if (deleted)
            *deleted = true;
    }

protected:
    // Puts the handler's name and its arguments into one text, so that a single comparison covers
    // which handler ran, how often, and with what values in which order. The compiler does not
    // check the arguments against the format: UINT needs %u, LONG needs %ld.
    void Record(const wchar_t* format, ...) {
        va_list args;
        va_start(args, format);
        wchar_t text[128];
        _vsnwprintf(text, 128, format, args);
        va_end(args);
        calls.push_back(text);
    }
    // Runs inside CreateEx, before that call returns. The base's result is passed on because -1
    // from WM_CREATE makes the creation fail.
    int OnCreate(CREATESTRUCTW* create) {
        Record(L"create %s", create->lpszName);
        return CWnd::OnCreate(create);
    }
    void OnDestroy() {
        Record(L"destroy");
        CWnd::OnDestroy();
    }
    void OnSize(UINT type, int width, int height) {
        Record(L"size %u %d %d", type, width, height);
        CWnd::OnSize(type, width, height);
    }
    // Recorded before the default processing, which gets the same structure and may write to it.
    void OnGetMinMaxInfo(MINMAXINFO* info) {
        Record(L"minmax %ld", info->ptMinTrackSize.x);
        CWnd::OnGetMinMaxInfo(info);
    }
    void OnPaint() {
        Record(L"paint");
        CWnd::OnPaint();
    }
    void OnMouseMove(UINT flags, POINT point) {
        Record(L"mousemove %u %ld %ld", flags, point.x, point.y);
        CWnd::OnMouseMove(flags, point);
    }
    void OnLButtonDown(UINT flags, POINT point) {
        Record(L"lbuttondown %u %ld %ld", flags, point.x, point.y);
        CWnd::OnLButtonDown(flags, point);
    }
    // Window handles differ from run to run, so this handler and the others with a window argument
    // record only whether it is this window, as 1 or 0.
    void OnActivate(UINT state, HWND other, BOOL minimized) {
        Record(L"activate %u %d %d", state, other == m_hWnd, minimized);
        CWnd::OnActivate(state, other, minimized);
    }
    // The base's answer is dropped for a fixed one, so the test can see that the handler's own
    // return value gets back to the sender.
    int OnMouseActivate(HWND topLevel, UINT hitTest, UINT message) {
        Record(L"mouseactivate %d %u %u", topLevel == m_hWnd, hitTest, message);
        CWnd::OnMouseActivate(topLevel, hitTest, message);
        return MA_NOACTIVATE;
    }
    void OnCaptureChanged(HWND newCapture) {
        Record(L"capturechanged %d", newCapture == m_hWnd);
        CWnd::OnCaptureChanged(newCapture);
    }
    void OnTimer(UINT_PTR id) {
        Record(L"timer %u", static_cast<unsigned>(id));
        CWnd::OnTimer(id);
    }
    // Returns 5 instead of TRUE to show that the value arrives unchanged: a dispatch that turned
    // it into a plain 1 would fail the test. OnSetCursor does the same with 6.
    BOOL OnEraseBkgnd(HDC dc) {
        Record(L"erasebkgnd %d", dc != nullptr);
        CWnd::OnEraseBkgnd(dc);
        return 5;
    }
    BOOL OnSetCursor(HWND window, UINT hitTest, UINT message) {
        Record(L"setcursor %d %u %u", window == m_hWnd, hitTest, message);
        CWnd::OnSetCursor(window, hitTest, message);
        return 6;
    }
    void OnLButtonUp(UINT flags, POINT point) {
        Record(L"lbuttonup %u %ld %ld", flags, point.x, point.y);
        CWnd::OnLButtonUp(flags, point);
    }
    void OnKeyDown(UINT key, UINT repeatCount, UINT flags) {
        Record(L"keydown %u %u %u", key, repeatCount, flags);
        CWnd::OnKeyDown(key, repeatCount, flags);
    }
    void OnKillFocus(HWND newFocus) {
        Record(L"killfocus %d", newFocus == m_hWnd);
        CWnd::OnKillFocus(newFocus);
    }
    void OnActivateApp(BOOL active, DWORD threadId) {
        Record(L"activateapp %d %lu", active, threadId);
        CWnd::OnActivateApp(active, threadId);
    }
    BOOL OnQueryNewPalette() {
        Record(L"querynewpalette");
        return 77;
    }
    void OnPaletteChanged(HWND changing) {
        Record(L"palettechanged %d", changing == m_hWnd);
        CWnd::OnPaletteChanged(changing);
    }
    // Called after the window's last message. The object must therefore come from new, and nothing
    // may touch it once the window is destroyed.
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()
};

// These entries name no handler: each stands for a member with a fixed name and fixed parameters,
// so the functions above cannot be renamed or given another signature freely.
BEGIN_MESSAGE_MAP(CRecordingWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_GETMINMAXINFO()
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_ACTIVATE()
    ON_WM_MOUSEACTIVATE()
    ON_WM_CAPTURECHANGED()
    ON_WM_TIMER()
    ON_WM_ERASEBKGND()
    ON_WM_SETCURSOR()
    ON_WM_KEYDOWN()
    ON_WM_KILLFOCUS()
    ON_WM_ACTIVATEAPP()
    ON_WM_QUERYNEWPALETTE()
    ON_WM_PALETTECHANGED()
END_MESSAGE_MAP()

struct WindowMessage {
    // Becomes part of the test's name, so it must be unique in the table and consist of letters,
    // digits or underscores.
    const char* name;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    const wchar_t* expected;
    LRESULT result;
};

// Found by GoogleTest through the type's namespace; without it a failing row would be printed as
// raw bytes.
void PrintTo(const WindowMessage& message, std::ostream* out) {
    *out << message.name;
}

// Stands for the window's own handle in a message's wParam.
constexpr WPARAM OwnHandle = ~WPARAM{0};
constexpr LPARAM OwnHandleParam = -1;

// The fourth member is ptMinTrackSize, whose x of 33 the GetMinMaxInfo row expects. It has static
// storage, and the test passes its address as lParam.
MINMAXINFO minMaxInfo{{}, {}, {}, {33, 0}, {}};

class WindowMessageEntries : public ::testing::TestWithParam<WindowMessage> {
protected:
    void SetUp() override {
        // The window owns itself through PostNcDestroy, so the fixture never deletes it.
        window = new CRecordingWnd;
        window->deleted = &deleted;
        ASSERT_TRUE(
            window->CreateEx(0, AfxRegisterWndClass(0), L"recording", WS_POPUP, 0, 0, 50, 40, nullptr, nullptr));
        // Fatal, because front() on an empty vector is undefined.
        ASSERT_FALSE(window->calls.empty());
        EXPECT_EQ(window->calls.front(), L"create recording") << "bound before its first message";
        // Drops what was recorded during creation, so that each test sees only what its own
        // message caused.
        window->calls.clear();
    }
    void TearDown() override {
        // Saved first, as the object holding m_hWnd is deleted during DestroyWindow. The saved
        // value then serves to check that the handle no longer leads to an object.
        const HWND handle = window->m_hWnd;
        ::DestroyWindow(handle);
        EXPECT_TRUE(deleted) << "a self-owning window deletes itself after its last message";
        EXPECT_EQ(CWnd::FromHandlePermanent(handle), nullptr);
    }

    CRecordingWnd* window = nullptr;
    bool deleted = false;
    HDC paintDC = nullptr;
};

TEST_P(WindowMessageEntries, CallTheirHandlerWithTheMessageUnpacked) {
    const WindowMessage& sent = GetParam();
    WPARAM wParam = sent.wParam == OwnHandle ? reinterpret_cast<WPARAM>(window->m_hWnd) : sent.wParam;
    LPARAM lParam = sent.message == WM_GETMINMAXINFO ? reinterpret_cast<LPARAM>(&minMaxInfo) : sent.lParam;
    if (sent.lParam == OwnHandleParam)
        lParam = reinterpret_cast<LPARAM>(window->m_hWnd);
    // The default processing paints with the device context it is given, so this message needs a
    // real one of this window, released at the end.
    if (sent.message == WM_ERASEBKGND) {
        paintDC = ::GetDC(window->m_hWnd);
        wParam = reinterpret_cast<WPARAM>(paintDC);
    }
    EXPECT_EQ(window->SendMessage(sent.message, wParam, lParam), sent.result);
    // Demands exactly one record. If the default processing of a row sent another message listed
    // in the map, that row would fail here.
    EXPECT_EQ(window->calls, std::vector<std::wstring>{sent.expected});
    if (paintDC)
        ::ReleaseDC(window->m_hWnd, paintDC);
}

// The rows use values that show wrong unpacking. MAKELPARAM(-3, 7) holds 0xFFFD in its low word,
// which must come out as -3 and not 65533. For WM_KEYDOWN the low word is the repeat count 2 and
// the high word 0x4D the flags, 77. For WM_ACTIVATE the low word is the state 0 and the high word
// says minimized, 1.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowMessageEntries,
    ::testing::Values(
        WindowMessage{"Size", WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(300, 200), L"size 2 300 200", 0},
        WindowMessage{"GetMinMaxInfo", WM_GETMINMAXINFO, 0, 0, L"minmax 33", 0},
        WindowMessage{"Paint", WM_PAINT, 0, 0, L"paint", 0},
        WindowMessage{"MouseMove", WM_MOUSEMOVE, MK_SHIFT, MAKELPARAM(-3, 7), L"mousemove 4 -3 7", 0},
        WindowMessage{"LButtonDown", WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-4, 9), L"lbuttondown 1 -4 9", 0},
        WindowMessage{"Activate", WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 1), OwnHandleParam, L"activate 0 1 1", 0},
        WindowMessage{"MouseActivate", WM_MOUSEACTIVATE, OwnHandle, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN),
                      L"mouseactivate 1 1 513", MA_NOACTIVATE},
        WindowMessage{"CaptureChanged", WM_CAPTURECHANGED, 0, OwnHandleParam, L"capturechanged 1", 0},
        WindowMessage{"Timer", WM_TIMER, 17, 0, L"timer 17", 0},
        WindowMessage{"EraseBkgnd", WM_ERASEBKGND, 0, 0, L"erasebkgnd 1", 5},
        WindowMessage{"SetCursor", WM_SETCURSOR, OwnHandle, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), L"setcursor 1 1 512",
                      6},
        WindowMessage{"LButtonUp", WM_LBUTTONUP, MK_CONTROL, MAKELPARAM(5, -2), L"lbuttonup 8 5 -2", 0},
        WindowMessage{"KeyDown", WM_KEYDOWN, VK_RIGHT, MAKELPARAM(2, 0x4D), L"keydown 39 2 77", 0},
        WindowMessage{"KillFocus", WM_KILLFOCUS, OwnHandle, 0, L"killfocus 1", 0},
        WindowMessage{"ActivateApp", WM_ACTIVATEAPP, TRUE, 42, L"activateapp 1 42", 0},
        WindowMessage{"QueryNewPalette", WM_QUERYNEWPALETTE, 0, 0, L"querynewpalette", 77},
        WindowMessage{"PaletteChanged", WM_PALETTECHANGED, OwnHandle, 0, L"palettechanged 1", 0}),
    [](const auto& info) { return info.param.name; });

}  // namespace
