#pragma once

#include "controls/ColorNotifications.h"
#include "controls/VisualStyleHelper.h"

#include <classlib/CButton.h>
#include <classlib/CString.h>

class CDataExchange;

// A push button that shows a colour: a flat swatch with a drop-down arrow at
// its right end. A click opens the colour popup below it; the button looks
// pressed until the popup ends, then takes the accepted colour or keeps its
// own. Its parent hears of every step through the PICK_ messages (lParam:
// the button's control identifier): PICK_DROPDOWN once the popup is open,
// PICK_SELCHANGE as the highlighted colour changes, and at the end
// PICK_CLOSEUP followed by PICK_SELENDOK or PICK_SELENDCANCEL.
//
// Bound to a dialog's push button (DDX_Control), it makes the button owner
// drawn and gives it the height of its arrow.
class CColorPicker : public CButton {
    DECLARE_DYNCREATE(CColorPicker)

public:
    CColorPicker();
    // Draws its arrow with the given visual-styles library, which the
    // caller keeps loaded for the button's life.
    explicit CColorPicker(HMODULE styleLibrary);

    COLORREF GetColor() const;
    // Repaints at once when the button has a window. CLR_DEFAULT is kept
    // and shown as the button face.
    void SetColor(COLORREF color);

    // Sizes the button for its arrow: the arrow's height plus the edges,
    // at least two arrows wide; the arrow goes to the right end.
    void AdjustSize();

    void DrawItem(DRAWITEMSTRUCT* item) override;

protected:
    void PreSubclassWindow() override;

    int OnCreate(CREATESTRUCTW* create);
    void OnClicked();
    LRESULT OnSelChange(WPARAM color, LPARAM);
    LRESULT OnSelEndOk(WPARAM color, LPARAM);
    LRESULT OnSelEndCancel(WPARAM color, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    // To the parent at the time, if there is one.
    void NotifyParent(UINT message, COLORREF color) const;
    void EndPopup(UINT message, COLORREF color);

    CVisualStyleHelper styleHelper;
    bool popupActive;
    COLORREF currentColor;
    RECT arrowRect;
    CString customText;
};

// Moves a colour between a CColorPicker bound to the dialog's control and a
// member. Any other control is a mistake in the dialog: CInvalidArgException.
void DDX_ColorPicker(CDataExchange* dx, int id, COLORREF& color);
