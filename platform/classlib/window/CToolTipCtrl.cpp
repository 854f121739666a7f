/*
 * Wraps a tooltip control that serves rectangles of a window. AddTool registers them without
 * TTF_SUBCLASS, so the control learns of mouse movement only from the messages passed to
 * RelayEvent.
 */
#include "classlib/CToolTipCtrl.h"

#include <commctrl.h>

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style) {
    return CreateEx(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | style, CW_USEDEFAULT, CW_USEDEFAULT,
                    CW_USEDEFAULT, CW_USEDEFAULT, parent ? parent->m_hWnd : nullptr, nullptr);
}

BOOL CToolTipCtrl::AddTool(CWnd* window, const wchar_t* text, const RECT& rect, UINT_PTR id) {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.hwnd = window->m_hWnd;
    // With uFlags left at 0, uId is a plain number chosen by the caller, not a window handle.
    tool.uId = id;
    tool.rect = rect;
    tool.lpszText = const_cast<wchar_t*>(text ? text : L"");
    return static_cast<BOOL>(SendMessage(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool)));
}

void CToolTipCtrl::RelayEvent(MSG* msg) {
    SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg));
}
