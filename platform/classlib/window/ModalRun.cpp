// Modal runs: a window of the thread's own message loop that keeps its owner
// disabled until it ends, with PreTranslateMessage before every dispatch.
#include "classlib/CWnd.h"

#include "ThreadWindowState.h"
#include "WindowInternals.h"

namespace {

// Offers the message to the permanent objects of its window and of that
// window's parents, up to the modal window.
bool PreTranslateForRun(MSG& msg, HWND modalWindow) {
    for (HWND target = msg.hwnd; target; target = ::GetParent(target)) {
        if (CWnd* object = CWnd::FromHandlePermanent(target); object && object->PreTranslateMessage(&msg))
            return true;
        if (target == modalWindow)
            break;
    }
    return false;
}

}  // namespace

INT_PTR CWnd::RunModal(HWND owner, const std::function<void()>& createWindow) {
    ThreadWindowState& state = ThreadWindowState::Get();
    m_modalResult = -1;
    m_continueModal = true;
    const bool disableOwner = owner && ::IsWindowEnabled(owner);
    if (disableOwner)
        ::EnableWindow(owner, FALSE);
    state.BeginModalRun(this);

    try {
        createWindow();
    } catch (...) {
        WindowInternals::HandleEscapedException();
    }
    const bool created = m_hWnd != nullptr;
    if (created) {
        if (!(GetStyle() & WS_VISIBLE))
            ShowWindow(SW_SHOWNORMAL);
        MSG msg;
        // A window destroyed behind the run's back ends it too.
        while (m_hWnd && ContinueModal()) {
            const BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
            if (got <= 0) {
                // WM_QUIT belongs to the loop that runs the application.
                if (got == 0)
                    ::PostQuitMessage(static_cast<int>(msg.wParam));
                EndModalLoop(-1);
                break;
            }
            bool handled = false;
            try {
                handled = PreTranslateForRun(msg, m_hWnd);
            } catch (...) {
                WindowInternals::HandleEscapedException();
            }
            if (!handled) {
                ::TranslateMessage(&msg);
                ::DispatchMessageW(&msg);
            }
        }
        // Hidden before the owner is enabled again, so that the activation
        // goes back to the owner rather than to another application.
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    }
    if (disableOwner)
        ::EnableWindow(owner, TRUE);
    if (created) {
        if (owner && ::GetActiveWindow() == m_hWnd)
            ::SetActiveWindow(owner);
        DestroyWindow();
    }
    state.EndModalRun();
    state.RethrowEscapedException();
    return created ? m_modalResult : -1;
}

void CWnd::EndModalLoop(int result) {
    m_modalResult = result;
    m_continueModal = false;
    // Wakes the loop when this runs inside its wait (a message sent from
    // another thread), where nothing else would end the wait.
    if (m_hWnd)
        ::PostMessageW(m_hWnd, WM_NULL, 0, 0);
}

BOOL CWnd::ContinueModal() {
    return m_continueModal;
}
