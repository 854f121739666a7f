/*
 * Keeps a test's profile under a registry key named after the process id and lets the test look at
 * the values from outside. The constructor clears the key before it hands the name to the
 * application object, and the destructor clears it again. The helpers for values all build their
 * path with SectionPath.
 */
#include "TestProfile.h"

#include <gtest/gtest.h>

namespace {

// One key per test process: test programs run side by side share the
// registry.
const std::wstring RegistryKey = L"Tilora Window Tests " + std::to_wstring(::GetCurrentProcessId());
constexpr const wchar_t* ProfileName = L"Profile";

void RemoveTestKey() {
    ::RegDeleteTreeW(HKEY_CURRENT_USER, (L"Software\\" + RegistryKey).c_str());
}

// An open key, closed with the object.
struct OpenKey {
    HKEY key = nullptr;
    ~OpenKey() {
        if (key)
            ::RegCloseKey(key);
    }
};

}  // namespace

TestProfile::TestProfile() : app(ProfileName) {
    // Process ids are reused, so a run that ended before its destructor may have left values under
    // this very name.
    RemoveTestKey();
    app.SetRegistryKey(RegistryKey.c_str());
}

TestProfile::~TestProfile() {
    RemoveTestKey();
}

std::wstring TestProfile::SectionPath(const wchar_t* section) const {
    return L"Software\\" + RegistryKey + L"\\" + ProfileName + L"\\" + section;
}

void TestProfile::WriteText(const wchar_t* section, const wchar_t* name, const std::wstring& text) {
    // The size is in bytes and includes the terminating null character: "ab" is stored as 6 bytes.
    const LSTATUS status = ::RegSetKeyValueW(HKEY_CURRENT_USER, SectionPath(section).c_str(), name, REG_SZ,
                                             text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    ASSERT_EQ(status, ERROR_SUCCESS);
}

void TestProfile::WriteUnterminated(const wchar_t* section, const wchar_t* name, const std::wstring& text) {
    // Here "ab" is stored as 4 bytes, so a reader cannot count on a terminator in the data.
    ASSERT_EQ(::RegSetKeyValueW(HKEY_CURRENT_USER, SectionPath(section).c_str(), name, REG_SZ, text.data(),
                                static_cast<DWORD>(text.size() * sizeof(wchar_t))),
              ERROR_SUCCESS);
}

void TestProfile::WriteNumber(const wchar_t* section, const wchar_t* name, DWORD number) {
    ASSERT_EQ(
        ::RegSetKeyValueW(HKEY_CURRENT_USER, SectionPath(section).c_str(), name, REG_DWORD, &number, sizeof(number)),
        ERROR_SUCCESS);
}

void TestProfile::Delete(const wchar_t* section, const wchar_t* name) {
    ::RegDeleteKeyValueW(HKEY_CURRENT_USER, SectionPath(section).c_str(), name);
}

std::optional<std::wstring> TestProfile::ReadText(const wchar_t* section, const wchar_t* name) const {
    DWORD bytes = 0;
    const std::wstring path = SectionPath(section);
    // The first call only asks for the size, and also turns away a missing value or another type.
    if (::RegGetValueW(HKEY_CURRENT_USER, path.c_str(), name, RRF_RT_REG_SZ, nullptr, nullptr, &bytes) != ERROR_SUCCESS)
        return std::nullopt;
    std::wstring text(bytes / sizeof(wchar_t), L'\0');
    if (::RegGetValueW(HKEY_CURRENT_USER, path.c_str(), name, RRF_RT_REG_SZ, nullptr, text.data(), &bytes) !=
        ERROR_SUCCESS)
        return std::nullopt;
    // The byte count includes the terminating null character: for "ab" it is 6, so 3 - 1 = 2
    // characters remain.
    text.resize(bytes / sizeof(wchar_t) - 1);
    return text;
}

int TestProfile::ValueCount(const wchar_t* section) const {
    OpenKey key;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, SectionPath(section).c_str(), 0, KEY_QUERY_VALUE, &key.key) != ERROR_SUCCESS)
        return 0;
    DWORD values = 0;
    ::RegQueryInfoKeyW(key.key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr,
                       nullptr, nullptr);
    return static_cast<int>(values);
}
