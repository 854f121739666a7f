// The font-family list: what it lists from the installed fonts (which vary
// from machine to machine, so only invariants are checked), the font copies
// it owns, and its owner-drawn mode.
#include "CaptionStyleDialog.h"
#include "ModalScript.h"
#include "TestDialogIds.h"
#include "TestOwner.h"
#include "WindowCapture.h"

#include "controls/FontCombobox.h"

#include <classlib/CBitmapCanvas.h>
#include <classlib/CClientDC.h>
#include <classlib/CDataExchange.h>
#include <classlib/CDialog.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <new>
#include <set>
#include <string>
#include <vector>

// Every freed block is noted while a test watches, to see the list's font
// copies freed, and freed once.
namespace {
bool watchingFrees = false;
std::vector<void*> freedBlocks;

void NoteFree(void* block) {
    if (!watchingFrees || !block)
        return;
    // Were the flag left on, a buffer released while the vector grows would come back into this
    // function and change the vector in the middle of its own push_back.
    watchingFrees = false;  // the note itself may allocate and free
    freedBlocks.push_back(block);
    watchingFrees = true;
}

void WatchFrees() {
    freedBlocks.clear();
    watchingFrees = true;
}

// Stops watching; expects each of the blocks freed exactly once since
// WatchFrees.
void ExpectEachFreedOnce(const std::vector<void*>& blocks) {
    // Must come first: the map below allocates and frees, and a note taken then would change
    // freedBlocks while the loop runs over it.
    watchingFrees = false;
    std::map<void*, int> frees;
    for (void* block : freedBlocks)
        ++frees[block];
    // Looking up a block that was never freed creates a count of 0, so a leaked copy fails here
    // just as one freed twice does.
    for (void* block : blocks)
        EXPECT_EQ(frees[block], 1) << "a font copy freed " << frees[block] << " times";
}
}  // namespace

// Replaced together with the delete operators, since they release with free and so need blocks
// that came from malloc. A size of 0 is raised to 1 because malloc may answer null for 0, and null
// has to mean failure here.
void* operator new(std::size_t size) {
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
    NoteFree(block);
    std::free(block);
}
// The compiler may choose the sized or the unsized form for a delete, so both take the note.
// Neither calls the other, so one delete is noted once.
void operator delete(void* block, std::size_t) noexcept {
    NoteFree(block);
    std::free(block);
}

namespace {

// Binds two lists of the same dialog template, so that one run can check the list class in its
// owner-drawn and its plain mode.
class CFontsDlg : public CDialog {
public:
    explicit CFontsDlg(CWnd* parent) : CDialog(IDD_COLORS, parent) {}
    CFontCombobox drawn;
    CFontCombobox plain;

protected:
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Control(dx, IDC_FONTS, drawn);
        DDX_Control(dx, IDC_FONT_LIST, plain);
    }
};

// A face name can be in both sets, when it is reported once as a TrueType text font and once as
// something else.
struct InstalledFaces {
    std::set<std::wstring> listed;  // TrueType, not symbol sets
    std::set<std::wstring> left;    // everything else
};

// Gathers independently what the lists should hold. The sets take care of faces that are reported
// several times, and answering true keeps the enumeration going to its end.
InstalledFaces EnumerateInstalledFaces() {
    InstalledFaces faces;
    CClientDC screen(nullptr);
    screen.EnumFonts(nullptr, [&](const LOGFONTW& font, const TEXTMETRICW&, DWORD type) {
        const bool kept = type == TRUETYPE_FONTTYPE && font.lfCharSet != SYMBOL_CHARSET;
        (kept ? faces.listed : faces.left).insert(font.lfFaceName);
        return true;
    });
    return faces;
}

std::vector<std::wstring> Names(const CComboBox& list) {
    std::vector<std::wstring> names;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString name;
        list.GetLBText(i, name);
        names.emplace_back(name.GetString());
    }
    return names;
}

TEST(FontList, ListsEachTrueTypeTextFaceOnceSortedWithItsOwnFontCopy) {
    const InstalledFaces installed = EnumerateInstalledFaces();
    // Without this an empty prefix would let two empty lists pass every comparison below.
    ASSERT_FALSE(installed.listed.empty()) << "no TrueType font in the prefix";
    TestOwner owner;
    CFontsDlg dialog(&owner);
    // Declared outside the step because the blocks are judged only after DoModal has returned.
    std::vector<void*> copies;
    ModalScript script;
    script.Then([&] {
        for (const CFontCombobox* list : {&dialog.plain, &dialog.drawn}) {
            const std::vector<std::wstring> names = Names(*list);
            // A set swallows duplicates, so this compares only which faces are there; the size
            // check that follows finds a face listed twice.
            EXPECT_EQ(std::set<std::wstring>(names.begin(), names.end()), installed.listed);
            EXPECT_EQ(names.size(), installed.listed.size()) << "a face listed twice";
            // CompareStringW answers 1 for less, 2 for equal and 3 for greater, so a result of at
            // most CSTR_EQUAL means that the neighbours are in order.
            for (size_t i = 1; i < names.size(); ++i)
                EXPECT_LE(::CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, names[i - 1].c_str(), -1,
                                           names[i].c_str(), -1),
                          CSTR_EQUAL)
                    << "out of order: " << names[i];
            for (int i = 0; i < list->GetCount(); ++i) {
                // Each item's data is the address of its font copy. In a sorted list a new name
                // can land in the middle, so the copy has to be attached at the index where the
                // name ended up.
                const auto* font = reinterpret_cast<const LOGFONTW*>(list->GetItemData(i));
                ASSERT_NE(font, nullptr);
                EXPECT_EQ(font->lfFaceName, names[static_cast<size_t>(i)]) << "a copy at another face's index";
                EXPECT_NE(font->lfCharSet, SYMBOL_CHARSET);
                // A face that is also in the other set is fine, as long as it has a TrueType text
                // version too.
                EXPECT_EQ(installed.left.count(font->lfFaceName) && !installed.listed.count(font->lfFaceName), 0u);
                copies.push_back(list->GetItemData(i) ? reinterpret_cast<void*>(list->GetItemData(i)) : nullptr);
            }
        }
        // Started last, with all copies collected, so that only what closing the dialog frees is
        // noted.
        WatchFrees();
        ClickButton(dialog.m_hWnd, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The dialog object is still alive here, so the copies have to go with the windows and not
    // wait for the destructors.
    ExpectEachFreedOnce(copies);
}

// The other end: the object goes while its window still stands (an owner
// that drops its list before destroying its windows).
TEST(FontList, AListDestroyedBeforeItsWindowFreesItsFontCopies) {
    TestOwner owner;
    const HWND window = ::CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | CBS_DROPDOWNLIST | CBS_SORT, 0, 0, 200, 200,
                                          owner.m_hWnd, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    auto list = std::make_unique<CFontCombobox>();
    // Nothing else in this test adds items, so it is the binding that fills the list.
    ASSERT_TRUE(list->SubclassWindow(window));
    ASSERT_GT(list->GetCount(), 0);
    std::vector<void*> copies;
    for (int i = 0; i < list->GetCount(); ++i)
        copies.push_back(reinterpret_cast<void*>(list->GetItemData(i)));
    WatchFrees();
    list.reset();
    ExpectEachFreedOnce(copies);
    EXPECT_FALSE(::IsWindow(window));
}

TEST(FontList, OwnerDrawnEachNameIsDrawnInItsOwnFaceOnTheSelectionColours) {
    TestOwner owner;
    CFontsDlg dialog(&owner);
    ModalScript script;
    script.Then([&] {
        // Windows asks for the item height while the combo box is being created, when no object is
        // bound to answer, so the height has to be set at binding.
        EXPECT_EQ(dialog.drawn.SendMessage(CB_GETITEMHEIGHT, 0), 14) << "measured although created before binding";
        ASSERT_GT(dialog.drawn.GetCount(), 0);

        CBitmapCanvas canvas;
        ASSERT_TRUE(canvas.Create(120, 14));
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_COMBOBOX;
        item.itemID = 0;
        item.itemState = ODS_SELECTED;
        item.hwndItem = dialog.drawn.m_hWnd;
        item.hDC = canvas.GetDC();
        item.rcItem = RECT{0, 0, 120, 14};
        item.itemData = dialog.drawn.GetItemData(0);
        dialog.drawn.DrawItem(&item);
        EXPECT_EQ(canvas.GetPixel(119, 0), ::GetSysColor(COLOR_HIGHLIGHT));
        int textPixels = 0;
        for (int x = 0; x < 120; ++x)
            for (int y = 0; y < 14; ++y)
                textPixels += canvas.GetPixel(x, y) == ::GetSysColor(COLOR_HIGHLIGHTTEXT);
        // Only pixels of exactly the text colour count. Blended edges of smoothed glyphs do not,
        // so one fully covered pixel is enough.
        EXPECT_GT(textPixels, 0) << "no name drawn";
        EXPECT_EQ(reinterpret_cast<const LOGFONTW*>(item.itemData)->lfHeight, 90) << "9 points, in tenths";
        // A new device context starts out OPAQUE, so a mode changed for drawing the text must have
        // been put back.
        EXPECT_EQ(::GetBkMode(canvas.GetDC()), OPAQUE) << "the item's device context is given back as it came";

        // An item number of -1 is how Windows asks for the drawing of a combo box without a
        // selection. The item data still points to the first font, so this also shows that no name
        // is drawn from it.
        item.itemID = static_cast<UINT>(-1);
        item.itemState = 0;
        dialog.drawn.DrawItem(&item);
        EXPECT_EQ(canvas.GetPixel(60, 7), ::GetSysColor(COLOR_WINDOW)) << "no item: only the background";
        int focusPixels = 0;
        // A focus rectangle is dotted, so part of the row keeps the window colour and the test can
        // ask only for some pixels that differ.
        for (int x = 0; x < 120; ++x)
            focusPixels += canvas.GetPixel(x, 0) != ::GetSysColor(COLOR_WINDOW);
        EXPECT_GT(focusPixels, 0) << "and a focus rectangle";
        ClickButton(dialog.m_hWnd, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// Dropped down, the list (a window of its own) shows over the dialog with
// the chosen face highlighted, each name in its face.
TEST(FontList, DroppedDownItShowsOverTheDialogFromTheChosenFace) {
    TestOwner owner;
    CCaptionStyleDlg dialog(&owner);
    ModalScript script;
    script.Then([&] {
        ASSERT_GE(dialog.font.GetCurSel(), 0) << "no Liberation Serif in the prefix";
        // Moved before the list drops down, because the popup is placed by where the combo box
        // stands at that time.
        dialog.MoveClearOfTheOwner();
        dialog.font.SendMessage(CB_SHOWDROPDOWN, TRUE);
        COMBOBOXINFO info{};
        info.cbSize = sizeof(info);
        ASSERT_TRUE(::GetComboBoxInfo(dialog.font.m_hWnd, &info));
        ASSERT_TRUE(::IsWindowVisible(info.hwndList));
        RECT dialogRect{};
        RECT list{};
        dialog.GetWindowRect(&dialogRect);
        ::GetWindowRect(info.hwndList, &list);
        RECT area{};
        ::UnionRect(&area, &dialogRect, &list);
        ::InflateRect(&area, 8, 8);
        CBitmapCanvas shot;
        ASSERT_TRUE(CaptureScreenArea(area, shot));
        // The row's rectangle comes in the list's client coordinates and is mapped to the screen
        // before it is used.
        RECT chosen{};
        ASSERT_NE(::SendMessageW(info.hwndList, LB_GETITEMRECT, static_cast<WPARAM>(dialog.font.GetCurSel()),
                                 reinterpret_cast<LPARAM>(&chosen)),
                  LB_ERR);
        ::MapWindowPoints(info.hwndList, nullptr, reinterpret_cast<POINT*>(&chosen), 2);
        // Subtracting the area's origin turns screen positions into positions in the picture: with
        // a row ending at x 300 and the area starting at 92, column 300 - 2 - 92 = 206 is read.
        // Close to the right edge, the pixel shows the row's background and not the name.
        EXPECT_EQ(shot.GetPixel(chosen.right - 2 - area.left, (chosen.top + chosen.bottom) / 2 - area.top),
                  ::GetSysColor(COLOR_HIGHLIGHT))
            << "the chosen face's row, on the list over the dialog";
        SaveScreenshotIfWanted(shot, L"font-list");
        dialog.font.SendMessage(CB_SHOWDROPDOWN, FALSE);
        EXPECT_FALSE(::IsWindowVisible(info.hwndList));
        ClickButton(dialog.m_hWnd, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

}  // namespace
