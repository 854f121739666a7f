/*
 * Turns each call into a combo box message and each owner-draw message reflected to OnChildNotify
 * into a handler call. Indexes are zero-based, and CB_ERR (-1) from the control is passed through
 * to the caller. The owner-draw handlers here do nothing, which still counts as handling the
 * message.
 */
#include "classlib/CComboBox.h"

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

namespace {

// A null text is sent as an empty string, so the control never gets a null pointer.
LPARAM TextParam(const wchar_t* text) {
    return reinterpret_cast<LPARAM>(text ? text : L"");
}

}  // namespace

int CComboBox::GetCount() const {
    return static_cast<int>(SendMessage(CB_GETCOUNT));
}

int CComboBox::GetCurSel() const {
    return static_cast<int>(SendMessage(CB_GETCURSEL));
}

// An index of -1 clears the selection; the control then answers CB_ERR although nothing failed.
int CComboBox::SetCurSel(int index) {
    return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index)));
}

// The returned index need not be the last one: a sorted combo box places the text itself.
int CComboBox::AddString(const wchar_t* text) {
    return static_cast<int>(SendMessage(CB_ADDSTRING, 0, TextParam(text)));
}

int CComboBox::DeleteString(int index) {
    return static_cast<int>(SendMessage(CB_DELETESTRING, static_cast<WPARAM>(index)));
}

void CComboBox::GetLBText(int index, CString& text) const {
    const int length = static_cast<int>(SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(index)));
    // A bad index empties the text instead of leaving the caller's old value in it.
    if (length == CB_ERR) {
        text.Empty();
        return;
    }
    const LRESULT copied =
        SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.GetBuffer(length)));
    // The buffer is released on failure too, with length 0, so the string is consistent either
    // way.
    text.ReleaseBuffer(copied == CB_ERR ? 0 : static_cast<int>(copied));
}

// Matches the beginning of an item, ignoring case. The search begins after start and wraps round;
// -1 searches from the first item.
int CComboBox::FindString(int start, const wchar_t* text) const {
    return static_cast<int>(SendMessage(CB_FINDSTRING, static_cast<WPARAM>(start), TextParam(text)));
}

int CComboBox::FindStringExact(int start, const wchar_t* text) const {
    return static_cast<int>(SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(start), TextParam(text)));
}

// Searches as FindString does, and also selects the item it finds.
int CComboBox::SelectString(int start, const wchar_t* text) {
    return static_cast<int>(SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(start), TextParam(text)));
}

// A stored value of -1 cannot be told from CB_ERR.
DWORD_PTR CComboBox::GetItemData(int index) const {
    return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(index)));
}

int CComboBox::SetItemData(int index, DWORD_PTR data) {
    return static_cast<int>(SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
}

void CComboBox::DrawItem(DRAWITEMSTRUCT*) {}

void CComboBox::MeasureItem(MEASUREITEMSTRUCT*) {}

int CComboBox::CompareItem(COMPAREITEMSTRUCT*) {
    return 0;
}

void CComboBox::DeleteItem(DELETEITEMSTRUCT*) {}

// A combo box made from a dialog template asks for its item height while being created, before
// this object is attached, so the question is put to MeasureItem again here.
void CComboBox::PreSubclassWindow() {
    if (!(GetStyle() & CBS_OWNERDRAWFIXED))
        return;
    MEASUREITEMSTRUCT item{};
    item.CtlType = ODT_COMBOBOX;
    item.CtlID = static_cast<UINT>(GetDlgCtrlID());
    // Starting from the current height means a MeasureItem that does nothing changes nothing.
    item.itemHeight = static_cast<UINT>(SendMessage(CB_GETITEMHEIGHT, 0));
    MeasureItem(&item);
    SendMessage(CB_SETITEMHEIGHT, 0, static_cast<LPARAM>(item.itemHeight));
}

BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    switch (message) {
    case WM_DRAWITEM:
        DrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        *result = TRUE;
        return TRUE;
    case WM_MEASUREITEM:
        MeasureItem(reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
        *result = TRUE;
        return TRUE;
    // Here the result is the sort order itself, not a handled flag.
    case WM_COMPAREITEM:
        *result = CompareItem(reinterpret_cast<COMPAREITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_DELETEITEM:
        DeleteItem(reinterpret_cast<DELETEITEMSTRUCT*>(lParam));
        *result = TRUE;
        return TRUE;
    default:
        return CWnd::OnChildNotify(message, wParam, lParam, result);
    }
}
