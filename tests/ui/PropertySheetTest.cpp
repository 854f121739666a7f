// The gallery's property sheet as the host opens it: Properties on a real
// extension object, driven from inside the sheet's loop.
#include "CStringPrinting.h"
#include "GalleryFields.h"
#include "SheetPageFixture.h"
#include "FileTree.h"

#include <classlib/ModulePath.h>

#include "core/ImageEntry.h"
#include "core/ModuleState.h"
#include "core/SitewrightExtension.h"
#include "res/resource.h"
#include "ui/HelpDocument.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <prsht.h>

#include <functional>
#include <vector>

namespace {

class PropertiesRun : public ::testing::Test {
protected:
    // Runs Properties; each step runs with the sheet open.
    void Run(std::vector<std::function<void()>> steps) {
        for (auto& step : steps)
            script.Then(std::move(step));
        // Returns only when the sheet is closed, so the last step has to press OK or Cancel. What
        // the tests check afterwards is the extension object itself.
        gallery.Properties(owner.m_hWnd);
    }

    // Properties creates the sheet itself and the test has no object for it, so it is looked up by
    // its owner on each call. It can be found only from within a step.
    HWND Sheet() const { return FindOwnedDialog(owner.m_hWnd); }
    HWND CurrentPage() const { return PropSheet_GetCurrentPageHwnd(Sheet()); }
    // Page 0 is the Images page, on which the sheet opens; 1 is the Options page.
    void ShowOptions() const { PropSheet_SetCurSel(Sheet(), nullptr, 1); }
    void Press(int id) const { ClickButton(Sheet(), id); }

    TestOwner owner;
    CSitewrightExtension gallery;
    ModalScript script;
};

// The gallery as FillDistinctGallery leaves it, with the pictures as the
// Images page writes them back: five fields each.
void FillExpected(CSitewrightExtension& expected) {
    // Split and Join give each picture the same form that OK does. Tests that cancel compare with
    // plain FillDistinctGallery instead, because nothing is written back there.
    FillDistinctGallery(expected);
    for (int i = 0; i < expected.images.GetSize(); ++i)
        expected.images[i] = ImageEntry::Split(expected.images[i]).Join();
}

TEST_F(PropertiesRun, SheetHasBothPagesAndHelpButNoApply) {
    Run({[&] {
        const HWND sheet = Sheet();
        ASSERT_NE(sheet, nullptr);
        wchar_t caption[32] = {};
        ::GetWindowTextW(sheet, caption, 32);
        EXPECT_STREQ(caption, L"Tilora");
        const HWND tabs = PropSheet_GetTabControl(sheet);
        EXPECT_EQ(TabCtrl_GetItemCount(tabs), 2);
        const HWND apply = ::GetDlgItem(sheet, 0x3021);
        // The button may be missing or merely hidden; either way the user gets no Apply.
        EXPECT_TRUE(apply == nullptr || !::IsWindowVisible(apply));
        EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(sheet, IDHELP)));
        EXPECT_NE(::GetDlgItem(CurrentPage(), IDC_IMAGE_LIST), nullptr) << "opens on the Images page";
        Press(IDCANCEL);
    }});
}

// Changes something on both pages, a removed picture on the first and typed values on the second,
// so that a page writing to the gallery before OK would be noticed.
TEST_F(PropertiesRun, CancelKeepsEveryValue) {
    FillDistinctGallery(gallery);
    Run({[&] {
             SelectRows(*static_cast<CListCtrl*>(CWnd::FromHandle(::GetDlgItem(CurrentPage(), IDC_IMAGE_LIST))), {0});
             ClickButton(CurrentPage(), IDC_REMOVE_IMAGE);
             ShowOptions();
         },
         [&] {
             ::SetDlgItemTextW(CurrentPage(), IDC_SPACING, L"77");
             ::SetDlgItemTextW(CurrentPage(), IDC_LOAD_MORE_LABEL, L"changed");
             Press(IDCANCEL);
         }});
    CSitewrightExtension expected;
    FillDistinctGallery(expected);
    ExpectSameGallery(gallery, expected);
}

TEST_F(PropertiesRun, OkAtOnceChangesNothingButPadsThePictures) {
    FillDistinctGallery(gallery);
    // The Options page is never shown in this run, so its values must survive without ever having
    // been in a control.
    Run({[&] { Press(IDOK); }});
    CSitewrightExtension expected;
    FillExpected(expected);
    ExpectSameGallery(gallery, expected);
}

TEST_F(PropertiesRun, EveryFieldGoesThroughTheOptionsPageAndBack) {
    FillDistinctGallery(gallery);
    Run({[&] { ShowOptions(); },
         [&] {
             // Three values are looked at in the controls: a number, a list position and a check
             // box. They show that the page really displays the gallery's values and that the
             // comparison after OK is not met by a page which ignores them.
             const HWND page = CurrentPage();
             EXPECT_EQ(::GetDlgItemInt(page, IDC_MIN_WIDTH, nullptr, TRUE), 55u);
             EXPECT_EQ(::SendDlgItemMessageW(page, IDC_FILTER, CB_GETCURSEL, 0, 0), 5);
             EXPECT_EQ(::IsDlgButtonChecked(page, IDC_FILL_LAST_ROW), 1u);
             Press(IDOK);
         }});
    CSitewrightExtension expected;
    FillExpected(expected);
    ExpectSameGallery(gallery, expected);
}

// The spins' ranges bind only their arrows: 150 is above the 99 of the spacing and -3 below the 0
// of the alpha, yet both are stored.
TEST_F(PropertiesRun, OkTakesWhatWasTyped) {
    Run({[&] { ShowOptions(); },
         [&] {
             ::SetDlgItemTextW(CurrentPage(), IDC_SPACING, L"150");
             ::SetDlgItemTextW(CurrentPage(), IDC_CAPTION_ALPHA, L"-3");
             ::SetDlgItemTextW(CurrentPage(), IDC_LOAD_MORE_LABEL, L"Next");
             Press(IDOK);
         }});
    // Beyond the spins' ranges, as typed.
    EXPECT_EQ(gallery.spacing, 150);
    EXPECT_EQ(gallery.captionBackgroundAlpha, -3);
    EXPECT_EQ(gallery.loadMoreLabel, L"Next");
}

// Help, with the module loaded from copies of an empty DLL named like it.
std::vector<CString> openedDocuments;
// Takes the place of the function that opens a document, so no viewer starts during the tests. It
// is a plain function that can capture nothing, hence the list outside the fixture.
void RecordOpened(const wchar_t* path) {
    openedDocuments.push_back(path);
}

class HelpRun : public PropertiesRun {
protected:
    void SetUp() override {
        openedDocuments.clear();
        // The opener and the module handle belong to the whole process. Both are saved here and
        // put back in TearDown, which also runs when a test stops early, so that later tests find
        // them unchanged.
        previousOpener = SetHelpDocumentOpener(&RecordOpened);
        previousModule = GetExtensionModule().hModule;
    }
    void TearDown() override {
        GetExtensionModule().hModule = previousModule;
        SetHelpDocumentOpener(previousOpener);
    }

    // Help on the Images page, then on the Options page.
    void PressHelpOnBothPages() {
        // Changing the page is a step of its own, so the second Help is pressed with the Options
        // page already open.
        Run({[&] { Press(IDHELP); }, [&] { ShowOptions(); },
             [&] {
                 Press(IDHELP);
                 Press(IDCANCEL);
             }});
    }

    HelpDocumentOpener previousOpener = nullptr;
    HINSTANCE previousModule = nullptr;
};

TEST_F(HelpRun, OpensTheDocumentBesideTheModuleForEachSuffix) {
    CTempFolder folder;
    // A folder named like a module must stay as it is.
    const CString modules = folder.Path() + L"modules.swx64\\";
    ASSERT_TRUE(::CreateDirectoryW(modules, nullptr));
    // The help path comes from the file name of a loaded module, so the test needs real DLLs with
    // these names; their content does not matter.
    const CString emptyModule = AfxGetProgramFolder() + L"empty_module.dll";
    for (const wchar_t* name : {L"Tilora.swx64", L"Tilora.swx", L"Tilora.uswx"}) {
        SCOPED_TRACE(::testing::Message() << name);
        const CString copy = modules + name;
        ASSERT_TRUE(::CopyFileW(emptyModule, copy, FALSE));
        const HMODULE module = ::LoadLibraryW(copy);
        ASSERT_NE(module, nullptr);
        GetExtensionModule().hModule = module;
        openedDocuments.clear();
        PressHelpOnBothPages();
        // Put back before FreeLibrary, so that the module state never holds the handle of an
        // unloaded DLL.
        GetExtensionModule().hModule = previousModule;
        ::FreeLibrary(module);
        // Two equal entries, one for each page on which Help was pressed.
        EXPECT_EQ(openedDocuments, (std::vector<CString>{modules + L"Tilora.pdf", modules + L"Tilora.pdf"}));
    }
}

TEST_F(HelpRun, AProgramWithoutTheModuleOpensNothing) {
    // The test program's own path: no module suffix.
    GetExtensionModule().hModule = nullptr;
    PressHelpOnBothPages();
    EXPECT_TRUE(openedDocuments.empty());
}

// The suffix counts only at the very end and in lower case: "Tilora.swx.bak" and "Tilora.SWX64"
// both give an empty path, meaning no document. Folders such as "a.swx64" stay as they are even
// when the file name's own suffix is replaced.
TEST(HelpDocumentPath, ReplacesOnlyTheSuffixOfTheFileName) {
    struct Case {
        const wchar_t* module;
        const wchar_t* document;
    } cases[] = {
        {L"C:\\Program Files\\Host\\Tilora.swx64", L"C:\\Program Files\\Host\\Tilora.pdf"},
        {L"C:\\Host\\Tilora.swx", L"C:\\Host\\Tilora.pdf"},
        {L"C:\\Host\\Tilora.uswx", L"C:\\Host\\Tilora.pdf"},
        {L"C:\\a.swx64\\b.swx\\Tilora.swx64", L"C:\\a.swx64\\b.swx\\Tilora.pdf"},
        {L"C:\\a.swx\\Tilora.uswx", L"C:\\a.swx\\Tilora.pdf"},
        {L"C:\\Host\\Tilora.swx.bak", L""},
        {L"C:\\Host\\tests.exe", L""},
        {L"C:\\Host\\Tilora.SWX64", L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HelpDocumentPath(c.module), c.document) << c.module;
}

// Handles of the process that a sheet run could leak.
struct HandleCounts {
    // Counted apart, because Windows keeps drawing objects such as fonts and brushes separate from
    // windows, menus and icons.
    DWORD gdi;
    DWORD user;
};

HandleCounts CountHandles() {
    const HANDLE process = ::GetCurrentProcess();
    return {::GetGuiResources(process, GR_GDIOBJECTS), ::GetGuiResources(process, GR_USEROBJECTS)};
}

TEST_F(PropertiesRun, HundredRunsLeaveTheHandleCountsFlat) {
    FillDistinctGallery(gallery);
    auto runOnce = [&] { Run({[&] { ShowOptions(); }, [&] { Press(IDOK); }}); };
    // The first run is left out of the count: what the process sets up once and keeps, such as
    // window classes, would otherwise look like a leak.
    runOnce();
    const HandleCounts before = CountHandles();
    // With a hundred runs, a single handle lost in each would show as a difference of 100, and the
    // exact comparison below also notices one that is lost only now and then.
    for (int i = 0; i < 100; ++i)
        runOnce();
    const HandleCounts after = CountHandles();
    EXPECT_EQ(after.gdi, before.gdi);
    EXPECT_EQ(after.user, before.user);
}

}  // namespace
