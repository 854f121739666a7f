#pragma once

#include "classlib/CWnd.h"

#include <commctrl.h>

// A list-view control (report view): rows of items with sub-item columns.
// Indexes are the list's; -1 reports a failure or "no item".
class CLASSLIB_API CListCtrl : public CWnd {
    DECLARE_DYNAMIC(CListCtrl)

public:
    CListCtrl() = default;

    // Returns the column's index; format is LVCFMT_LEFT and the like.
    int InsertColumn(int column, const wchar_t* heading, int format = LVCFMT_LEFT, int width = -1);
    // Returns the index the row landed at.
    int InsertItem(int item, const wchar_t* text);
    BOOL SetItemText(int item, int subItem, const wchar_t* text);
    CString GetItemText(int item, int subItem) const;
    BOOL DeleteItem(int item);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    // Reserves room for that many rows before they are inserted.
    void SetItemCount(int count);

    // The next row after start (-1: from the top) with the LVNI_ flags,
    // for example LVNI_SELECTED.
    int GetNextItem(int start, int flags) const;
    BOOL SetItemState(int item, UINT state, UINT mask);
    UINT GetItemState(int item, UINT mask) const;

    // Both return the LVS_EX_ style before the call.
    DWORD GetExtendedStyle() const;
    DWORD SetExtendedStyle(DWORD style);
};
