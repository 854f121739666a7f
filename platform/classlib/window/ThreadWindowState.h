#pragma once

#include "classlib/CWnd.h"

#include <exception>
#include <memory>
#include <unordered_map>
#include <vector>

// What the window layer keeps for one thread. Windows belong to the thread
// that created them, and so do their objects, their modal runs and the
// message being handled, so none of this is shared between threads.
class ThreadWindowState {
public:
    static ThreadWindowState& Get();

    CWnd* FindPermanent(HWND window) const;
    void AddPermanent(HWND window, CWnd* object);
    void RemovePermanent(HWND window);
    // A borrowed object for a window without a permanent one, made once per
    // handle and kept until pruned.
    CWnd* FindOrAddTemporary(HWND window);

    // The message being handled on this thread, for CWnd::Default.
    struct Message {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    Message currentMessage{};

    // The object that the next window created on this thread is bound to.
    CWnd* pendingCreation = nullptr;
    HHOOK creationHook = nullptr;

    // Modal runs, innermost last. When the outermost ends, the temporary
    // objects of windows that no longer exist are freed.
    void BeginModalRun(CWnd* window);
    void EndModalRun();
    CWnd* InnermostModalRun() const;

    // An exception that escaped a handler, held for the innermost modal
    // run's DoModal to rethrow. Only the first one is kept.
    bool HoldEscapedException(std::exception_ptr exception);
    void RethrowEscapedException();

private:
    std::unordered_map<HWND, CWnd*> m_permanent;
    std::unordered_map<HWND, std::unique_ptr<CWnd>> m_temporary;
    std::vector<CWnd*> m_modalRuns;
    std::exception_ptr m_escaped;
};
