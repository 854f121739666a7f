/*
 * Wraps a list view control by filling the structures its messages expect and sending them; the
 * control holds all the items. Null texts are sent as empty strings. The const_casts only satisfy
 * structures that serve for reading as well as writing: the control does not change text that is
 * being set.
 */
#include "classlib/CListCtrl.h"

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

int CListCtrl::InsertColumn(int column, const wchar_t* heading, int format, int width) {
    LVCOLUMNW info{};
    // A negative width leaves LVCF_WIDTH out, so the control uses its own default.
    info.mask = LVCF_TEXT | LVCF_FMT | LVCF_SUBITEM | (width >= 0 ? LVCF_WIDTH : 0);
    info.fmt = format;
    info.cx = width;
    info.pszText = const_cast<wchar_t*>(heading ? heading : L"");
    info.iSubItem = column;
    return static_cast<int>(
        SendMessage(LVM_INSERTCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&info)));
}

// Returns the item's real index, which can differ from the one asked for in a sorted list, or -1
// on failure.
int CListCtrl::InsertItem(int item, const wchar_t* text) {
    LVITEMW info{};
    info.mask = LVIF_TEXT;
    info.iItem = item;
    info.pszText = const_cast<wchar_t*>(text ? text : L"");
    return static_cast<int>(SendMessage(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&info)));
}

// Subitem 0 is the item's own label; higher numbers are the further columns.
BOOL CListCtrl::SetItemText(int item, int subItem, const wchar_t* text) {
    LVITEMW info{};
    info.iSubItem = subItem;
    info.pszText = const_cast<wchar_t*>(text ? text : L"");
    return static_cast<BOOL>(SendMessage(LVM_SETITEMTEXTW, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&info)));
}

CString CListCtrl::GetItemText(int item, int subItem) const {
    // The control reports only how much it copied: grow the buffer until
    // the text fits with room to spare.
    CString text;
    for (int capacity = 256;; capacity *= 2) {
        LVITEMW info{};
        info.iSubItem = subItem;
        info.pszText = text.GetBuffer(capacity);
        // GetBuffer's capacity leaves out the terminator, while cchTextMax counts it.
        info.cchTextMax = capacity + 1;
        const int copied =
            static_cast<int>(SendMessage(LVM_GETITEMTEXTW, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&info)));
        text.ReleaseBuffer(copied);
        // A full buffer may mean cut text: 255 characters return at once, but 256 fill the first
        // buffer and are read again with 512.
        if (copied < capacity)
            return text;
    }
}

BOOL CListCtrl::DeleteItem(int item) {
    return static_cast<BOOL>(SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(item)));
}

BOOL CListCtrl::DeleteAllItems() {
    return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS));
}

int CListCtrl::GetItemCount() const {
    return static_cast<int>(SendMessage(LVM_GETITEMCOUNT));
}

// In a virtual list (LVS_OWNERDATA) this sets the number of items; in others it only reserves
// room.
void CListCtrl::SetItemCount(int count) {
    SendMessage(LVM_SETITEMCOUNT, static_cast<WPARAM>(count));
}

// The start item itself is not examined, so passing each result back in walks all matches; begin
// with -1 and stop at -1.
int CListCtrl::GetNextItem(int start, int flags) const {
    return static_cast<int>(SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(start), MAKELPARAM(flags, 0)));
}

// Only the bits in mask change, and item -1 applies the change to every item.
BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask) {
    LVITEMW info{};
    info.state = state;
    info.stateMask = mask;
    return static_cast<BOOL>(SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&info)));
}

UINT CListCtrl::GetItemState(int item, UINT mask) const {
    return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(item), static_cast<LPARAM>(mask)));
}

DWORD CListCtrl::GetExtendedStyle() const {
    return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE));
}

// The zero WPARAM means no mask, so style replaces the whole set; combine it with GetExtendedStyle
// to keep what is there. Returns the previous styles.
DWORD CListCtrl::SetExtendedStyle(DWORD style) {
    return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(style)));
}
