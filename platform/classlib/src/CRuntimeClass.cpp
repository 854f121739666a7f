/*
 * Answers questions about classes at run time from their CRuntimeClass records: what they derive
 * from, how to create an object, and which record bears a name. An AFX_CLASSINIT object hands its
 * record to ModuleRegistry, and FromName later searches there with the matcher for its character
 * width.
 */
#include "classlib/CRuntimeClass.h"

#include "ModuleRegistry.h"

#include <cstring>

namespace {

bool MatchesNarrow(const CRuntimeClass& cls, const void* name) {
    return std::strcmp(cls.m_lpszClassName, static_cast<const char*>(name)) == 0;
}

// Class names are ASCII identifiers; compare them unit by unit.
bool MatchesWide(const CRuntimeClass& cls, const void* name) {
    const char* narrow = cls.m_lpszClassName;
    const wchar_t* wide = static_cast<const wchar_t*>(name);
    for (; *narrow && *wide; ++narrow, ++wide) {
        // Going through unsigned char keeps a byte above 0x7F from being sign-extended into
        // another wide value.
        if (static_cast<wchar_t>(static_cast<unsigned char>(*narrow)) != *wide)
            return false;
    }
    // Both must end together, or a prefix such as CObj would match CObject.
    return *narrow == '\0' && *wide == L'\0';
}

}  // namespace

CObject* CRuntimeClass::CreateObject() const {
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

// A class counts as derived from itself, since the walk starts at this record.
BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* baseClass) const {
    for (const CRuntimeClass* cls = this; cls; cls = cls->m_pBaseClass) {
        if (cls == baseClass)
            return TRUE;
    }
    return FALSE;
}

CRuntimeClass* CRuntimeClass::FromName(const char* className) {
    return className ? ModuleRegistry::Instance().FindClass(MatchesNarrow, className) : nullptr;
}

CRuntimeClass* CRuntimeClass::FromName(const wchar_t* className) {
    return className ? ModuleRegistry::Instance().FindClass(MatchesWide, className) : nullptr;
}

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* newClass) {
    ModuleRegistry::Instance().RegisterClass(newClass);
}
