// The Image dialog: its link modes for new and existing pictures and every
// switch between them, Browse through the platform's file dialog, Select
// through the nested page picker, the remembered addresses written only on
// OK, and the texts it refuses.
#include "CStringPrinting.h"
#include "ModalScript.h"
#include "SiteFixture.h"
#include "TestOwner.h"
#include "TestProfile.h"
#include "TreeItems.h"
#include "WindowCapture.h"

#include "res/resource.h"
#include "ui/AddImageDlg.h"
#include "ui/SelectPageDlg.h"

#include <gtest/gtest.h>

#include <dlgs.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

// The buffer holds 1023 characters and the null; a longer text comes back cut short.
std::wstring TextOf(HWND window) {
    wchar_t text[1024] = {};
    ::GetWindowTextW(window, text, 1024);
    return text;
}

// A combo box keeps its text field in a child window of its own, which is where typing and the
// focus go. When the query fails, the zeroed structure makes the result null.
HWND EditOf(HWND combo) {
    COMBOBOXINFO info{};
    // The system checks this size, so it must be set before the call.
    info.cbSize = sizeof(info);
    ::GetComboBoxInfo(combo, &info);
    return info.hwndItem;
}

// Replaces an edit field's text the way typing over a selection does.
void Type(HWND edit, const std::wstring& text) {
    ::SetFocus(edit);
    ::SendMessageW(edit, EM_SETSEL, 0, -1);
    ::SendMessageW(edit, WM_CHAR, VK_BACK, 0);
    // One message per character, so the edit reports its changes as it does for typing. An empty
    // text leaves the field cleared by the backspace above.
    for (const wchar_t c : text)
        ::SendMessageW(edit, WM_CHAR, c, 1);
}

// What the dialog shows of its link.
struct LinkView {
    bool linkField;  // the remembered-address field (149)
    bool pageField;  // the page name (434) with "Select..." (192)
    std::wstring label;
    int linkType;

    // Lets one expectation compare all four parts at once.
    bool operator==(const LinkView&) const = default;
};

// GoogleTest finds this by the argument's type and prints the view in words when a comparison
// fails.
void PrintTo(const LinkView& view, std::ostream* out) {
    *out << (view.linkField ? "link field" : "") << (view.pageField ? "page field" : "") << ", label \""
         << ::testing::PrintToString(view.label) << "\", list " << view.linkType;
}

// The views the tests expect. List index 0 goes with an address and 1 with a page; the label keeps
// its ampersand, since it is read as the control's raw text.
const LinkView External{true, false, L"&URL:", 0};
const LinkView PageMode{false, true, L"&Page:", 1};
// The view for a link that is neither a web or mail address nor a page found in the site, such as
// "#top": the link field is shown although the list stands at 1.
const LinkView TemplateLayout{true, false, L"URL:", 1};

// The common frame of the dialog tests: a test fills the dialog's fields, queues its steps and
// calls DoModal, which returns after a step has closed the dialog. Controls can be examined only
// within steps; the fields are checked afterwards.
class ImageDialog : public ::testing::Test, protected SiteFixture {
protected:
    // Covers the fixture's own dialog only. A test that makes another one has to set siteStructure
    // itself.
    void SetUp() override { dialog.siteStructure = &site; }

    HWND Item(int id) const { return ::GetDlgItem(dialog.m_hWnd, id); }
    // IsWindowVisible takes the parent windows into account too, so the answer says something
    // about the control only while the dialog is shown.
    bool Visible(int id) const { return ::IsWindowVisible(Item(id)); }
    std::wstring Text(int id) const { return TextOf(Item(id)); }
    // Besides reading the view, each call checks two rules that hold in every mode: the page name
    // and its button appear together, and the target field stays enabled.
    LinkView View() const {
        EXPECT_EQ(Visible(IDC_PAGE_NAME), Visible(IDC_SELECT_PAGE)) << "the page field goes with its button";
        EXPECT_TRUE(::IsWindowEnabled(Item(IDC_TARGET)) && ::IsWindowEnabled(Item(IDC_TARGET_LABEL)));
        return {Visible(IDC_LINK) != FALSE, Visible(IDC_PAGE_NAME) != FALSE, Text(IDC_LINK_LABEL),
                static_cast<int>(::SendMessageW(Item(IDC_LINK_TYPE), CB_GETCURSEL, 0, 0))};
    }
    // The user picks a link type in the closed drop-down list with the keyboard.
    void ChooseLinkType(int index) {
        const HWND list = Item(IDC_LINK_TYPE);
        ::SetFocus(list);
        // One arrow key moves the selection by one entry, so index must be next to the current
        // one. From 0 to 1 this sends VK_DOWN, from 1 to 0 VK_UP.
        const int current = static_cast<int>(::SendMessageW(list, CB_GETCURSEL, 0, 0));
        ::SendMessageW(list, WM_KEYDOWN, index > current ? VK_DOWN : VK_UP, 1);
        // A failure here leaves this helper, not the step that called it.
        ASSERT_EQ(::SendMessageW(list, CB_GETCURSEL, 0, 0), index);
    }
    HWND LinkEdit() const { return EditOf(Item(IDC_LINK)); }
    // The values are named URL_History0, URL_History1 and so on; a missing one gives an empty
    // optional, which EXPECT_FALSE accepts.
    std::optional<std::wstring> Remembered(int index) const {
        return profile.ReadText(L"URL_History", (L"URL_History" + std::to_wstring(index)).c_str());
    }

    // The order matters: the dialog takes the owner's address, and the script, declared last, is
    // destroyed first, so its timer stops while the dialog and the owner still exist.
    TestProfile profile;
    TestOwner owner;
    CAddImageDlg dialog{&owner};
    ModalScript script;
};

TEST_F(ImageDialog, ANewPictureOpensInPageModeAndSwitchesToAnAddress) {
    // Queued here but run inside DoModal below. Capturing by reference works because the test's
    // variables outlive that call.
    script.Then([&] {
        EXPECT_EQ(View(), PageMode);
        EXPECT_EQ(Text(IDC_PAGE_NAME), SelectPagePrompt);
        EXPECT_EQ(Text(IDC_LINK), L"");
        ChooseLinkType(0);
        EXPECT_EQ(View(), External);
        EXPECT_EQ(Text(IDC_LINK), L"http://");
        // The focus belongs to the edit inside the combo box, not to the combo box itself.
        EXPECT_EQ(::GetFocus(), LinkEdit());
        ClickButton(dialog.m_hWnd, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.link, L"http://");
    EXPECT_FALSE(Remembered(0)) << "the untouched http:// is not remembered";
}

struct ExistingLink {
    // Also becomes part of the test's name, so it must be unique in the suite and made of letters
    // and digits.
    const char* name;
    const wchar_t* link;
    LinkView view;
    const wchar_t* pageField;  // null: not checked
};

void PrintTo(const ExistingLink& link, std::ostream* out) {
    *out << link.name;
}

class ImageDialogExistingLink : public ImageDialog, public ::testing::WithParamInterface<ExistingLink> {};

// Pressing OK without touching anything must give back every field as it was set, whichever mode
// the link opens in.
TEST_P(ImageDialogExistingLink, ShowsTheLinkInItsModeAndReturnsItUnchanged) {
    dialog.imageFile = L"C:\\pictures\\a.jpg";
    dialog.title = L"A title";
    dialog.link = GetParam().link;
    dialog.target = L"_blank";
    script.Then([&] {
        EXPECT_EQ(View(), GetParam().view);
        if (GetParam().pageField) {
            EXPECT_EQ(Text(IDC_PAGE_NAME), GetParam().pageField);
        }
        EXPECT_EQ(Text(IDC_LINK), GetParam().link) << "the link stays in the link field, shown or not";
        ClickButton(dialog.m_hWnd, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.link, GetParam().link);
    EXPECT_EQ(dialog.imageFile, L"C:\\pictures\\a.jpg");
    EXPECT_EQ(dialog.title, L"A title");
    EXPECT_EQ(dialog.target, L"_blank");
}

// A relative path alone does not give page mode: Shoes.html is found in the site and shows
// "Shoes", while Boots.html in the same folder is not and falls back to the layout used for
// anchors and bare file names.
INSTANTIATE_TEST_SUITE_P(
    Links, ImageDialogExistingLink,
    ::testing::Values(ExistingLink{"WebAddress", L"http://example.com/a?b=c", External, nullptr},
                      ExistingLink{"MailLink", L"mailto:someone@example.com", External, nullptr},
                      ExistingLink{"PageInAFolder", L"./Products/Shoes.html", PageMode, L"Shoes"},
                      ExistingLink{"PageUpAndDown", L"../../Archive/2024/Hats.html", PageMode, L"Hats"},
                      ExistingLink{"PageNotInTheSite", L"./Products/Boots.html", TemplateLayout, nullptr},
                      ExistingLink{"HiddenPageIsStillFound", L"./Secret.html", PageMode, L"Secret"},
                      ExistingLink{"Anchor", L"#top", TemplateLayout, nullptr},
                      ExistingLink{"BareFileName", L"photo.jpg", TemplateLayout, nullptr}),
    [](const auto& info) { return info.param.name; });

TEST_F(ImageDialog, SwitchingLinkTypesStartsTheLinkAfresh) {
    dialog.link = L"http://example.com/";
    script.Then([&] {
        // Differs from the stored link, so the empty field after the switch shows that neither the
        // typed nor the stored address survives.
        Type(LinkEdit(), L"http://typed.example/");
        ChooseLinkType(1);
        EXPECT_EQ(View(), PageMode);
        EXPECT_EQ(Text(IDC_PAGE_NAME), SelectPagePrompt);
        EXPECT_EQ(Text(IDC_LINK), L"") << "a typed address is discarded";
        EXPECT_EQ(::GetFocus(), Item(IDC_SELECT_PAGE));
        ChooseLinkType(0);
        EXPECT_EQ(View(), External);
        EXPECT_EQ(Text(IDC_LINK), L"http://");
        ClickButton(dialog.m_hWnd, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(ImageDialog, APageAddressStaysWhenSwitchingToExternal) {
    dialog.link = L"./Products/Shoes.html";
    script.Then([&] {
        EXPECT_EQ(View(), PageMode);
        ChooseLinkType(0);
        EXPECT_EQ(View(), External);
        EXPECT_EQ(Text(IDC_LINK), L"./Products/Shoes.html");
        ClickButton(dialog.m_hWnd, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.link, L"./Products/Shoes.html");
    // The address was accepted in external mode, yet it is a page's and stays out of the
    // remembered ones.
    EXPECT_FALSE(Remembered(0));
}

// The picker that the Image dialog opens, found from inside its loop.
HWND OpenPicker(HWND imageDialog) {
    const HWND picker = FindOwnedDialog(imageDialog);
    // Expectations, because an assertion can stand only in a function that returns void. After a
    // failure the caller goes on with a null handle.
    EXPECT_NE(picker, nullptr) << "no page picker";
    EXPECT_EQ(TextOf(picker), L"Select Page");
    return picker;
}

TEST_F(ImageDialog, SelectPicksAPageThroughTheNestedPicker) {
    script.Then([&] {
        Type(Item(IDC_IMAGE_TITLE), L"Typed before");
        ClickButton(dialog.m_hWnd, IDC_SELECT_PAGE);
    });
    // The step before is still inside its ClickButton while this one runs in the picker's loop; it
    // returns once the picker has closed.
    script.Then([&] {
        const HWND picker = OpenPicker(dialog.m_hWnd);
        SelectItem(::GetDlgItem(picker, IDC_PAGE_TREE), L"Shoes");
        ClickButton(picker, IDOK);
    });
    script.Then([&] {
        EXPECT_EQ(FindOwnedDialog(dialog.m_hWnd), nullptr) << "the picker is gone";
        EXPECT_EQ(View(), PageMode);
        EXPECT_EQ(Text(IDC_PAGE_NAME), L"Shoes");
        EXPECT_EQ(Text(IDC_IMAGE_TITLE), L"Typed before");
        SaveScreenshotIfWanted(dialog.m_hWnd, L"image-dialog-page");
        ClickButton(dialog.m_hWnd, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.link, L"./Products/Shoes.html");
    EXPECT_EQ(dialog.title, L"Typed before");
    EXPECT_FALSE(Remembered(0)) << "a page's address is never remembered";
}

TEST_F(ImageDialog, ThePickerOpensAtTheCurrentPageAndItsCancelChangesNothing) {
    dialog.link = L"./Products/Hats.html";
    script.Then([&] { ClickButton(dialog.m_hWnd, IDC_SELECT_PAGE); });
    script.Then([&] {
        const HWND picker = OpenPicker(dialog.m_hWnd);
        const HWND tree = ::GetDlgItem(picker, IDC_PAGE_TREE);
        EXPECT_EQ(ItemText(tree, SelectedItem(tree)), L"Hats");
        // Moves away from Hats first. Otherwise a Cancel that took over the selection would go
        // unnoticed.
        SelectItem(tree, L"Home");
        ClickButton(picker, IDCANCEL);
    });
    script.Then([&] {
        EXPECT_EQ(Text(IDC_PAGE_NAME), L"Hats");
        ClickButton(dialog.m_hWnd, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.link, L"./Products/Hats.html");
}

// A file for the file dialog to choose, removed afterwards.
class PictureFile {
public:
    // An empty file is enough, since the test compares paths only. CREATE_ALWAYS also replaces one
    // left by an earlier run.
    PictureFile() {
        wchar_t folder[MAX_PATH] = {};
        ::GetTempPathW(MAX_PATH, folder);
        path = std::wstring(folder) + L"tilora-browse.jpg";
        const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        if (file != INVALID_HANDLE_VALUE)
            ::CloseHandle(file);
    }
    ~PictureFile() { ::DeleteFileW(path.c_str()); }
    std::wstring path;
};

TEST_F(ImageDialog, BrowseTakesTheFileChosenInTheFileDialog) {
    // Made before the modal run and destroyed after it, so the file exists when the file dialog
    // looks for it.
    const PictureFile picture;
    dialog.imageFile = L"C:\\before.jpg";
    script.Then([&] { ClickButton(dialog.m_hWnd, IDC_BROWSE); });
    script.Then([&] {
        const HWND files = FindOwnedDialog(dialog.m_hWnd);
        // The assertion ends this step only; the steps queued after it still run.
        ASSERT_NE(files, nullptr) << "no file dialog";
        const HWND types = ::GetDlgItem(files, cmb1);
        EXPECT_EQ(::SendMessageW(types, CB_GETCOUNT, 0, 0), 5);
        EXPECT_EQ(TextOf(types), L"All Web Images (*.gif,*.jpg,*.jpeg,*.png,*.webp)");
        ClickButton(files, IDCANCEL);
    });
    script.Then([&] {
        EXPECT_EQ(Text(IDC_IMAGE_FILE), L"C:\\before.jpg") << "Cancel changes nothing";
        // Opens the file dialog a second time, now to choose a file; the next step runs in its
        // loop.
        ClickButton(dialog.m_hWnd, IDC_BROWSE);
    });
    script.Then([&] {
        const HWND files = FindOwnedDialog(dialog.m_hWnd);
        ASSERT_NE(files, nullptr) << "no file dialog";
        // The name field: an edit inside the combo box of an extended combo box.
        const HWND nameCombo = ::FindWindowExW(::GetDlgItem(files, cmb13), nullptr, L"ComboBox", nullptr);
        Type(::FindWindowExW(nameCombo, nullptr, L"Edit", nullptr), picture.path);
        ClickButton(files, IDOK);
    });
    script.Then([&] {
        EXPECT_EQ(Text(IDC_IMAGE_FILE), picture.path);
        ClickButton(dialog.m_hWnd, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.imageFile, CString(picture.path.c_str()));
}

TEST_F(ImageDialog, AddressesAreRememberedOnlyOnOk) {
    // An address is stored with a closing bar. This fills entry 0, so the next address remembered
    // would go to entry 1.
    profile.WriteText(L"URL_History", L"URL_History0", L"http://earlier.example/|");
    dialog.link = L"http://example.com/";
    script.Then([&] {
        const HWND combo = Item(IDC_LINK);
        EXPECT_EQ(::SendMessageW(combo, CB_GETCOUNT, 0, 0), 1) << "the remembered address is offered";
        EXPECT_EQ(Text(IDC_LINK), L"http://example.com/") << "loading leaves the link alone";
        Type(LinkEdit(), L"http://cancelled.example/");
        ClickButton(dialog.m_hWnd, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Entry 1 is the next free one, and Cancel must leave it so.
    EXPECT_FALSE(Remembered(1));

    CAddImageDlg second(&owner);
    second.siteStructure = &site;
    second.link = L"http://example.com/";
    // The first run has used up its steps, so the same script serves the second dialog.
    script.Then([&] {
        Type(EditOf(::GetDlgItem(second.m_hWnd, IDC_LINK)), L" http://confirmed.example/ ");
        SaveScreenshotIfWanted(second.m_hWnd, L"image-dialog-external");
        ClickButton(second.m_hWnd, IDOK);
    });
    EXPECT_EQ(second.DoModal(), IDOK);
    // The spaces typed around the address stay in the link, while the remembered copy below is
    // trimmed and gets its bar; entry 0 keeps the earlier address.
    EXPECT_EQ(second.link, L" http://confirmed.example/ ") << "the link itself is returned as typed";
    EXPECT_EQ(Remembered(0), L"http://earlier.example/|");
    EXPECT_EQ(Remembered(1), L"http://confirmed.example/|");
}

TEST_F(ImageDialog, AnUntouchedTargetComesBackAsStored) {
    // Values that a list could easily alter: "_s" is only the start of a window name, "_Top"
    // differs from the list's "_top" in case, "frame2" is a name of the site's own, and the last
    // is empty.
    for (const wchar_t* stored : {L"_s", L"_blank", L"_Top", L"frame2", L""}) {
        // Names the value in any failure, as all five share the same lines.
        SCOPED_TRACE(::testing::PrintToString(std::wstring(stored)));
        CAddImageDlg edited(&owner);
        edited.siteStructure = &site;
        edited.link = L"http://example.com/";
        edited.target = stored;
        script.Then([&] { ClickButton(edited.m_hWnd, IDOK); });
        EXPECT_EQ(edited.DoModal(), IDOK);
        EXPECT_EQ(edited.target, stored);
    }
}

TEST_F(ImageDialog, TargetListOffersTheWindowNames) {
    script.Then([&] {
        const HWND targets = Item(IDC_TARGET);
        // Index 3, selected below, is the last of the four. CB_SETCURSEL sends the dialog no
        // selection notification, so the target has to come from the control itself.
        ASSERT_EQ(::SendMessageW(targets, CB_GETCOUNT, 0, 0), 4);
        ::SendMessageW(targets, CB_SETCURSEL, 3, 0);
        ClickButton(dialog.m_hWnd, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.target, L"_top");
}

struct BarField {
    const char* name;
    int control;
    // The name the message uses, which can differ from the test's: the "File" case expects
    // "Image".
    const wchar_t* field;
};

void PrintTo(const BarField& field, std::ostream* out) {
    *out << field.name;
}

class ImageDialogBar : public ImageDialog, public ::testing::WithParamInterface<BarField> {};

TEST_P(ImageDialogBar, IsRefusedWithAMessageNamingTheField) {
    const BarField& field = GetParam();
    dialog.link = L"http://example.com/";
    std::wstring message;
    script.Then([&] {
        const HWND control = Item(field.control);
        // Link and target are combo boxes, so their text goes to the inner edit; the other fields
        // are edits themselves.
        Type(field.control == IDC_LINK || field.control == IDC_TARGET ? EditOf(control) : control, L"left|right");
        ClickButton(dialog.m_hWnd, IDOK);
    });
    script.Then([&] {
        const HWND box = FindOwnedDialog(dialog.m_hWnd);
        ASSERT_NE(box, nullptr) << "no message";
        // Kept in a variable of the test, because the box and its texts are gone by the time
        // DoModal returns.
        message = StaticTexts(box);
        ClickButton(box, IDOK);
    });
    script.Then([&] {
        // A refusal must leave the dialog open. Without a window there is nothing to correct, so
        // the step stops here.
        ASSERT_NE(dialog.m_hWnd, nullptr) << "the dialog closed";
        const HWND control = Item(field.control);
        // Replaces the bar so that the next OK is accepted and the modal run can end.
        Type(field.control == IDC_LINK || field.control == IDC_TARGET ? EditOf(control) : control, L"left-right");
        ClickButton(dialog.m_hWnd, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // For the "File" case the text sought is: The Image field cannot contain "|".
    EXPECT_NE(message.find(std::wstring(L"The ") + field.field + L" field cannot contain \"|\"."), std::wstring::npos)
        << ::testing::PrintToString(message);
    // The one accepted OK accounts for entry 0 at most; an entry 1 would mean that the refused
    // attempt had stored an address as well.
    EXPECT_FALSE(Remembered(1));
}

INSTANTIATE_TEST_SUITE_P(Fields, ImageDialogBar,
                         ::testing::Values(BarField{"File", IDC_IMAGE_FILE, L"Image"},
                                           BarField{"Title", IDC_IMAGE_TITLE, L"Title"},
                                           BarField{"Description", IDC_IMAGE_DESCRIPTION, L"Description"},
                                           BarField{"Link", IDC_LINK, L"Link"},
                                           BarField{"Target", IDC_TARGET, L"Target"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
