#pragma once

#include <windows.h>

// The test module's own handle; linking a test program to the module also
// registers the module in the resource search chain at start-up.
extern "C" __declspec(dllimport) HMODULE WindowTestModuleHandle();
