#pragma once

#include "classlib/CObject.h"
#include "classlib/CString.h"

#include <vector>

// Growable array of CString. Any index outside the array (and a negative
// size or count) throws CInvalidArgException.
class CLASSLIB_API CStringArray : public CObject {
    DECLARE_DYNCREATE(CStringArray)

public:
    CStringArray();
    ~CStringArray() override;

    int GetSize() const noexcept;
    int GetCount() const noexcept;
    bool IsEmpty() const noexcept;
    int GetUpperBound() const noexcept;
    // Grows with empty strings or cuts the tail.
    void SetSize(int newSize);

    const CString& GetAt(int index) const;
    void SetAt(int index, const wchar_t* text);
    CString& ElementAt(int index);
    CString& operator[](int index);
    const CString& operator[](int index) const;

    // Returns the index of the new element.
    int Add(const wchar_t* text);
    // Appends copies of the other array's elements; returns the index of the
    // first one.
    int Append(const CStringArray& other);
    void Copy(const CStringArray& other);
    // Inserts count copies before index; an index past the end first grows
    // the array to it.
    void InsertAt(int index, const wchar_t* text, int count = 1);
    void RemoveAt(int index, int count = 1);
    void RemoveAll() noexcept;

    // Storing: the element count (CArchive::WriteCount), then every element
    // as a string. Loading: reads the count, makes the array that many empty
    // strings, then reads the elements in place, so a cut stream leaves the
    // new size with the unread entries empty.
    void Serialize(CArchive& ar) override;

private:
    void CheckIndex(int index) const;

    std::vector<CString> m_items;
};
