#pragma once

#include <windows.h>

// What fake_visual_styles.dll was asked, for the tests to read and reset.
// Every OpenThemeData answers a new handle, or null while refusesThemes. Themes are plain handles here:
// the library itself must not see the system's declarations of the
// functions it stands in for.
struct FakeVisualStyleLog {
    BOOL themed;
    BOOL refusesThemes;
    int openCount;
    HWND openedWindow;
    wchar_t openedClassList[260];
    int closeCount;
    HANDLE closedTheme;
    int drawCount;
    HANDLE drawnTheme;
    int drawnPart;
    int drawnState;
};

using FakeVisualStyleLogFunction = FakeVisualStyleLog* (*)();

// The log of the stand-in library loaded as `library`.
inline FakeVisualStyleLog* FakeVisualStyleLogIn(HMODULE library) {
    return reinterpret_cast<FakeVisualStyleLogFunction>(
        reinterpret_cast<void*>(::GetProcAddress(library, "FakeVisualStyleLogOf")))();
}
