/*
 * Keeps the class records, the linked extension libraries and the current resource module, with
 * m_lock guarding them. Records from the program and from the library itself go straight into
 * m_hostClasses; those from other modules wait in m_waitingClasses, unseen by FindClass, until
 * ClaimClasses chains them for their module. FindClass searches the host chain before the linked
 * libraries, and FindResourceHandle tries the current resource module before theirs.
 */
#include "ModuleRegistry.h"

#include "classlib/CDynLinkLibrary.h"

#include <algorithm>

namespace {

// Finds the module an address lies in. The reference count is left alone, so the handle does not
// keep the module loaded.
HMODULE ModuleOfAddress(const void* address) {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<const wchar_t*>(address), &module);
    return module;
}

CRuntimeClass* FindInChain(CRuntimeClass* first, bool (*matches)(const CRuntimeClass&, const void*), const void* name) {
    for (CRuntimeClass* cls = first; cls; cls = cls->m_pNextClass) {
        if (matches(*cls, name))
            return cls;
    }
    return nullptr;
}

}  // namespace

ModuleRegistry& ModuleRegistry::Instance() {
    // Built on first use: the library's own class records register from
    // static constructors whose order across files is unspecified.
    static ModuleRegistry registry;
    return registry;
}

// The registry is a static object, so its own address identifies the module that contains this
// code.
ModuleRegistry::ModuleRegistry()
    : m_hostExe(GetModuleHandleW(nullptr)), m_self(ModuleOfAddress(this)), m_resource(m_hostExe) {}

void ModuleRegistry::RegisterClass(CRuntimeClass* cls) {
    const HMODULE owner = ModuleOfAddress(cls);
    std::lock_guard guard(m_lock);
    if (owner == m_hostExe || owner == m_self) {
        cls->m_pNextClass = m_hostClasses;
        m_hostClasses = cls;
    } else {
        m_waitingClasses.emplace_back(owner, cls);
    }
}

CRuntimeClass* ModuleRegistry::ClaimClasses(HMODULE module) {
    std::lock_guard guard(m_lock);
    CRuntimeClass* first = nullptr;
    // Each record is pushed in front, so the chain runs in reverse order of registration: A then B
    // gives B, A. The records leave the waiting list below, since m_pNextClass can hold a record
    // in one chain only.
    for (auto& [owner, cls] : m_waitingClasses) {
        if (owner == module) {
            cls->m_pNextClass = first;
            first = cls;
        }
    }
    std::erase_if(m_waitingClasses, [module](const auto& entry) { return entry.first == module; });
    return first;
}

CRuntimeClass* ModuleRegistry::FindClass(bool (*matches)(const CRuntimeClass&, const void*), const void* name) {
    std::lock_guard guard(m_lock);
    if (CRuntimeClass* cls = FindInChain(m_hostClasses, matches, name))
        return cls;
    for (CDynLinkLibrary* library : m_libraries) {
        if (CRuntimeClass* cls = FindInChain(library->m_pFirstSharedClass, matches, name))
            return cls;
    }
    return nullptr;
}

void ModuleRegistry::Link(CDynLinkLibrary* library) {
    std::lock_guard guard(m_lock);
    m_libraries.push_back(library);
}

void ModuleRegistry::Unlink(CDynLinkLibrary* library) {
    std::lock_guard guard(m_lock);
    std::erase(m_libraries, library);
}

// Unlinks and returns the libraries of one module, or all of them for null, so that the caller can
// work on them without the lock.
std::vector<CDynLinkLibrary*> ModuleRegistry::TakeLibraries(HMODULE module) {
    std::lock_guard guard(m_lock);
    std::vector<CDynLinkLibrary*> taken;
    std::erase_if(m_libraries, [&](CDynLinkLibrary* library) {
        if (module && library->m_hModule != module)
            return false;
        taken.push_back(library);
        return true;
    });
    return taken;
}

HINSTANCE ModuleRegistry::GetResourceHandle() {
    std::lock_guard guard(m_lock);
    return m_resource;
}

void ModuleRegistry::SetResourceHandle(HINSTANCE resource) {
    std::lock_guard guard(m_lock);
    m_resource = resource;
}

HINSTANCE ModuleRegistry::FindResourceHandle(const wchar_t* name, const wchar_t* type) {
    // The search order is taken under the lock and searched outside it: the
    // system's resource lookup may wait for the loader, whose lock a DllMain
    // that links or unlinks a library holds while it waits for ours.
    std::vector<HMODULE> order;
    HINSTANCE resource;
    {
        std::lock_guard guard(m_lock);
        resource = m_resource;
        order.push_back(resource);
        // Two passes put the libraries not marked m_bSystem ahead of those that are, each group in
        // link order. The ! on both sides lets any nonzero BOOL count as TRUE.
        for (const BOOL system : {FALSE, TRUE}) {
            for (const CDynLinkLibrary* library : m_libraries) {
                if (!library->m_bSystem == !system)
                    order.push_back(library->m_hResource);
            }
        }
    }
    for (const HMODULE module : order) {
        if (module && FindResourceW(module, name, type))
            return module;
    }
    // If no module has the resource, the current resource module is returned, so a result does not
    // prove that the resource exists.
    return resource;
}
