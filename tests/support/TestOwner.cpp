/*
 * Registers a window class and creates the 320 by 240 window.
 */
#include "TestOwner.h"

TestOwner::TestOwner() {
    CreateEx(0, AfxRegisterWndClass(0, nullptr, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1)), L"Test owner",
             WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 320, 240, nullptr, nullptr);
}
