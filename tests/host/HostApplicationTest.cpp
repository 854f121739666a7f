// The host as the process's class-library application: the object the
// modules reach through AfxGetApp, with the host's registry key and profile.

#include "CStringPrinting.h"
#include "FileTree.h"

#include <classlib/ModulePath.h>

#include <HostApplication.h>

#include <gtest/gtest.h>

#include <windows.h>

namespace {

constexpr const wchar_t* section = L"host_tests";

// The host's profile section as the registry holds it, removed afterwards.
class ProfileSection {
public:
    // Removing at the start as well keeps a value left by an interrupted run from being taken for
    // one written by this test.
    ProfileSection() : m_path(CString(L"Software\\Tilora Host\\swhost\\") + section) { Remove(); }
    ~ProfileSection() { Remove(); }
    ProfileSection(const ProfileSection&) = delete;
    ProfileSection& operator=(const ProfileSection&) = delete;

    CString Read(const wchar_t* entry) const {
        wchar_t value[64] = {};
        // The size is in bytes, not characters. A value too long for the buffer makes the call
        // fail and so reads as missing too.
        DWORD size = sizeof value;
        if (RegGetValueW(HKEY_CURRENT_USER, m_path, entry, RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS)
            return L"(missing)";
        return value;
    }

private:
    // The result is ignored because the key need not exist yet.
    void Remove() const { RegDeleteTreeW(HKEY_CURRENT_USER, m_path); }

    CString m_path;
};

TEST(HostApplicationTest, IsTheProcesssApplicationWithTheHostsProfile) {
    // Declared outside the inner block so that it outlives the application and removes the section
    // after its last use.
    const ProfileSection stored;
    {
        HostApplication application(AfxGetProgramFolder());
        ASSERT_EQ(AfxGetApp(), &application);
        EXPECT_EQ(CString(AfxGetApp()->m_pszRegistryKey), L"Tilora Host");
        EXPECT_EQ(CString(AfxGetApp()->m_pszProfileName), L"swhost");
        EXPECT_EQ(CString(AfxGetAppName()), L"swhost") << "not the running program's name";

        ASSERT_TRUE(AfxGetApp()->WriteProfileString(section, L"entry", L"remembered"));
        // Reads the registry directly: a wrong key path would go unnoticed if the application both
        // wrote and read the value.
        EXPECT_EQ(stored.Read(L"entry"), L"remembered");
        EXPECT_EQ(AfxGetApp()->GetProfileString(section, L"entry"), L"remembered");
    }
    EXPECT_EQ(AfxGetApp(), nullptr) << "the application outlived its object";
}

}  // namespace
