/*
 * Draws an owner-drawn button as a colour swatch with an arrow and relays the life of the popup it
 * opens to the button's parent. A click sets popupActive and opens CColorPopup, which reports back
 * through PICK_ messages; both ending messages meet in EndPopup, which clears the flag, stores the
 * colour and notifies the parent. DrawItem relies on arrowRect, so AdjustSize has to run once the
 * window exists, whether it was created or subclassed.
 */
#include "controls/ColorPicker.h"

#include "controls/ColorPopup.h"

#include <classlib/CBrush.h>
#include <classlib/CDataExchange.h>
#include <classlib/CDC.h>
#include <classlib/CInvalidArgException.h>
#include <classlib/CWinApp.h>

#include <algorithm>

IMPLEMENT_DYNCREATE(CColorPicker, CButton)

namespace {

constexpr int DropDownButtonPart = 1;  // CP_DROPDOWNBUTTON of the "COMBOBOX" class
constexpr int NormalState = 1;
constexpr int PressedState = 3;

}  // namespace

BEGIN_MESSAGE_MAP(CColorPicker, CButton)
    ON_WM_CREATE()
    ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
    ON_MESSAGE(PICK_SELCHANGE, OnSelChange)
    ON_MESSAGE(PICK_SELENDOK, OnSelEndOk)
    ON_MESSAGE(PICK_SELENDCANCEL, OnSelEndCancel)
END_MESSAGE_MAP()

CColorPicker::CColorPicker()
    : popupActive(false), currentColor(::GetSysColor(COLOR_BTNFACE)), arrowRect{}, customText(L"More Colors...") {}

CColorPicker::CColorPicker(HMODULE styleLibrary)
    : styleHelper(styleLibrary),
      popupActive(false),
      currentColor(::GetSysColor(COLOR_BTNFACE)),
      arrowRect{},
      customText(L"More Colors...") {}

COLORREF CColorPicker::GetColor() const {
    return currentColor;
}

void CColorPicker::SetColor(COLORREF color) {
    currentColor = color;
    if (m_hWnd)
        RedrawWindow();
}

void CColorPicker::PreSubclassWindow() {
    // BS_OWNERDRAW (0xB) is a button type, not a single flag. OR-ing it in gives the right type
    // for a plain push button (0) and for a default one (1).
    ModifyStyle(0, BS_OWNERDRAW);
    CButton::PreSubclassWindow();
    AdjustSize();
}

int CColorPicker::OnCreate(CREATESTRUCTW* create) {
    if (CButton::OnCreate(create) == -1)
        return -1;
    AdjustSize();
    return 0;
}

void CColorPicker::AdjustSize() {
    const int edgeX = ::GetSystemMetrics(SM_CXEDGE);
    const int edgeY = ::GetSystemMetrics(SM_CYEDGE);
    const int arrow = std::max(std::max(5 * edgeX, ::GetSystemMetrics(SM_CXHTHUMB)),
                               std::max(5 * edgeY, ::GetSystemMetrics(SM_CYVTHUMB)));

    RECT rect{};
    GetWindowRect(&rect);
    // GetWindowRect answers in screen coordinates, but MoveWindow places a child relative to its
    // parent; unmapped, the button would jump.
    if (const HWND parent = ::GetParent(m_hWnd))
        ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    // With edges of 2 and scroll thumbs of 17, arrow is 17: the width becomes at least 2 * (17 +
    // 2) = 38 and the height 17 + 4 = 21.
    const int width = std::max(static_cast<int>(rect.right - rect.left), 2 * (arrow + edgeX));
    MoveWindow(rect.left, rect.top, width, arrow + 2 * edgeY);

    // Read again because the move changed the size, then turned into client coordinates for
    // drawing. A button 100 by 21 with those measures gets the arrow {81, 2, 98, 19}.
    GetWindowRect(&rect);
    ScreenToClient(&rect);
    arrowRect = RECT{rect.right - arrow - edgeX, rect.top + edgeY, rect.right - edgeX, rect.bottom - edgeY};
}

void CColorPicker::DrawItem(DRAWITEMSTRUCT* item) {
    CDC dc(item->hDC);
    const bool selected = (item->itemState & ODS_SELECTED) || popupActive;
    const bool disabled = item->itemState & ODS_DISABLED;

    // A theme that cannot be opened (no combo box data in it, or it fails to
    // load) leaves the classic arrow rather than none.
    const CWnd* mainWindow = AfxGetMainWnd();
    if (styleHelper.IsAppThemed() && styleHelper.OpenTheme(mainWindow ? mainWindow->m_hWnd : nullptr, L"COMBOBOX")) {
        styleHelper.DrawBackground(dc, DropDownButtonPart, selected ? PressedState : NormalState, &arrowRect,
                                   &arrowRect);
    } else {
        RECT arrow = arrowRect;
        dc.DrawFrameControl(&arrow, DFC_SCROLL,
                            DFCS_SCROLLDOWN | (selected ? DFCS_PUSHED : 0) | (disabled ? DFCS_INACTIVE : 0));
    }

    dc.FrameRect(item->rcItem, ::GetSysColorBrush(COLOR_BTNSHADOW));

    RECT swatch = item->rcItem;
    ::InflateRect(&swatch, -3, -3);
    swatch.right -= arrowRect.right - arrowRect.left;
    // Rectangle with a null pen fills one row less, so this row evens the margins: at height 21
    // the bottom becomes 19 and rows 3 to 17 are filled, three left free on either side.
    swatch.bottom += 1;

    const COLORREF face = disabled || currentColor == CLR_DEFAULT ? ::GetSysColor(COLOR_BTNFACE) : currentColor;
    CBrush brush;
    brush.CreateSolidBrush(face);
    {
        // Gives the brush and pen back before the brush is deleted.
        CDC painting(item->hDC);
        painting.SelectObject(brush);
        painting.SelectStockObject(NULL_PEN);
        painting.Rectangle(swatch.left, swatch.top, swatch.right, swatch.bottom);
    }

    if (item->itemState & ODS_FOCUS) {
        ::InflateRect(&swatch, -1, -1);
        dc.DrawFocusRect(swatch);
    }
}

void CColorPicker::OnClicked() {
    // Set before Open, so that a repaint while the popup comes up already shows the pressed arrow.
    popupActive = true;
    RECT rect{};
    GetWindowRect(&rect);
    if (!CColorPopup::Open(POINT{rect.left, rect.bottom}, currentColor, this, customText)) {
        // No popup will end the choice: end it here, as a cancel.
        EndPopup(PICK_SELENDCANCEL, currentColor);
        return;
    }
    NotifyParent(PICK_DROPDOWN, currentColor);
}

// Only passes the highlighted colour on; currentColor and the swatch stay as they are until the
// popup ends.
LRESULT CColorPicker::OnSelChange(WPARAM color, LPARAM) {
    NotifyParent(PICK_SELCHANGE, static_cast<COLORREF>(color));
    return 0;
}

LRESULT CColorPicker::OnSelEndOk(WPARAM color, LPARAM) {
    EndPopup(PICK_SELENDOK, static_cast<COLORREF>(color));
    return 0;
}

LRESULT CColorPicker::OnSelEndCancel(WPARAM color, LPARAM) {
    EndPopup(PICK_SELENDCANCEL, static_cast<COLORREF>(color));
    return 0;
}

void CColorPicker::EndPopup(UINT message, COLORREF color) {
    // Cleared before SetColor, whose immediate repaint would otherwise draw the arrow still
    // pressed. The colour is stored before the parent is told, so a handler that calls GetColor
    // gets the final one.
    popupActive = false;
    SetColor(color);
    NotifyParent(PICK_CLOSEUP, color);
    NotifyParent(message, color);
}

void CColorPicker::NotifyParent(UINT message, COLORREF color) const {
    if (const HWND parent = ::GetParent(m_hWnd))
        ::SendMessageW(parent, message, color, static_cast<LPARAM>(GetDlgCtrlID()));
}

void DDX_ColorPicker(CDataExchange* dx, int id, COLORREF& color) {
    // FromHandlePermanent finds only windows already bound to an object, so the control's
    // DDX_Control must come before this call.
    auto* picker = dynamic_cast<CColorPicker*>(CWnd::FromHandlePermanent(dx->PrepareCtrl(id)));
    if (!picker)
        throw CInvalidArgException();
    if (dx->m_bSaveAndValidate)
        color = picker->GetColor();
    else
        picker->SetColor(color);
}
