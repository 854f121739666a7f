/*
 * Registers the test module when its DLL is loaded and ends that registration on unloading; an
 * exception becomes FALSE instead of leaving DllMain.
 */
#include "TestModuleMain.h"

#include <classlib/CDynLinkLibrary.h>

AFX_EXTENSION_MODULE testModule{};

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    try {
        if (reason == DLL_PROCESS_ATTACH) {
            if (!AfxInitExtensionModule(testModule, instance))
                return FALSE;
            new CDynLinkLibrary(testModule);
        } else if (reason == DLL_PROCESS_DETACH) {
            AfxTermExtensionModule(testModule);
        }
    } catch (...) {
        return FALSE;
    }
    return TRUE;
}
