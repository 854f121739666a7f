#pragma once

#include "controls/ColorPopupGeometry.h"

#include <classlib/CFont.h>
#include <classlib/CPalette.h>
#include <classlib/CToolTipCtrl.h>
#include <classlib/CWnd.h>

class CDC;

// The palette a colour picker button opens below itself: 140 named colours,
// 14 to a row, and a "More Colors..." box under them that opens the system's
// colour dialog. It follows the mouse (holding the capture) and the arrow
// keys, tells the button every change of the highlighted colour
// (PICK_SELCHANGE) and ends with PICK_SELENDOK or PICK_SELENDCANCEL on a
// click, Enter or Space, Escape, or when the application loses the
// activation. Each cell shows its colour's name as a tooltip.
//
// The popup owns itself: its window's end deletes the object, and after its
// ending message nothing may use it.
class CColorPopup : public CWnd {
public:
    // Opens a popup with its top-left corner at topLeft (screen
    // coordinates), starting on color, reporting to button. Null when the
    // window could not be created; nothing is left of the popup then.
    static CColorPopup* Open(POINT topLeft, COLORREF color, CWnd* button, const wchar_t* customText);

    // A cell's area, or the "More Colors..." box's (client coordinates);
    // FALSE for any other index.
    BOOL CellRect(int index, RECT* rect) const;
    // The cell at that grid position, or NO_BOX outside the grid.
    static int IndexAt(int row, int column);

    int GetHotIndex() const;
    // The box of the colour the popup opened with (CUSTOM_BOX when no cell
    // has it).
    int GetChosenIndex() const;

    // Relays the mouse to the tooltips and takes the capture back if it was
    // lost (to a click on the popup's own frame, for instance).
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void PostNcDestroy() override;

    void OnPaint();
    BOOL OnEraseBkgnd(HDC dc);
    void OnMouseMove(UINT flags, POINT point);
    void OnLButtonUp(UINT flags, POINT point);
    void OnKeyDown(UINT key, UINT repeatCount, UINT flags);
    void OnKillFocus(HWND newFocus);
    void OnActivateApp(BOOL active, DWORD threadId);
    BOOL OnQueryNewPalette();
    void OnPaletteChanged(HWND changingWindow);

    DECLARE_MESSAGE_MAP()

private:
    CColorPopup(COLORREF color, CWnd* button, const wchar_t* customText);

    BOOL CreatePopupWindow(POINT topLeft);
    void LayoutWindow();
    void AddCellTips();
    void FindChosen(COLORREF color);
    void DrawBox(CDC& dc, int index);
    void SetHot(int index);
    // Accepting (PICK_SELENDOK, through the system dialog for the "More
    // Colors..." box) or cancelling; ends the popup.
    void Finish(UINT message);
    void Cancel();
    // Tells the button and destroys the window, which deletes the object.
    void End(UINT message, COLORREF color);

    int colorCount;
    int columnCount;
    int rowCount;
    int boxSize;
    int cellMargin;
    int hotIndex;
    int chosenIndex;
    CString customText;
    RECT customRect;
    RECT windowRect;
    CFont labelFont;
    CPalette cellPalette;
    COLORREF initialColor;
    COLORREF currentColor;
    CToolTipCtrl toolTip;
    HWND ownerPicker;  // the button's window: a button gone first is simply not told
    bool dialogOpen;
    int screenDpi;
    bool ownsItself;  // from the moment its window exists
};
