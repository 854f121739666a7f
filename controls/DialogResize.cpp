/*
 * Keeps a dialog's controls anchored while the dialog is resized. InitResizing records the client
 * size and the rectangle of each control listed by GetResizeMap, so it must run once the controls
 * exist. On a later WM_SIZE, UpdateLayout compares the new client size with the recorded one and
 * places the controls by their anchor flags.
 */
#include "controls/DialogResize.h"

namespace {

constexpr int SizeGripId = 59393;
// A grip of the standard scroll-bar size in the bottom-right corner of the
// rectangle it is created over.
constexpr DWORD SizeGripStyle =
    WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SBS_SIZEBOX | SBS_SIZEGRIP | SBS_SIZEBOXBOTTOMRIGHTALIGN;
constexpr UINT AnyAnchor = ANCHOR_SIZE_X | ANCHOR_SIZE_Y | ANCHOR_MOVE_X | ANCHOR_MOVE_Y | ANCHOR_REPAINT;

// The id -1 ends a map; the loop in InitResizing runs until it meets one.
const AfxResizeMapEntry EmptyResizeMap[] = {{-1, 0}};

}  // namespace

BEGIN_MESSAGE_MAP(CDialogResize, CDialog)
    ON_WM_SIZE()
    ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

CDialogResize::CDialogResize(UINT templateId, CWnd* parent)
    : CDialog(templateId, parent), initialClientSize{0, 0}, minTrackSize{-1, -1}, hasSizeGrip(false) {}

CDialogResize::~CDialogResize() = default;

const AfxResizeMapEntry* CDialogResize::GetResizeMap() const {
    return EmptyResizeMap;
}

RECT CDialogResize::ChildRect(HWND child) const {
    RECT rect{};
    ::GetWindowRect(child, &rect);
    // Client coordinates, because SetWindowPos places a child relative to its parent's client
    // area.
    ScreenToClient(&rect);
    return rect;
}

void CDialogResize::InitResizing(bool addSizeGrip, bool useMinTrackSize, DWORD forcedStyles) {
    // A style change only: the frame is not recalculated.
    ModifyStyle(0, forcedStyles);

    resizeData.clear();
    minTrackSize = {-1, -1};
    RECT client{};
    GetClientRect(&client);
    initialClientSize = {client.right, client.bottom};
    hasSizeGrip = false;

    if (addSizeGrip && !::GetDlgItem(m_hWnd, SizeGripId) &&
        sizeGrip.Create(L"SCROLLBAR", L"", SizeGripStyle, client, this, SizeGripId)) {
        hasSizeGrip = true;
        // Recorded like a mapped control, so UpdateLayout keeps the grip in the corner.
        resizeData.push_back({SizeGripId, ANCHOR_MOVE_X | ANCHOR_MOVE_Y | ANCHOR_REPAINT, ChildRect(sizeGrip)});
    }

    if (useMinTrackSize) {
        RECT window{};
        GetWindowRect(&window);
        // The whole window, frame included, since ptMinTrackSize is measured that way.
        minTrackSize = {window.right - window.left, window.bottom - window.top};
    }

    for (const AfxResizeMapEntry* entry = GetResizeMap(); entry->ctrlId != -1; ++entry) {
        if (const HWND control = ::GetDlgItem(m_hWnd, entry->ctrlId))
            resizeData.push_back({entry->ctrlId, entry->anchorFlags, ChildRect(control)});
    }
}

void CDialogResize::UpdateLayout(int clientWidth, int clientHeight) {
    // Measured from the recorded size, not the last one, so repeated resizing adds up no error. If
    // the client grows from 300 to 340, dx is 40: a control at 200..280 becomes 200..320 with
    // ANCHOR_SIZE_X and 240..320 with ANCHOR_MOVE_X, which wins when both are set.
    const int dx = clientWidth - initialClientSize.cx;
    const int dy = clientHeight - initialClientSize.cy;
    for (const AfxResizeData& data : resizeData) {
        const HWND control = ::GetDlgItem(m_hWnd, data.ctrlId);
        if (!control)
            continue;
        // Starts from the present rectangle, so a direction without an anchor stays as it is.
        RECT rect = ChildRect(control);
        const UINT flags = data.anchorFlags;
        if (flags & (ANCHOR_SIZE_X | ANCHOR_MOVE_X)) {
            rect.right = data.initialRect.right + dx;
            if (flags & ANCHOR_MOVE_X)
                rect.left = rect.right - (data.initialRect.right - data.initialRect.left);
        }
        if (flags & (ANCHOR_SIZE_Y | ANCHOR_MOVE_Y)) {
            rect.bottom = data.initialRect.bottom + dy;
            if (flags & ANCHOR_MOVE_Y)
                rect.top = rect.bottom - (data.initialRect.bottom - data.initialRect.top);
        }
        if (flags & ANCHOR_REPAINT)
            ::InvalidateRect(control, nullptr, TRUE);
        if (flags & AnyAnchor)
            ::SetWindowPos(control, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                           SWP_NOZORDER | SWP_NOACTIVATE);
    }
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void CDialogResize::OnSize(UINT type, int width, int height) {
    CDialog::OnSize(type, width, height);
    if (hasSizeGrip) {
        if (type == SIZE_MAXIMIZED)
            sizeGrip.ShowWindow(SW_HIDE);
        else if (type == SIZE_RESTORED)
            sizeGrip.ShowWindow(SW_SHOW);
    }
    // A minimized window reports a client size of 0 by 0, which would collapse the sized controls.
    if (type != SIZE_MINIMIZED)
        UpdateLayout(width, height);
}

void CDialogResize::OnGetMinMaxInfo(MINMAXINFO* info) {
    // Windows sends this message during creation too, before InitResizing has run; -1 then leaves
    // the system's own minimum in place.
    if (minTrackSize.cx != -1 && minTrackSize.cy != -1)
        info->ptMinTrackSize = {minTrackSize.cx, minTrackSize.cy};
    CDialog::OnGetMinMaxInfo(info);
}
