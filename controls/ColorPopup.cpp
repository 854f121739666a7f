/*
 * Runs a colour grid window from its opening to its ending message. Open builds the object,
 * creates the window, then sizes it, adds the tooltips, marks the starting colour and takes the
 * capture. Mouse moves and arrow keys meet in SetHot, which repaints the boxes concerned and
 * reports the new highlight to the button. Finish and Cancel lead to End, which sends the last
 * message and destroys the window; PostNcDestroy then deletes the object, so a handler that may
 * reach End must touch no member afterwards. Painting and hit testing share the cell size and
 * margin worked out in the constructor.
 */
#include "controls/ColorPopup.h"

#include "controls/ColorNotifications.h"
#include "controls/ColorTable.h"

#include <classlib/CBitmap.h>
#include <classlib/CBrush.h>
#include <classlib/CClientDC.h>
#include <classlib/CColorDialog.h>
#include <classlib/CMemoryDC.h>
#include <classlib/CPaintDC.h>
#include <classlib/CPen.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr COLORREF HighlightBackground = RGB(0xFC, 0xF1, 0xC2);
constexpr COLORREF HighlightFrame = RGB(0xF2, 0x95, 0x36);
// The structure size of the non-client metrics as the popup has always
// asked for them (without the padded border width of later systems).
constexpr UINT NonClientMetricsSize = 504;

void FrameInColor(CDC& dc, const RECT& rect, COLORREF color) {
    CBrush brush;
    if (brush.CreateSolidBrush(color))
        dc.FrameRect(rect, brush);
}

// The constructor needs this before the popup has a window, so it asks the screen's device context
// instead of the popup's own.
int ScreenDpi() {
    CClientDC screen(nullptr);
    return screen.GetDeviceCaps(LOGPIXELSX);
}

}  // namespace

// The On... handlers run only through their entries here; PreTranslateMessage and PostNcDestroy
// are virtual and need none.
BEGIN_MESSAGE_MAP(CColorPopup, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_KEYDOWN()
    ON_WM_KILLFOCUS()
    ON_WM_ACTIVATEAPP()
    ON_WM_QUERYNEWPALETTE()
    ON_WM_PALETTECHANGED()
END_MESSAGE_MAP()

CColorPopup::CColorPopup(COLORREF color, CWnd* button, const wchar_t* text)
    : colorCount(ColorTableSize),
      columnCount(ColorTableColumns),
      rowCount((ColorTableSize + ColorTableColumns - 1) / ColorTableColumns),
      boxSize(0),
      cellMargin(0),
      hotIndex(NO_BOX),
      chosenIndex(NO_BOX),
      customText(text ? text : L""),
      customRect{},
      windowRect{},
      initialColor(color),
      currentColor(color),
      ownerPicker(button ? button->m_hWnd : nullptr),
      dialogOpen(false),
      screenDpi(ScreenDpi()),
      ownsItself(false) {
    // At 96 dots per inch with a 2 pixel edge this gives cells of 18 pixels and a margin of 2.
    // Layout, drawing and hit testing rely on both staying unchanged afterwards.
    const ColorCellMetrics metrics = CellMetricsFor(screenDpi, ::GetSystemMetrics(SM_CXEDGE));
    boxSize = metrics.boxSize;
    cellMargin = metrics.cellMargin;

    NONCLIENTMETRICSW nonClient{};
    nonClient.cbSize = NonClientMetricsSize;
    if (::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, NonClientMetricsSize, &nonClient, 0))
        labelFont.CreateFontIndirect(&nonClient.lfMessageFont);

    // LOGPALETTE already contains one entry, so room for only 139 more is added to its size.
    std::vector<BYTE> storage(sizeof(LOGPALETTE) + (ColorTableSize - 1) * sizeof(PALETTEENTRY));
    auto* palette = reinterpret_cast<LOGPALETTE*>(storage.data());
    palette->palVersion = 0x300;
    palette->palNumEntries = ColorTableSize;
    for (int i = 0; i < ColorTableSize; ++i) {
        const COLORREF entry = ColorTable[static_cast<size_t>(i)].color;
        palette->palPalEntry[i] = PALETTEENTRY{GetRValue(entry), GetGValue(entry), GetBValue(entry), 0};
    }
    cellPalette.CreatePalette(palette);
}

// Until the window exists the unique_ptr owns the popup and deletes it on failure. After that the
// window's end deletes it, so the pointer has to let go.
CColorPopup* CColorPopup::Open(POINT topLeft, COLORREF color, CWnd* button, const wchar_t* customText) {
    std::unique_ptr<CColorPopup> popup(new CColorPopup(color, button, customText));
    if (!popup->CreatePopupWindow(topLeft))
        return nullptr;
    CColorPopup* open = popup.release();
    open->LayoutWindow();
    open->AddCellTips();
    open->FindChosen(color);
    open->SetCapture();
    return open;
}

BOOL CColorPopup::CreatePopupWindow(POINT topLeft) {
    const wchar_t* className = AfxRegisterWndClass(CS_SAVEBITS | CS_CLASSDC | CS_HREDRAW | CS_VREDRAW, nullptr,
                                                   reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), nullptr);
    // The button as parent makes the popup owned by the button's top-level window.
    if (!CreateEx(0, className, L"", WS_POPUP | WS_VISIBLE, topLeft.x, topLeft.y, 100, 100, ownerPicker, nullptr))
        return FALSE;
    // Set only after CreateEx has succeeded: if a failed creation reaches PostNcDestroy, the
    // object is left to Open's unique_ptr and is not deleted twice.
    ownsItself = true;
    return TRUE;
}

void CColorPopup::PostNcDestroy() {
    if (ownsItself)
        delete this;
}

BOOL CColorPopup::CellRect(int index, RECT* rect) const {
    if (index == CUSTOM_BOX) {
        *rect = customRect;
        return TRUE;
    }
    if (index < 0 || index >= colorCount)
        return FALSE;
    // With cells of 18 and a margin of 2, index 15 is row 1, column 1, and its area is 20, 20, 38,
    // 38.
    const int left = (index % columnCount) * boxSize + cellMargin;
    const int top = (index / columnCount) * boxSize + cellMargin;
    *rect = RECT{left, top, left + boxSize, top + boxSize};
    return TRUE;
}

int CColorPopup::IndexAt(int row, int column) {
    constexpr int rows = (ColorTableSize + ColorTableColumns - 1) / ColorTableColumns;
    if (row < 0 || row >= rows || column < 0 || column >= ColorTableColumns)
        return NO_BOX;
    // Row 9, column 13 gives 139, the last cell. The check after it would keep out the empty end
    // of a last row that is not full.
    const int index = row * ColorTableColumns + column;
    return index < ColorTableSize ? index : NO_BOX;
}

int CColorPopup::GetHotIndex() const {
    return hotIndex;
}

int CColorPopup::GetChosenIndex() const {
    return chosenIndex;
}

// Sizes the window from the grid and the measured label. With cells of 18, a margin of 2 and a
// label text 15 high, the grid takes 256 by 184, the custom box runs from 184 to 211 and the
// window is 215 high. A label wider than the grid widens the window instead of being cut.
void CColorPopup::LayoutWindow() {
    SIZE text{};
    {
        CClientDC dc(this);
        dc.SelectObject(labelFont);
        text = dc.GetTextExtent(customText, customText.GetLength());
    }
    const int labelWidth = text.cx + 2 * cellMargin;
    const int labelHeight = text.cy + 4 * cellMargin + DpiScale(2, screenDpi);

    // Only the top-left corner given at creation is kept; the size it was created with is replaced
    // below.
    GetWindowRect(&windowRect);
    const int gridWidth = columnCount * boxSize + 2 * cellMargin;
    const int gridHeight = rowCount * boxSize + 2 * cellMargin;
    const int width = std::max(gridWidth, labelWidth);
    customRect = RECT{cellMargin, gridHeight, width - cellMargin, gridHeight + cellMargin + labelHeight};
    windowRect.right = windowRect.left + width;
    windowRect.bottom = windowRect.top + gridHeight + (customRect.bottom - customRect.top) + 2 * cellMargin;

    // The monitor the button is on, less its task bars.
    RECT button{};
    ::GetWindowRect(ownerPicker, &button);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    ::GetMonitorInfoW(::MonitorFromRect(&button, MONITOR_DEFAULTTONEAREST), &monitor);
    // The rectangle stays in screen coordinates, because OnLButtonUp compares the cursor's screen
    // position with it.
    windowRect = FitIntoWorkArea(windowRect, monitor.rcWork, button.bottom - button.top);

    MoveWindow(windowRect.left, windowRect.top, windowRect.right - windowRect.left, windowRect.bottom - windowRect.top);
}

void CColorPopup::AddCellTips() {
    if (!toolTip.Create(this))
        return;
    for (int i = 0; i < colorCount; ++i) {
        RECT cell{};
        CellRect(i, &cell);
        toolTip.AddTool(this, ColorTable[static_cast<size_t>(i)].name, cell, 1);
    }
}

void CColorPopup::FindChosen(COLORREF color) {
    const int index = FindColorTableIndex(color);
    chosenIndex = index >= 0 ? index : CUSTOM_BOX;
}

void CColorPopup::DrawBox(CDC& target, int index) {
    RECT box{};
    if (!CellRect(index, &box))
        return;
    // The hot box and the chosen box look the same, so the starting colour stays marked while the
    // highlight moves.
    const bool highlighted = index == hotIndex || index == chosenIndex;
    const COLORREF window = ::GetSysColor(COLOR_WINDOW);

    if (index == CUSTOM_BOX) {
        RECT inner = box;
        // Leaves a strip at the top of the box for the two-line separator, which the highlight
        // must not cover.
        inner.top += 2 * cellMargin;
        target.FillSolidRect(inner, window);
        const int lineLeft = box.left + 2 * cellMargin;
        const int lineRight = lineLeft + (box.right - box.left) - 4 * cellMargin;
        target.FillSolidRect(RECT{lineLeft, box.top, lineRight, box.top + 1}, ::GetSysColor(COLOR_BTNSHADOW));
        target.FillSolidRect(RECT{lineLeft, box.top + 1, lineRight, box.top + 2}, ::GetSysColor(COLOR_BTNHIGHLIGHT));
        ::InflateRect(&inner, -1, -1);
        target.FillSolidRect(inner, highlighted ? HighlightBackground : window);
        if (highlighted)
            FrameInColor(target, inner, HighlightFrame);

        // The saved state takes the label font out of the caller's device context again, so the
        // font is not left selected there when the popup deletes it.
        const int saved = target.SaveDC();
        target.SelectObject(static_cast<HFONT>(labelFont));
        target.SetBkMode(TRANSPARENT);
        target.DrawText(customText, -1, &inner, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        target.RestoreDC(saved);
        return;
    }

    target.FillSolidRect(box, highlighted ? HighlightBackground : window);
    if (highlighted)
        FrameInColor(target, box, HighlightFrame);

    CPen pen;
    CBrush brush;
    pen.CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
    brush.CreateSolidBrush(0x02000000 | ColorTable[static_cast<size_t>(index)].color);
    // Declared after the pen and brush: gives them (and the palette) back
    // to the device context before they are deleted.
    CDC dc(target.m_hDC);
    // Only a palette display needs this. The palette must be selected and realized before the
    // swatch is drawn, or its colours would be matched against other entries.
    if (dc.GetDeviceCaps(RASTERCAPS) & RC_PALETTE) {
        dc.SelectPalette(cellPalette, FALSE);
        dc.RealizePalette();
    }
    dc.SelectObject(pen);
    dc.SelectObject(brush);
    // The extra pixel keeps the swatch clear of the highlight frame: a cell of 18 with a margin of
    // 2 has an inset of 3 and a swatch of 12.
    const int inset = cellMargin + 1;
    dc.Rectangle(box.left + inset, box.top + inset, box.right - inset, box.bottom - inset);
}

void CColorPopup::OnPaint() {
    CPaintDC paint(this);
    RECT client{};
    GetClientRect(&client);
    // The bitmap is declared before the memory device context, so the context goes first; a bitmap
    // still selected into one cannot be deleted.
    CBitmap picture;
    if (!picture.CreateCompatibleBitmap(paint, client.right, client.bottom))
        return;
    CMemoryDC memory(&paint);
    memory.SelectObject(picture);
    memory.FillSolidRect(client, ::GetSysColor(COLOR_WINDOW));
    for (int i = 0; i < colorCount; ++i)
        DrawBox(memory, i);
    DrawBox(memory, CUSTOM_BOX);
    memory.FrameRect(client, ::GetSysColorBrush(COLOR_BTNSHADOW));
    paint.BitBlt(0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
}

BOOL CColorPopup::OnEraseBkgnd(HDC) {
    // Painting covers the whole client area in one transfer: erasing first
    // would only flash the background.
    return TRUE;
}

// Moves the highlight without a full repaint. hotIndex is cleared before the old box is drawn,
// since DrawBox reads it to decide on the highlight; the old box then turns plain unless it is
// also the chosen one.
void CColorPopup::SetHot(int index) {
    CClientDC dc(this);
    if (hotIndex != NO_BOX) {
        const int left = hotIndex;
        hotIndex = NO_BOX;
        DrawBox(dc, left);
    }
    hotIndex = index;
    DrawBox(dc, index);

    // The custom box has no colour of its own, so highlighting it makes the button show the
    // starting colour again.
    COLORREF reported = initialColor;
    if (index >= 0 && index < colorCount) {
        currentColor = ColorTable[static_cast<size_t>(index)].color;
        reported = currentColor;
    }
    ::SendMessageW(ownerPicker, PICK_SELCHANGE, reported, 0);
}

// An accepted cell reports currentColor, which SetHot has kept up to date. With nothing
// highlighted yet that is still the starting colour.
void CColorPopup::Finish(UINT message) {
    // The capture is given up first, so that the colour dialog can receive the mouse.
    ReleaseCapture();
    if (message == PICK_SELENDOK && hotIndex == CUSTOM_BOX) {
        dialogOpen = true;
        const HWND self = m_hWnd;
        CColorDialog dialog(initialColor, CC_FULLOPEN | CC_ANYCOLOR, this);
        const INT_PTR answer = dialog.DoModal();
        // The popup's owner may have gone while the dialog ran, and the
        // popup with it.
        if (!::IsWindow(self))
            return;
        if (answer == IDOK)
            currentColor = dialog.GetColor();
        else
            message = PICK_SELENDCANCEL;
        dialogOpen = false;
    }
    End(message, message == PICK_SELENDCANCEL ? initialColor : currentColor);
}

void CColorPopup::Cancel() {
    // While the system dialog runs its outcome ends the choice, once.
    if (dialogOpen)
        return;
    ReleaseCapture();
    End(PICK_SELENDCANCEL, initialColor);
}

// SendMessageW returns only after the button has handled the result, so the window is still there
// during that call. DestroyWindow leads to PostNcDestroy and deletes this object.
void CColorPopup::End(UINT message, COLORREF color) {
    if (message == PICK_SELENDCANCEL)
        currentColor = color;
    // The button's answer may end the popup's owner and the popup with it:
    // from here on only copies are used.
    const HWND self = m_hWnd;
    ::SendMessageW(ownerPicker, message, color, 0);
    // The window may already be gone with its owner, and must not be destroyed a second time.
    if (::IsWindow(self))
        ::DestroyWindow(self);
}

void CColorPopup::OnMouseMove(UINT flags, POINT point) {
    point.x -= cellMargin;
    point.y -= cellMargin;
    int box = NO_BOX;
    if (::PtInRect(&customRect, point))
        box = CUSTOM_BOX;
    else
        box = IndexAt(point.y / boxSize, point.x / boxSize);
    // Between boxes the last highlight stays, and moves within one box send the button nothing.
    if (box != NO_BOX && box != hotIndex)
        SetHot(box);
    CWnd::OnMouseMove(flags, point);
}

void CColorPopup::OnLButtonUp(UINT flags, POINT point) {
    // The base handler comes first, because Finish and Cancel may delete the object.
    CWnd::OnLButtonUp(flags, point);
    // With the capture held, releases outside the window arrive here too. The casts to short keep
    // the sign of coordinates on monitors left of or above the primary one.
    const DWORD position = ::GetMessagePos();
    const POINT cursor{static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
    if (::PtInRect(&windowRect, cursor))
        Finish(PICK_SELENDOK);
    else
        Cancel();
}

void CColorPopup::OnKeyDown(UINT key, UINT repeatCount, UINT flags) {
    switch (key) {
    case VK_RETURN:
    case VK_SPACE:
        Finish(PICK_SELENDOK);
        // Returns without the base call below, since the object may no longer exist.
        return;
    case VK_ESCAPE:
        Cancel();
        return;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        SetHot(ArrowTarget(hotIndex, key));
        break;
    default:
        break;
    }
    CWnd::OnKeyDown(key, repeatCount, flags);
}

void CColorPopup::OnKillFocus(HWND newFocus) {
    CWnd::OnKillFocus(newFocus);
    ReleaseCapture();
}

void CColorPopup::OnActivateApp(BOOL active, DWORD threadId) {
    CWnd::OnActivateApp(active, threadId);
    if (!active)
        Cancel();
}

BOOL CColorPopup::OnQueryNewPalette() {
    // The repaint that follows realizes the popup's palette again through DrawBox.
    Invalidate();
    return CWnd::OnQueryNewPalette();
}

void CColorPopup::OnPaletteChanged(HWND changingWindow) {
    CWnd::OnPaletteChanged(changingWindow);
    // Realizing the palette while painting sends this message too; answering the popup's own
    // change would set off one repaint after another.
    if (changingWindow != m_hWnd)
        Invalidate();
}

BOOL CColorPopup::PreTranslateMessage(MSG* msg) {
    // The tooltip window may be missing if its creation failed in AddCellTips; the popup then
    // works without tips.
    if (toolTip.m_hWnd)
        toolTip.RelayEvent(msg);
    if (::GetCapture() != m_hWnd)
        SetCapture();
    return CWnd::PreTranslateMessage(msg);
}
