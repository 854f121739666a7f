// The Images page in a sheet of its own, driven by the messages its buttons
// and the sheet's OK send.
#include "CStringPrinting.h"
#include "SheetPageFixture.h"
#include "FileTree.h"
#include "SiteFixture.h"
#include "TreeItems.h"

#include "res/resource.h"
#include "ui/SelectPageDlg.h"
#include "ui/TiloraPage1.h"

#include <classlib/CPropertySheet.h>

#include <gtest/gtest.h>

#include <cderr.h>
#include <dlgs.h>
#include <commctrl.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

// Opens the Images page in a property sheet, presses its buttons from scripted steps and compares
// the picture list after the sheet closes. Each picture is one text with fields split by '|'; the
// page shows them as list rows and writes them back on OK. DoModal blocks, so steps are queued
// first, and a click that opens another dialog is held until later steps close it. Derived
// fixtures add the Image dialog with a site, and the file dialog with a temporary folder.
class ImagesPageRun : public ::testing::Test {
protected:
    ImagesPageRun() : sheet(L"Tilora", &owner) {}

    // Runs the sheet on the page; the step runs with the page open.
    INT_PTR Run(CTiloraPage1& shown, std::function<void()> step) {
        // The page must be in the sheet before DoModal creates the windows.
        sheet.AddPage(&shown);
        script.Then(std::move(step));
        return sheet.DoModal();
    }

    // Works only from within a step, because the page has a window only while the sheet is open.
    void Press(int id) { ClickButton(page.m_hWnd, id); }

    TestOwner owner;
    CPropertySheet sheet;
    CTiloraPage1 page;
    ModalScript script;
};

TEST_F(ImagesPageRun, ShowsEveryPictureAndGivesBackFiveFieldsEach) {
    // The entries have five, two, one and seven fields. Short ones come back filled up with empty
    // fields, "c.jpg" as "c.jpg||||", and the last loses h and i.
    SetTexts(page.images, {L"a.jpg|A|first|http://x.org/|_blank", L"b.jpg|B", L"c.jpg", L"d.jpg|D|e|f|g|h|i"});
    EXPECT_EQ(Run(page,
                  [&] {
                      ASSERT_EQ(page.imageList.GetItemCount(), 4);
                      EXPECT_EQ(page.imageList.GetItemText(0, 0), L"a.jpg");
                      EXPECT_EQ(page.imageList.GetItemText(0, 2), L"first");
                      EXPECT_EQ(page.imageList.GetItemText(1, 1), L"B");
                      EXPECT_EQ(page.imageList.GetItemText(3, 4), L"g");
                      // Only the file column shows, and it fills the list.
                      RECT client{};
                      page.imageList.GetClientRect(&client);
                      // The expected width is the client width less four border widths: with a
                      // client area 300 wide and a border of 1, that is 296.
                      EXPECT_EQ(ListView_GetColumnWidth(page.imageList.m_hWnd, 0),
                                client.right - 4 * ::GetSystemMetrics(SM_CXBORDER));
                      for (int column = 1; column < 5; ++column)
                          EXPECT_EQ(ListView_GetColumnWidth(page.imageList.m_hWnd, column), 0) << column;
                      EXPECT_TRUE(page.imageList.GetExtendedStyle() & LVS_EX_FULLROWSELECT);
                      ClickButton(sheet.m_hWnd, IDOK);
                  }),
              IDOK);
    EXPECT_EQ(ToVector(page.images), (std::vector<CString>{L"a.jpg|A|first|http://x.org/|_blank", L"b.jpg|B|||",
                                                           L"c.jpg||||", L"d.jpg|D|e|f|g"}));
}

// One button press with some rows selected, and what the gallery holds after OK.
struct ButtonCase {
    const char* name;
    int button;
    // Zero-based rows selected before the press.
    std::vector<int> selected;
    std::vector<const wchar_t*> files;
    // Rows still selected after the press, read while the list exists.
    std::vector<int> selectedAfter;
};

void PrintTo(const ButtonCase& c, std::ostream* out) {
    *out << c.name;
}

// Takes the sheet handling from ImagesPageRun and adds the parameter, so that each ButtonCase runs
// with a new sheet and page.
class ImagesPageButton : public ImagesPageRun, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ImagesPageButton, ChangesTheRowsAsTheUserAsked) {
    const ButtonCase& c = GetParam();
    // Rows 0 to 5 are a to f. Only c has all five fields filled, so a field lost in a move would
    // show there.
    SetTexts(page.images, {L"a|ta||||", L"b|tb||||", L"c|tc|dc|lc|_top", L"d|td||||", L"e|te||||", L"f|tf||||"});
    std::vector<int> selectedAfter;
    Run(page, [&] {
        SelectRows(page.imageList, c.selected);
        Press(c.button);
        // Read before OK, since the list's window goes away with the sheet.
        selectedAfter = SelectedRows(page.imageList);
        ClickButton(sheet.m_hWnd, IDOK);
    });
    std::vector<CString> files;
    // The file is the part before the first bar, which is enough to compare the order of the rows.
    for (const CString& entry : ToVector(page.images))
        files.push_back(entry.Left(entry.Find(L'|')));
    EXPECT_EQ(files, std::vector<CString>(c.files.begin(), c.files.end()));
    EXPECT_EQ(selectedAfter, c.selectedAfter);
    // A moved row keeps every field.
    for (const CString& entry : ToVector(page.images)) {
        // Cases that remove c skip this check, as there is no such entry left.
        if (entry.Left(2) == L"c|") {
            EXPECT_EQ(entry, L"c|tc|dc|lc|_top");
        }
    }
}

// A move takes only the first selected row and the selection follows it: moving down with {2, 5}
// puts c at 3 and leaves f at 5, hence {3, 5}. At either end of the list, or without a selection,
// a move changes nothing. After the removals no row is selected.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ImagesPageButton,
    ::testing::Values(
        ButtonCase{"RemoveTakesEverySelectedRow", IDC_REMOVE_IMAGE, {2, 5}, {L"a", L"b", L"d", L"e"}, {}},
        ButtonCase{"RemoveOne", IDC_REMOVE_IMAGE, {0}, {L"b", L"c", L"d", L"e", L"f"}, {}},
        ButtonCase{"RemoveWithoutSelection", IDC_REMOVE_IMAGE, {}, {L"a", L"b", L"c", L"d", L"e", L"f"}, {}},
        ButtonCase{"RemoveAllIgnoresTheSelection", IDC_REMOVE_ALL_IMAGES, {1}, {}, {}},
        ButtonCase{"MoveDownMovesOnlyTheFirst", IDC_MOVE_DOWN, {2, 5}, {L"a", L"b", L"d", L"c", L"e", L"f"}, {3, 5}},
        ButtonCase{"MoveUpMovesOnlyTheFirst", IDC_MOVE_UP, {2, 5}, {L"a", L"c", L"b", L"d", L"e", L"f"}, {1, 5}},
        ButtonCase{"MoveUpOne", IDC_MOVE_UP, {3}, {L"a", L"b", L"d", L"c", L"e", L"f"}, {2}},
        ButtonCase{"MoveUpOnTheFirstRow", IDC_MOVE_UP, {0}, {L"a", L"b", L"c", L"d", L"e", L"f"}, {0}},
        ButtonCase{"MoveDownOnTheLastRow", IDC_MOVE_DOWN, {5}, {L"a", L"b", L"c", L"d", L"e", L"f"}, {5}},
        ButtonCase{"MoveUpWithoutSelection", IDC_MOVE_UP, {}, {L"a", L"b", L"c", L"d", L"e", L"f"}, {}},
        ButtonCase{"MoveDownWithoutSelection", IDC_MOVE_DOWN, {}, {L"a", L"b", L"c", L"d", L"e", L"f"}, {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(ImagesPageRun, MovedRowIsSelectedAndFocused) {
    SetTexts(page.images, {L"a", L"b", L"c"});
    Run(page, [&] {
        SelectRows(page.imageList, {1});
        Press(IDC_MOVE_DOWN);
        // Both bits are asked for and both must be set: b has gone from row 1 to row 2 and is to
        // be the selected and the focused row there. Cancel is enough afterwards, as only the list
        // is examined.
        EXPECT_EQ(page.imageList.GetItemState(2, LVIS_SELECTED | LVIS_FOCUSED), UINT{LVIS_SELECTED | LVIS_FOCUSED});
        ClickButton(sheet.m_hWnd, IDCANCEL);
    });
}

std::wstring TextOf(HWND window) {
    // Room for 1023 characters and the terminator; a window without text gives an empty string.
    wchar_t text[1024] = {};
    ::GetWindowTextW(window, text, 1024);
    return text;
}

// The Image dialog that the page opens, driven from inside its own loop.
class ImageDialogRun : public ImagesPageRun, protected SiteFixture {
protected:
    void SetUp() override {
        // Set before the sheet opens, so that the Image dialog can show a link as a page of this
        // site and offer the site's pages in its picker.
        page.siteStructure = &site;
        SetTexts(page.images, {L"a.jpg|A|||", L"b.jpg|B|about b|http://b.example/|_blank",
                               L"c.jpg|C|two\r\nlines|./Products/Hats.html|_top", L"d.jpg|D|||"});
    }

    // The Image dialog, open over the sheet: checked by its caption.
    HWND ImageDialog() const {
        // The Image dialog is owned by the sheet, not by the page, so the search starts from the
        // sheet's window.
        const HWND dialog = FindOwnedDialog(sheet.m_hWnd);
        // The ASSERT macros need a function that returns void, so this one only records the
        // failure and callers must handle a null result.
        EXPECT_NE(dialog, nullptr) << "no Image dialog";
        EXPECT_EQ(TextOf(dialog), L"Image");
        return dialog;
    }
    static std::wstring Field(HWND dialog, int id) { return TextOf(::GetDlgItem(dialog, id)); }
    static void Fill(HWND dialog, int id, const wchar_t* text) { ::SetDlgItemTextW(dialog, id, text); }

    // Runs the sheet: opening runs with the page shown and opens the dialog,
    // inDialog runs in the dialog's loop and closes it; then the sheet's OK.
    void Run(std::function<void()> opening, std::function<void(HWND dialog)> inDialog,
             std::vector<std::function<void()>> afterwards = {}) {
        // This Run hides the one of the base class. The order of the queue matters: each step runs
        // in whichever modal loop is innermost at that time, so the steps must follow the order in
        // which dialogs open and close.
        sheet.AddPage(&page);
        script.Then(std::move(opening));
        // Capturing the parameters by reference is enough, because DoModal runs the steps before
        // this function returns.
        script.Then([&] {
            if (const HWND dialog = ImageDialog())
                inDialog(dialog);
        });
        // Steps for dialogs opened from the Image dialog. When there are any, they must also close
        // the Image dialog before the sheet's OK is clicked.
        for (auto& step : afterwards)
            script.Then(std::move(step));
        script.Then([&] { ClickButton(sheet.m_hWnd, IDOK); });
        EXPECT_EQ(sheet.DoModal(), IDOK);
    }
};

TEST_F(ImageDialogRun, AddOpensAnEmptyPictureWithTheSiteAndAppendsIt) {
    std::vector<int> selectedAfter;
    Run(
        [&] {
            // The new row goes at the end, not after the selection.
            SelectRows(page.imageList, {1});
            Press(IDC_ADD_IMAGE);
            // Press returns only after the Image dialog has closed, so this is the selection once
            // the new row is in place.
            selectedAfter = SelectedRows(page.imageList);
        },
        [&](HWND dialog) {
            for (int id : {IDC_IMAGE_FILE, IDC_IMAGE_TITLE, IDC_IMAGE_DESCRIPTION, IDC_LINK, IDC_TARGET})
                EXPECT_EQ(Field(dialog, id), L"") << id;
            // Without a link the page name shows the prompt instead of a name.
            EXPECT_EQ(Field(dialog, IDC_PAGE_NAME), SelectPagePrompt);
            Fill(dialog, IDC_IMAGE_FILE, L"C:\\photos\\new.jpg");
            Fill(dialog, IDC_IMAGE_TITLE, L"New");
            Fill(dialog, IDC_IMAGE_DESCRIPTION, L"A new one");
            Fill(dialog, IDC_TARGET, L"_self");
            // The page picker shows the gallery's own site.
            ClickButton(dialog, IDC_SELECT_PAGE);
        },
        {[&] {
             const HWND dialog = FindOwnedDialog(sheet.m_hWnd);
             // The picker is owned by the Image dialog, which is owned by the sheet, so it takes
             // two searches to reach it.
             const HWND picker = FindOwnedDialog(dialog);
             ASSERT_NE(picker, nullptr) << "no page picker";
             SelectItem(::GetDlgItem(picker, IDC_PAGE_TREE), L"Shoes");
             ClickButton(picker, IDOK);
         },
         [&] { ClickButton(FindOwnedDialog(sheet.m_hWnd), IDOK); }});
    // The link field was not typed: ./Products/Shoes.html comes from choosing Shoes in the picker.
    EXPECT_EQ(ToVector(page.images),
              (std::vector<CString>{L"a.jpg|A|||", L"b.jpg|B|about b|http://b.example/|_blank",
                                    L"c.jpg|C|two\r\nlines|./Products/Hats.html|_top", L"d.jpg|D|||",
                                    L"C:\\photos\\new.jpg|New|A new one|./Products/Shoes.html|_self"}));
    EXPECT_EQ(selectedAfter, std::vector<int>{1});
}

TEST_F(ImageDialogRun, EditShowsTheFirstSelectedRowAndOverwritesIt) {
    Run(
        [&] {
            // Two rows are selected, but only row 2 is opened; d.jpg in row 3 must come back
            // unchanged.
            SelectRows(page.imageList, {2, 3});
            Press(IDC_EDIT_IMAGE);
        },
        [&](HWND dialog) {
            EXPECT_EQ(Field(dialog, IDC_IMAGE_FILE), L"c.jpg");
            EXPECT_EQ(Field(dialog, IDC_IMAGE_TITLE), L"C");
            EXPECT_EQ(Field(dialog, IDC_IMAGE_DESCRIPTION), L"two\r\nlines");
            EXPECT_EQ(Field(dialog, IDC_LINK), L"./Products/Hats.html");
            // Found in the gallery's site, so shown as a page of the project.
            EXPECT_EQ(Field(dialog, IDC_PAGE_NAME), L"Hats");
            EXPECT_EQ(Field(dialog, IDC_TARGET), L"_top");
            Fill(dialog, IDC_IMAGE_FILE, L"c2.jpg");
            Fill(dialog, IDC_IMAGE_TITLE, L"C2");
            Fill(dialog, IDC_IMAGE_DESCRIPTION, L"changed");
            Fill(dialog, IDC_TARGET, L"_parent");
            ClickButton(dialog, IDOK);
        });
    // The link was left alone in the dialog and comes back as it was, while the other four fields
    // take the new text.
    EXPECT_EQ(ToVector(page.images),
              (std::vector<CString>{L"a.jpg|A|||", L"b.jpg|B|about b|http://b.example/|_blank",
                                    L"c2.jpg|C2|changed|./Products/Hats.html|_parent", L"d.jpg|D|||"}));
}

TEST_F(ImageDialogRun, CancelInTheImageDialogChangesNoRow) {
    for (const int button : {IDC_ADD_IMAGE, IDC_EDIT_IMAGE}) {
        SCOPED_TRACE(button);
        // Each button gets a sheet and page of its own. The fixture's page is not shown here; it
        // supplies the pictures and stays as the copy to compare with.
        CPropertySheet again(L"Tilora", &owner);
        CTiloraPage1 shown;
        shown.siteStructure = &site;
        shown.images.Copy(page.images);
        again.AddPage(&shown);
        // The steps refer to this round's sheet and page, which is sound because DoModal finishes
        // before the round ends.
        script.Then([&] {
            SelectRows(shown.imageList, {0});
            ClickButton(shown.m_hWnd, button);
        });
        script.Then([&] {
            const HWND dialog = FindOwnedDialog(again.m_hWnd);
            ASSERT_NE(dialog, nullptr) << "no Image dialog";
            Fill(dialog, IDC_IMAGE_FILE, L"typed.jpg");
            Fill(dialog, IDC_IMAGE_TITLE, L"Typed");
            ClickButton(dialog, IDCANCEL);
        });
        script.Then([&] { ClickButton(again.m_hWnd, IDOK); });
        EXPECT_EQ(again.DoModal(), IDOK);
        // The entries already have five fields, so passing through the list and back does not
        // alter their text.
        EXPECT_EQ(ToVector(shown.images), ToVector(page.images));
    }
}

TEST_F(ImageDialogRun, EditWithoutSelectionOpensNothing) {
    // The sheet is run directly because the fixture's Run expects an Image dialog to open.
    sheet.AddPage(&page);
    script.Then([&] {
        SelectRows(page.imageList, {});
        Press(IDC_EDIT_IMAGE);
    });
    script.Then([&] {
        // Had the button opened a dialog, this step would run in that dialog's loop and find it
        // here.
        EXPECT_EQ(FindOwnedDialog(sheet.m_hWnd), nullptr) << "a dialog opened";
        ClickButton(sheet.m_hWnd, IDOK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(ToVector(page.images).size(), 4u);
}

// The centre of a row of the list, in screen coordinates.
POINT RowCentre(const CListCtrl& list, int row) {
    RECT rect{};
    // LVIR_LABEL limits the rectangle to the row's text in the first column, in the list's client
    // coordinates, which is why the centre is converted before it is returned.
    ListView_GetItemRect(list.m_hWnd, row, &rect, LVIR_LABEL);
    POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ::ClientToScreen(list.m_hWnd, &centre);
    return centre;
}

TEST_F(ImageDialogRun, DoubleClickOnARowEditsIt) {
    Run(
        [&] {
            // Row 0 is selected first, so finding b.jpg in the dialog proves that the click moved
            // the selection to row 1.
            SelectRows(page.imageList, {0});
            ::SetForegroundWindow(sheet.m_hWnd);
            // The person's double-click: the first click selects the row.
            const POINT row = RowCentre(page.imageList, 1);
            // Two quick clicks at one point are what Windows turns into a double-click.
            ClickMouseAt(row);
            ClickMouseAt(row);
        },
        [&](HWND dialog) {
            EXPECT_EQ(Field(dialog, IDC_IMAGE_FILE), L"b.jpg");
            EXPECT_EQ(Field(dialog, IDC_LINK), L"http://b.example/");
            Fill(dialog, IDC_IMAGE_TITLE, L"B2");
            ClickButton(dialog, IDOK);
        });
    EXPECT_EQ(ToVector(page.images)[1], L"b.jpg|B2|about b|http://b.example/|_blank");
}

TEST_F(ImageDialogRun, DoubleClickBelowTheRowsEditsTheFirstSelectedRow) {
    Run(
        [&] {
            // The first selected row means the topmost, not the first one named here: with rows 1
            // and 3 selected, b.jpg opens.
            SelectRows(page.imageList, {3, 1});
            // Row 3 is the last, so a point 40 pixels under it hits no row. The messages are
            // posted rather than sent, so this step ends before the list handles them and the
            // dialog opens.
            RECT last{};
            ListView_GetItemRect(page.imageList.m_hWnd, 3, &last, LVIR_BOUNDS);
            // The list's own message for a double-click on its empty area.
            const LPARAM below = MAKELPARAM(last.left + 4, last.bottom + 40);
            ::PostMessageW(page.imageList.m_hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, below);
            ::PostMessageW(page.imageList.m_hWnd, WM_LBUTTONUP, 0, below);
        },
        [&](HWND dialog) {
            EXPECT_EQ(Field(dialog, IDC_IMAGE_FILE), L"b.jpg");
            Fill(dialog, IDC_IMAGE_TITLE, L"B3");
            ClickButton(dialog, IDOK);
        });
    EXPECT_EQ(ToVector(page.images)[1], L"b.jpg|B3|about b|http://b.example/|_blank");
    EXPECT_EQ(ToVector(page.images)[3], L"d.jpg|D|||");
}

// The files a user picks at once in the platform's open-file dialog.
class ShiftAddRun : public ImagesPageRun {
protected:
    void SetUp() override {
        // The names try the title rule: a name with two dots, one without an extension, and one
        // with nothing before its dot.
        for (const wchar_t* name : {L"one.two.jpg", L"plain", L".jpg"})
            WriteFileBytes(folder.File(name), std::string_view("", 1));
        ::GetCurrentDirectoryW(MAX_PATH, previousDirectory);
        // The dialog opens in the current folder when it is given none.
        ::SetCurrentDirectoryW(folder.Path());
    }
    // The current directory belongs to the whole process, so later tests would inherit it. Windows
    // also refuses to remove a directory that is current, and TearDown runs before the folder
    // member is destroyed.
    void TearDown() override { ::SetCurrentDirectoryW(previousDirectory); }

    // Presses Add with Shift held; inDialog runs inside the file dialog, then
    // the further steps, then the sheet closes with OK.
    void ShiftAdd(CTiloraPage1& shown, std::function<void(HWND dialog)> inDialog,
                  std::vector<std::function<void()>> afterwards = {}) {
        sheet.AddPage(&shown);
        script.Then([&] {
            // Shift stays held until this block ends, which is after the click and the dialogs it
            // opened have finished.
            ShiftHeld shift;
            ClickButton(shown.m_hWnd, IDC_ADD_IMAGE);
        });
        // These run in the loops that the click opens.
        script.Then([&] {
            // The file dialog, like the Image dialog, is owned by the sheet.
            const HWND dialog = FindOwnedDialog(sheet.m_hWnd);
            ASSERT_NE(dialog, nullptr) << "no file dialog";
            wchar_t title[128] = {};
            ::GetWindowTextW(dialog, title, 128);
            // Kept in the fixture so that a test can check the title after the sheet has closed.
            dialogTitle = title;
            inDialog(dialog);
        });
        for (auto& step : afterwards)
            script.Then(std::move(step));
        script.Then([&] { ClickButton(sheet.m_hWnd, IDOK); });
        EXPECT_EQ(sheet.DoModal(), IDOK);
    }

    // Several files are entered as quoted names separated by spaces. They carry no folder, so they
    // are looked up in the folder the dialog shows.
    static void ChooseAndConfirm(HWND dialog) {
        // The file name field of the explorer-style dialog.
        ::SetDlgItemTextW(dialog, cmb13, L"\"one.two.jpg\" \"plain\" \".jpg\"");
        ClickButton(dialog, IDOK);
    }

    CTempFolder folder;
    wchar_t previousDirectory[MAX_PATH] = {};
    std::wstring dialogTitle;
};

TEST_F(ShiftAddRun, AddsEveryChosenFileTitledByItsName) {
    SetTexts(page.images, {L"first.jpg||||"});
    ShiftAdd(page, ChooseAndConfirm);
    EXPECT_EQ(dialogTitle, L"Select one or more images");
    // The names are appended directly, so the path has to end with its separator.
    const CString base = folder.Path();
    // The title is the name without its last extension: "one.two.jpg" gives "one.two", "plain"
    // stays whole and ".jpg" leaves an empty title. The new rows follow the existing one in the
    // order they were typed.
    EXPECT_EQ(ToVector(page.images), (std::vector<CString>{L"first.jpg||||", base + L"one.two.jpg|one.two|||",
                                                           base + L"plain|plain|||", base + L".jpg||||"}));
}

TEST_F(ShiftAddRun, CancelledDialogAddsNothing) {
    SetTexts(page.images, {L"first.jpg||||"});
    ShiftAdd(page, [](HWND dialog) { ClickButton(dialog, IDCANCEL); });
    EXPECT_EQ(ToVector(page.images), std::vector<CString>{L"first.jpg||||"});
}

// A page whose file dialog reports that the chosen names overflowed its buffer.
class COverflowingPage : public CTiloraPage1 {
protected:
    // Reports the overflow whatever the real dialog did, so three short names are enough to reach
    // the page's handling of too many files.
    DWORD FileDialogError() const override { return FNERR_BUFFERTOOSMALL; }
};

TEST_F(ShiftAddRun, TooManyFilesAreToldAndNothingIsAdded) {
    COverflowingPage overflowing;
    SetTexts(overflowing.images, {L"first.jpg||||"});
    std::wstring message;
    // The choice is the same as in the test that adds three files, so the reported error alone
    // makes the difference. The extra step runs while the message box is open and must close it
    // before the sheet's OK can be clicked.
    ShiftAdd(overflowing, ChooseAndConfirm, {[&] {
                 const HWND box = FindOwnedDialog(sheet.m_hWnd);
                 ASSERT_NE(box, nullptr) << "no message";
                 message = StaticTexts(box);
                 ClickButton(box, IDOK);
             }});
    // Searches for the sentence instead of comparing the whole text, as StaticTexts may return
    // more than that sentence.
    EXPECT_NE(message.find(L"Too many files selected!"), std::wstring::npos) << message.c_str();
    EXPECT_EQ(ToVector(overflowing.images), std::vector<CString>{L"first.jpg||||"});
}

}  // namespace
