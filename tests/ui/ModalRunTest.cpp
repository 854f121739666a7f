// Modal dialogs and property sheets from a module's templates, closed the
// ways a user closes them.
#include "ModalScript.h"
#include "TestDialogIds.h"
#include "TestOwner.h"
#include "WindowTestModule.h"

#include <classlib/CDataExchange.h>
#include <classlib/CDialog.h>
#include <classlib/CPropertyPage.h>
#include <classlib/CPropertySheet.h>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

class ModuleTemplates : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The templates live in the test module alone: only the search
        // chain can find them.
        ASSERT_NE(WindowTestModuleHandle(), nullptr);
        // A copy in the program itself would be found without any search chain, and the tests
        // would then prove nothing about it.
        ASSERT_EQ(::FindResourceW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_EXCHANGE), RT_DIALOG), nullptr);
    }

    TestOwner owner;
};

struct CloseAction {
    const char* name;
    // Gets the open dialog's handle and only starts the closing; the result is judged after
    // DoModal has returned.
    std::function<void(HWND dialog)> close;
    INT_PTR expected;
};

void PrintTo(const CloseAction& action, std::ostream* out) {
    *out << action.name;
}

// ModuleTemplates already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class ModalDialogClose : public ModuleTemplates, public ::testing::WithParamInterface<CloseAction> {};

TEST_P(ModalDialogClose, ReturnsTheResultOfHowTheUserClosedIt) {
    CDialog dialog(IDD_EXCHANGE, &owner);
    ModalScript script;
    script.Then([&] {
        ASSERT_NE(dialog.m_hWnd, nullptr);
        EXPECT_EQ(::GetWindow(dialog.m_hWnd, GW_OWNER), owner.m_hWnd);
        EXPECT_FALSE(owner.IsWindowEnabled()) << "the owner stays usable during the run";
        GetParam().close(dialog.m_hWnd);
    });
    EXPECT_EQ(dialog.DoModal(), GetParam().expected);
    // The object outlives its window: the handle must be cleared and the owner enabled again,
    // whichever way the dialog was closed.
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_TRUE(owner.IsWindowEnabled());
}

// Enter and Escape go to the edit control, not to a button: the dialog's keyboard handling has to
// turn them into IDOK and IDCANCEL. SC_CLOSE is posted, so the step is over before the dialog
// closes.
INSTANTIATE_TEST_SUITE_P(
    Actions, ModalDialogClose,
    ::testing::Values(CloseAction{"OkButton", [](HWND d) { ClickButton(d, IDOK); }, IDOK},
                      CloseAction{"CancelButton", [](HWND d) { ClickButton(d, IDCANCEL); }, IDCANCEL},
                      // Keys reach the dialog through the run's pre-translation.
                      CloseAction{"EnterKey", [](HWND d) { PostKey(::GetDlgItem(d, IDC_TEXT), VK_RETURN); }, IDOK},
                      CloseAction{"EscapeKey", [](HWND d) { PostKey(::GetDlgItem(d, IDC_TEXT), VK_ESCAPE); }, IDCANCEL},
                      CloseAction{"CloseBox", [](HWND d) { ::PostMessageW(d, WM_SYSCOMMAND, SC_CLOSE, 0); }, IDCANCEL}),
    [](const auto& info) { return info.param.name; });

// With no template of that id, DoModal returns -1, which is neither button's id. The owner must be
// usable afterwards, since no dialog is left that could enable it again.
TEST_F(ModuleTemplates, MissingTemplateFailsWithoutOpening) {
    CDialog dialog(1, &owner);
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_TRUE(owner.IsWindowEnabled());
}

// A page with a number, and one with a text; both count what the sheet asks of them.
class CNumberPage : public CPropertyPage {
public:
    CNumberPage() : CPropertyPage(IDD_PAGE_ONE) {}
    int number = 7;
    int okCount = 0;
    int helpCount = 0;

protected:
    // Works in both directions: it shows 7 when the page is created and reads the edit back when
    // the page's data is taken.
    void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, IDC_PAGE_NUMBER, number); }
    void OnOK() override {
        ++okCount;
        CPropertyPage::OnOK();
    }
    // Only counts the help requests and hands every notification on to the base, which needs them
    // to run the page. The lParam of WM_NOTIFY points to a structure that begins with an NMHDR.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        if (reinterpret_cast<NMHDR*>(lParam)->code == PSN_HELP)
            ++helpCount;
        return CPropertyPage::OnNotify(wParam, lParam, result);
    }
};

class CTextPage : public CPropertyPage {
public:
    CTextPage() : CPropertyPage(IDD_PAGE_TWO) {}
    CString text = L"before";
    int okCount = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, IDC_PAGE_TEXT, text); }
    void OnOK() override { ++okCount; }
};

class PropertySheetRun : public ModuleTemplates {
protected:
    // The owner is a member of the base class and so exists before the sheet takes its address.
    // The flags are set before the pages are added. Only page one gets PSP_HASHELP, so the sheet's
    // Help button works there.
    PropertySheetRun() : sheet(L"Test sheet", &owner) {
        sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW | PSH_HASHELP;
        one.m_psp.dwFlags |= PSP_HASHELP;
        sheet.AddPage(&one);
        sheet.AddPage(&two);
    }

    // Works only from a step, while the sheet has a window.
    HWND CurrentPage() const { return PropSheet_GetCurrentPageHwnd(sheet.m_hWnd); }
    void ShowPage(int index) { PropSheet_SetCurSel(sheet.m_hWnd, nullptr, index); }
    // The page must have been shown before: until then it has no window and therefore no edit to
    // fill.
    void TypeInto(CPropertyPage& page, int id, const wchar_t* text) {
        ::SetWindowTextW(::GetDlgItem(page.m_hWnd, id), text);
    }

    CPropertySheet sheet;
    CNumberPage one;
    CTextPage two;
    ModalScript script;
};

TEST_F(PropertySheetRun, OkAppliesOnlyThePagesThatWereShown) {
    script.Then([&] {
        ASSERT_NE(sheet.m_hWnd, nullptr);
        wchar_t caption[64] = {};
        ::GetWindowTextW(sheet.m_hWnd, caption, 64);
        EXPECT_STREQ(caption, L"Test sheet");
        EXPECT_FALSE(owner.IsWindowEnabled());
        EXPECT_EQ(CurrentPage(), one.m_hWnd);
        EXPECT_EQ(two.m_hWnd, nullptr) << "pages are created when first shown";
        EXPECT_EQ(::GetDlgItemInt(one.m_hWnd, IDC_PAGE_NUMBER, nullptr, TRUE), 7u);
        TypeInto(one, IDC_PAGE_NUMBER, L"12");
        ClickButton(sheet.m_hWnd, IDOK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(one.number, 12);
    // Page one was shown and gets OnOK once, with 12 already read into number. Page two never had
    // a window, so it gets no call and keeps its text.
    EXPECT_EQ(one.okCount, 1);
    EXPECT_EQ(two.okCount, 0);
    EXPECT_EQ(two.text, L"before");
    EXPECT_TRUE(owner.IsWindowEnabled());
}

TEST_F(PropertySheetRun, OkAfterVisitingBothPagesAppliesBoth) {
    // The first step gives page two its window, the second can then type into it.
    script.Then([&] { ShowPage(1); }).Then([&] {
        ASSERT_NE(two.m_hWnd, nullptr);
        EXPECT_EQ(CurrentPage(), two.m_hWnd);
        TypeInto(two, IDC_PAGE_TEXT, L"after");
        ClickButton(sheet.m_hWnd, IDOK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(one.okCount, 1);
    EXPECT_EQ(two.okCount, 1);
    EXPECT_EQ(two.text, L"after");
}

TEST_F(PropertySheetRun, CancelAppliesNothing) {
    script.Then([&] { ShowPage(1); }).Then([&] {
        TypeInto(two, IDC_PAGE_TEXT, L"typed");
        ClickButton(sheet.m_hWnd, IDCANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    // The counts only go up, so a sum of 0 means that neither page was told to apply.
    EXPECT_EQ(one.okCount + two.okCount, 0);
    EXPECT_EQ(two.text, L"before");
}

TEST_F(PropertySheetRun, HelpReachesTheCurrentPage) {
    // Escape goes to the page and not to the sheet's frame; the sheet still has to take it as
    // Cancel.
    script.Then([&] { ClickButton(sheet.m_hWnd, IDHELP); }).Then([&] {
        EXPECT_EQ(one.helpCount, 1);
        PostKey(CurrentPage(), VK_ESCAPE);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

// The two steps overlap. The first is still inside ShowPage when the failure message opens; the
// second runs during that message and closes it. Only then does the first go on, find page one
// still current with the focus in its edit, and replace the text with 5.
TEST_F(PropertySheetRun, ANumberThatDoesNotReadKeepsTheUserOnThePage) {
    std::wstring message;
    script
        .Then([&] {
            TypeInto(one, IDC_PAGE_NUMBER, L"twelve");
            ShowPage(1);  // returns once the failure message is closed
            EXPECT_EQ(CurrentPage(), one.m_hWnd);
            EXPECT_EQ(::GetFocus(), ::GetDlgItem(one.m_hWnd, IDC_PAGE_NUMBER));
            TypeInto(one, IDC_PAGE_NUMBER, L"5");
            ClickButton(sheet.m_hWnd, IDOK);
        })
        .Then([&] {
            // The message box is owned by the sheet, which is how it can be told from the sheet
            // itself.
            const HWND box = FindOwnedDialog(sheet.m_hWnd);
            ASSERT_NE(box, nullptr) << "no failure message";
            message = StaticTexts(box);
            ClickButton(box, IDOK);
        });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_NE(message.find(L"Please enter an integer."), std::wstring::npos) << message.c_str();
    EXPECT_EQ(one.number, 5);
}

}  // namespace
