#include "WindowCapture.h"

#include <classlib/CClientDC.h>
#include <classlib/CWnd.h>

#include <cstdlib>
#include <string>

namespace {

std::wstring ScreenshotPath(const wchar_t* name) {
    const wchar_t* folder = _wgetenv(L"TILORA_SCREENSHOTS");
    if (!folder || !*folder)
        return {};
    return std::wstring(folder) + L"\\" + name + L".bmp";
}

}  // namespace

bool CaptureClientArea(HWND window, CBitmapCanvas& canvas) {
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT client{};
    ::GetClientRect(window, &client);
    if (!canvas.Create(client.right, client.bottom))
        return false;
    // PrintWindow draws only the background in Wine: copy what the screen shows.
    CClientDC source(CWnd::FromHandle(window));
    return canvas.GetDC().BitBlt(0, 0, client.right, client.bottom, source, 0, 0, SRCCOPY);
}

bool CaptureScreenArea(const RECT& area, CBitmapCanvas& canvas) {
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (!canvas.Create(width, height))
        return false;
    CClientDC screen(nullptr);
    return canvas.GetDC().BitBlt(0, 0, width, height, screen, area.left, area.top, SRCCOPY);
}

bool SaveClientArea(HWND window, const wchar_t* path) {
    CBitmapCanvas canvas;
    return CaptureClientArea(window, canvas) && canvas.Save(path);
}

void SaveScreenshotIfWanted(HWND window, const wchar_t* name) {
    const std::wstring path = ScreenshotPath(name);
    if (!path.empty())
        SaveClientArea(window, path.c_str());
}

void SaveScreenshotIfWanted(const CBitmapCanvas& canvas, const wchar_t* name) {
    const std::wstring path = ScreenshotPath(name);
    if (!path.empty())
        canvas.Save(path.c_str());
}
