#pragma once

#include "classlib/CWnd.h"

#include <commctrl.h>

class CImageList;

// A tree-view control. Items are HTREEITEM handles; null reports a failure
// or "no item".
class CLASSLIB_API CTreeCtrl : public CWnd {
    DECLARE_DYNAMIC(CTreeCtrl)

public:
    CTreeCtrl() = default;

    HTREEITEM InsertItem(const wchar_t* text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                         HTREEITEM insertAfter = TVI_LAST);
    CString GetItemText(HTREEITEM item) const;
    DWORD_PTR GetItemData(HTREEITEM item) const;
    BOOL SetItemData(HTREEITEM item, DWORD_PTR data);

    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    HTREEITEM GetSelectedItem() const;
    BOOL ItemHasChildren(HTREEITEM item) const;

    // code is TVE_EXPAND, TVE_COLLAPSE or TVE_TOGGLE.
    BOOL Expand(HTREEITEM item, UINT code);
    // Makes the item the selected (caret) item, opening its parents and
    // scrolling it into view.
    BOOL SelectItem(HTREEITEM item);
    BOOL EnsureVisible(HTREEITEM item);

    // The tree borrows the list, which must outlive the tree's use of it
    // (kind is TVSIL_NORMAL or TVSIL_STATE). Returns the list it showed.
    HIMAGELIST SetImageList(CImageList* imageList, int kind);
};
