/*
 * Converts string arrays to and from plain lists, sets and reads the selected rows of a list
 * control, and simulates a held Shift key.
 */
#include "SheetPageFixture.h"

void SetTexts(CStringArray& array, std::initializer_list<const wchar_t*> texts) {
    array.RemoveAll();
    for (const wchar_t* text : texts)
        array.Add(text);
}

std::vector<CString> ToVector(const CStringArray& array) {
    std::vector<CString> texts;
    for (int i = 0; i < array.GetSize(); ++i)
        texts.push_back(array[i]);
    return texts;
}

void SelectRows(CListCtrl& list, const std::vector<int>& rows) {
    // Row -1 addresses all rows, so the old selection and focus are gone before the new rows are
    // added.
    list.SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    for (int row : rows)
        list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
}

std::vector<int> SelectedRows(const CListCtrl& list) {
    std::vector<int> rows;
    for (int row = list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = list.GetNextItem(row, LVNI_SELECTED))
        rows.push_back(row);
    return rows;
}

ShiftHeld::ShiftHeld() {
    SetShift(true);
}

ShiftHeld::~ShiftHeld() {
    SetShift(false);
}

void ShiftHeld::SetShift(bool down) {
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    // The high bit marks a key as down; the other keys keep the state just read.
    keys[VK_SHIFT] = down ? 0x80 : 0;
    keys[VK_LSHIFT] = keys[VK_SHIFT];
    ::SetKeyboardState(keys);
}
