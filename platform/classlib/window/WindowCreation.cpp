// Binding a new window to its object before the window's first message: a
// creation hook is armed just before the window is created and binds the
// first window the thread creates, then removes itself. Dialogs, property
// sheets and pages are created by the system, so this is the one way that
// reaches them all.
#include "classlib/CWnd.h"

#include "ThreadWindowState.h"
#include "WindowInternals.h"

#include <map>
#include <mutex>
#include <tuple>
#include <utility>

namespace {

void RemoveHook(ThreadWindowState& state) {
    if (state.creationHook) {
        ::UnhookWindowsHookEx(state.creationHook);
        state.creationHook = nullptr;
    }
}

LRESULT CALLBACK CreationHook(int code, WPARAM wParam, LPARAM lParam) {
    const LRESULT next = ::CallNextHookEx(nullptr, code, wParam, lParam);
    ThreadWindowState& state = ThreadWindowState::Get();
    if (code == HCBT_CREATEWND && state.pendingCreation) {
        CWnd* object = std::exchange(state.pendingCreation, nullptr);
        RemoveHook(state);
        try {
            WindowInternals::Bind(object, reinterpret_cast<HWND>(wParam));
        } catch (...) {
            // A window without its object would lose every message meant
            // for it: refuse its creation instead.
            WindowInternals::HandleEscapedException();
            return 1;
        }
    }
    return next;
}

}  // namespace

void WindowInternals::Bind(CWnd* object, HWND window) {
    object->Bind(window);
}

void WindowInternals::BindNextCreatedWindow(CWnd* object) {
    ThreadWindowState& state = ThreadWindowState::Get();
    state.pendingCreation = object;
    if (!state.creationHook)
        state.creationHook = ::SetWindowsHookExW(WH_CBT, &CreationHook, nullptr, ::GetCurrentThreadId());
}

void WindowInternals::CancelPendingBinding() {
    ThreadWindowState& state = ThreadWindowState::Get();
    state.pendingCreation = nullptr;
    RemoveHook(state);
}

const wchar_t* AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon) {
    static std::mutex lock;
    static std::map<std::tuple<UINT, HCURSOR, HBRUSH, HICON>, CString> names;
    std::lock_guard guard(lock);
    CString& name = names[{classStyle, cursor, background, icon}];
    if (name.IsEmpty()) {
        CString candidate;
        candidate.Format(L"ClasslibWnd:%x:%p:%p:%p", classStyle, static_cast<void*>(cursor),
                         static_cast<void*>(background), static_cast<void*>(icon));
        WNDCLASSW windowClass{};
        windowClass.style = classStyle;
        windowClass.lpfnWndProc = &::DefWindowProcW;
        windowClass.hInstance = ::GetModuleHandleW(nullptr);
        windowClass.hCursor = cursor;
        windowClass.hbrBackground = background;
        windowClass.hIcon = icon;
        windowClass.lpszClassName = candidate;
        if (!::RegisterClassW(&windowClass) && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
            return nullptr;
        name = candidate;
    }
    return name;
}
