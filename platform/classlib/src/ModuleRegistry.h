#pragma once

#include "classlib/CRuntimeClass.h"

#include <mutex>
#include <utility>
#include <vector>

class CDynLinkLibrary;

// The process-wide state behind class registration, extension modules and
// the resource search chain. It lives in classlib.dll alone, so the host and
// every module see one copy.
class ModuleRegistry {
public:
    static ModuleRegistry& Instance();

    // Host classes (of the exe or of this library) join the process list;
    // the classes of any other module wait for ClaimClasses.
    void RegisterClass(CRuntimeClass* cls);
    // Removes the waiting classes of the module and returns them chained.
    CRuntimeClass* ClaimClasses(HMODULE module);
    CRuntimeClass* FindClass(bool (*matches)(const CRuntimeClass&, const void*), const void* name);

    void Link(CDynLinkLibrary* library);
    void Unlink(CDynLinkLibrary* library);
    // Unlinks the libraries of the module (of all modules when module is
    // null) and returns them for the caller to delete.
    std::vector<CDynLinkLibrary*> TakeLibraries(HMODULE module);

    HINSTANCE GetResourceHandle();
    void SetResourceHandle(HINSTANCE resource);
    HINSTANCE FindResourceHandle(const wchar_t* name, const wchar_t* type);

private:
    ModuleRegistry();

    std::mutex m_lock;
    HMODULE m_hostExe;
    HMODULE m_self;
    HINSTANCE m_resource;
    CRuntimeClass* m_hostClasses = nullptr;
    std::vector<std::pair<HMODULE, CRuntimeClass*>> m_waitingClasses;
    std::vector<CDynLinkLibrary*> m_libraries;
};
