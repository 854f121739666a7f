#pragma once

#include "classlib/CWnd.h"

// A combo box control. Indexes are the list's; CB_ERR (-1) reports a
// failure or "no item". An owner-drawn combo box draws its items itself:
// its parent's WM_DRAWITEM and WM_MEASUREITEM requests come back to the
// control's object as DrawItem and MeasureItem.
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

    // Owner-drawn lists; the bases do nothing.
    virtual void DrawItem(DRAWITEMSTRUCT* item);
    virtual void MeasureItem(MEASUREITEMSTRUCT* item);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
