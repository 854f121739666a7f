#include "ShownWindows.h"

#include <string>

namespace {

// The hook's callback runs on the hooking thread while it pumps; it only
// has to wake the waiter, which looks at the windows itself.
void CALLBACK WindowEvent(HWINEVENTHOOK, DWORD, HWND, LONG, LONG, DWORD, DWORD) {}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, 64);
    return name;
}

}  // namespace

std::wstring WindowText(HWND window) {
    wchar_t text[256] = {};
    ::GetWindowTextW(window, text, 256);
    return text;
}

bool IsDialogCalled(HWND window, const wchar_t* caption) {
    return ClassOf(window) == L"#32770" && WindowText(window) == caption;
}

bool IsPlainPopup(HWND window) {
    const std::wstring name = ClassOf(window);
    return name != L"#32770" && name != TOOLTIPS_CLASSW;
}

// Wine reports the creation of windows and the focus moving among them, but
// not their showing: creation wakes the waiter, and whether a window created
// hidden is shown yet is asked of its thread by a message round trip.
ShownWindows::ShownWindows(DWORD processId, HANDLE process)
    : m_processId(processId),
      m_process(process),
      m_hook(::SetWinEventHook(EVENT_OBJECT_CREATE, EVENT_OBJECT_FOCUS, nullptr, &WindowEvent, processId, 0,
                               WINEVENT_OUTOFCONTEXT)) {}

HWND ShownWindows::Find(const std::function<bool(HWND)>& match, bool shownOnly) const {
    struct Search {
        DWORD processId;
        const std::function<bool(HWND)>& match;
        bool shownOnly;
        HWND found;
    } search{m_processId, match, shownOnly, nullptr};
    ::EnumWindows(
        [](HWND window, LPARAM param) -> BOOL {
            auto* s = reinterpret_cast<Search*>(param);
            DWORD owner = 0;
            ::GetWindowThreadProcessId(window, &owner);
            if (owner != s->processId || (s->shownOnly && !::IsWindowVisible(window)) || !s->match(window))
                return TRUE;
            s->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool ShownWindows::PumpUntil(ULONGLONG deadline) {
    const ULONGLONG now = ::GetTickCount64();
    if (now >= deadline)
        return false;
    const DWORD woken =
        ::MsgWaitForMultipleObjects(1, &m_process, FALSE, static_cast<DWORD>(deadline - now), QS_ALLINPUT);
    if (woken != WAIT_OBJECT_0 + 1)
        return false;
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        ::DispatchMessageW(&msg);
    return true;
}

bool ShownWindows::RoundTrip(HWND window, ULONGLONG deadline) {
    const ULONGLONG now = ::GetTickCount64();
    DWORD_PTR ignored = 0;
    return now < deadline &&
           ::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, static_cast<UINT>(deadline - now), &ignored) != 0;
}

HWND ShownWindows::WaitFor(const std::function<bool(HWND)>& match, DWORD timeout) {
    const ULONGLONG deadline = ::GetTickCount64() + timeout;
    for (;;) {
        if (const HWND shown = Find(match, true))
            return shown;
        const HWND hidden = Find(match, false);
        if (hidden ? !RoundTrip(hidden, deadline) && ::IsWindow(hidden) : !PumpUntil(deadline))
            return Find(match, true);
    }
}

bool ShownWindows::WaitUntilGone(HWND window, DWORD timeout) {
    const ULONGLONG deadline = ::GetTickCount64() + timeout;
    while (::IsWindow(window) && ::IsWindowVisible(window)) {
        if (!RoundTrip(window, deadline) && ::IsWindow(window))
            return false;
    }
    return true;
}
