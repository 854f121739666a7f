// Placeholders of operations that other subsystems supply; each moves to its
// subsystem's own file when that subsystem implements it.
#include "core/SitewrightExtension.h"

// Property editor.
void CSitewrightExtension::Properties(HWND) {}
