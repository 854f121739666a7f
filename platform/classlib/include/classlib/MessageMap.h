#pragma once

// Message maps: each window class lists the messages it handles in a static
// table that chains to its base class's table. A window looks a message up
// from its own class's table towards CWnd's; the first entry that matches
// handles it, and a handler that wants the base behaviour calls the base
// class's handler (which ends in CWnd::Default).
//
//     class CMyDlg : public CDialog {
//         DECLARE_MESSAGE_MAP()
//         void OnBrowse();
//     };
//     BEGIN_MESSAGE_MAP(CMyDlg, CDialog)
//         ON_BN_CLICKED(128, OnBrowse)
//     END_MESSAGE_MAP()
//
// Every entry holds a small function that unpacks the message's parameters
// and calls the member, so handlers are ordinary type-checked members and no
// member-function pointer is ever cast.
#include <windows.h>

class CWnd;

// Unpacks one message for its handler and calls it; returns the message's result.
using AFX_PMSGHANDLER = LRESULT (*)(CWnd& target, WPARAM wParam, LPARAM lParam);

struct AFX_MSGMAP_ENTRY {
    UINT message;             // window message, WM_COMMAND, WM_NOTIFY or a reflected message
    UINT code;                // notification code for WM_COMMAND and WM_NOTIFY entries, else 0
    UINT id;                  // control identifier for WM_COMMAND and WM_NOTIFY entries, else 0
    AFX_PMSGHANDLER handler;  // null ends the table
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();  // null for CWnd, the root
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// The signed client coordinates of a mouse message (the capture lets them
// lie left of or above the window).
inline POINT AfxPointFromLParam(LPARAM lParam) {
    return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

// A control's own notifications come back to it under these numbers
// (ON_CONTROL_REFLECT), out of the range of every real message.
constexpr UINT WM_REFLECT_BASE = 0xBC00;

#define DECLARE_MESSAGE_MAP()                                                                                          \
protected:                                                                                                             \
    static const AFX_MSGMAP* GetThisMessageMap();                                                                      \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                                         \
    const AFX_MSGMAP* theClass::GetMessageMap() const {                                                                \
        return GetThisMessageMap();                                                                                    \
    }                                                                                                                  \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                                                  \
        using ThisClass [[maybe_unused]] = theClass;                                                                   \
        using TheBaseClass = baseClass;                                                                                \
        static const AFX_MSGMAP_ENTRY messageEntries[] = {

#define END_MESSAGE_MAP()                                                                                              \
    { 0, 0, 0, nullptr }                                                                                               \
    }                                                                                                                  \
    ;                                                                                                                  \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, messageEntries};                           \
    return &messageMap;                                                                                                \
    }

// Window messages. Each calls the member of the same name; the base class
// members (CWnd) run the default processing.
#define ON_WM_CREATE()                                                                                                 \
    {WM_CREATE, 0, 0, [](CWnd& wnd, WPARAM, LPARAM lParam) -> LRESULT {                                                \
         return static_cast<ThisClass&>(wnd).OnCreate(reinterpret_cast<CREATESTRUCTW*>(lParam));                       \
     }},

#define ON_WM_DESTROY()                                                                                                \
    {WM_DESTROY, 0, 0, [](CWnd& wnd, WPARAM, LPARAM) -> LRESULT {                                                      \
         static_cast<ThisClass&>(wnd).OnDestroy();                                                                     \
         return 0;                                                                                                     \
     }},

#define ON_WM_SIZE()                                                                                                   \
    {WM_SIZE, 0, 0, [](CWnd& wnd, WPARAM wParam, LPARAM lParam) -> LRESULT {                                           \
         static_cast<ThisClass&>(wnd).OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));               \
         return 0;                                                                                                     \
     }},

#define ON_WM_GETMINMAXINFO()                                                                                          \
    {WM_GETMINMAXINFO, 0, 0, [](CWnd& wnd, WPARAM, LPARAM lParam) -> LRESULT {                                         \
         static_cast<ThisClass&>(wnd).OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam));                          \
         return 0;                                                                                                     \
     }},

#define ON_WM_PAINT()                                                                                                  \
    {WM_PAINT, 0, 0, [](CWnd& wnd, WPARAM, LPARAM) -> LRESULT {                                                        \
         static_cast<ThisClass&>(wnd).OnPaint();                                                                       \
         return 0;                                                                                                     \
     }},

#define ON_WM_MOUSEMOVE()                                                                                              \
    {WM_MOUSEMOVE, 0, 0, [](CWnd& wnd, WPARAM wParam, LPARAM lParam) -> LRESULT {                                      \
         static_cast<ThisClass&>(wnd).OnMouseMove(static_cast<UINT>(wParam), AfxPointFromLParam(lParam));              \
         return 0;                                                                                                     \
     }},

#define ON_WM_LBUTTONDOWN()                                                                                            \
    {WM_LBUTTONDOWN, 0, 0, [](CWnd& wnd, WPARAM wParam, LPARAM lParam) -> LRESULT {                                    \
         static_cast<ThisClass&>(wnd).OnLButtonDown(static_cast<UINT>(wParam), AfxPointFromLParam(lParam));            \
         return 0;                                                                                                     \
     }},

#define ON_WM_LBUTTONUP()                                                                                              \
    {WM_LBUTTONUP, 0, 0, [](CWnd& wnd, WPARAM wParam, LPARAM lParam) -> LRESULT {                                      \
         static_cast<ThisClass&>(wnd).OnLButtonUp(static_cast<UINT>(wParam), AfxPointFromLParam(lParam));              \
         return 0;                                                                                                     \
     }},

#define ON_WM_KEYDOWN()                                                                                                \
    {WM_KEYDOWN, 0, 0, [](CWnd& wnd, WPARAM wParam, LPARAM lParam) -> LRESULT {                                        \
         static_cast<ThisClass&>(wnd).OnKeyDown(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));            \
         return 0;                                                                                                     \
     }},

#define ON_WM_KILLFOCUS()                                                                                              \
    {WM_KILLFOCUS, 0, 0, [](CWnd& wnd, WPARAM wParam, LPARAM) -> LRESULT {                                             \
         static_cast<ThisClass&>(wnd).OnKillFocus(reinterpret_cast<HWND>(wParam));                                     \
         return 0;                                                                                                     \
     }},

#define ON_WM_ACTIVATEAPP()                                                                                            \
    {WM_ACTIVATEAPP, 0, 0, [](CWnd& wnd, WPARAM wParam, LPARAM lParam) -> LRESULT {                                    \
         static_cast<ThisClass&>(wnd).OnActivateApp(static_cast<BOOL>(wParam), static_cast<DWORD>(lParam));            \
         return 0;                                                                                                     \
     }},

// WM_ACTIVATE: WA_INACTIVE, WA_ACTIVE or WA_CLICKACTIVE, the window losing
// or gaining the activation in exchange, and whether this one is minimized.
#define ON_WM_ACTIVATE()                                                                                               \
    {WM_ACTIVATE, 0, 0, [](CWnd& wnd, WPARAM wParam, LPARAM lParam) -> LRESULT {                                       \
         static_cast<ThisClass&>(wnd).OnActivate(LOWORD(wParam), reinterpret_cast<HWND>(lParam), HIWORD(wParam) != 0); \
         return 0;                                                                                                     \
     }},

// Returns MA_ACTIVATE, MA_NOACTIVATE and the like.
#define ON_WM_MOUSEACTIVATE()                                                                                          \
    {WM_MOUSEACTIVATE, 0, 0, [](CWnd& wnd, WPARAM wParam, LPARAM lParam) -> LRESULT {                                  \
         return static_cast<ThisClass&>(wnd).OnMouseActivate(reinterpret_cast<HWND>(wParam), LOWORD(lParam),           \
                                                             HIWORD(lParam));                                          \
     }},

#define ON_WM_CAPTURECHANGED()                                                                                         \
    {WM_CAPTURECHANGED, 0, 0, [](CWnd& wnd, WPARAM, LPARAM lParam) -> LRESULT {                                        \
         static_cast<ThisClass&>(wnd).OnCaptureChanged(reinterpret_cast<HWND>(lParam));                                \
         return 0;                                                                                                     \
     }},

#define ON_WM_TIMER()                                                                                                  \
    {WM_TIMER, 0, 0, [](CWnd& wnd, WPARAM wParam, LPARAM) -> LRESULT {                                                 \
         static_cast<ThisClass&>(wnd).OnTimer(static_cast<UINT_PTR>(wParam));                                          \
         return 0;                                                                                                     \
     }},

// TRUE when the handler erased the background.
#define ON_WM_ERASEBKGND()                                                                                             \
    {WM_ERASEBKGND, 0, 0, [](CWnd& wnd, WPARAM wParam, LPARAM) -> LRESULT {                                            \
         return static_cast<ThisClass&>(wnd).OnEraseBkgnd(reinterpret_cast<HDC>(wParam));                              \
     }},

// TRUE when the handler set the cursor.
#define ON_WM_SETCURSOR()                                                                                              \
    {WM_SETCURSOR, 0, 0, [](CWnd& wnd, WPARAM wParam, LPARAM lParam) -> LRESULT {                                      \
         return static_cast<ThisClass&>(wnd).OnSetCursor(reinterpret_cast<HWND>(wParam), LOWORD(lParam),               \
                                                         HIWORD(lParam));                                              \
     }},

#define ON_WM_QUERYNEWPALETTE()                                                                                        \
    {WM_QUERYNEWPALETTE, 0, 0,                                                                                         \
     [](CWnd& wnd, WPARAM, LPARAM) -> LRESULT { return static_cast<ThisClass&>(wnd).OnQueryNewPalette(); }},

#define ON_WM_PALETTECHANGED()                                                                                         \
    {WM_PALETTECHANGED, 0, 0, [](CWnd& wnd, WPARAM wParam, LPARAM) -> LRESULT {                                        \
         static_cast<ThisClass&>(wnd).OnPaletteChanged(reinterpret_cast<HWND>(wParam));                                \
         return 0;                                                                                                     \
     }},

// Any message, handled by LRESULT memberFxn(WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn)                                                                                 \
    {message, 0, 0, [](CWnd& wnd, WPARAM wParam, LPARAM lParam) -> LRESULT {                                           \
         return static_cast<ThisClass&>(wnd).memberFxn(wParam, lParam);                                                \
     }},

// A control's WM_COMMAND notification, handled by void memberFxn(). Menu
// and accelerator commands arrive with code 0, the code of BN_CLICKED.
#define ON_CONTROL(notifyCode, id, memberFxn)                                                                          \
    {WM_COMMAND, static_cast<UINT>(notifyCode), static_cast<UINT>(id), [](CWnd& wnd, WPARAM, LPARAM) -> LRESULT {      \
         static_cast<ThisClass&>(wnd).memberFxn();                                                                     \
         return 0;                                                                                                     \
     }},

#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)

// A control's WM_NOTIFY notification, handled by
// void memberFxn(NMHDR* header, LRESULT* result); result starts at 0.
#define ON_NOTIFY(notifyCode, id, memberFxn)                                                                           \
    {WM_NOTIFY, static_cast<UINT>(notifyCode), static_cast<UINT>(id),                                                  \
     [](CWnd& wnd, WPARAM, LPARAM lParam) -> LRESULT {                                                                 \
         LRESULT result = 0;                                                                                           \
         static_cast<ThisClass&>(wnd).memberFxn(reinterpret_cast<NMHDR*>(lParam), &result);                            \
         return result;                                                                                                \
     }},

// In a control's own map: its WM_COMMAND notification, handled by the control
// itself (void memberFxn()) and not passed on to its parent.
#define ON_CONTROL_REFLECT(notifyCode, memberFxn)                                                                      \
    {WM_REFLECT_BASE + WM_COMMAND, static_cast<UINT>(notifyCode), 0, [](CWnd& wnd, WPARAM, LPARAM) -> LRESULT {        \
         static_cast<ThisClass&>(wnd).memberFxn();                                                                     \
         return 0;                                                                                                     \
     }},

// In a control's own map: its WM_NOTIFY notification, handled by the control
// itself (void memberFxn(NMHDR* header, LRESULT* result); result starts at 0)
// and not passed on to its parent.
#define ON_NOTIFY_REFLECT(notifyCode, memberFxn)                                                                       \
    {WM_REFLECT_BASE + WM_NOTIFY, static_cast<UINT>(notifyCode), 0, [](CWnd& wnd, WPARAM, LPARAM lParam) -> LRESULT {  \
         LRESULT result = 0;                                                                                           \
         static_cast<ThisClass&>(wnd).memberFxn(reinterpret_cast<NMHDR*>(lParam), &result);                            \
         return result;                                                                                                \
     }},
