/*
 * Holds CString values in the vector m_items behind int indexes. Element access goes through
 * CheckIndex, which throws CInvalidArgException, and growth through SetSize fills with empty
 * strings. Serialize writes the count and then the items, and reads them back in the same order,
 * replacing what the array held.
 */
#include "classlib/CStringArray.h"

#include "classlib/CArchive.h"
#include "classlib/CInvalidArgException.h"
#include "classlib/CMemoryException.h"

#include <climits>

IMPLEMENT_DYNCREATE(CStringArray, CObject)

CStringArray::CStringArray() = default;
CStringArray::~CStringArray() = default;

int CStringArray::GetSize() const noexcept {
    return static_cast<int>(m_items.size());
}

int CStringArray::GetCount() const noexcept {
    return GetSize();
}

bool CStringArray::IsEmpty() const noexcept {
    return m_items.empty();
}

int CStringArray::GetUpperBound() const noexcept {
    return GetSize() - 1;
}

void CStringArray::SetSize(int newSize) {
    if (newSize < 0)
        throw CInvalidArgException();
    m_items.resize(static_cast<std::size_t>(newSize));
}

void CStringArray::CheckIndex(int index) const {
    if (index < 0 || index >= GetSize())
        throw CInvalidArgException();
}

const CString& CStringArray::GetAt(int index) const {
    CheckIndex(index);
    return m_items[static_cast<std::size_t>(index)];
}

// Null text stores an empty string, as CString's assignment does.
void CStringArray::SetAt(int index, const wchar_t* text) {
    ElementAt(index) = text;
}

CString& CStringArray::ElementAt(int index) {
    CheckIndex(index);
    return m_items[static_cast<std::size_t>(index)];
}

CString& CStringArray::operator[](int index) {
    return ElementAt(index);
}

const CString& CStringArray::operator[](int index) const {
    return GetAt(index);
}

int CStringArray::Add(const wchar_t* text) {
    m_items.emplace_back(text);
    return GetUpperBound();
}

int CStringArray::Append(const CStringArray& other) {
    // The old size is the index at which the first appended element will stand.
    const int first = GetSize();
    // Copies first: appending an array to itself must not read moved storage.
    const std::vector<CString> copies(other.m_items);
    m_items.insert(m_items.end(), copies.begin(), copies.end());
    return first;
}

void CStringArray::Copy(const CStringArray& other) {
    if (this != &other)
        m_items = other.m_items;
}

void CStringArray::InsertAt(int index, const wchar_t* text, int count) {
    if (index < 0 || count < 0)
        throw CInvalidArgException();
    // The text may point into this array, whose storage is about to move.
    const CString value(text);
    // An index past the end first pads with empty strings: inserting at 5 into 2 elements creates
    // elements 2 to 4, and this padding happens even when count is 0.
    if (index > GetSize())
        SetSize(index);
    m_items.insert(m_items.begin() + index, static_cast<std::size_t>(count), value);
}

void CStringArray::RemoveAt(int index, int count) {
    // Subtracting, rather than adding index and count, avoids int overflow. An index past the end
    // makes the difference negative, so even a count of 0 is refused, while an index equal to the
    // size passes with count 0.
    if (index < 0 || count < 0 || count > GetSize() - index)
        throw CInvalidArgException();
    m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
}

void CStringArray::RemoveAll() noexcept {
    m_items.clear();
}

void CStringArray::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar.WriteCount(m_items.size());
        for (const CString& item : m_items)
            ar << item;
        return;
    }
    const DWORD_PTR count = ar.ReadCount();
    // The count comes from the archive and must fit the int that SetSize takes; it is checked
    // before the old contents go.
    if (count > static_cast<DWORD_PTR>(INT_MAX))
        throw CMemoryException();
    RemoveAll();
    // The elements must exist before the loop below can read into them.
    SetSize(static_cast<int>(count));
    for (CString& item : m_items)
        ar >> item;
}
