#include "controls/OwnedDataCombo.h"

BEGIN_MESSAGE_MAP(COwnedDataComboBase, CComboBox)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

COwnedDataComboBase::~COwnedDataComboBase() {
    // The window outlives the object only by the class library's closing of
    // it: the data go now, while the list can still be asked for them.
    if (m_hWnd)
        FreeEntries();
}

DWORD_PTR COwnedDataComboBase::OwnedData(int index) const {
    const DWORD_PTR data = GetItemData(index);
    return data == static_cast<DWORD_PTR>(CB_ERR) ? 0 : data;
}

void COwnedDataComboBase::DeleteEntry(int index) {
    const DWORD_PTR data = OwnedData(index);
    if (DeleteString(index) != CB_ERR && data)
        freeData(data);
}

void COwnedDataComboBase::OnDestroy() {
    FreeEntries();
    CComboBox::OnDestroy();
}

void COwnedDataComboBase::FreeEntries() {
    const int count = GetCount();
    for (int index = 0; index < count; ++index) {
        if (const DWORD_PTR data = OwnedData(index)) {
            SetItemData(index, 0);
            freeData(data);
        }
    }
}
