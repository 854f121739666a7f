/*
 * Ties an extension module's state record to the registry, claiming its classes at the start and
 * deleting its libraries at the end.
 */
#include "classlib/AfxExtensionModule.h"

#include "classlib/CDynLinkLibrary.h"
#include "ModuleRegistry.h"

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module) {
    if (!module)
        return FALSE;
    // A repeated claim would find nothing waiting and overwrite the class chain with null.
    if (state.bInitialized)
        return TRUE;
    state.hModule = module;
    state.hResource = module;
    state.pFirstSharedClass = ModuleRegistry::Instance().ClaimClasses(module);
    state.bInitialized = TRUE;
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all) {
    if (!state.bInitialized && !all)
        return;
    // TakeLibraries has unlinked them and released its lock before the deletes run.
    for (CDynLinkLibrary* library : ModuleRegistry::Instance().TakeLibraries(all ? nullptr : state.hModule))
        delete library;
    state = AFX_EXTENSION_MODULE{};
}
