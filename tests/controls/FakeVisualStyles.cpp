// A stand-in for the visual-styles library with the four entry points the
// helper resolves, recording every call.
#include "FakeVisualStyles.h"

#include <cstdint>
#include <cwchar>

namespace {

// Static, so it starts zeroed when the library loads: not themed and refusing nothing until a test
// says otherwise.
FakeVisualStyleLog log{};

}  // namespace

extern "C" {

__declspec(dllexport) FakeVisualStyleLog* FakeVisualStyleLogOf() {
    return &log;
}

__declspec(dllexport) BOOL WINAPI IsAppThemed() {
    return log.themed;
}

__declspec(dllexport) HANDLE WINAPI OpenThemeData(HWND window, LPCWSTR classList) {
    ++log.openCount;
    log.openedWindow = window;
    // At most 259 units are copied, so the last of the 260 is never written here and stays the
    // terminating zero.
    std::wcsncpy(log.openedClassList, classList, 259);
    if (log.refusesThemes)
        return nullptr;
    // Built from the count, so successive opens differ: the first gives 0x5001, the second 0x5002.
    return reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(0x5000 + log.openCount));
}

__declspec(dllexport) HRESULT WINAPI CloseThemeData(HANDLE theme) {
    ++log.closeCount;
    log.closedTheme = theme;
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    DrawThemeBackground(HANDLE theme, HDC, int part, int state, const RECT*, const RECT*) {
    ++log.drawCount;
    log.drawnTheme = theme;
    log.drawnPart = part;
    log.drawnState = state;
    return S_OK;
}
}
