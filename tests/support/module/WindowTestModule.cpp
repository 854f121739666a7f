// An extension module that holds nothing but the test dialog templates: its
// DllMain registers it as the product's does, so CDialog and CPropertyPage
// find the templates through the resource search chain.
#include <classlib/AfxExtensionModule.h>
#include <classlib/CDynLinkLibrary.h>

static AFX_EXTENSION_MODULE testModule{};

extern "C" __declspec(dllexport) HMODULE WindowTestModuleHandle() {
    return testModule.hModule;
}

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
