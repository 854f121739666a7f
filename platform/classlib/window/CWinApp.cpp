/*
 * Holds the application object and its per-user settings in the registry. The constructor
 * publishes the object in a file-level pointer, from which the Afx functions answer. The profile
 * methods go through OpenSection, which needs SetRegistryKey to have been called: before that,
 * reads give the default and writes return FALSE.
 */
#include "classlib/CWinApp.h"

#include "classlib/CWnd.h"
#include "classlib/ModulePath.h"
#include "classlib/ScopedHandle.h"
#include "../src/PathName.h"

IMPLEMENT_DYNAMIC(CWinApp, CObject)

namespace {

CWinApp* application = nullptr;

CString ProgramTitle() {
    return classlib::detail::TitleOf(classlib::detail::NameOf(AfxGetModulePath()));
}

// The profile section's key: created for writing, only opened for reading.
bool OpenSection(const CWinApp& app, const wchar_t* section, bool forWriting, CRegKeyHandle& key) {
    if (!app.m_pszRegistryKey)
        return false;
    CString path;
    // Key "Vendor", profile name "Editor" and section "Layout" give Software\Vendor\Editor\Layout.
    path.Format(L"Software\\%s\\%s\\%s", app.m_pszRegistryKey, app.m_pszProfileName, section);
    const LSTATUS status = forWriting ? ::RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                                          KEY_SET_VALUE, nullptr, key.Receive(), nullptr)
                                      : ::RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_QUERY_VALUE, key.Receive());
    return status == ERROR_SUCCESS;
}

}  // namespace

CWinApp::CWinApp(const wchar_t* appName)
    : m_pszAppName(nullptr),
      m_pszRegistryKey(nullptr),
      m_pszProfileName(nullptr),
      m_pMainWnd(nullptr),
      m_appName(appName && *appName ? CString(appName) : ProgramTitle()) {
    // Both pointers refer to the text held by m_appName, so they must be set again if that string
    // ever changes.
    m_pszAppName = m_appName;
    m_pszProfileName = m_appName;
    application = this;
}

CWinApp::~CWinApp() {
    // A later CWinApp may have replaced this one, and its registration must survive.
    if (application == this)
        application = nullptr;
}

void CWinApp::SetRegistryKey(const wchar_t* registryKey) {
    m_registryKey = registryKey;
    // Taken after the assignment, which may move the string's buffer.
    m_pszRegistryKey = m_registryKey;
}

CString CWinApp::GetProfileString(const wchar_t* section, const wchar_t* entry, const wchar_t* defaultValue) {
    CRegKeyHandle key;
    DWORD size = 0;
    // The first query only measures: size is in bytes with the terminator, so "abc" gives 8 and a
    // buffer of 4 characters. A value of another type fails the REG_SZ filter and yields the
    // default, as does one that outgrows the buffer before the second query.
    if (!OpenSection(*this, section, false, key) ||
        ::RegGetValueW(key.Get(), nullptr, entry, RRF_RT_REG_SZ, nullptr, nullptr, &size) != ERROR_SUCCESS)
        return CString(defaultValue);
    CString value;
    wchar_t* buffer = value.GetBuffer(static_cast<int>(size / sizeof(wchar_t)));
    if (::RegGetValueW(key.Get(), nullptr, entry, RRF_RT_REG_SZ, nullptr, buffer, &size) != ERROR_SUCCESS) {
        value.ReleaseBuffer(0);
        return CString(defaultValue);
    }
    value.ReleaseBuffer();
    return value;
}

BOOL CWinApp::WriteProfileString(const wchar_t* section, const wchar_t* entry, const wchar_t* value) {
    CRegKeyHandle key;
    const CString text(value);
    // The registry counts bytes and the terminator belongs to the data: "abc" is written as (3 +
    // 1) * 2 = 8 bytes.
    return OpenSection(*this, section, true, key) &&
           ::RegSetValueExW(key.Get(), entry, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.GetString()),
                            static_cast<DWORD>((text.GetLength() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

UINT CWinApp::GetProfileInt(const wchar_t* section, const wchar_t* entry, int defaultValue) {
    CRegKeyHandle key;
    DWORD value = 0;
    DWORD size = sizeof(value);
    if (!OpenSection(*this, section, false, key) ||
        ::RegGetValueW(key.Get(), nullptr, entry, RRF_RT_REG_DWORD, nullptr, &value, &size) != ERROR_SUCCESS)
        return static_cast<UINT>(defaultValue);
    // A negative number comes back as its unsigned pattern: -1 was stored as 4294967295, and
    // casting the result to int restores it.
    return value;
}

BOOL CWinApp::WriteProfileInt(const wchar_t* section, const wchar_t* entry, int value) {
    CRegKeyHandle key;
    const DWORD data = static_cast<DWORD>(value);
    return OpenSection(*this, section, true, key) &&
           ::RegSetValueExW(key.Get(), entry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof(data)) ==
               ERROR_SUCCESS;
}

CWinApp* AfxGetApp() {
    return application;
}

CWnd* AfxGetMainWnd() {
    return application ? application->m_pMainWnd : nullptr;
}

const wchar_t* AfxGetAppName() {
    if (application)
        return application->m_pszAppName;
    // Static, so that the returned pointer stays valid after the call.
    static const CString title = ProgramTitle();
    return title;
}
