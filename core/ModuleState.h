#pragma once

#include <classlib/AfxExtensionModule.h>

// The module's extension-module record. DllMain fills it; its hModule is
// the module's own instance handle (null in a program that links the
// module's objects directly, where no DllMain of the module runs).
AFX_EXTENSION_MODULE& GetExtensionModule();
