#pragma once

#include "ModalScript.h"
#include "TestOwner.h"

#include <classlib/CListCtrl.h>
#include <classlib/CStringArray.h>

#include <initializer_list>
#include <vector>

// Helpers for driving the gallery's property pages from inside their sheet.

// Replaces the array's texts by these.
void SetTexts(CStringArray& array, std::initializer_list<const wchar_t*> texts);
std::vector<CString> ToVector(const CStringArray& array);

// Selects exactly these rows, as clicks with Ctrl held leave them.
void SelectRows(CListCtrl& list, const std::vector<int>& rows);
std::vector<int> SelectedRows(const CListCtrl& list);

// Holds Shift down in the thread's keyboard state while it lives.
class ShiftHeld {
public:
    ShiftHeld();
    ~ShiftHeld();
    ShiftHeld(const ShiftHeld&) = delete;
    ShiftHeld& operator=(const ShiftHeld&) = delete;

private:
    static void SetShift(bool down);
};
