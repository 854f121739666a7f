#pragma once

#include <classlib/CWinApp.h>

#include <optional>
#include <string>
#include <vector>

// An application object with a registry key of its own for one test: the
// key's tree is removed when the object is made and when it goes. The
// helpers read and write the profile's values straight through the
// registry, never through the code under test.
class TestProfile {
public:
    TestProfile();
    TestProfile(const TestProfile&) = delete;
    TestProfile& operator=(const TestProfile&) = delete;
    ~TestProfile();

    CWinApp app;

    // HKEY_CURRENT_USER\Software\<registry key>\<profile name>\<section>
    std::wstring SectionPath(const wchar_t* section) const;
    void WriteText(const wchar_t* section, const wchar_t* name, const std::wstring& text);
    // The characters alone, without the terminating null character that
    // careful writers store.
    void WriteUnterminated(const wchar_t* section, const wchar_t* name, const std::wstring& text);
    void WriteNumber(const wchar_t* section, const wchar_t* name, DWORD number);
    void Delete(const wchar_t* section, const wchar_t* name);
    // The REG_SZ value, or nothing when it is missing or of another type.
    std::optional<std::wstring> ReadText(const wchar_t* section, const wchar_t* name) const;
    // How many values the section holds (0 when the key does not exist).
    int ValueCount(const wchar_t* section) const;
};
