#pragma once

#include "classlib/CWnd.h"

// A button control. An owner-drawn button draws itself: its parent's
// WM_DRAWITEM request comes back to the button's object as DrawItem.
class CLASSLIB_API CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)

public:
    CButton() = default;

    // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE.
    int GetCheck() const;
    void SetCheck(int state);

    // Paints an owner-drawn button; the base draws nothing.
    virtual void DrawItem(DRAWITEMSTRUCT* item);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
