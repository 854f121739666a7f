#include "controls/HistoryCombo.h"

#include <classlib/CWinApp.h>

namespace {

// Room for one stored value, in characters with the terminator.
constexpr int StoredValueRoom = 260;

CString ValueName(const CString& section, int index) {
    CString name;
    name.Format(L"%s%d", section.GetString(), index);
    return name;
}

}  // namespace

BEGIN_MESSAGE_MAP(CHistoryCombo, CComboBox)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CHistoryCombo::CHistoryCombo() : maxEntries(16) {}

CHistoryCombo::~CHistoryCombo() {
    // Destroyed here, while the object is still a history combo, so that
    // its destruction handler frees the attached texts.
    if (m_hWnd)
        DestroyWindow();
}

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
        const int item = AddString(text);
        if (item >= 0)
            SetItemData(item, reinterpret_cast<DWORD_PTR>(new CString(attached)));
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
        if (GetCount() >= maxEntries) {
            FreeAttachedText(0);
            DeleteString(0);
        }
        index = AddString(text);
        if (index >= 0)
            SetItemData(index, reinterpret_cast<DWORD_PTR>(new CString()));
    }
    SaveHistory();
    return index;
}

void CHistoryCombo::SaveHistory() {
    const int count = GetCount();
    for (int index = 0; index < count; ++index) {
        CString value;
        GetLBText(index, value);
        if (const CString* attached = AttachedText(index))
            value += L"|" + *attached;
        registryKey.SetValue(value, ValueName(section, index));
    }
}

void CHistoryCombo::OnDestroy() {
    CComboBox::OnDestroy();
    const int count = GetCount();
    for (int index = 0; index < count; ++index)
        FreeAttachedText(index);
}

CString* CHistoryCombo::AttachedText(int index) const {
    const DWORD_PTR data = GetItemData(index);
    return data == static_cast<DWORD_PTR>(CB_ERR) ? nullptr : reinterpret_cast<CString*>(data);
}

void CHistoryCombo::FreeAttachedText(int index) {
    delete AttachedText(index);
    SetItemData(index, 0);
}
