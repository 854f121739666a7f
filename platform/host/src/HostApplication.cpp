#include "HostApplication.h"

#include "PathForms.h"

#include <classlib/ModulePath.h>

#include <windows.h>

HostApplication::HostApplication() : HostApplication(AfxGetProgramFolder()) {}

// The profile is named after the application, so the application takes the
// profile's name rather than the running program file's.
HostApplication::HostApplication(const CString& programFolder)
    : CWinApp(profileName), m_programFolder(WithTrailingBackslash(programFolder)) {
    SetRegistryKey(registryKey);
}

CString HostApplication::InstalledFile(const wchar_t* relativePath) const {
    return m_programFolder + relativePath;
}

CString HostApplication::LightboxSettings(const CString& package) const {
    // The capacity the module's readers use for "init" values.
    constexpr DWORD capacity = 512;
    if (!IsPlainFileName(package))
        return {};
    const CString ini = InstalledFile(L"lightbox\\") + package + L"\\lightbox.ini";
    CString value;
    const DWORD length = GetPrivateProfileStringW(L"init", L"settings", L"", value.GetBuffer(capacity), capacity, ini);
    value.ReleaseBuffer(static_cast<int>(length));
    return value;
}
