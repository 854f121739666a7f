#include "ui/SelectPageDlg.h"

#include "res/resource.h"

#include <classlib/AfxResourceHandle.h>
#include <classlib/CClientDC.h>
#include <classlib/CDataExchange.h>
#include <classlib/CWinApp.h>
#include <classlib/ScopedHandle.h>

#include <utility>
#include <vector>

namespace {

constexpr const wchar_t* SettingsSection = L"Settings";
constexpr const wchar_t* LastExpandedEntry = L"LastExpanded";

// Image-list order: the web site, a page, a folder.
constexpr int WebSiteImage = 0;
constexpr int PageImage = 1;
constexpr int FolderImage = 2;

// An icon of the module's resources, or of another module in the resource
// search chain, at the given size.
CIconHandle LoadResourceIcon(UINT id, int size) {
    const wchar_t* name = MAKEINTRESOURCEW(id);
    return CIconHandle(static_cast<HICON>(
        ::LoadImageW(AfxFindResourceHandle(name, RT_GROUP_ICON), name, IMAGE_ICON, size, size, LR_DEFAULTCOLOR)));
}

bool IsFolder(const CXmlElement& element) {
    return element.tagName.CompareNoCase(L"folder") == 0;
}

}  // namespace

// For example, 120 and 144 pixels per inch give 24, and 192 gives 32.
int PageIconSize(int pixelsPerInch) {
    if (pixelsPerInch == 96)
        return 16;
    return pixelsPerInch < 192 ? 24 : 32;
}

BEGIN_MESSAGE_MAP(CSelectPageDlg, CDialogResize)
    ON_NOTIFY(NM_DBLCLK, IDC_PAGE_TREE, OnTreeDoubleClick)
    ON_NOTIFY(TVN_ITEMEXPANDEDW, IDC_PAGE_TREE, OnTreeItemExpanded)
    ON_NOTIFY(TVN_SELCHANGEDW, IDC_PAGE_TREE, OnTreeSelectionChanged)
END_MESSAGE_MAP()

CSelectPageDlg::CSelectPageDlg(CWnd* parent)
    : CDialogResize(IDD_SELECT_PAGE, parent), siteStructure(nullptr), selectedElement(nullptr) {}

const AfxResizeMapEntry* CSelectPageDlg::GetResizeMap() const {
    // Static because the caller gets a pointer to it; the entry with id -1 ends the table.
    static const AfxResizeMapEntry map[] = {
        {IDC_PAGE_TREE, ANCHOR_SIZE_X | ANCHOR_SIZE_Y},
        {IDOK, ANCHOR_MOVE_X | ANCHOR_MOVE_Y},
        {IDCANCEL, ANCHOR_MOVE_X | ANCHOR_MOVE_Y},
        {-1, 0},
    };
    return map;
}

void CSelectPageDlg::DoDataExchange(CDataExchange* dx) {
    CDialogResize::DoDataExchange(dx);
    DDX_Control(dx, IDC_PAGE_TREE, tree);
}

BOOL CSelectPageDlg::OnInitDialog() {
    // The base call runs DoDataExchange, which attaches the tree; the tree cannot be used before
    // that.
    CDialogResize::OnInitDialog();
    InitResizing(true, true, WS_CLIPCHILDREN | WS_THICKFRAME);
    LoadIcons();

    const HTREEITEM webSite = tree.InsertItem(L"Web Site", WebSiteImage, WebSiteImage, TVI_ROOT, TVI_LAST);
    if (siteStructure)
        AddChildItems(&siteStructure->root, webSite);
    tree.Expand(webSite, TVE_EXPAND);

    // The remembered item is looked up only when no page was asked for. A name that matches no
    // item leaves the tree without a preselected page.
    if (!pageName.IsEmpty() && pageName != SelectPagePrompt) {
        if (const HTREEITEM item = FindItemByText(pageName))
            tree.SelectItem(item);
    } else if (CWinApp* app = AfxGetApp()) {
        // With nothing stored, the default is an empty text, for which FindItemByText returns
        // null.
        if (const HTREEITEM item = FindItemByText(app->GetProfileString(SettingsSection, LastExpandedEntry, L""))) {
            tree.EnsureVisible(item);
            tree.Expand(item, TVE_EXPAND);
        }
    }
    return TRUE;
}

void CSelectPageDlg::LoadIcons() {
    CClientDC screen(nullptr);
    const int size = PageIconSize(screen.GetDeviceCaps(LOGPIXELSX));
    if (!imageList.Create(size, size, ILC_COLOR32 | ILC_MASK, 1, 1))
        return;
    for (const UINT id : {IDI_WEB_SITE, IDI_PAGE, IDI_FOLDER}) {
        const CIconHandle icon = LoadResourceIcon(id, size);
        if (icon)
            imageList.Add(icon.Get());
    }
    tree.SetImageList(&imageList, TVSIL_NORMAL);
}

void CSelectPageDlg::AddChildItems(CXmlElement* element, HTREEITEM item) {
    // A work list rather than recursion: a deeply nested site cannot exhaust
    // the stack. Each element's children still land in document order below
    // its own item.
    std::vector<std::pair<CXmlElement*, HTREEITEM>> pending{{element, item}};
    while (!pending.empty()) {
        // Copied out before the pop, since new entries may move the vector's storage. With A
        // (holding B) and C below the root, the first pass inserts A and C, the next takes C, and
        // the last puts B below A.
        const auto [parent, parentItem] = pending.back();
        pending.pop_back();
        for (POSITION position = parent->children.GetHeadPosition(); position;) {
            auto* child = static_cast<CXmlElement*>(parent->children.GetNext(position));
            // This changes the tag in the caller's document and lets the exact comparisons below
            // accept any case.
            child->tagName.MakeLower();
            const bool folder = child->tagName == L"folder";
            if (!folder && child->tagName != L"page")
                continue;
            const int image = folder ? FolderImage : PageImage;
            const HTREEITEM childItem =
                tree.InsertItem(child->GetAttribute(L"name"), image, image, parentItem, TVI_LAST);
            tree.SetItemData(childItem, reinterpret_cast<DWORD_PTR>(child));
            pending.emplace_back(child, childItem);
        }
    }
}

HTREEITEM CSelectPageDlg::FindItemByText(const CString& text) {
    if (text.IsEmpty())
        return nullptr;
    HTREEITEM item = tree.GetRootItem();
    while (item) {
        if (tree.GetItemText(item).CompareNoCase(text) == 0)
            return item;
        if (const HTREEITEM child = tree.GetChildItem(item)) {
            item = child;
            continue;
        }
        // The next sibling of the item or of its nearest ancestor that has one.
        while (item && !tree.GetNextSiblingItem(item))
            item = tree.GetParentItem(item);
        // After the last item the climb runs past the root, item becomes null and the search ends.
        item = item ? tree.GetNextSiblingItem(item) : nullptr;
    }
    return nullptr;
}

// Null for "Web Site", which is inserted without item data; callers must test for it.
CXmlElement* CSelectPageDlg::ElementOf(HTREEITEM item) const {
    return reinterpret_cast<CXmlElement*>(tree.GetItemData(item));
}

void CSelectPageDlg::OnOK() {
    const HTREEITEM item = tree.GetSelectedItem();
    if (!item || item == tree.GetRootItem())
        return;
    // Set before the folder test, so the member has a meaning only once the dialog has ended with
    // IDOK.
    selectedElement = ElementOf(item);
    if (selectedElement && !IsFolder(*selectedElement))
        CDialogResize::OnOK();
}

void CSelectPageDlg::OnTreeDoubleClick(NMHDR*, LRESULT* result) {
    // Works on the selected item, not on the point that was clicked; a selected folder leaves the
    // dialog open.
    OnOK();
    // 0 lets the tree open or close a folder as well.
    *result = 0;
}

void CSelectPageDlg::OnTreeItemExpanded(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* change = reinterpret_cast<const NMTREEVIEWW*>(header);
    const HTREEITEM item = change->itemNew.hItem;
    // The tree adds "expanded once" after the first expansion: only the
    // expanded bit tells an expansion from a collapse.
    if (!item || !(change->itemNew.state & TVIS_EXPANDED) || item == tree.GetRootItem())
        return;
    // Stored by its text alone, so the next run reopens the first item in the tree with that text.
    if (CWinApp* app = AfxGetApp())
        app->WriteProfileString(SettingsSection, LastExpandedEntry, tree.GetItemText(item));
}

void CSelectPageDlg::OnTreeSelectionChanged(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* change = reinterpret_cast<const NMTREEVIEWW*>(header);
    if (!(change->itemNew.state & TVIS_SELECTED))
        return;
    // For "Web Site" there is no element and the OK button keeps its state; OnOK turns that item
    // down itself.
    const CXmlElement* element = ElementOf(change->itemNew.hItem);
    if (!element)
        return;
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(!IsFolder(*element));
}
