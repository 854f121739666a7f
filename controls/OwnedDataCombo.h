#pragma once

#include <classlib/CComboBox.h>

#include <memory>

// The part of COwnedDataCombo that does not depend on the data's type: the
// freeing at either end. The data are freed through the function given at
// construction, which needs no virtual call and so still works while the
// object is being destroyed.
class COwnedDataComboBase : public CComboBox {
public:
    ~COwnedDataComboBase() override;

protected:
    using FreeFunction = void (*)(DWORD_PTR data);

    explicit COwnedDataComboBase(FreeFunction freeData) noexcept : freeData(freeData) {}

    // The entry's data; null for an entry without any or an index outside
    // the list.
    DWORD_PTR OwnedData(int index) const;
    // Removes the entry and frees its data.
    void DeleteEntry(int index);

    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    void FreeEntries();

    FreeFunction freeData;
};

// A combo box whose entries each own one Data object, attached as the
// entry's item data. The objects are freed when their entry is deleted
// through DeleteEntry, when the window is destroyed, or when the combo box
// object goes while its window still stands, whichever comes first; each
// entry's item data is null from then on, as the list still reports its
// items while it ends.
template <class Data>
class COwnedDataCombo : public COwnedDataComboBase {
protected:
    COwnedDataCombo() noexcept : COwnedDataComboBase([](DWORD_PTR data) { delete reinterpret_cast<Data*>(data); }) {}

    // Adds the entry (where the list's sort style puts it) with its data and
    // returns its index; CB_ERR when the list refused the entry, whose data
    // is then freed.
    int AddEntry(const wchar_t* text, std::unique_ptr<Data> data) {
        const int index = AddString(text);
        if (index >= 0 && SetItemData(index, reinterpret_cast<DWORD_PTR>(data.get())) != CB_ERR)
            data.release();
        return index;
    }
    Data* EntryData(int index) const { return reinterpret_cast<Data*>(OwnedData(index)); }
};
