/*
 * Loads extension modules from the program folder on demand and creates objects from them. Create
 * goes through Get, which checks the name before joining it to the folder path. A loaded module
 * stays in the map, which gives later calls the same one.
 */
#include "ModuleSet.h"

#include "HostError.h"
#include "PathForms.h"

#include <classlib/FileNameCase.h>

bool IsExtensionModuleName(const CString& fileName) {
    if (!IsPlainFileName(fileName))
        return false;
    const int dot = fileName.ReverseFind(L'.');
    // A dot at 0 leaves no name before the suffix, so .swx alone is refused.
    if (dot <= 0)
        return false;
    const CString suffix = fileName.Mid(dot);
    return suffix.CompareNoCase(L".swx") == 0 || suffix.CompareNoCase(L".swx64") == 0 ||
           suffix.CompareNoCase(L".uswx") == 0;
}

ModuleSet::ModuleSet(const CString& programFolder) : m_programFolder(WithTrailingBackslash(programFolder)) {}

ExtensionModule& ModuleSet::Get(const CString& moduleFileName) {
    if (!IsExtensionModuleName(moduleFileName))
        throw HostError(L"not the file name of an extension module: " + moduleFileName);
    // Spellings with the same key share one module. Load runs before the entry is made, so a load
    // that throws leaves none and the next call tries again.
    const CString key = FileNameKey(moduleFileName);
    auto found = m_modules.find(key);
    if (found == m_modules.end())
        found = m_modules.emplace(key, ExtensionModule::Load(m_programFolder + moduleFileName)).first;
    return *found->second;
}

ExtensionObjectPtr ModuleSet::Create(const CString& moduleFileName) {
    return Get(moduleFileName).CreateObject();
}
