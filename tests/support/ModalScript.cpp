/*
 * Queues test steps and runs them from a timer callback, and gives those steps their means of
 * input and of finding windows. The constructor starts the timer and publishes the object through
 * a thread-local pointer; the callback reads that pointer and handles at most the front entry of
 * the queue per tick. The window searches pass the address of their result through the LPARAM of
 * the enumeration callback.
 */
#include "ModalScript.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// The timer has no window and its callback receives no pointer of ours, so it finds the script
// here. There is one slot per thread: keep one script alive at a time.
thread_local ModalScript* runningScript = nullptr;

// About three seconds of ticks without a step left.
constexpr int IdleTicksBeforeGivingUp = 300;

}  // namespace

ModalScript::ModalScript() : m_timer(::SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &Tick)), m_idleTicks(0) {
    runningScript = this;
}

ModalScript::~ModalScript() {
    ::KillTimer(nullptr, m_timer);
    runningScript = nullptr;
    EXPECT_TRUE(m_steps.empty()) << m_steps.size() << " scripted steps never ran";
}

ModalScript& ModalScript::Then(std::function<void()> step) {
    m_steps.push_back(Step{std::move(step), nullptr, nullptr, 0});
    return *this;
}

ModalScript& ModalScript::WaitUntil(std::function<bool()> ready, const char* what, int maxTicks) {
    m_steps.push_back(Step{nullptr, std::move(ready), what, maxTicks});
    return *this;
}

void CALLBACK ModalScript::Tick(HWND, UINT, UINT_PTR, DWORD) {
    ModalScript* script = runningScript;
    if (!script)
        return;
    if (!script->m_steps.empty()) {
        script->m_idleTicks = 0;
        Step& front = script->m_steps.front();
        if (front.ready) {
            // With ticksLeft at 1, a check that fails brings it to 0 and falls through to the
            // report. A check that holds skips the decrement, so the expectation passes.
            if (!front.ready() && --front.ticksLeft > 0)
                return;
            EXPECT_GT(front.ticksLeft, 0) << "waited in vain for " << front.what;
            script->m_steps.pop_front();
            return;
        }
        // Moved out and removed before the call: a step that opens a nested loop gets further
        // ticks in here, and they must find the next step at the front.
        std::function<void()> step = std::move(front.run);
        script->m_steps.pop_front();
        step();
        return;
    }
    if (++script->m_idleTicks >= IdleTicksBeforeGivingUp) {
        ADD_FAILURE() << "the modal run outlived its script";
        ::PostMessageW(::GetActiveWindow(), WM_CLOSE, 0, 0);
        // Starts a new count, so a loop that goes on is asked to close again after another 300
        // ticks.
        script->m_idleTicks = 0;
    }
}

void ClickButton(HWND dialog, int id) {
    const HWND button = ::GetDlgItem(dialog, id);
    ASSERT_NE(button, nullptr) << "no button " << id;
    ::SendMessageW(button, BM_CLICK, 0, 0);
}

// The key-up's last argument sets bits 30 and 31, which mark a key that was down and is now
// released.
void PostKey(HWND window, UINT key) {
    ::PostMessageW(window, WM_KEYDOWN, key, 1);
    ::PostMessageW(window, WM_KEYUP, key, 0xC0000001);
}

namespace {

void SendMouse(POINT screen, DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute positions run from 0 to 65535 across the primary screen.
    input.mi.dx = ::MulDiv(screen.x, 65535, ::GetSystemMetrics(SM_CXSCREEN) - 1);
    // Dividing by the size less one lets the last pixel reach the end: at a height of 1080, y =
    // 1079 gives 65535.
    input.mi.dy = ::MulDiv(screen.y, 65535, ::GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | flags;
    ::SendInput(1, &input, sizeof(input));
}

}  // namespace

void MoveMouseTo(POINT screen) {
    SendMouse(screen, 0);
}

void ClickMouseAt(POINT screen) {
    SendMouse(screen, MOUSEEVENTF_LEFTDOWN);
    SendMouse(screen, MOUSEEVENTF_LEFTUP);
}

void PressKey(UINT key) {
    INPUT inputs[2] = {};
    for (INPUT& input : inputs) {
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = static_cast<WORD>(key);
    }
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, inputs, sizeof(INPUT));
}

HWND FindOwnedDialog(HWND owner) {
    struct Search {
        HWND owner;
        HWND found;
    } search{owner, nullptr};
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM param) -> BOOL {
            auto* s = reinterpret_cast<Search*>(param);
            wchar_t className[16] = {};
            ::GetClassNameW(window, className, 16);
            // #32770 is the system's window class for dialogs, message boxes included. The first
            // match ends the enumeration.
            if (std::wstring(className) == L"#32770" && ::GetWindow(window, GW_OWNER) == s->owner &&
                ::IsWindowVisible(window)) {
                s->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::wstring StaticTexts(HWND dialog) {
    std::wstring texts;
    ::EnumChildWindows(
        dialog,
        [](HWND child, LPARAM param) -> BOOL {
            wchar_t className[16] = {};
            ::GetClassNameW(child, className, 16);
            if (::lstrcmpiW(className, L"Static") == 0) {
                wchar_t text[512] = {};
                ::GetWindowTextW(child, text, 512);
                if (text[0])
                    *reinterpret_cast<std::wstring*>(param) += std::wstring(text) + L"\n";
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&texts));
    return texts;
}
