// Data exchange between a dialog's controls and its members, both ways, and
// the failure of a number that does not read.
#include "ModalScript.h"
#include "TestDialogIds.h"
#include "TestOwner.h"

#include <classlib/CComboBox.h>
#include <classlib/CDataExchange.h>
#include <classlib/CDialog.h>

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

namespace {

// Runs a real modal dialog and checks how values travel between its controls and its members.
// Values set before DoModal appear in the controls, and OK copies the controls back, so results
// are read after DoModal returns. DoModal blocks until the dialog closes, so the steps that
// inspect and click are queued on the script beforehand and run inside the modal loop. The fixture
// gathers the text of failure messages for tests that enter unreadable numbers.
class CExchangeDlg : public CDialog {
public:
    explicit CExchangeDlg(CWnd* parent) : CDialog(IDD_EXCHANGE, parent) {}

    CString text;
    int number = 0;
    int check = 0;
    int index = -1;
    CString target;
    CComboBox indexList;

protected:
    void DoDataExchange(CDataExchange* dx) override {
        // IDC_INDEX is exchanged twice: here to bind the control's window to indexList, and below
        // to carry its selected position in index.
        DDX_Control(dx, IDC_INDEX, indexList);
        DDX_Text(dx, IDC_TEXT, text);
        DDX_Text(dx, IDC_NUMBER, number);
        DDX_Check(dx, IDC_CHECK, check);
        DDX_CBIndex(dx, IDC_INDEX, index);
        // A target that begins no item is shown as typed text. When one does, the item's full text
        // comes back: "_s" returns as "_self".
        DDX_CBString(dx, IDC_STRING, target);
    }
};

std::wstring TextOf(HWND dialog, int id) {
    // The buffer holds 255 characters and the terminator; longer text is cut. It starts zeroed, so
    // a control without text gives an empty string.
    wchar_t text[256] = {};
    ::GetDlgItemTextW(dialog, id, text, 256);
    return text;
}

int Selection(HWND dialog, int id) {
    // CB_GETCURSEL answers CB_ERR, which is -1, when no item is selected, even if the edit part
    // shows text.
    return static_cast<int>(::SendDlgItemMessageW(dialog, id, CB_GETCURSEL, 0, 0));
}

class DataExchange : public ::testing::Test {
protected:
    // Closes the failure message that the next scripted step finds, keeping its text.
    void CloseFailureMessage() {
        // This only queues the step. Call it before the action that raises the message, because
        // the message box then holds that action until a step closes it.
        script.Then([this] {
            const HWND box = FindOwnedDialog(dialog.m_hWnd);
            ASSERT_NE(box, nullptr) << "no failure message";
            messages += StaticTexts(box);
            ClickButton(box, IDOK);
        });
    }

    TestOwner owner;
    // Members are destroyed in reverse order, so the dialog goes before the owner it points to.
    CExchangeDlg dialog{&owner};
    ModalScript script;
    std::wstring messages;
};

TEST_F(DataExchange, MembersReachTheControlsWhenTheDialogOpensAndComeBackOnOk) {
    dialog.text = L"hello";
    dialog.number = -42;
    dialog.check = BST_CHECKED;
    dialog.index = 2;
    dialog.target = L"_SE";
    script.Then([&] {
        const HWND d = dialog.m_hWnd;
        EXPECT_EQ(TextOf(d, IDC_TEXT), L"hello");
        EXPECT_EQ(TextOf(d, IDC_NUMBER), L"-42");
        EXPECT_EQ(::IsDlgButtonChecked(d, IDC_CHECK), static_cast<UINT>(BST_CHECKED));
        ASSERT_NE(dialog.indexList.m_hWnd, nullptr) << "bound by DDX_Control";
        EXPECT_EQ(dialog.indexList.GetCount(), 3) << "the items of the template's dialog-init resource";
        EXPECT_EQ(dialog.indexList.GetCurSel(), 2);
        EXPECT_EQ(TextOf(d, IDC_STRING), L"_self") << "the first item beginning with the text, in any case";

        ::SetDlgItemTextW(d, IDC_TEXT, L"world");
        ::SetDlgItemTextW(d, IDC_NUMBER, L"1234");
        // The box opened checked, so one click clears it, which gives the BST_UNCHECKED expected
        // after OK.
        ClickButton(d, IDC_CHECK);
        dialog.indexList.SetCurSel(0);
        ::SetDlgItemTextW(d, IDC_STRING, L"frame");
        ClickButton(d, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.text, L"world");
    EXPECT_EQ(dialog.number, 1234);
    EXPECT_EQ(dialog.check, BST_UNCHECKED);
    EXPECT_EQ(dialog.index, 0);
    EXPECT_EQ(dialog.target, L"frame");
}

// One loading case: member goes into target before opening, shown is the text expected in the
// control and back in target, and selection is the zero-based item or -1 for none.
struct ListedText {
    const char* name;
    const wchar_t* member;
    const wchar_t* shown;
    int selection;
};

// GoogleTest finds this overload by the argument's type and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const ListedText& text, std::ostream* out) {
    *out << text.name;
}

class ComboStringLoading : public DataExchange, public ::testing::WithParamInterface<ListedText> {};

TEST_P(ComboStringLoading, SelectsTheFirstItemThatBeginsWithTheTextOrShowsTheText) {
    dialog.target = GetParam().member;
    script.Then([&] {
        EXPECT_EQ(TextOf(dialog.m_hWnd, IDC_STRING), GetParam().shown);
        EXPECT_EQ(Selection(dialog.m_hWnd, IDC_STRING), GetParam().selection);
        ClickButton(dialog.m_hWnd, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.target, GetParam().shown);
}

// The last argument turns each case's name into the test name's suffix, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Texts, ComboStringLoading,
                         ::testing::Values(ListedText{"ItemInOtherCase", L"_PARENT", L"_parent", 2},
                                           ListedText{"BeginningOfAnItem", L"_s", L"_self", 1},
                                           ListedText{"NoSuchItem", L"frame", L"frame", -1}),
                         [](const auto& info) { return info.param.name; });

// One typed number; value is compared only when reads is true.
struct NumberText {
    const wchar_t* typed;
    bool reads;
    int value;
};

TEST_F(DataExchange, NumbersReadOnlyWhenTheWholeTextIsAnIntInRange) {
    // The limits are tried from both sides: 2147483647 reads, 2147483648 does not. Spaces around
    // the number and a leading plus are accepted, a space inside it is not.
    const NumberText cases[] = {
        {L"42", true, 42},
        {L"  -17 ", true, -17},
        {L"+8", true, 8},
        {L"2147483647", true, INT_MAX},
        {L"-2147483648", true, INT_MIN},
        {L"2147483648", false, 0},
        {L"-2147483649", false, 0},
        {L"12x", false, 0},
        {L"", false, 0},
        {L"1 2", false, 0},
        {L"0x10", false, 0},
        {L"-", false, 0},
    };
    int failures = 0;
    script.Then([&] {
        const HWND d = dialog.m_hWnd;
        const HWND edit = ::GetDlgItem(d, IDC_NUMBER);
        for (const NumberText& entry : cases) {
            SCOPED_TRACE(::testing::Message() << "typed \"" << std::wstring(entry.typed).c_str() << "\"");
            // None of the accepted values is -1, so a member that was not written can be told from
            // one that was.
            dialog.number = -1;
            ::SetWindowTextW(edit, entry.typed);
            ::SetFocus(::GetDlgItem(d, IDC_TEXT));
            if (!entry.reads) {
                ++failures;
                // Queued before UpdateData, which does not return until the failure message is
                // closed.
                CloseFailureMessage();
            }
            EXPECT_EQ(dialog.UpdateData(TRUE), entry.reads);
            if (entry.reads) {
                EXPECT_EQ(dialog.number, entry.value);
            } else {
                EXPECT_EQ(dialog.number, -1) << "a failed exchange leaves the member alone";
                // The focus was put on IDC_TEXT before the exchange, so finding it here shows that
                // the failure moved it.
                EXPECT_EQ(::GetFocus(), edit) << "the user is put back into the number";
                // Starting at 1 makes the check below fail if EM_GETSEL writes nothing. For the
                // empty text the expected selection is 0 to 0.
                DWORD start = 1;
                DWORD end = 0;
                ::SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
                EXPECT_EQ(start, 0u);
                EXPECT_EQ(end, static_cast<DWORD>(::GetWindowTextLengthW(edit))) << "with its text selected";
            }
        }
        // The last case leaves "-" in the field, which OK would refuse; Cancel closes the dialog
        // without reading it.
        ClickButton(d, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    std::wstring expected;
    for (int i = 0; i < failures; ++i)
        expected += L"Please enter an integer.\n";
    EXPECT_EQ(messages, expected);
}

TEST_F(DataExchange, OkWithANumberThatDoesNotReadKeepsTheDialogOpen) {
    script.Then([&] {
        ::SetDlgItemTextW(dialog.m_hWnd, IDC_NUMBER, L"nine");
        // The first OK opens the message, so its closing step has to be waiting before the click.
        CloseFailureMessage();
        ClickButton(dialog.m_hWnd, IDOK);
        EXPECT_TRUE(dialog.IsWindowVisible());
        ::SetDlgItemTextW(dialog.m_hWnd, IDC_NUMBER, L"9");
        ClickButton(dialog.m_hWnd, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.number, 9);
    // One message in all: the second OK, with "9" in the field, raised none.
    EXPECT_EQ(messages, L"Please enter an integer.\n");
}

}  // namespace
