/*
 * Copies an extension module's handles and first shared class from its state, and keeps itself
 * linked in ModuleRegistry from construction to destruction.
 */
#include "classlib/CDynLinkLibrary.h"

#include "ModuleRegistry.h"

IMPLEMENT_DYNAMIC(CDynLinkLibrary, CObject)

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system)
    : m_hModule(state.hModule),
      m_hResource(state.hResource),
      m_pFirstSharedClass(state.pFirstSharedClass),
      m_bSystem(system) {
    ModuleRegistry::Instance().Link(this);
}

CDynLinkLibrary::~CDynLinkLibrary() {
    ModuleRegistry::Instance().Unlink(this);
}
