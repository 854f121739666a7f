#pragma once

#include <classlib/CString.h>
#include <classlib/CWinApp.h>

// The process's class-library application, as extension modules find it
// through AfxGetApp: its names in the registry and the profile (under which
// the module keeps its remembered web addresses and page-picker state), and
// the program folder that holds the modules, the lightbox packages, the
// jQuery file and the demo. One at a time per process.
class HostApplication : public CWinApp {
public:
    static constexpr const wchar_t* registryKey = L"Tilora Host";
    static constexpr const wchar_t* profileName = L"swhost";

    HostApplication();
    // For a program folder other than the running program's (tests).
    explicit HostApplication(const CString& programFolder);

    // Ends with a backslash.
    const CString& ProgramFolder() const noexcept { return m_programFolder; }
    // A file of the installation, given relative to the program folder.
    CString InstalledFile(const wchar_t* relativePath) const;
    // The "init" / "settings" value of an installed lightbox package: the
    // options text that choosing the package gives a gallery. Empty for
    // "(none)" and for a package that is not installed.
    CString LightboxSettings(const CString& package) const;

private:
    CString m_programFolder;
};
