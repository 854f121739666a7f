#pragma once

#include "classlib/CWnd.h"

// A combo box control. Indexes are the list's; CB_ERR (-1) reports a
// failure or "no item". An owner-drawn combo box draws its items itself:
// its parent's WM_DRAWITEM, WM_MEASUREITEM, WM_COMPAREITEM and WM_DELETEITEM
// requests come back to the control's object as DrawItem, MeasureItem,
// CompareItem and DeleteItem.
class CLASSLIB_API CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)

public:
    CComboBox() = default;

    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    // The index the item landed at (the list's sort style decides).
    int AddString(const wchar_t* text);
    // Returns the number of items left.
    int DeleteString(int index);
    // Empty for an index outside the list.
    void GetLBText(int index, CString& text) const;

    // The first item after start (from the first item with -1, wrapping
    // round) that begins with text, or whose text equals text (Exact); both
    // ignore case. SelectString also selects it.
    int FindString(int start, const wchar_t* text) const;
    int FindStringExact(int start, const wchar_t* text) const;
    int SelectString(int start, const wchar_t* text);

    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);

    // Owner-drawn lists; the bases do nothing (CompareItem: 0, equal).
    virtual void DrawItem(DRAWITEMSTRUCT* item);
    virtual void MeasureItem(MEASUREITEMSTRUCT* item);
    // -1, 0 or 1 as the first item sorts before, with or after the second
    // (a sorted list whose items are not texts).
    virtual int CompareItem(COMPAREITEMSTRUCT* item);
    // An item leaves the list (removed, or the list destroyed).
    virtual void DeleteItem(DELETEITEMSTRUCT* item);

protected:
    // A list of fixed owner-drawn items was measured when its window was
    // created, before it had an object; MeasureItem is asked here instead
    // and its height given to the list.
    void PreSubclassWindow() override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
