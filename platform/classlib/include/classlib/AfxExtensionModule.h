#pragma once

#include "classlib/ClassLibApi.h"
#include "classlib/CRuntimeClass.h"

// The record an extension module keeps for itself, usually one static
// instance. Its DllMain runs, in this order:
//
//     static AFX_EXTENSION_MODULE module{};
//     BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
//         if (reason == DLL_PROCESS_ATTACH) {
//             if (!AfxInitExtensionModule(module, instance))
//                 return FALSE;
//             new CDynLinkLibrary(module);  // lives until termination
//         } else if (reason == DLL_PROCESS_DETACH) {
//             AfxTermExtensionModule(module);
//         }
//         return TRUE;
//     }
//
// No raw start-up step is needed before that: the module's class records
// register during its C++ constructors, and the library attributes each to
// the module holding it by address (see AFX_CLASSINIT), so they reach this
// record and never the host's class list.
struct AFX_EXTENSION_MODULE {
    BOOL bInitialized;
    HMODULE hModule;
    HMODULE hResource;
    // The module's classes, chained through CRuntimeClass::m_pNextClass.
    CRuntimeClass* pFirstSharedClass;
};

// Fills the record for the module and takes over the class records that the
// module registered. Calling it again for an initialised record changes
// nothing and returns TRUE. FALSE for a null module.
CLASSLIB_API BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);

// Unlinks and deletes the CDynLinkLibrary objects of this module (of every
// module when all is TRUE) and resets the record.
CLASSLIB_API void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all = FALSE);
