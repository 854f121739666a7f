#include "WindowCapture.h"

#include <classlib/CClientDC.h>
#include <classlib/CWnd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The device context of a whole window, frame included, given back when it goes.
class WindowDC {
public:
    explicit WindowDC(HWND window) : m_window(window), m_dc(::GetWindowDC(window)) {}
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    ~WindowDC() {
        if (m_dc)
            ::ReleaseDC(m_window, m_dc);
    }
    HDC Get() const { return m_dc; }

private:
    HWND m_window;
    HDC m_dc;
};

// The process's visible top-level windows that cross the area, from the
// bottom of the z-order up.
std::vector<HWND> WindowsOver(const RECT& area, DWORD process) {
    std::vector<HWND> windows;
    for (HWND window = ::GetTopWindow(nullptr); window; window = ::GetWindow(window, GW_HWNDNEXT)) {
        DWORD owner = 0;
        ::GetWindowThreadProcessId(window, &owner);
        RECT bounds{};
        RECT common{};
        if (owner == process && ::IsWindowVisible(window) && ::GetWindowRect(window, &bounds) &&
            ::IntersectRect(&common, &bounds, &area))
            windows.push_back(window);
    }
    std::reverse(windows.begin(), windows.end());
    return windows;
}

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

bool CaptureScreenArea(const RECT& area, CBitmapCanvas& canvas, DWORD process) {
    if (!canvas.Create(area.right - area.left, area.bottom - area.top))
        return false;
    // The X server without a window manager stacks the windows in the order
    // it mapped them and shows a window's pixels only once its thread has
    // flushed them, so the screen's own device context can show a dropped
    // list under its dialog, or black. Each window is copied from its own
    // device context instead, in the z-order the system keeps.
    canvas.GetDC().FillSolidRect(RECT{0, 0, canvas.GetWidth(), canvas.GetHeight()}, ::GetSysColor(COLOR_DESKTOP));
    for (const HWND window : WindowsOver(area, process)) {
        ::RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        RECT bounds{};
        ::GetWindowRect(window, &bounds);
        const WindowDC source(window);
        if (!source.Get() ||
            !::BitBlt(canvas.GetDC(), bounds.left - area.left, bounds.top - area.top, bounds.right - bounds.left,
                      bounds.bottom - bounds.top, source.Get(), 0, 0, SRCCOPY))
            return false;
    }
    return true;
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
