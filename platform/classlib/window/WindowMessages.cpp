// How a bound window's messages reach its object: the window procedure,
// the routing of commands and notifications, reflection to controls and the
// message-map lookup.
#include "classlib/CWnd.h"

#include "ThreadWindowState.h"
#include "WindowInternals.h"

namespace {

// The derived class's map comes first, then each base map in turn, so the first match found hides
// any base entry for the same triple. Message, code and id must all be equal. Each entry table
// must end with an entry whose handler is null, as that is the sole stop of the inner loop.
const AFX_MSGMAP_ENTRY* FindEntry(const AFX_MSGMAP* map, UINT message, UINT code, UINT id) {
    for (; map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->handler; ++entry) {
            if (entry->message == message && entry->code == code && entry->id == id)
                return entry;
        }
    }
    return nullptr;
}

}  // namespace

LRESULT CALLBACK WindowInternals::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages that arrive before the object is bound, or after it has been unbound, find no
    // object and get the system's default handling.
    CWnd* object = CWnd::FromHandlePermanent(window);
    if (!object)
        return ::DefWindowProcW(window, message, wParam, lParam);

    ThreadWindowState& state = ThreadWindowState::Get();
    // Handlers can send messages that re-enter this procedure on the same thread. The outer
    // message is kept here and put back at the end, so a Default() called after such a nested send
    // still forwards the message its handler was called for.
    const ThreadWindowState::Message outer = state.currentMessage;
    state.currentMessage = {message, wParam, lParam};
    LRESULT result = 0;
    try {
        result = object->WindowProc(message, wParam, lParam);
    } catch (...) {
        // The system's frames lie below this one, so the exception stops here. The assignment to
        // result never took place, and the message is answered with 0.
        HandleEscapedException();
    }
    // WM_NCDESTROY is the last message a window gets. Unbinding comes first, so PostNcDestroy runs
    // on an object that no longer has a window. It runs even when the handler above threw, and the
    // object is not touched after it, which leaves PostNcDestroy free to delete the object.
    if (message == WM_NCDESTROY) {
        object->UnbindAfterFinalMessage();
        try {
            object->PostNcDestroy();
        } catch (...) {
            HandleEscapedException();
        }
    }
    state.currentMessage = outer;
    return result;
}

void WindowInternals::HandleEscapedException() noexcept {
    ThreadWindowState& state = ThreadWindowState::Get();
    // The modal run is looked up only when the state reports that it holds the exception;
    // otherwise there is nothing to end here. As the function is noexcept, an exception thrown
    // inside it terminates the program instead of leaving it.
    if (state.HoldEscapedException(std::current_exception()))
        state.InnermostModalRun()->EndModalLoop(-1);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // A FALSE from OnWndMsg means that nobody took the message, and the default procedure's answer
    // is then the one returned.
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

// Commands and notifications leave the switch through their own routing and never reach the plain
// lookup at the end. The owner-draw messages are offered to the control first and fall through to
// this window's own map when it declines.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    switch (message) {
    // OnCommand has no way to hand back a result, so the answer to a handled command is fixed at 0
    // here.
    case WM_COMMAND:
        *result = 0;
        return OnCommand(wParam, lParam);
    case WM_NOTIFY:
        return OnNotify(wParam, lParam, result);
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // For a menu item hwndItem holds a menu handle, not a window, so it must not be looked up
        // as a child. CWnd::OnChildNotify declines all four owner-draw messages, so with that
        // version the search goes on in this window's map.
        if (item->CtlType != ODT_MENU && ReflectToChild(item->hwndItem, message, wParam, lParam, result))
            return TRUE;
        break;
    }
    case WM_COMPAREITEM: {
        const auto* item = reinterpret_cast<const COMPAREITEMSTRUCT*>(lParam);
        if (ReflectToChild(item->hwndItem, message, wParam, lParam, result))
            return TRUE;
        break;
    }
    case WM_DELETEITEM: {
        const auto* item = reinterpret_cast<const DELETEITEMSTRUCT*>(lParam);
        if (ReflectToChild(item->hwndItem, message, wParam, lParam, result))
            return TRUE;
        break;
    }
    case WM_MEASUREITEM: {
        // The request names no window: the control is found by its identifier.
        const auto* item = reinterpret_cast<const MEASUREITEMSTRUCT*>(lParam);
        // Menu requests carry no control identifier, so CtlID is used only for the other types.
        if (item->CtlType != ODT_MENU &&
            ReflectToChild(::GetDlgItem(m_hWnd, static_cast<int>(item->CtlID)), message, wParam, lParam, result))
            return TRUE;
        break;
    }
    default:
        break;
    }
    // Entries for ordinary messages must hold code 0 and id 0, or this lookup misses them.
    if (const AFX_MSGMAP_ENTRY* entry = FindEntry(GetMessageMap(), message, 0, 0)) {
        *result = entry->handler(*this, wParam, lParam);
        return TRUE;
    }
    return FALSE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const HWND control = reinterpret_cast<HWND>(lParam);
    LRESULT ignored = 0;
    // The control has the first say: if its reflected entry takes the command, this window's map
    // is not searched.
    if (control && ReflectToChild(control, WM_COMMAND, wParam, lParam, &ignored))
        return TRUE;
    // Menus and accelerators (no control) count as code 0.
    const UINT code = control ? HIWORD(wParam) : 0;
    // An accelerator for command 1001 arrives as wParam 0x000103E9 with no control. Its high word
    // 1 is replaced by code 0 and the low word gives 1001, so the menu item's entry serves both.
    if (const AFX_MSGMAP_ENTRY* entry = FindEntry(GetMessageMap(), WM_COMMAND, code, LOWORD(wParam))) {
        entry->handler(*this, wParam, lParam);
        return TRUE;
    }
    return FALSE;
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // Unlike a command, a notification has a meaningful answer, so result is passed on for the
    // control's handler to fill.
    if (ReflectToChild(header->hwndFrom, WM_NOTIFY, wParam, lParam, result))
        return TRUE;
    if (const AFX_MSGMAP_ENTRY* entry =
            FindEntry(GetMessageMap(), WM_NOTIFY, header->code, static_cast<UINT>(header->idFrom))) {
        *result = entry->handler(*this, wParam, lParam);
        return TRUE;
    }
    return FALSE;
}

// Runs on the control, not on its parent. Reflected entries sit at WM_REFLECT_BASE + message,
// which keeps them apart from the entries for commands the control gets from its own children. The
// id is 0, since the control itself is the sender.
BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    UINT code = 0;
    if (message == WM_COMMAND)
        code = HIWORD(wParam);
    else if (message == WM_NOTIFY)
        code = reinterpret_cast<const NMHDR*>(lParam)->code;
    else
        return FALSE;
    if (const AFX_MSGMAP_ENTRY* entry = FindEntry(GetMessageMap(), WM_REFLECT_BASE + message, code, 0)) {
        *result = entry->handler(*this, wParam, lParam);
        return TRUE;
    }
    return FALSE;
}

BOOL CWnd::ReflectToChild(HWND child, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // A child without a bound object cannot take the message, and FALSE sends the caller back to
    // its own map.
    CWnd* control = FromHandlePermanent(child);
    return control && control->OnChildNotify(message, wParam, lParam, result);
}

const AFX_MSGMAP* CWnd::GetMessageMap() const {
    return GetThisMessageMap();
}

// The end of every chain that leads here: the null base getter stops the outer loop of FindEntry,
// and the null handler stops the inner one.
const AFX_MSGMAP* CWnd::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, entries};
    return &map;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // CallWindowProcW is needed because a procedure taken from a window may be a handle that
    // cannot be called directly.
    if (m_superWndProc)
        return ::CallWindowProcW(m_superWndProc, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

// Works only while WindowProcedure is handling a message on this thread, and only on the object
// that message is for, because the values come from the thread's state and the window from m_hWnd.
// Arguments a handler has changed are not passed on.
LRESULT CWnd::Default() {
    const ThreadWindowState::Message& current = ThreadWindowState::Get().currentMessage;
    return DefWindowProc(current.message, current.wParam, current.lParam);
}

// This and the handlers below ignore their parsed arguments, since Default() forwards the original
// message. The result matters here: -1 makes the window's creation fail.
int CWnd::OnCreate(CREATESTRUCTW*) {
    return static_cast<int>(Default());
}

void CWnd::OnDestroy() {
    Default();
}

void CWnd::OnSize(UINT, int, int) {
    Default();
}

void CWnd::OnGetMinMaxInfo(MINMAXINFO*) {
    Default();
}

// The default procedure validates the update region. An override that does not call this must do
// so itself, with BeginPaint and EndPaint, or WM_PAINT keeps coming.
void CWnd::OnPaint() {
    Default();
}

void CWnd::OnMouseMove(UINT, POINT) {
    Default();
}

void CWnd::OnLButtonDown(UINT, POINT) {
    Default();
}

void CWnd::OnLButtonUp(UINT, POINT) {
    Default();
}

void CWnd::OnKeyDown(UINT, UINT, UINT) {
    Default();
}

void CWnd::OnKillFocus(HWND) {
    Default();
}

void CWnd::OnActivateApp(BOOL, DWORD) {
    Default();
}

void CWnd::OnActivate(UINT, HWND, BOOL) {
    Default();
}

int CWnd::OnMouseActivate(HWND, UINT, UINT) {
    return static_cast<int>(Default());
}

void CWnd::OnCaptureChanged(HWND) {
    Default();
}

void CWnd::OnTimer(UINT_PTR) {
    Default();
}

BOOL CWnd::OnEraseBkgnd(HDC) {
    return static_cast<BOOL>(Default());
}

// The default procedure asks the parent window first, and a TRUE from there ends the processing.
BOOL CWnd::OnSetCursor(HWND, UINT, UINT) {
    return static_cast<BOOL>(Default());
}

BOOL CWnd::OnQueryNewPalette() {
    return static_cast<BOOL>(Default());
}

void CWnd::OnPaletteChanged(HWND) {
    Default();
}
