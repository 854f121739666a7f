#pragma once

#include "classlib/AfxExtensionModule.h"
#include "classlib/CObject.h"

// Links one extension module into the process-wide chain that resource
// lookups (AfxFindResourceHandle) and class lookups
// (CRuntimeClass::FromName) search. Created with new in the module's
// DllMain; AfxTermExtensionModule deletes it. Libraries are searched in the
// order they were linked, those marked as system after all others.
class CLASSLIB_API CDynLinkLibrary : public CObject {
    DECLARE_DYNAMIC(CDynLinkLibrary)

public:
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system = FALSE);
    ~CDynLinkLibrary() override;

    HMODULE m_hModule;
    HMODULE m_hResource;
    CRuntimeClass* m_pFirstSharedClass;
    BOOL m_bSystem;
};
