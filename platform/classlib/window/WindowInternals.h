#pragma once

#include "classlib/CWnd.h"

// The parts of the window layer that the system calls into: the window
// procedure of every bound window, the creation hook that binds a new
// window to its object, and the handling of exceptions that must not reach
// the system's frames.
struct WindowInternals {
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    // Binds object to the next window the thread creates (the next dialog,
    // page or window of CreateEx), from that window's first message on.
    static void BindNextCreatedWindow(CWnd* object);
    // Withdraws a binding that no created window took (creation failed).
    static void CancelPendingBinding();
    static void Bind(CWnd* object, HWND window);

    // To be called in a catch block of a procedure that the system calls:
    // holds the exception for the innermost modal run and ends that run.
    static void HandleEscapedException() noexcept;
};
