/*
 * Wraps the tree-view control's messages in typed calls. Navigation goes through NextItem, which
 * sends one message with a relation code, while text and data travel in structures whose mask
 * names the valid fields. The items live in the control, so the calls need a created window and
 * item handles that belong to it.
 */
#include "classlib/CTreeCtrl.h"

#include "classlib/CImageList.h"

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

namespace {

// The item plays no part for TVGN_ROOT and TVGN_CARET, so callers pass null there. A null result
// means that there is no such item.
HTREEITEM NextItem(const CWnd& tree, HTREEITEM item, UINT relation) {
    return reinterpret_cast<HTREEITEM>(tree.SendMessage(TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
}

}  // namespace

HTREEITEM CTreeCtrl::InsertItem(const wchar_t* text, int image, int selectedImage, HTREEITEM parent,
                                HTREEITEM insertAfter) {
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = insertAfter;
    // The mask leaves out TVIF_PARAM, so a new item's data is 0 until SetItemData.
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.item.pszText = const_cast<wchar_t*>(text ? text : L"");
    insert.item.iImage = image;
    insert.item.iSelectedImage = selectedImage;
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const {
    // The control reports only whether it copied: grow the buffer until the
    // text fits with room to spare.
    CString text;
    for (int capacity = 256;; capacity *= 2) {
        TVITEMW info{};
        info.mask = TVIF_TEXT;
        info.hItem = item;
        info.pszText = text.GetBuffer(capacity);
        info.cchTextMax = capacity + 1;
        if (!SendMessage(TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&info))) {
            text.ReleaseBuffer(0);
            return text;
        }
        text.ReleaseBuffer();
        // A label of 300 characters fills the first buffer with 256, which is not below the
        // capacity, so the next pass offers 512 and returns all 300. A length equal to the
        // capacity may be a cut-off text.
        if (text.GetLength() < capacity)
            return text;
    }
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
    TVITEMW info{};
    info.mask = TVIF_PARAM;
    info.hItem = item;
    // 0 stands both for a failed query and for stored data of 0.
    return SendMessage(TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&info)) ? static_cast<DWORD_PTR>(info.lParam) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
    TVITEMW info{};
    info.mask = TVIF_PARAM;
    info.hItem = item;
    info.lParam = static_cast<LPARAM>(data);
    return static_cast<BOOL>(SendMessage(TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&info)));
}

HTREEITEM CTreeCtrl::GetRootItem() const {
    return NextItem(*this, nullptr, TVGN_ROOT);
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const {
    return NextItem(*this, item, TVGN_CHILD);
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
    return NextItem(*this, item, TVGN_NEXT);
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const {
    return NextItem(*this, item, TVGN_PARENT);
}

HTREEITEM CTreeCtrl::GetSelectedItem() const {
    return NextItem(*this, nullptr, TVGN_CARET);
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const {
    // Looks for an inserted child, not for a child count that the item merely announces.
    return GetChildItem(item) != nullptr;
}

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code) {
    return static_cast<BOOL>(SendMessage(TVM_EXPAND, code, reinterpret_cast<LPARAM>(item)));
}

BOOL CTreeCtrl::SelectItem(HTREEITEM item) {
    return static_cast<BOOL>(SendMessage(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item)));
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM item) {
    return static_cast<BOOL>(SendMessage(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item)));
}

HIMAGELIST CTreeCtrl::SetImageList(CImageList* imageList, int kind) {
    // A null imageList detaches the current one. The previous list's handle is returned, not
    // destroyed.
    const HIMAGELIST shown = imageList ? imageList->GetSafeHandle() : nullptr;
    return reinterpret_cast<HIMAGELIST>(
        SendMessage(TVM_SETIMAGELIST, static_cast<WPARAM>(kind), reinterpret_cast<LPARAM>(shown)));
}
