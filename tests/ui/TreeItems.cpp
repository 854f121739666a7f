/*
 * Reads and selects tree items through window messages, finding an item by its text in a
 * depth-first walk.
 */
#include "TreeItems.h"

#include <gtest/gtest.h>

HTREEITEM SelectedItem(HWND tree) {
    return reinterpret_cast<HTREEITEM>(::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
}

std::wstring ItemText(HWND tree, HTREEITEM item) {
    wchar_t text[256] = {};
    TVITEMW info{};
    info.mask = TVIF_TEXT;
    info.hItem = item;
    info.pszText = text;
    info.cchTextMax = 256;
    ::SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&info));
    return text;
}

void SelectItem(HWND tree, const std::wstring& text) {
    HTREEITEM item = reinterpret_cast<HTREEITEM>(::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    while (item && ItemText(tree, item) != text) {
        HTREEITEM next = reinterpret_cast<HTREEITEM>(
            ::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(item)));
        // Without a child, climbs until an item has a next sibling. In A{B},C the walk at B finds
        // none, moves up to A and continues with C.
        for (HTREEITEM up = item; !next && up; up = reinterpret_cast<HTREEITEM>(::SendMessageW(
                                                   tree, TVM_GETNEXTITEM, TVGN_PARENT, reinterpret_cast<LPARAM>(up))))
            next = reinterpret_cast<HTREEITEM>(
                ::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(up)));
        item = next;
    }
    // Past the last item both next and up are null; the test then fails here and the selection
    // stays unchanged.
    ASSERT_NE(item, nullptr) << "no item " << ::testing::PrintToString(text);
    ::SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
}
