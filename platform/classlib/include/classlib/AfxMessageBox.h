#pragma once

#include "classlib/ClassLibApi.h"

// The application's message box: captioned with the application's name,
// owned by the window that a modal window opened now would be owned by
// (CWnd::GetSafeOwner). Returns the button pressed (IDOK, ...).
CLASSLIB_API int AfxMessageBox(const wchar_t* text, UINT type = MB_OK);
