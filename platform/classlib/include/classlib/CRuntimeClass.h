#pragma once

#include "classlib/ClassLibApi.h"

class CObject;

// Run-time class record, one static instance per class that uses the
// DECLARE_/IMPLEMENT_ macros below. Records chain through m_pNextClass into
// the class list of the module that holds them (see AFX_CLASSINIT).
struct CLASSLIB_API CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    CObject* (*m_pfnCreateObject)();  // null unless the class is dynamically creatable
    CRuntimeClass* m_pBaseClass;      // null only for CObject
    CRuntimeClass* m_pNextClass;      // maintained by the library

    // A new object of this class, or null when the class is not creatable.
    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* baseClass) const;

    // Searches the classes of the host process (its exe and this library),
    // then those of every extension module linked by a CDynLinkLibrary.
    // Names compare exactly; null when no class has the name.
    static CRuntimeClass* FromName(const char* className);
    static CRuntimeClass* FromName(const wchar_t* className);
};

// Registers a class record when the module holding it is initialised. The
// record is attributed to that module by its address: records of the host
// exe and of this library join the process-wide list at once; records of any
// other DLL wait for that DLL's AfxInitExtensionModule, which moves them into
// its AFX_EXTENSION_MODULE. This way an extension module's classes never land
// in the host's list, with no start-up step before the C++ constructors
// (which this tool chain runs before DllMain anyway).
struct CLASSLIB_API AFX_CLASSINIT {
    explicit AFX_CLASSINIT(CRuntimeClass* newClass);
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                                                                                    \
public:                                                                                                                \
    static CRuntimeClass class##class_name;                                                                            \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name)                                                                                  \
    DECLARE_DYNAMIC(class_name)                                                                                        \
    static CObject* CreateObject();

#define CLASSLIB_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, create)                                           \
    CRuntimeClass class_name::class##class_name = {#class_name, static_cast<int>(sizeof(class_name)), create,          \
                                                   RUNTIME_CLASS(base_class_name), nullptr};                           \
    static const AFX_CLASSINIT classInit##class_name(RUNTIME_CLASS(class_name));                                       \
    CRuntimeClass* class_name::GetRuntimeClass() const {                                                               \
        return RUNTIME_CLASS(class_name);                                                                              \
    }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                                                 \
    CLASSLIB_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                                               \
    CObject* class_name::CreateObject() {                                                                              \
        return new class_name;                                                                                         \
    }                                                                                                                  \
    CLASSLIB_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, class_name::CreateObject)
