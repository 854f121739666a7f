// Entry point of Tilora.dll: joins the module to the class library's chain
// of extension modules, so the library's resource lookups find its
// templates, bitmaps, icons and embedded script. The class library needs no
// raw start-up step before this: it attributes class records to the module
// that holds them by address.
#include "core/ModuleState.h"

#include <classlib/CDynLinkLibrary.h>

#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    try {
        if (reason == DLL_PROCESS_ATTACH) {
            if (!AfxInitExtensionModule(GetExtensionModule(), instance))
                return FALSE;
            // Owned by the library's chain until AfxTermExtensionModule.
            new CDynLinkLibrary(GetExtensionModule());
        } else if (reason == DLL_PROCESS_DETACH) {
            AfxTermExtensionModule(GetExtensionModule());
        }
    } catch (...) {
        // A failed attach fails the load; the system then sends the detach
        // that terminates the record.
        return FALSE;
    }
    return TRUE;
}
