/*
 * Keeps one thread's maps from window handles to objects, its stack of modal runs and an exception
 * waiting to be rethrown. CWnd::FromHandle asks the permanent map first and falls back on a
 * borrowed object. RunModal pairs BeginModalRun with EndModalRun and only then rethrows, so the
 * stack is already correct when the exception leaves.
 */
#include "ThreadWindowState.h"

#include <utility>

namespace {

// A temporary object wraps a handle it does not own: it must never destroy
// the window, which its base class does for a window still held.
class BorrowedWnd final : public CWnd {
public:
    explicit BorrowedWnd(HWND window) { m_hWnd = window; }
    ~BorrowedWnd() override { m_hWnd = nullptr; }
};

}  // namespace

ThreadWindowState& ThreadWindowState::Get() {
    static thread_local ThreadWindowState state;
    return state;
}

CWnd* ThreadWindowState::FindPermanent(HWND window) const {
    const auto found = m_permanent.find(window);
    return found == m_permanent.end() ? nullptr : found->second;
}

void ThreadWindowState::AddPermanent(HWND window, CWnd* object) {
    m_permanent[window] = object;
}

void ThreadWindowState::RemovePermanent(HWND window) {
    m_permanent.erase(window);
}

CWnd* ThreadWindowState::FindOrAddTemporary(HWND window) {
    // Indexing inserts an empty slot for an unknown handle, which is filled at once.
    auto& slot = m_temporary[window];
    if (!slot)
        slot = std::make_unique<BorrowedWnd>(window);
    return slot.get();
}

void ThreadWindowState::BeginModalRun(CWnd* window) {
    m_modalRuns.push_back(window);
}

void ThreadWindowState::EndModalRun() {
    m_modalRuns.pop_back();
    // Waits for the outermost run because handlers of outer runs may still use borrowed objects.
    if (m_modalRuns.empty())
        std::erase_if(m_temporary, [](const auto& entry) { return !IsWindow(entry.first); });
}

CWnd* ThreadWindowState::InnermostModalRun() const {
    return m_modalRuns.empty() ? nullptr : m_modalRuns.back();
}

bool ThreadWindowState::HoldEscapedException(std::exception_ptr exception) {
    // With no run to rethrow it, the exception is refused and stays with the caller.
    if (m_modalRuns.empty())
        return false;
    if (!m_escaped)
        m_escaped = std::move(exception);
    return true;
}

void ThreadWindowState::RethrowEscapedException() {
    // The exchange clears the slot before throwing, so an outer run does not throw it again.
    if (m_escaped)
        std::rethrow_exception(std::exchange(m_escaped, nullptr));
}
