#pragma once

#include <classlib/CBitmapCanvas.h>

// Pictures of windows for tests and for the README's screenshots.

// Paints the window now and copies its client area into canvas (made at the
// client area's size). The window must be visible and not covered.
bool CaptureClientArea(HWND window, CBitmapCanvas& canvas);
// What the screen shows in that rectangle (screen coordinates): the windows
// of one process (this one unless another is named), top-level ones such as
// tooltips and dropped lists included, over the desktop's colour.
bool CaptureScreenArea(const RECT& area, CBitmapCanvas& canvas, DWORD process = ::GetCurrentProcessId());
// The same, saved as a 24-bit BMP file.
bool SaveClientArea(HWND window, const wchar_t* path);

// When the environment variable TILORA_SCREENSHOTS names a folder, saves the
// picture there as <name>.bmp; otherwise does nothing.
void SaveScreenshotIfWanted(HWND window, const wchar_t* name);
void SaveScreenshotIfWanted(const CBitmapCanvas& canvas, const wchar_t* name);
