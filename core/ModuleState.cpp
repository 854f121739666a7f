#include "core/ModuleState.h"

AFX_EXTENSION_MODULE& GetExtensionModule() {
    // Zero-initialised before any code runs, so DllMain may use it.
    static AFX_EXTENSION_MODULE module{};
    return module;
}
