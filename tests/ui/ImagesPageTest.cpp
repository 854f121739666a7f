// The Images page in a sheet of its own, driven by the messages its buttons
// and the sheet's OK send.
#include "CStringPrinting.h"
#include "SheetPageFixture.h"
#include "FileTree.h"

#include "res/resource.h"
#include "ui/TiloraPage1.h"

#include <classlib/CPropertySheet.h>

#include <gtest/gtest.h>

#include <cderr.h>
#include <dlgs.h>
#include <commctrl.h>

#include <functional>
#include <ostream>

namespace {

class ImagesPageRun : public ::testing::Test {
protected:
    ImagesPageRun() : sheet(L"Tilora", &owner) {}

    // Runs the sheet on the page; the step runs with the page open.
    INT_PTR Run(CTiloraPage1& shown, std::function<void()> step) {
        sheet.AddPage(&shown);
        script.Then(std::move(step));
        return sheet.DoModal();
    }

    void Press(int id) { ClickButton(page.m_hWnd, id); }

    TestOwner owner;
    CPropertySheet sheet;
    CTiloraPage1 page;
    ModalScript script;
};

TEST_F(ImagesPageRun, ShowsEveryPictureAndGivesBackFiveFieldsEach) {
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
    std::vector<int> selected;
    std::vector<const wchar_t*> files;
    std::vector<int> selectedAfter;
};

void PrintTo(const ButtonCase& c, std::ostream* out) {
    *out << c.name;
}

class ImagesPageButton : public ImagesPageRun, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ImagesPageButton, ChangesTheRowsAsTheUserAsked) {
    const ButtonCase& c = GetParam();
    SetTexts(page.images, {L"a|ta||||", L"b|tb||||", L"c|tc|dc|lc|_top", L"d|td||||", L"e|te||||", L"f|tf||||"});
    std::vector<int> selectedAfter;
    Run(page, [&] {
        SelectRows(page.imageList, c.selected);
        Press(c.button);
        selectedAfter = SelectedRows(page.imageList);
        ClickButton(sheet.m_hWnd, IDOK);
    });
    std::vector<CString> files;
    for (const CString& entry : ToVector(page.images))
        files.push_back(entry.Left(entry.Find(L'|')));
    EXPECT_EQ(files, std::vector<CString>(c.files.begin(), c.files.end()));
    EXPECT_EQ(selectedAfter, c.selectedAfter);
    // A moved row keeps every field.
    for (const CString& entry : ToVector(page.images)) {
        if (entry.Left(2) == L"c|") {
            EXPECT_EQ(entry, L"c|tc|dc|lc|_top");
        }
    }
}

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
        EXPECT_EQ(page.imageList.GetItemState(2, LVIS_SELECTED | LVIS_FOCUSED), UINT{LVIS_SELECTED | LVIS_FOCUSED});
        ClickButton(sheet.m_hWnd, IDCANCEL);
    });
}

// The files a user picks at once in the platform's open-file dialog.
class ShiftAddRun : public ImagesPageRun {
protected:
    void SetUp() override {
        for (const wchar_t* name : {L"one.two.jpg", L"plain", L".jpg"})
            WriteFileBytes(folder.File(name), std::string_view("", 1));
        ::GetCurrentDirectoryW(MAX_PATH, previousDirectory);
        // The dialog opens in the current folder when it is given none.
        ::SetCurrentDirectoryW(folder.Path());
    }
    void TearDown() override { ::SetCurrentDirectoryW(previousDirectory); }

    // Presses Add with Shift held; inDialog runs inside the file dialog, then
    // the further steps, then the sheet closes with OK.
    void ShiftAdd(CTiloraPage1& shown, std::function<void(HWND dialog)> inDialog,
                  std::vector<std::function<void()>> afterwards = {}) {
        sheet.AddPage(&shown);
        script.Then([&] {
            ShiftHeld shift;
            ClickButton(shown.m_hWnd, IDC_ADD_IMAGE);
        });
        // These run in the loops that the click opens.
        script.Then([&] {
            const HWND dialog = FindOwnedDialog(sheet.m_hWnd);
            ASSERT_NE(dialog, nullptr) << "no file dialog";
            wchar_t title[128] = {};
            ::GetWindowTextW(dialog, title, 128);
            dialogTitle = title;
            inDialog(dialog);
        });
        for (auto& step : afterwards)
            script.Then(std::move(step));
        script.Then([&] { ClickButton(sheet.m_hWnd, IDOK); });
        EXPECT_EQ(sheet.DoModal(), IDOK);
    }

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
    const CString base = folder.Path();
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
    DWORD FileDialogError() const override { return FNERR_BUFFERTOOSMALL; }
};

TEST_F(ShiftAddRun, TooManyFilesAreToldAndNothingIsAdded) {
    COverflowingPage overflowing;
    SetTexts(overflowing.images, {L"first.jpg||||"});
    std::wstring message;
    ShiftAdd(overflowing, ChooseAndConfirm, {[&] {
                 const HWND box = FindOwnedDialog(sheet.m_hWnd);
                 ASSERT_NE(box, nullptr) << "no message";
                 message = StaticTexts(box);
                 ClickButton(box, IDOK);
             }});
    EXPECT_NE(message.find(L"Too many files selected!"), std::wstring::npos) << message.c_str();
    EXPECT_EQ(ToVector(overflowing.images), std::vector<CString>{L"first.jpg||||"});
}

}  // namespace
