#pragma once

#include <classlib/CString.h>

// The process's application as extension modules see it: its names in the
// registry and the profile, and the program folder that holds the modules,
// the lightbox packages, the jQuery file and the demo. The class library has
// no application object yet; once it has, these names move onto it (the
// module's remembered web addresses and page-picker state live under them).
class HostApplication {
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
