#pragma once

#include "classlib/CObject.h"
#include "classlib/CString.h"

class CWnd;

// The application object: one per process, made by the program that runs
// the application (the host), and shared with its extension modules through
// this library. It names the application and keeps its profile, the
// settings that live beyond a run, in the registry under
//     HKEY_CURRENT_USER\Software\<registry key>\<profile name>\<section>
// Without a registry key (SetRegistryKey) the profile reads as its defaults
// and every write fails.
class CLASSLIB_API CWinApp : public CObject {
    DECLARE_DYNAMIC(CWinApp)

public:
    // Without a name, the program file's name without its extension.
    explicit CWinApp(const wchar_t* appName = nullptr);
    ~CWinApp() override;

    // Point into the object's own copies; SetRegistryKey changes them.
    const wchar_t* m_pszAppName;
    const wchar_t* m_pszRegistryKey;  // null until SetRegistryKey
    const wchar_t* m_pszProfileName;  // the application's name
    // The application's main window, or null; owns modal windows opened
    // without a parent.
    CWnd* m_pMainWnd;

    // Usually the company's name.
    void SetRegistryKey(const wchar_t* registryKey);

    CString GetProfileString(const wchar_t* section, const wchar_t* entry, const wchar_t* defaultValue = nullptr);
    BOOL WriteProfileString(const wchar_t* section, const wchar_t* entry, const wchar_t* value);
    UINT GetProfileInt(const wchar_t* section, const wchar_t* entry, int defaultValue);
    BOOL WriteProfileInt(const wchar_t* section, const wchar_t* entry, int value);

private:
    CString m_appName;
    CString m_registryKey;
};

// The process's application object, or null before it exists.
CLASSLIB_API CWinApp* AfxGetApp();
// Its main window, or null.
CLASSLIB_API CWnd* AfxGetMainWnd();
// Its name; without an application object, the program file's name
// without its extension.
CLASSLIB_API const wchar_t* AfxGetAppName();
