#pragma once

#include "controls/OwnedDataCombo.h"
#include "controls/RegKeyEx.h"

// An editable combo box that remembers the texts confirmed in it, in the
// host application's registry key:
//     HKEY_CURRENT_USER\Software\<registry key>\<profile name>\<section>
// with one REG_SZ value per entry, named <section><index> from 0 on, holding
// the entry's text, "|" and its attached text. Reading stops at the first
// index that yields no text. Without an application object, or one without
// a registry key, nothing is read or written. Each entry's attached text is
// its item data, owned by the control.
class CHistoryCombo : public COwnedDataCombo<CString> {
public:
    CHistoryCombo();

    // Opens the section's key and appends its entries to the list. Called
    // once the control is attached to its window.
    void LoadHistory(const wchar_t* sectionName);
    // Takes the edit field's text, trimmed, into the history and saves it.
    // Empty texts, texts holding "./", the bare "http://" and texts longer
    // than LoadHistory reads back (258 characters, stored with their "|")
    // are not taken (-1). A text already listed (ignoring case) keeps its
    // entry; a new one is appended, the oldest entry dropped once the list
    // holds maxEntries. Returns the entry's index.
    int AddToHistory();
    // Writes every entry under its index.
    void SaveHistory();

private:
    CString section;  // empty until LoadHistory has opened the key
    CRegKeyEx registryKey;
    int maxEntries;
};
