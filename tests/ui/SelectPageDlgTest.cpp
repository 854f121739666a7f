// The page picker: the tree it builds from a site structure, what it
// preselects, what it remembers of the user's expansions, when OK closes it,
// and its layout when resized.
#include "ModalScript.h"
#include "SiteFixture.h"
#include "TestOwner.h"
#include "TestProfile.h"
#include "WindowCapture.h"

#include "res/resource.h"
#include "ui/SelectPageDlg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace {

// InfoOf's answer for one item; image is an index into the tree's image list.
struct ItemInfo {
    std::wstring text;
    int image = -1;
    UINT state = 0;
};

// A failed read raises no error: the zeroed buffers come back as empty text, image 0 and no state
// bits.
ItemInfo InfoOf(HWND tree, HTREEITEM item) {
    wchar_t text[256] = {};
    TVITEMW info{};
    info.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_STATE;
    info.hItem = item;
    info.pszText = text;
    info.cchTextMax = 256;
    info.stateMask = TVIS_EXPANDED | TVIS_SELECTED;
    ::SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&info));
    return {text, info.iImage, info.state};
}

// TVGN_ROOT and TVGN_CARET ignore the item, so callers pass null for them; a null result means
// there is no such item and ends the loops below.
HTREEITEM Next(HWND tree, HTREEITEM item, UINT relation) {
    return reinterpret_cast<HTREEITEM>(::SendMessageW(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
}

// The tree as text: each item's text, its image in brackets, "+" when
// expanded, and its children in braces.
std::wstring Describe(HWND tree, HTREEITEM first) {
    std::wstring text;
    // Siblings are walked by the loop and children by recursion, so the text follows the order in
    // which the tree shows its items.
    for (HTREEITEM item = first; item; item = Next(tree, item, TVGN_NEXT)) {
        const ItemInfo info = InfoOf(tree, item);
        if (!text.empty())
            text += L",";
        // The "+" comes from the expanded bit alone; children are listed either way, so a closed
        // folder still reads "Products[2]{Shoes[1],Hats[1]}".
        text += info.text + L"[" + std::to_wstring(info.image) + L"]" + (info.state & TVIS_EXPANDED ? L"+" : L"");
        if (const HTREEITEM child = Next(tree, item, TVGN_CHILD))
            text += L"{" + Describe(tree, child) + L"}";
    }
    return text;
}

// The item at that path of texts below "Web Site", for example {L"Products", L"Shoes"}.
HTREEITEM ItemAt(HWND tree, std::initializer_list<const wchar_t*> path) {
    // An empty path never enters the loop and returns the root, which is how Select({}) picks the
    // "Web Site" item.
    HTREEITEM item = Next(tree, nullptr, TVGN_ROOT);
    for (const wchar_t* text : path) {
        item = Next(tree, item, TVGN_CHILD);
        // The match is exact in case and takes the first sibling with that text; the path is what
        // tells Archive/2024's Hats from the one in Products.
        while (item && InfoOf(tree, item).text != text)
            item = Next(tree, item, TVGN_NEXT);
    }
    return item;
}

// The dialog has a window only while DoModal runs, so the helpers that use the tree or a button
// belong inside script steps. The site comes from a base class and therefore outlives the dialog
// that points to it.
class PagePicker : public ::testing::Test, protected SiteFixture {
protected:
    void SetUp() override {
        dialog.siteStructure = &site;
        profile = std::make_unique<TestProfile>();
    }
    HWND Tree() const { return ::GetDlgItem(dialog.m_hWnd, IDC_PAGE_TREE); }
    bool OkEnabled() const { return ::IsWindowEnabled(::GetDlgItem(dialog.m_hWnd, IDOK)); }
    void Select(std::initializer_list<const wchar_t*> path) {
        ::SendMessageW(Tree(), TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(ItemAt(Tree(), path)));
    }
    // The caret item is the selected one; "(none)" stands for a tree without a selection.
    std::wstring Selected() const {
        const HTREEITEM item = Next(Tree(), nullptr, TVGN_CARET);
        return item ? InfoOf(Tree(), item).text : L"(none)";
    }
    // The arrow keys as the user presses them on the selected item.
    void PressOnTree(UINT key) { ::SendMessageW(Tree(), WM_KEYDOWN, key, 1); }
    // Reads through profile, so it must not be called once a test has reset it.
    std::wstring LastExpanded() const {
        return profile->ReadText(L"Settings", L"LastExpanded").value_or(L"(none stored)");
    }

    // Held by pointer so that a test can drop it before opening the dialog.
    std::unique_ptr<TestProfile> profile;
    TestOwner owner;
    // Takes the address of owner, so it has to stay declared after it.
    CSelectPageDlg dialog{&owner};
    ModalScript script;
};

TEST_F(PagePicker, ShowsTheFoldersAndPagesBelowWebSite) {
    script.Then([&] {
        // Image 0 marks the site, 1 a page and 2 a folder. The group "Hidden" and its page
        // "Secret" are in the XML but must not appear here.
        EXPECT_EQ(Describe(Tree(), Next(Tree(), nullptr, TVGN_ROOT)),
                  L"Web Site[0]+{Products[2]{Shoes[1],Hats[1]},Home[1],Contact[1],Archive[2]{2024[2]{Hats[1]}}}");
        EXPECT_EQ(Selected(), L"(none)");
        // OK starts out enabled although nothing is selected; the refusal happens on the click.
        EXPECT_TRUE(OkEnabled());
        const auto images = reinterpret_cast<HIMAGELIST>(::SendMessageW(Tree(), TVM_GETIMAGELIST, TVSIL_NORMAL, 0));
        // An assertion rather than an expectation, since the calls below work on this image list.
        ASSERT_EQ(images, dialog.imageList.GetSafeHandle());
        EXPECT_EQ(ImageList_GetImageCount(images), 3) << "every icon found through the resource chain";
        int width = 0, height = 0;
        ImageList_GetIconSize(images, &width, &height);
        const HDC screen = ::GetDC(nullptr);
        // The expected width is computed from the screen's own resolution, so the test holds on
        // displays of different density.
        EXPECT_EQ(width, PageIconSize(::GetDeviceCaps(screen, LOGPIXELSX)));
        ::ReleaseDC(nullptr, screen);
        EXPECT_EQ(height, width);
        ClickButton(dialog.m_hWnd, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Contact is written "Page" in the XML, so reading "page" after the dialog has closed shows
    // that the document itself was changed.
    EXPECT_EQ(site.FindElementByName(L"Contact")->tagName, L"page") << "element names are lower-cased in place";
}

// Only exactly 96 gives 16, as 72 on one side and 120 on the other both give 24. The pair 191 and
// 192 pins the step from 24 to 32.
TEST(PageIcons, SizeFollowsTheScreenResolution) {
    const struct {
        int pixelsPerInch;
        int size;
    } cases[] = {{96, 16}, {72, 24}, {120, 24}, {144, 24}, {191, 24}, {192, 32}, {288, 32}};
    for (const auto& c : cases)
        EXPECT_EQ(PageIconSize(c.pixelsPerInch), c.size) << c.pixelsPerInch << " pixels per inch";
}

// One way of opening the dialog and the selection and tree text expected from it. The name also
// becomes part of the test's name, so it must be unique and free of spaces.
struct Opening {
    const char* name;
    const wchar_t* pageName;
    const wchar_t* lastExpanded;  // null: none stored
    std::wstring selected;
    std::wstring tree;
};

// GoogleTest finds this overload by the argument's type and prints the case name instead of the
// struct's raw bytes.
void PrintTo(const Opening& opening, std::ostream* out) {
    *out << opening.name;
}

class PagePickerOpening : public PagePicker, public ::testing::WithParamInterface<Opening> {};

TEST_P(PagePickerOpening, PreselectsThePageOrOpensTheLastExpandedItem) {
    const Opening& opening = GetParam();
    dialog.pageName = opening.pageName;
    // With null the key stays absent, which is a different case from a stored name that matches no
    // item.
    if (opening.lastExpanded)
        profile->WriteText(L"Settings", L"LastExpanded", opening.lastExpanded);
    script.Then([&] {
        EXPECT_EQ(Selected(), opening.selected);
        EXPECT_EQ(Describe(Tree(), Next(Tree(), nullptr, TVGN_ROOT)), opening.tree);
        ClickButton(dialog.m_hWnd, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// The web site item is expanded even here; "closed" refers to the folders below it.
constexpr const wchar_t* Closed =
    L"Web Site[0]+{Products[2]{Shoes[1],Hats[1]},Home[1],Contact[1],Archive[2]{2024[2]{Hats[1]}}}";
// Differs from Closed only in the "+" after Products[2].
constexpr const wchar_t* ProductsOpen =
    L"Web Site[0]+{Products[2]+{Shoes[1],Hats[1]},Home[1],Contact[1],Archive[2]{2024[2]{Hats[1]}}}";

// The stored name counts only when the page name is empty or the prompt: "Nowhere" leaves Products
// closed although it is stored, and "hats" opens Products while the stored Archive stays closed.
INSTANTIATE_TEST_SUITE_P(
    Cases, PagePickerOpening,
    ::testing::Values(
        // The first Hats in tree order, found ignoring case; its folder opens.
        Opening{"PageFoundIgnoringCase", L"hats", L"Archive", L"Hats", ProductsOpen},
        Opening{"PromptOpensLastExpanded", SelectPagePrompt, L"Products", L"(none)", ProductsOpen},
        Opening{"EmptyOpensLastExpandedWithItsParents", L"", L"2024", L"(none)",
                L"Web Site[0]+{Products[2]{Shoes[1],Hats[1]},Home[1],Contact[1],Archive[2]+{2024[2]+{Hats[1]}}}"},
        Opening{"UnknownPageIgnoresLastExpanded", L"Nowhere", L"Products", L"(none)", Closed},
        Opening{"HiddenPageIsNotInTheTree", L"Secret", nullptr, L"(none)", Closed},
        Opening{"NothingStored", SelectPagePrompt, nullptr, L"(none)", Closed},
        Opening{"StoredNameNoItemShows", L"", L"Gone", L"(none)", Closed}),
    [](const auto& info) { return info.param.name; });

TEST_F(PagePicker, RemembersEveryExpansionButNotCollapsesOrTheWebSite) {
    script.Then([&] {
        Select({L"Products"});
        // The right arrow expands a collapsed item and the left arrow collapses an expanded one.
        PressOnTree(VK_RIGHT);
        EXPECT_EQ(LastExpanded(), L"Products");
        Select({L"Archive"});
        PressOnTree(VK_RIGHT);
        EXPECT_EQ(LastExpanded(), L"Archive");
        PressOnTree(VK_LEFT);
        EXPECT_EQ(LastExpanded(), L"Archive") << "a collapse is not remembered";

        // Expanded a second time, the item reports "expanded once" as well.
        Select({L"Products"});
        // Products is still open from the first step, and a right arrow on an open item would only
        // move to its first child, so it is collapsed first.
        PressOnTree(VK_LEFT);
        PressOnTree(VK_RIGHT);
        // Archive was the stored name until now, so reading Products proves that the second
        // expansion was stored too.
        EXPECT_EQ(LastExpanded(), L"Products");

        Select({});
        // The web site item opens expanded, so it must be collapsed before the right arrow can
        // expand it.
        PressOnTree(VK_LEFT);
        PressOnTree(VK_RIGHT);
        EXPECT_EQ(LastExpanded(), L"Products") << "the web site item is never remembered";
        ClickButton(dialog.m_hWnd, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(PagePicker, WithoutAnApplicationNothingIsRememberedOrRead) {
    // Must happen before DoModal, so that both opening the dialog and expanding an item run
    // without an application.
    profile.reset();
    ASSERT_EQ(AfxGetApp(), nullptr);
    script.Then([&] {
        Select({L"Products"});
        PressOnTree(VK_RIGHT);
        // The folder must still open although there is nowhere to store its name.
        EXPECT_TRUE(InfoOf(Tree(), ItemAt(Tree(), {L"Products"})).state & TVIS_EXPANDED);
        ClickButton(dialog.m_hWnd, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// Each refused attempt ends its step, and the next step first asserts that the window still
// exists. A wrong close is thus reported against the attempt that caused it, and later steps do
// not act on a missing window.
TEST_F(PagePicker, OkClosesOnlyWithAPageSelected) {
    script.Then([&] {
        ClickButton(dialog.m_hWnd, IDOK);  // nothing selected
    });
    script.Then([&] {
        ASSERT_NE(dialog.m_hWnd, nullptr) << "closed without a selection";
        Select({});
        EXPECT_TRUE(OkEnabled()) << "the web site item leaves OK as it was";
        ClickButton(dialog.m_hWnd, IDOK);
    });
    script.Then([&] {
        ASSERT_NE(dialog.m_hWnd, nullptr) << "closed with the web site selected";
        Select({L"Products"});
        // Selecting a folder disables OK, and selecting Shoes in the next step must enable it
        // again.
        EXPECT_FALSE(OkEnabled());
        // Enter reaches OnOK even though the button is disabled.
        dialog.SendMessage(WM_COMMAND, IDOK);
    });
    script.Then([&] {
        ASSERT_NE(dialog.m_hWnd, nullptr) << "closed with a folder selected";
        Select({L"Products", L"Shoes"});
        EXPECT_TRUE(OkEnabled());
        ClickButton(dialog.m_hWnd, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // Compares pointers: the result is the site's own element, not a copy.
    EXPECT_EQ(dialog.selectedElement, site.FindElementByName(L"Shoes"));
}

// A double click on the item's text, as the tree receives it.
void DoubleClick(HWND tree, HTREEITEM item) {
    RECT rect{};
    std::memcpy(&rect, &item, sizeof(item));  // the message takes the item in the rectangle
    // TRUE asks for the rectangle of the text alone, and the message fails for an item inside a
    // collapsed parent. The click then lands 2 pixels in from the left edge, at half height.
    ASSERT_TRUE(::SendMessageW(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect)));
    ::SendMessageW(tree, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(rect.left + 2, (rect.top + rect.bottom) / 2));
}

TEST_F(PagePicker, DoubleClickActsOnTheSelectedItem) {
    script.Then([&] {
        Select({L"Archive"});
        DoubleClick(Tree(), ItemAt(Tree(), {L"Archive"}));
        ASSERT_NE(dialog.m_hWnd, nullptr) << "a folder does not close the dialog";
        EXPECT_TRUE(InfoOf(Tree(), ItemAt(Tree(), {L"Archive"})).state & TVIS_EXPANDED)
            << "the tree still opens the folder";
        // Selecting an item makes the tree expand its parents, so the path need not be opened
        // first.
        Select({L"Archive", L"2024", L"Hats"});
        // Only the double-click message is sent, without the button press that would move the
        // selection, so Hats stays selected while Home is hit.
        DoubleClick(Tree(), ItemAt(Tree(), {L"Home"}));
    });
    // No step clicks OK, so this result can come only from the double click.
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // Two pages are named Hats; searching below Archive gives the second, where a search of the
    // whole site could not tell them apart.
    CXmlElement* archive = site.FindElementByName(L"Archive");
    EXPECT_EQ(dialog.selectedElement, site.FindElementByName(L"Hats", archive))
        << "the selected page, wherever the click lands";
}

// Converted from screen to the dialog's client coordinates, so results from before and after a
// resize can be compared directly.
RECT ClientRectOf(HWND dialog, int id) {
    RECT rect{};
    ::GetWindowRect(::GetDlgItem(dialog, id), &rect);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

TEST_F(PagePicker, ResizingKeepsTheTreeAndButtonsAnchored) {
    script.Then([&] {
        EXPECT_TRUE(dialog.GetStyle() & WS_CLIPCHILDREN);
        RECT window{};
        dialog.GetWindowRect(&window);
        // The size at opening serves both as the base for growing and as the expected minimum.
        const SIZE opened{window.right - window.left, window.bottom - window.top};
        const RECT tree = ClientRectOf(dialog.m_hWnd, IDC_PAGE_TREE);
        const RECT ok = ClientRectOf(dialog.m_hWnd, IDOK);
        const RECT cancel = ClientRectOf(dialog.m_hWnd, IDCANCEL);

        ::SetWindowPos(dialog.m_hWnd, nullptr, 0, 0, opened.cx + 150, opened.cy + 90, SWP_NOMOVE | SWP_NOZORDER);
        // The top left corner stays put while the right and bottom edges follow the window by the
        // same 150 and 90.
        const RECT grownTree = ClientRectOf(dialog.m_hWnd, IDC_PAGE_TREE);
        EXPECT_EQ(grownTree.left, tree.left);
        EXPECT_EQ(grownTree.top, tree.top);
        EXPECT_EQ(grownTree.right, tree.right + 150);
        EXPECT_EQ(grownTree.bottom, tree.bottom + 90);
        // The buttons move by the full growth and keep their width.
        for (const auto& [id, before] : {std::pair{IDOK, ok}, std::pair{IDCANCEL, cancel}}) {
            const RECT after = ClientRectOf(dialog.m_hWnd, id);
            EXPECT_EQ(after.left, before.left + 150) << "button " << id;
            EXPECT_EQ(after.top, before.top + 90) << "button " << id;
            EXPECT_EQ(after.right - after.left, before.right - before.left) << "button " << id;
        }

        ::SetWindowPos(dialog.m_hWnd, nullptr, 0, 0, opened.cx - 80, opened.cy - 50, SWP_NOMOVE | SWP_NOZORDER);
        // The window is still 150 by 90 larger at this point, so matching the opening size shows
        // that the request was cut off at the minimum, not ignored.
        dialog.GetWindowRect(&window);
        EXPECT_EQ(window.right - window.left, opened.cx) << "never smaller than it opened";
        EXPECT_EQ(window.bottom - window.top, opened.cy);
        ClickButton(dialog.m_hWnd, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(PagePicker, Screenshot) {
    // Preselecting Shoes opens Products; with Archive and 2024 expanded below, the picture shows
    // every item of the tree.
    dialog.pageName = L"Shoes";
    script.Then([&] {
        ::SendMessageW(Tree(), TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(ItemAt(Tree(), {L"Archive"})));
        ::SendMessageW(Tree(), TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(ItemAt(Tree(), {L"Archive", L"2024"})));
        SaveScreenshotIfWanted(dialog.m_hWnd, L"page-picker");
        ClickButton(dialog.m_hWnd, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

}  // namespace
