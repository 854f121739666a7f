// The property editor's entry point. The sheet and its pages are still to
// come; until then the operation has no effect.
#include "core/SitewrightExtension.h"

void CSitewrightExtension::Properties(HWND) {}
