#pragma once

#include <classlib/ScopedHandle.h>

#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <string>

using CWinEventHook = CScopedHandle<HWINEVENTHOOK, &::UnhookWinEvent>;

// The top-level windows another process shows, seen as a person's tools see
// them appear: a window-event hook on that process wakes the waiting thread
// (which pumps its messages, as such events arrive that way) when a window
// is made, and a message round trip with the window's thread tells when it
// is shown or gone. Nothing waits by the clock but the overall bound.
class ShownWindows {
public:
    ShownWindows(DWORD processId, HANDLE process);

    bool Hooked() const { return static_cast<bool>(m_hook); }

    // The first visible top-level window of the process that match accepts,
    // already shown or shown within timeout milliseconds; null when none
    // came or the process ended first.
    HWND WaitFor(const std::function<bool(HWND)>& match, DWORD timeout = 20000);
    // Waits, by round trips with its thread, until the window is hidden or gone.
    bool WaitUntilGone(HWND window, DWORD timeout = 20000);

private:
    HWND Find(const std::function<bool(HWND)>& match, bool shownOnly) const;
    // Returns once the window's thread took a message: what it was doing
    // before is done. False when the window is gone or the bound passed.
    static bool RoundTrip(HWND window, ULONGLONG deadline);
    // Dispatches what came in; false once the bound passed or the process ended.
    bool PumpUntil(ULONGLONG deadline);

    DWORD m_processId;
    HANDLE m_process;
    CWinEventHook m_hook;
};

// The text of a window of any process.
std::wstring WindowText(HWND window);
// A dialog (of the dialog class) with that caption.
bool IsDialogCalled(HWND window, const wchar_t* caption);
// A window of its own class: neither a dialog nor a tooltip.
bool IsPlainPopup(HWND window);
