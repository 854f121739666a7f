// A minimal extension module: one creatable class, resources, and the
// start-up and shutdown an extension module's DllMain performs.
#include "classlib/classlib.h"

class CTestExtensionItem : public CObject {
    DECLARE_DYNCREATE(CTestExtensionItem)
};

IMPLEMENT_DYNCREATE(CTestExtensionItem, CObject)

static AFX_EXTENSION_MODULE extensionModule{};

// Lets the tests look at the record and end the registration early.
extern "C" __declspec(dllexport) AFX_EXTENSION_MODULE* TestExtensionModule() {
    return &extensionModule;
}

extern "C" __declspec(dllexport) void ThrowFromExtension() {
    throw CArchiveException(CArchiveException::badClass, L"extension");
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    try {
        if (reason == DLL_PROCESS_ATTACH) {
            if (!AfxInitExtensionModule(extensionModule, instance))
                return FALSE;
            new CDynLinkLibrary(extensionModule);
        } else if (reason == DLL_PROCESS_DETACH) {
            AfxTermExtensionModule(extensionModule);
        }
    } catch (...) {
        return FALSE;
    }
    return TRUE;
}
