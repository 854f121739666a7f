#pragma once

#include <windows.h>

// The colour picker's notification messages, sent (never posted) with a
// COLORREF as wParam. From the popup to its button lParam is 0; from the
// button to its parent lParam is the button's control identifier.
constexpr UINT PICK_SELCHANGE = WM_USER + 1001;     // the highlighted colour changed
constexpr UINT PICK_DROPDOWN = WM_USER + 1002;      // the popup has opened
constexpr UINT PICK_CLOSEUP = WM_USER + 1003;       // the popup has ended, either way
constexpr UINT PICK_SELENDOK = WM_USER + 1004;      // a colour was accepted
constexpr UINT PICK_SELENDCANCEL = WM_USER + 1005;  // the choice was cancelled
