// swhost edit driven from another process, as a person's tools drive it: the
// windows found as they appear, pages switched and buttons pressed by the
// messages the sheet and the buttons take, the colour chosen with the mouse.
// What the session did is then read back with swhost show.
#include "CStringPrinting.h"
#include "FileTree.h"
#include "HostProcess.h"
#include "ModalScript.h"
#include "ShownWindows.h"
#include "WindowCapture.h"

#include "controls/ColorPopupGeometry.h"
#include "controls/ColorTable.h"
#include "res/resource.h"

#include <PathForms.h>
#include <Utf8.h>
#include <classlib/ModulePath.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <commctrl.h>
#include <prsht.h>

#include <cstdio>

namespace {

// Where the user keeps the pictures: editing needs no file to be there.
constexpr const char* PhotoFolder = "C:\\Users\\Public\\Pictures\\";

// The gallery as a user meets it first: the demo's photographs with their
// titles and descriptions and the demo's settings, as the installation
// describes them, and a lightbox.
std::string DemoGalleryJson() {
    const nlohmann::json described = nlohmann::json::parse(ReadFileBytes(AfxGetProgramFolder() + L"demo\\photos.json"));
    nlohmann::json gallery = described["gallery"];
    gallery["lightbox"] = "colorbox";
    gallery["images"] = nlohmann::json::array();
    for (const nlohmann::json& photo : described["photos"])
        gallery["images"].push_back(PhotoFolder + photo["file"].get<std::string>() + "|" +
                                    photo["title"].get<std::string>() + "|" + photo["description"].get<std::string>() +
                                    "||");
    return gallery.dump();
}

constexpr const wchar_t* AddedFile = L"C:\\Users\\Public\\Pictures\\market.jpg";
constexpr const wchar_t* AddedTitle = L"Market";
// The colour cell the mouse picks in the popup.
constexpr int ChosenCell = 31;

std::string HexColor(COLORREF color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", GetRValue(color), GetGValue(color), GetBValue(color));
    return text;
}

// A window's whole area on the screen, as a person sees it.
void SaveWindowPicture(HWND window, HWND over, const wchar_t* name) {
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT area{};
    ::GetWindowRect(window, &area);
    if (over) {
        ::RedrawWindow(over, nullptr, nullptr,
                       RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        RECT behind{};
        ::GetWindowRect(over, &behind);
        ::UnionRect(&area, &area, &behind);
    }
    // The windows are the edited session's, not this process's.
    DWORD session = 0;
    ::GetWindowThreadProcessId(window, &session);
    CBitmapCanvas canvas;
    if (CaptureScreenArea(area, canvas, session))
        SaveScreenshotIfWanted(canvas, name);
}

void Click(HWND dialog, int id) {
    const HWND button = ::GetDlgItem(dialog, id);
    ASSERT_NE(button, nullptr) << "no button " << id;
    // Posted: the button's handler may run a modal loop of its own, which
    // a sent message would wait for.
    ::PostMessageW(button, BM_CLICK, 0, 0);
}

HWND ShowPage(HWND sheet, int index) {
    PropSheet_SetCurSel(sheet, nullptr, index);
    return PropSheet_GetCurrentPageHwnd(sheet);
}

// The centre of a cell of the colour popup, on the screen.
POINT CellCentre(HWND popup, int cell) {
    HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSX);
    ::ReleaseDC(nullptr, screen);
    const ColorCellMetrics metrics = CellMetricsFor(dpi, ::GetSystemMetrics(SM_CXEDGE));
    POINT centre{metrics.cellMargin + (cell % ColorTableColumns) * metrics.boxSize + metrics.boxSize / 2,
                 metrics.cellMargin + (cell / ColorTableColumns) * metrics.boxSize + metrics.boxSize / 2};
    ::ClientToScreen(popup, &centre);
    return centre;
}

// The text of a file once it holds a line, waiting on the folder's change
// notifications; empty when none came within the bound.
std::string WaitForLine(const CString& folder, const CString& file, DWORD timeout = 20000) {
    const HANDLE changes = ::FindFirstChangeNotificationW(
        folder, FALSE, FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE);
    if (changes == INVALID_HANDLE_VALUE)
        return "";
    const ULONGLONG deadline = ::GetTickCount64() + timeout;
    std::string text = ReadFileBytes(file);
    while (text.find('\n') == std::string::npos) {
        const ULONGLONG now = ::GetTickCount64();
        if (now >= deadline || ::WaitForSingleObject(changes, static_cast<DWORD>(deadline - now)) != WAIT_OBJECT_0)
            break;
        text = ReadFileBytes(file);
        ::FindNextChangeNotification(changes);
    }
    ::FindCloseChangeNotification(changes);
    return text;
}

// The text a control of another process shows: GetWindowText would read
// only its caption, not a drop-down list's selected entry.
std::wstring ShownText(HWND control) {
    wchar_t text[256] = {};
    DWORD_PTR copied = 0;
    ::SendMessageTimeoutW(control, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000, &copied);
    return text;
}

// The address Wine's browser launcher makes of a Windows path: file:// and
// the Linux path.
std::string FileAddress(const CString& windowsPath) {
    return "file://" + ToUtf8(LinuxPath(windowsPath));
}

class EditSession : public ::testing::Test {
protected:
    void SetUp() override {
        WriteFileBytes(folder.File(L"gallery.json"), DemoGalleryJson());
        ASSERT_EQ(RunHost({L"new", project, L"--gallery", folder.File(L"gallery.json")}).exitCode, 0u);
        before = Show();
        stored = ReadFileBytes(project);
    }

    nlohmann::json Show() const {
        const HostRun run = RunHost({L"show", project});
        EXPECT_EQ(run.exitCode, 0u) << run.errors;
        return nlohmann::json::parse(run.output);
    }

    // A person's session: the Options page, a number typed and a colour
    // picked with the mouse, then a picture added through Add and the Image
    // dialog on the Images page, closed with the given button.
    HostRun EditAndClose(int closingButton) {
        HostProcess edit({L"edit", project});
        ShownWindows windows(edit.Id(), edit.Handle());
        EXPECT_TRUE(windows.Hooked()) << "no window-event hook";
        const HWND sheet = windows.WaitFor([](HWND w) { return IsDialogCalled(w, L"Tilora"); });
        if (!sheet) {
            ADD_FAILURE() << "the property sheet never showed";
            return edit.Finish(0);
        }
        const HWND editor = ::GetWindow(sheet, GW_OWNER);
        EXPECT_EQ(WindowText(editor).rfind(L"swhost editor - ", 0), 0u) << "the sheet is owned by the editor";

        const HWND options = ShowPage(sheet, 1);
        EXPECT_NE(::GetDlgItem(options, IDC_SPACING), nullptr) << "not the Options page";
        ::SetDlgItemTextW(options, IDC_SPACING, L"9");
        Click(options, IDC_CAPTION_BACKGROUND);
        const HWND popup =
            windows.WaitFor([&](HWND w) { return ::GetWindow(w, GW_OWNER) == sheet && IsPlainPopup(w); });
        if (popup) {
            MoveMouseTo(CellCentre(popup, 0));
            ClickMouseAt(CellCentre(popup, ChosenCell));
            EXPECT_TRUE(windows.WaitUntilGone(popup)) << "the popup stayed";
        } else {
            ADD_FAILURE() << "no colour popup";
        }
        SaveWindowPicture(sheet, nullptr, L"options-page");

        const HWND images = ShowPage(sheet, 0);
        OpenFirstPicture(windows, images, edit.Handle());
        // Taken once the page has been shown and painted before: right as
        // the sheet appears, the list may not have drawn its twenty rows.
        SaveWindowPicture(sheet, nullptr, L"images-page");
        Click(images, IDC_ADD_IMAGE);
        const HWND image = windows.WaitFor([](HWND w) { return IsDialogCalled(w, L"Image"); });
        if (image) {
            ::SetDlgItemTextW(image, IDC_IMAGE_FILE, AddedFile);
            ::SetDlgItemTextW(image, IDC_IMAGE_TITLE, AddedTitle);
            Click(image, IDOK);
            EXPECT_TRUE(windows.WaitUntilGone(image)) << "the Image dialog stayed";
        } else {
            ADD_FAILURE() << "no Image dialog";
        }
        // Moved aside, as a person would, so that the picture shows the
        // editor's page with the gallery's label too.
        ::SetWindowPos(sheet, nullptr, 560, 120, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        SaveWindowPicture(sheet, editor, L"sheet-over-editor");
        Click(sheet, closingButton);
        return edit.Finish(20000);
    }

    // The first picture selected and opened with Edit, as a person looks at
    // one; closed with Cancel. The list's item messages take a pointer in
    // the list's own process, so the item goes there first.
    void OpenFirstPicture(ShownWindows& windows, HWND images, HANDLE session) {
        const HWND list = ::GetDlgItem(images, IDC_IMAGE_LIST);
        LVITEMW item{};
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        item.state = item.stateMask;
        void* remote = ::VirtualAllocEx(session, nullptr, sizeof item, MEM_COMMIT, PAGE_READWRITE);
        ASSERT_NE(remote, nullptr);
        ASSERT_TRUE(::WriteProcessMemory(session, remote, &item, sizeof item, nullptr));
        ::SendMessageW(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(remote));
        ::VirtualFreeEx(session, remote, 0, MEM_RELEASE);
        Click(images, IDC_EDIT_IMAGE);
        const HWND image = windows.WaitFor([](HWND w) { return IsDialogCalled(w, L"Image"); });
        if (!image) {
            ADD_FAILURE() << "no Image dialog for the first picture";
            return;
        }
        SaveWindowPicture(image, nullptr, L"image-dialog-photo");
        Click(image, IDCANCEL);
        EXPECT_TRUE(windows.WaitUntilGone(image)) << "the Image dialog stayed";
    }

    CTempFolder folder;
    const CString project = folder.File(L"site.swp");
    nlohmann::json before;
    std::string stored;
};

TEST_F(EditSession, OkSavesExactlyWhatThePersonChanged) {
    const HostRun run = EditAndClose(IDOK);
    EXPECT_EQ(run.exitCode, 0u) << run.errors;
    EXPECT_EQ(run.output, "saved: " + ToUtf8(project) + "\n");

    nlohmann::json expected = before;
    nlohmann::json& gallery = expected["pages"][0]["objects"][0]["gallery"];
    gallery["spacing"] = 9;
    gallery["captionBackgroundColor"] = HexColor(ColorTable[ChosenCell].color);
    gallery["images"].push_back(ToUtf8(CString(AddedFile) + L"|" + AddedTitle + L"|||"));
    const nlohmann::json after = Show();
    EXPECT_EQ(after, expected) << "difference: " << nlohmann::json::diff(expected, after).dump();
}

// A new gallery's caption font, Arial, is shown though the machine has it
// only under Debian's name for the same metrics; Help hands the guide beside
// the module to the viewer the shell opens documents with.
TEST_F(EditSession, ANewGalleryShowsArialAndHelpOpensTheGuide) {
    const CString fresh = folder.File(L"fresh.swp");
    ASSERT_EQ(RunHost({L"new", fresh}).exitCode, 0u);
    // Set by ctest for the whole run: the build's viewer writes each request
    // there instead of opening a window.
    wchar_t requests[MAX_PATH] = {};
    ASSERT_GT(::GetEnvironmentVariableW(L"TILORA_VIEWER_LOG", requests, MAX_PATH), 0u) << "run through ctest";
    ::DeleteFileW(requests);
    HostProcess edit({L"edit", fresh});
    ShownWindows windows(edit.Id(), edit.Handle());
    const HWND sheet = windows.WaitFor([](HWND w) { return IsDialogCalled(w, L"Tilora"); });
    ASSERT_NE(sheet, nullptr) << "the property sheet never showed";
    const HWND options = ShowPage(sheet, 1);
    EXPECT_EQ(ShownText(::GetDlgItem(options, IDC_FONT_FAMILY)), L"Arial");

    Click(sheet, IDHELP);
    EXPECT_EQ(WaitForLine(FolderPart(requests), requests), FileAddress(AfxGetProgramFolder() + L"Tilora.pdf") + "\n");
    Click(sheet, IDCANCEL);
    EXPECT_EQ(edit.Finish(20000).exitCode, 0u);
}

TEST_F(EditSession, CancelLeavesTheFileByteForByte) {
    const HostRun run = EditAndClose(IDCANCEL);
    EXPECT_EQ(run.exitCode, 0u) << run.errors;
    EXPECT_EQ(run.output, "unchanged: " + ToUtf8(project) + "\n");
    EXPECT_EQ(ReadFileBytes(project), stored);
}

}  // namespace
