#pragma once

#include "classlib/CObject.h"
#include "classlib/CString.h"
#include "classlib/Position.h"
#include "classlib/detail/NodePool.h"

#include <vector>

// Hash map from CString to CString with exact (case-sensitive) keys. The
// iteration order is the map's own and changes when the table grows.
class CLASSLIB_API CMapStringToString : public CObject {
    DECLARE_DYNAMIC(CMapStringToString)

public:
    // Associations are allocated blockSize at a time.
    explicit CMapStringToString(int blockSize = 10);
    ~CMapStringToString() override;

    int GetCount() const noexcept;
    bool IsEmpty() const noexcept;

    BOOL Lookup(const wchar_t* key, CString& value) const;
    // The value of key, inserted empty when absent.
    CString& operator[](const wchar_t* key);
    void SetAt(const wchar_t* key, const wchar_t* value);
    BOOL RemoveKey(const wchar_t* key);
    void RemoveAll() noexcept;

    POSITION GetStartPosition() const noexcept;
    // Gives the association at position and moves position to the next one,
    // or to null after the last. A null position throws CInvalidArgException.
    void GetNextAssoc(POSITION& position, CString& key, CString& value) const;

private:
    struct Assoc {
        Assoc* next = nullptr;
        std::size_t hash = 0;
        CString key;
        CString value;
    };

    Assoc* Find(const wchar_t* key, std::size_t hash) const;
    std::size_t BucketOf(std::size_t hash) const noexcept;
    void Grow();

    std::vector<Assoc*> m_buckets;
    int m_count = 0;
    classlib::detail::NodePool<Assoc> m_pool;
};
