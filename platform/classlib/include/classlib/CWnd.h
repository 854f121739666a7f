#pragma once

#include "classlib/CObject.h"
#include "classlib/CString.h"
#include "classlib/MessageMap.h"

#include <functional>

// A window object. Ownership of the handle follows how the object got it:
// - bound (CreateEx, Create, SubclassWindow, a dialog's or page's creation):
//   the object is the window's permanent object, receives its messages
//   through its message map, and owns the window: destroying the object
//   destroys a window that still exists. The binding ends with the window's
//   final WM_NCDESTROY, after which PostNcDestroy runs (where a self-owning
//   window deletes itself).
// - borrowed (FromHandle of a window that has no permanent object, and the
//   window pointers that GetDlgItem and GetParent return): a temporary object
//   that only wraps the handle and never destroys the window. It stays valid
//   while its window exists; once the window is gone, the end of the
//   thread's outermost modal run frees it.
//
// Messages: the window procedure hands each message to WindowProc, which
// routes WM_COMMAND to OnCommand and WM_NOTIFY to OnNotify, gives a
// control's own notifications (WM_COMMAND, WM_NOTIFY, WM_DRAWITEM,
// WM_MEASUREITEM, WM_COMPAREITEM, WM_DELETEITEM) to the control's permanent
// object first (OnChildNotify),
// then looks the message up in the message map, and otherwise runs the
// window's previous procedure.
//
// Modal runs (CDialog, CPropertySheet) run the thread's messages through
// PreTranslateMessage of the target window and its parents before
// dispatching them. An exception that a handler lets escape cannot pass
// through the system's window-procedure frames: it is held, ends the
// innermost modal run, and is rethrown by that run's DoModal to its caller.
// Outside any modal run it is dropped.
class CLASSLIB_API CWnd : public CObject {
    DECLARE_DYNAMIC(CWnd)

public:
    CWnd() noexcept;
    ~CWnd() override;

    HWND m_hWnd;
    HWND GetSafeHwnd() const noexcept;
    operator HWND() const noexcept;

    // The window's permanent object, else a temporary one (see above); null
    // for a null handle.
    static CWnd* FromHandle(HWND window);
    // The window's permanent object, or null.
    static CWnd* FromHandlePermanent(HWND window);
    // The window that should own a modal window opened for parent: the
    // top-level window of parent; without a parent, the thread's innermost
    // modal window, else the last active popup of the application's main
    // window, else of the thread's active window.
    static HWND GetSafeOwner(CWnd* parent);

    // Binds the object to an existing window and routes the window's
    // messages through it. Fails when the object already has a window or the
    // window already has a permanent object. PreSubclassWindow runs after the
    // binding and before the first routed message.
    BOOL SubclassWindow(HWND window);

    // Creates a window bound to this object from its very first message.
    BOOL CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* windowName, DWORD style, int x, int y,
                  int width, int height, HWND parent, HMENU menuOrId, void* createParam = nullptr);
    // A child window with a control identifier.
    BOOL Create(const wchar_t* className, const wchar_t* windowName, DWORD style, const RECT& rect, CWnd* parent,
                UINT id);
    BOOL DestroyWindow();

    // Called for every message of a modal run addressed to this window or
    // to one of its descendants, before it is dispatched; TRUE when the
    // message has been handled and must not be dispatched.
    virtual BOOL PreTranslateMessage(MSG* msg);

    CWnd* GetDlgItem(int id) const;
    int GetDlgCtrlID() const;
    CWnd* GetParent() const;
    DWORD GetStyle() const;
    // Changes the style bits; with flags, also calls SetWindowPos with them
    // (for example SWP_FRAMECHANGED) so that the change shows.
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);

    BOOL ShowWindow(int command);
    // Shows the window at the top of its z-order band (or after insertAfter)
    // and leaves the activation, and so the keyboard, where it is: for
    // popups that only inform, over a window the user is typing in.
    BOOL ShowWithoutActivation(HWND insertAfter = HWND_TOP);
    BOOL IsWindowVisible() const;
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    void SetWindowText(const wchar_t* text);
    void GetWindowText(CString& text) const;

    void GetWindowRect(RECT* rect) const;
    void GetClientRect(RECT* rect) const;
    void ScreenToClient(POINT* point) const;
    void ScreenToClient(RECT* rect) const;
    void ClientToScreen(POINT* point) const;
    void ClientToScreen(RECT* rect) const;
    BOOL MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    BOOL SetWindowPos(HWND insertAfter, int x, int y, int width, int height, UINT flags);

    // Off: the window keeps its picture while it changes (many rows added,
    // for one); on again, it still has to be invalidated to show the change.
    void SetRedraw(BOOL redraw = TRUE);
    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(const RECT* rect, BOOL erase = TRUE);
    void UpdateWindow();
    BOOL RedrawWindow(const RECT* rect = nullptr, HRGN region = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);

    // Both return the window that had the focus or the capture before, or null.
    CWnd* SetFocus();
    CWnd* SetCapture();
    // Gives the mouse capture up when this window holds it (a capture taken
    // since by another window is left alone); FALSE when it did not hold it.
    BOOL ReleaseCapture();
    // The window holding the mouse capture, or null.
    static CWnd* GetCapture();

    // WM_TIMER with the identifier every elapse milliseconds until KillTimer;
    // returns the identifier, 0 on failure.
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse);
    BOOL KillTimer(UINT_PTR id);

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

protected:
    // Called when SubclassWindow binds an existing window, before the first
    // message is routed through the object.
    virtual void PreSubclassWindow();
    // Called after the window's final message, once the object no longer
    // has a window. A window object that owns itself deletes itself here.
    virtual void PostNcDestroy();

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // TRUE when the command was handled (by the control itself or the map).
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // TRUE when the notification was handled; result is its result.
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // A notification that this control sent to its parent, offered back to
    // the control; TRUE when the control handled it. The base class handles
    // what the map reflects (ON_CONTROL_REFLECT).
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

    virtual const AFX_MSGMAP* GetMessageMap() const;
    static const AFX_MSGMAP* GetThisMessageMap();

    // The window's previous procedure (the class's, or the one replaced by
    // SubclassWindow) for any message, and for the message being handled.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Default();

    // A modal run of this window: disables owner, calls createWindow (which
    // must bind this object to its new window), runs the thread's messages
    // until EndModalLoop or ContinueModal ends the run, then hides the
    // window, enables and activates owner again and destroys the window.
    // Returns the result given to EndModalLoop, or -1 when no window was
    // created. Rethrows an exception that escaped a handler during the run.
    INT_PTR RunModal(HWND owner, const std::function<void()>& createWindow);
    void EndModalLoop(int result);
    // Asked after each message of the run; FALSE ends it.
    virtual BOOL ContinueModal();

    // Message handlers for the ON_WM_xxx entries: each runs the default
    // processing. Derived classes call them for the base behaviour.
    int OnCreate(CREATESTRUCTW* create);
    void OnDestroy();
    void OnSize(UINT type, int width, int height);
    void OnGetMinMaxInfo(MINMAXINFO* info);
    void OnPaint();
    void OnMouseMove(UINT flags, POINT point);
    void OnLButtonDown(UINT flags, POINT point);
    void OnLButtonUp(UINT flags, POINT point);
    void OnKeyDown(UINT key, UINT repeatCount, UINT flags);
    void OnKillFocus(HWND newFocus);
    void OnActivateApp(BOOL active, DWORD threadId);
    void OnActivate(UINT state, HWND other, BOOL minimized);
    int OnMouseActivate(HWND topLevel, UINT hitTest, UINT message);
    void OnCaptureChanged(HWND newCapture);
    void OnTimer(UINT_PTR id);
    BOOL OnEraseBkgnd(HDC dc);
    BOOL OnSetCursor(HWND window, UINT hitTest, UINT message);
    BOOL OnQueryNewPalette();
    void OnPaletteChanged(HWND changingWindow);

private:
    friend struct WindowInternals;

    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    BOOL ReflectToChild(HWND child, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    void Bind(HWND window);
    void UnbindAfterFinalMessage();

    WNDPROC m_superWndProc;
    int m_modalResult;
    bool m_continueModal;
};

// Registers (once per combination) a window class whose windows are created
// through CWnd::CreateEx, and returns its name, valid for the process's life.
CLASSLIB_API const wchar_t* AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                                                HICON icon = nullptr);
