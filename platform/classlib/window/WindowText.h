#pragma once

#include "classlib/CString.h"

// The whole window text of any window, without a window object.
CString ReadWindowText(HWND window);
