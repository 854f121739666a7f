/*
 * Maps strings to strings with a chained hash table. m_buckets holds the chain heads, and the
 * nodes come from m_pool and keep their hash, so growing relinks them without hashing or moving
 * them. Lookups, insertions and removals pick a chain by hash and then compare keys, while a
 * POSITION is a node's address.
 */
#include "classlib/CMapStringToString.h"

#include "classlib/CInvalidArgException.h"

#include <functional>
#include <string_view>

IMPLEMENT_DYNAMIC(CMapStringToString, CObject)

namespace {

constexpr std::size_t initialBuckets = 17;

// A null key hashes like the empty string.
std::wstring_view View(const wchar_t* text) noexcept {
    return text ? std::wstring_view(text) : std::wstring_view();
}

std::size_t HashOf(const wchar_t* key) noexcept {
    return std::hash<std::wstring_view>{}(View(key));
}

}  // namespace

CMapStringToString::CMapStringToString(int blockSize) : m_pool(blockSize) {}

CMapStringToString::~CMapStringToString() = default;

int CMapStringToString::GetCount() const noexcept {
    return m_count;
}

bool CMapStringToString::IsEmpty() const noexcept {
    return m_count == 0;
}

std::size_t CMapStringToString::BucketOf(std::size_t hash) const noexcept {
    return hash % m_buckets.size();
}

CMapStringToString::Assoc* CMapStringToString::Find(const wchar_t* key, std::size_t hash) const {
    // An empty table has no buckets, and BucketOf would divide by zero.
    if (m_buckets.empty())
        return nullptr;
    for (Assoc* assoc = m_buckets[BucketOf(hash)]; assoc; assoc = assoc->next) {
        // Comparing the hashes first spares most string comparisons.
        if (assoc->hash == hash && assoc->key == key)
            return assoc;
    }
    return nullptr;
}

// Keeps the chains short: about one association per bucket.
void CMapStringToString::Grow() {
    // The sizes run 17, 35, 71 and so on. Nodes keep their addresses, so references to values
    // survive, but the order of a walk changes.
    std::vector<Assoc*> buckets(m_buckets.empty() ? initialBuckets : m_buckets.size() * 2 + 1, nullptr);
    for (Assoc* chain : m_buckets) {
        while (chain) {
            // Saved first, because relinking overwrites next.
            Assoc* next = chain->next;
            Assoc*& head = buckets[chain->hash % buckets.size()];
            chain->next = head;
            head = chain;
            chain = next;
        }
    }
    m_buckets = std::move(buckets);
}

BOOL CMapStringToString::Lookup(const wchar_t* key, CString& value) const {
    const Assoc* assoc = Find(key, HashOf(key));
    if (!assoc)
        return FALSE;
    value = assoc->value;
    return TRUE;
}

// Inserts a missing key with an empty value, so use Lookup to test for a key without adding it.
CString& CMapStringToString::operator[](const wchar_t* key) {
    const std::size_t hash = HashOf(key);
    if (Assoc* assoc = Find(key, hash))
        return assoc->value;
    // Must come before BucketOf, whose result depends on the table size. It also creates the first
    // table, as 0 >= 0; the 18th key enlarges 17 buckets to 35.
    if (static_cast<std::size_t>(m_count) >= m_buckets.size())
        Grow();
    // Copied before a node is taken, so a copy that throws leaves the map unchanged.
    const CString keyCopy(key);
    Assoc* assoc = m_pool.Allocate();
    assoc->hash = hash;
    assoc->key = keyCopy;
    Assoc*& head = m_buckets[BucketOf(hash)];
    assoc->next = head;
    head = assoc;
    ++m_count;
    return assoc->value;
}

void CMapStringToString::SetAt(const wchar_t* key, const wchar_t* value) {
    // The value may point into this map; copy it before the map changes.
    const CString valueCopy(value);
    (*this)[key] = valueCopy;
}

BOOL CMapStringToString::RemoveKey(const wchar_t* key) {
    if (m_buckets.empty())
        return FALSE;
    const std::size_t hash = HashOf(key);
    // link points at the pointer that leads to the node, so the head and later nodes are unlinked
    // the same way.
    for (Assoc** link = &m_buckets[BucketOf(hash)]; *link; link = &(*link)->next) {
        Assoc* assoc = *link;
        if (assoc->hash == hash && assoc->key == key) {
            *link = assoc->next;
            // Emptied so that a reused node starts with an empty value, as operator[] relies on.
            // The key argument may point into this node and is not read after this.
            assoc->key.Empty();
            assoc->value.Empty();
            m_pool.Free(assoc);
            // Removing the last entry also releases the buckets and node blocks.
            if (--m_count == 0)
                RemoveAll();
            return TRUE;
        }
    }
    return FALSE;
}

// Frees the nodes themselves, so positions and value references taken earlier become invalid.
void CMapStringToString::RemoveAll() noexcept {
    m_buckets.clear();
    m_count = 0;
    m_pool.Clear();
}

POSITION CMapStringToString::GetStartPosition() const noexcept {
    for (Assoc* head : m_buckets) {
        if (head)
            return reinterpret_cast<POSITION>(head);
    }
    return nullptr;
}

void CMapStringToString::GetNextAssoc(POSITION& position, CString& key, CString& value) const {
    if (!position)
        throw CInvalidArgException();
    const Assoc* assoc = reinterpret_cast<const Assoc*>(position);
    key = assoc->key;
    value = assoc->value;
    const Assoc* next = assoc->next;
    // At the end of a chain the walk goes on with the next bucket that is not empty; with none
    // left, position becomes null.
    for (std::size_t bucket = BucketOf(assoc->hash) + 1; !next && bucket < m_buckets.size(); ++bucket)
        next = m_buckets[bucket];
    // Position already names the following entry, so the one just returned may be removed during a
    // walk. Adding keys may grow the table and make the walk skip or repeat entries.
    position = reinterpret_cast<POSITION>(const_cast<Assoc*>(next));
}
