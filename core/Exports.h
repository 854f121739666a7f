#pragma once

#include "core/SitewrightExtension.h"

#include <windows.h>

// The module's plain exports (names fixed by core/Tilora.def).
extern "C" {
int GetDescription(wchar_t* buffer, UINT capacity);
int GetToolbarText(wchar_t* buffer, UINT capacity);
// The caller owns the bitmap.
HBITMAP GetToolbarBitmap();
// Null when the object cannot be made.
CSitewrightExtension* CreateExtensionObject();
void DeleteExtensionObject(CSitewrightExtension* object);
}
