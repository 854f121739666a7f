#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <string>

// Steps that run inside the modal loop the thread is in when they come up:
// a test queues them, then starts a modal run (DoModal); a thread timer runs
// one step per tick from whatever loop dispatches it, the run's own or a
// nested one (a message box, a nested dialog). A step that opens a nested
// loop is still running while the next steps run inside that loop.
//
// When the steps are used up but the thread stays in a modal loop, the
// script reports a failure and keeps closing the thread's active window, so
// that a broken test ends instead of hanging.
class ModalScript {
public:
    ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;
    ~ModalScript();

    ModalScript& Then(std::function<void()> step);
    // Holds the steps after it until ready() holds, asked once a tick while
    // the loop dispatches (for what comes after a delay of the system's, a
    // tooltip for one); after maxTicks it reports a failure and goes on.
    ModalScript& WaitUntil(std::function<bool()> ready, const char* what, int maxTicks = 300);

private:
    struct Step {
        std::function<void()> run;
        std::function<bool()> ready;  // a wait when set
        const char* what;
        int ticksLeft;
    };
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);

    std::deque<Step> m_steps;
    UINT_PTR m_timer;
    int m_idleTicks;
};

// Presses a dialog's button as a mouse click does.
void ClickButton(HWND dialog, int id);
// Posts a key press to the window, as the keyboard does: it goes through
// the running loop's PreTranslateMessage.
void PostKey(HWND window, UINT key);
// Real input, as a person's mouse and keyboard give it: the system puts
// the messages into the queue of the window under the cursor, the capture
// or the focus, with the cursor's position in each.
void MoveMouseTo(POINT screen);
void ClickMouseAt(POINT screen);
void PressKey(UINT key);
// The visible dialog (a message box, for example) that the window owns, or null.
HWND FindOwnedDialog(HWND owner);
// The texts of the dialog's static controls, one per line.
std::wstring StaticTexts(HWND dialog);
