#include "controls/HistoryCombo.h"

#include <classlib/CWinApp.h>

namespace {

// Room for one stored value, in characters with the terminator.
constexpr int StoredValueRoom = 260;

// Section "Recent" and index 0 give "Recent0"; loading and saving must build the same names.
CString ValueName(const CString& section, int index) {
    CString name;
    name.Format(L"%s%d", section.GetString(), index);
    return name;
}

}  // namespace

CHistoryCombo::CHistoryCombo() : maxEntries(16) {}

void CHistoryCombo::LoadHistory(const wchar_t* sectionName) {
    const CWinApp* app = AfxGetApp();
    if (!app || !app->m_pszRegistryKey)
        return;
    CString path;
    path.Format(L"Software\\%s\\%s\\%s", app->m_pszRegistryKey, app->m_pszProfileName, sectionName);
    if (registryKey.Create(HKEY_CURRENT_USER, path, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr) !=
        ERROR_SUCCESS)
        return;
    section = sectionName;

    for (int index = 0;; ++index) {
        CString value;
        ULONG size = StoredValueRoom * sizeof(wchar_t);
        if (registryKey.QueryValue(value.GetBuffer(StoredValueRoom - 1), ValueName(section, index), &size) !=
            ERROR_SUCCESS) {
            value.ReleaseBuffer(0);
            break;
        }
        value.ReleaseBuffer();
        if (value.IsEmpty())
            break;
        // The text, then its attached text; anything after a second "|" is dropped.
        const int bar = value.Find(L'|');
        const CString text = bar < 0 ? value : value.Left(bar);
        CString attached;
        if (bar >= 0) {
            const int second = value.Find(L'|', bar + 1);
            attached = second < 0 ? value.Mid(bar + 1) : value.Mid(bar + 1, second - bar - 1);
        }
        AddEntry(text, std::make_unique<CString>(attached));
    }
}

int CHistoryCombo::AddToHistory() {
    CString text;
    GetWindowText(text);
    text.Trim();
    // Stored as the text and "|", a text that leaves no room for the
    // terminator would end the loading at its value, hiding the later ones.
    if (text.IsEmpty() || text.Find(L"./") >= 0 || text == L"http://" || text.GetLength() + 1 >= StoredValueRoom)
        return -1;
    int index = FindStringExact(-1, text);
    if (index == CB_ERR) {
        if (GetCount() >= maxEntries)
            DeleteEntry(0);
        index = AddEntry(text, std::make_unique<CString>());
    }
    SaveHistory();
    return index;
}

void CHistoryCombo::SaveHistory() {
    const int count = GetCount();
    for (int index = 0; index < count; ++index) {
        CString value;
        GetLBText(index, value);
        if (const CString* attached = EntryData(index))
            value += L"|" + *attached;
        registryKey.SetValue(value, ValueName(section, index));
    }
}
