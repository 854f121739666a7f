/*
 * Ties C++ objects to window handles and forwards calls to the Windows API. CreateEx arranges for
 * the window being created to be bound to the object, while SubclassWindow binds an existing one.
 * Binding records the pair in the thread's permanent map and replaces the window procedure, so
 * that FromHandle finds the object again. UnbindAfterFinalMessage undoes the record, after which
 * the object can take another window. The maps are per thread, so lookups must run on the thread
 * that owns the window.
 */
#include "classlib/CWnd.h"

#include "classlib/CWinApp.h"
#include "ThreadWindowState.h"
#include "WindowInternals.h"
#include "WindowText.h"

IMPLEMENT_DYNAMIC(CWnd, CObject)

CWnd::CWnd() noexcept : m_hWnd(nullptr), m_superWndProc(nullptr), m_modalResult(-1), m_continueModal(false) {}

// By now the derived part is gone, so virtual calls made while the window is being destroyed reach
// CWnd's versions. A class that needs its own overrides then must destroy the window earlier.
CWnd::~CWnd() {
    if (m_hWnd)
        ::DestroyWindow(m_hWnd);
}

HWND CWnd::GetSafeHwnd() const noexcept {
    return m_hWnd;
}

CWnd::operator HWND() const noexcept {
    return m_hWnd;
}

CWnd* CWnd::FromHandle(HWND window) {
    if (!window)
        return nullptr;
    if (CWnd* permanent = FromHandlePermanent(window))
        return permanent;
    // Borrowed objects are freed when the outermost modal run ends if their window is gone, so
    // callers should not store this pointer.
    return ThreadWindowState::Get().FindOrAddTemporary(window);
}

CWnd* CWnd::FromHandlePermanent(HWND window) {
    return window ? ThreadWindowState::Get().FindPermanent(window) : nullptr;
}

HWND CWnd::GetSafeOwner(CWnd* parent) {
    HWND owner = parent ? parent->m_hWnd : nullptr;
    if (!owner) {
        // The window the user works in: the thread's innermost modal window,
        // whether or not the application is in the foreground.
        const CWnd* modal = ThreadWindowState::Get().InnermostModalRun();
        owner = modal ? modal->m_hWnd : nullptr;
    }
    if (!owner) {
        const CWnd* mainWnd = AfxGetMainWnd();
        // GetActiveWindow is asked only when there is no main window object; a main window without
        // a handle leaves the owner null. GetLastActivePopup then moves on to a popup that the
        // window owns, or gives the window itself.
        owner = mainWnd ? mainWnd->m_hWnd : ::GetActiveWindow();
        if (owner)
            owner = ::GetLastActivePopup(owner);
    }
    // A child cannot own a top-level window: its top-level ancestor does.
    while (owner && (::GetWindowLongW(owner, GWL_STYLE) & WS_CHILD))
        owner = ::GetParent(owner);
    return owner;
}

BOOL CWnd::SubclassWindow(HWND window) {
    // One object holds one window and one window has one permanent object, so either side being
    // taken refuses the binding.
    if (m_hWnd || !::IsWindow(window) || FromHandlePermanent(window))
        return FALSE;
    Bind(window);
    // Called after Bind, so that an override can already use m_hWnd.
    PreSubclassWindow();
    return TRUE;
}

void CWnd::Bind(HWND window) {
    // The one step that may throw goes first, so a failed binding leaves
    // the object unbound.
    ThreadWindowState::Get().AddPermanent(window, this);
    m_hWnd = window;
    // The call returns the procedure it replaces, which is kept as the window's original one.
    m_superWndProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowInternals::WindowProcedure)));
}

void CWnd::UnbindAfterFinalMessage() {
    // The map entry is found by m_hWnd, so it must go before the handle is cleared. With the
    // handle null, the destructor has nothing to destroy.
    ThreadWindowState::Get().RemovePermanent(m_hWnd);
    m_hWnd = nullptr;
    m_superWndProc = nullptr;
}

BOOL CWnd::CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menuOrId, void* createParam) {
    if (m_hWnd)
        return FALSE;
    // Armed before the call because the window receives its first messages inside CreateWindowExW.
    // The cancel afterwards keeps a creation that failed early from leaving this object to be
    // bound to some later window.
    WindowInternals::BindNextCreatedWindow(this);
    const HWND window = ::CreateWindowExW(exStyle, className, windowName, style, x, y, width, height, parent, menuOrId,
                                          ::GetModuleHandleW(nullptr), createParam);
    WindowInternals::CancelPendingBinding();
    return window != nullptr;
}

BOOL CWnd::Create(const wchar_t* className, const wchar_t* windowName, DWORD style, const RECT& rect, CWnd* parent,
                  UINT id) {
    // RECT holds edges and CreateEx wants sizes: left 10 and right 110 give a width of 100. For a
    // child window the menu argument carries the control identifier.
    return CreateEx(0, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)));
}

BOOL CWnd::DestroyWindow() {
    return m_hWnd && ::DestroyWindow(m_hWnd);
}

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}

void CWnd::PreSubclassWindow() {}

void CWnd::PostNcDestroy() {}

CWnd* CWnd::GetDlgItem(int id) const {
    return FromHandle(::GetDlgItem(m_hWnd, id));
}

int CWnd::GetDlgCtrlID() const {
    return ::GetDlgCtrlID(m_hWnd);
}

CWnd* CWnd::GetParent() const {
    return FromHandle(::GetParent(m_hWnd));
}

DWORD CWnd::GetStyle() const {
    return static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_STYLE));
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags) {
    const DWORD style = GetStyle();
    // Bits are removed first, so one named in both masks ends up set. Style 5 with remove 1 and
    // add 2 becomes 6.
    const DWORD changed = (style & ~remove) | add;
    if (changed == style)
        return FALSE;
    ::SetWindowLongW(m_hWnd, GWL_STYLE, static_cast<LONG>(changed));
    // Windows caches frame data, so a change to border or caption styles needs SWP_FRAMECHANGED in
    // flags to show.
    if (flags)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    return TRUE;
}

BOOL CWnd::ShowWindow(int command) {
    return ::ShowWindow(m_hWnd, command);
}

BOOL CWnd::ShowWithoutActivation(HWND insertAfter) {
    // SWP_NOZORDER is absent on purpose: insertAfter decides the place in the Z order.
    return ::SetWindowPos(m_hWnd, insertAfter, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

BOOL CWnd::IsWindowVisible() const {
    return ::IsWindowVisible(m_hWnd);
}

BOOL CWnd::EnableWindow(BOOL enable) {
    return ::EnableWindow(m_hWnd, enable);
}

BOOL CWnd::IsWindowEnabled() const {
    return ::IsWindowEnabled(m_hWnd);
}

void CWnd::SetWindowText(const wchar_t* text) {
    ::SetWindowTextW(m_hWnd, text);
}

void CWnd::GetWindowText(CString& text) const {
    text = ReadWindowText(m_hWnd);
}

CString ReadWindowText(HWND window) {
    CString text;
    // The reported length may exceed the real one, so the string is cut to the count actually
    // copied. The extra 1 is room for the terminator.
    const int length = ::GetWindowTextLengthW(window);
    const int copied = ::GetWindowTextW(window, text.GetBuffer(length), length + 1);
    text.ReleaseBuffer(copied);
    return text;
}

void CWnd::GetWindowRect(RECT* rect) const {
    ::GetWindowRect(m_hWnd, rect);
}

void CWnd::GetClientRect(RECT* rect) const {
    ::GetClientRect(m_hWnd, rect);
}

void CWnd::ScreenToClient(POINT* point) const {
    ::ScreenToClient(m_hWnd, point);
}

// Both corners go in one call, which lets MapWindowPoints keep left and right in order for a
// mirrored window.
void CWnd::ScreenToClient(RECT* rect) const {
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(rect), 2);
}

void CWnd::ClientToScreen(POINT* point) const {
    ::ClientToScreen(m_hWnd, point);
}

void CWnd::ClientToScreen(RECT* rect) const {
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(rect), 2);
}

BOOL CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
    return ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

BOOL CWnd::SetWindowPos(HWND insertAfter, int x, int y, int width, int height, UINT flags) {
    return ::SetWindowPos(m_hWnd, insertAfter, x, y, width, height, flags);
}

void CWnd::SetRedraw(BOOL redraw) {
    // Turning redraw back on does not repaint what changed meanwhile; the caller has to invalidate
    // the window.
    SendMessage(WM_SETREDRAW, static_cast<WPARAM>(redraw));
}

void CWnd::Invalidate(BOOL erase) {
    ::InvalidateRect(m_hWnd, nullptr, erase);
}

void CWnd::InvalidateRect(const RECT* rect, BOOL erase) {
    ::InvalidateRect(m_hWnd, rect, erase);
}

void CWnd::UpdateWindow() {
    ::UpdateWindow(m_hWnd);
}

BOOL CWnd::RedrawWindow(const RECT* rect, HRGN region, UINT flags) {
    return ::RedrawWindow(m_hWnd, rect, region, flags);
}

CWnd* CWnd::SetFocus() {
    return FromHandle(::SetFocus(m_hWnd));
}

CWnd* CWnd::SetCapture() {
    return FromHandle(::SetCapture(m_hWnd));
}

BOOL CWnd::ReleaseCapture() {
    // Releases the capture only if this window holds it, so another window's is left alone.
    return m_hWnd && ::GetCapture() == m_hWnd && ::ReleaseCapture();
}

CWnd* CWnd::GetCapture() {
    return FromHandle(::GetCapture());
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse) {
    // Without a callback the timer arrives as WM_TIMER at this window.
    return ::SetTimer(m_hWnd, id, elapse, nullptr);
}

BOOL CWnd::KillTimer(UINT_PTR id) {
    return ::KillTimer(m_hWnd, id);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    // Needs a window: with a null handle the message would go to the calling thread's own queue.
    return ::PostMessageW(m_hWnd, message, wParam, lParam);
}
