#pragma once

#include <windows.h>
#include <uxtheme.h>

// Draws parts of a control in the system's visual style when the
// application is themed, and tells the control when it is not, so that it
// can draw the classic way. The visual-styles library is found or loaded at
// run time ("UxTheme.dll"), so a module using the helper also loads where
// that library is missing.
//
// The helper keeps at most one theme open, together with the window and
// class list it was opened for, and reuses it as long as the same window
// and class list are asked for. It is used on the user-interface thread by
// one control.
class CVisualStyleHelper {
public:
    // Uses the library the process has loaded, else loads it (and frees it
    // at the end).
    CVisualStyleHelper();
    // Uses the given visual-styles library, which the caller keeps loaded
    // for the helper's life (another copy than the system's, or a stand-in).
    explicit CVisualStyleHelper(HMODULE styleLibrary);
    CVisualStyleHelper(const CVisualStyleHelper&) = delete;
    CVisualStyleHelper& operator=(const CVisualStyleHelper&) = delete;
    ~CVisualStyleHelper();

    // False without the library or its entry point.
    bool IsAppThemed() const;
    // The theme for the window and class list (the window's class name when
    // classList is null or empty; a list longer than 259 characters is cut
    // there), or null. The handle stays the helper's: never close it.
    HTHEME OpenTheme(HWND window, const wchar_t* classList);
    // Draws with the theme OpenTheme returned last; S_FALSE without drawing
    // when the library lacks the entry point.
    HRESULT DrawBackground(HDC dc, int partId, int stateId, const RECT* rect, const RECT* clipRect);

private:
    using OpenThemeDataFunction = HTHEME(WINAPI*)(HWND, LPCWSTR);
    using CloseThemeDataFunction = HRESULT(WINAPI*)(HTHEME);
    using DrawThemeBackgroundFunction = HRESULT(WINAPI*)(HTHEME, HDC, int, int, const RECT*, const RECT*);
    using IsAppThemedFunction = BOOL(WINAPI*)();

    static constexpr size_t ClassListCapacity = 260;

    void ResolveEntryPoints();
    // Closes the held theme, whether or not its window still exists (the
    // theme data outlive the window) or there was one, and forgets it.
    void ReleaseTheme();

    HTHEME themeHandle;
    HMODULE styleLibrary;
    bool ownsLibrary;
    wchar_t themeClassList[ClassListCapacity];
    HWND themeWindow;
    OpenThemeDataFunction openThemeData;
    CloseThemeDataFunction closeThemeData;
    DrawThemeBackgroundFunction drawThemeBackground;
    IsAppThemedFunction isAppThemed;
};
