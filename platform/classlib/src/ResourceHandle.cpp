/*
 * Puts free functions over the single ModuleRegistry, so every caller shares one resource handle
 * and one search; the instance handle is that of the running exe.
 */
#include "classlib/AfxResourceHandle.h"

#include "ModuleRegistry.h"

HINSTANCE AfxGetInstanceHandle() {
    return GetModuleHandleW(nullptr);
}

HINSTANCE AfxGetResourceHandle() {
    return ModuleRegistry::Instance().GetResourceHandle();
}

void AfxSetResourceHandle(HINSTANCE resource) {
    ModuleRegistry::Instance().SetResourceHandle(resource);
}

HINSTANCE AfxFindResourceHandle(const wchar_t* name, const wchar_t* type) {
    return ModuleRegistry::Instance().FindResourceHandle(name, type);
}
