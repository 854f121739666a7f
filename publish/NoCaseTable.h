#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

// File names and paths compared ignoring case, as the file system compares
// them.
bool EqualNoCase(std::wstring_view left, std::wstring_view right) noexcept;

// Such a text as a key, with its hash computed once.
struct NoCaseKey {
    NoCaseKey() = default;
    explicit NoCaseKey(std::wstring_view text);

    std::wstring_view text;
    std::size_t hash = 0;
};

// Keys with a value each, in one array with open addressing: a gallery of
// many pictures costs no allocation per key, and most lookups touch one slot.
// The table holds views: the keys' texts must outlive it.
template <typename Value>
class CNoCaseTable {
public:
    struct Entry {
        NoCaseKey key;
        Value value{};
    };

    explicit CNoCaseTable(std::size_t expected = 0) : m_entries(SlotsFor(expected)) {}

    // The key's entry, or null; valid until the next Add.
    Entry* Find(const NoCaseKey& key)
    {
        Entry& entry = m_entries[SlotOf(key)];
        return IsFree(entry) ? nullptr : &entry;
    }

    // Adds a key that is not there yet.
    void Add(const NoCaseKey& key, Value value)
    {
        if (SlotsFor(m_used + 1) > m_entries.size())
            Resize(m_entries.size() * 2);
        m_entries[SlotOf(key)] = Entry{key, std::move(value)};
        ++m_used;
    }

private:
    // Keys are never empty texts, so a slot without text is free.
    static bool IsFree(const Entry& entry) { return entry.key.text.data() == nullptr; }

    // At most half the slots in use keeps the probe sequences short.
    static std::size_t SlotsFor(std::size_t keys)
    {
        std::size_t slots = 16;
        while (slots < 2 * keys)
            slots *= 2;
        return slots;
    }

    // The slot that holds the key, or the free slot where it belongs.
    std::size_t SlotOf(const NoCaseKey& key) const
    {
        const std::size_t mask = m_entries.size() - 1;
        for (std::size_t i = (key.hash ^ (key.hash >> 32)) & mask;; i = (i + 1) & mask) {
            const Entry& entry = m_entries[i];
            if (IsFree(entry) || (entry.key.hash == key.hash && EqualNoCase(entry.key.text, key.text)))
                return i;
        }
    }

    void Resize(std::size_t slots)
    {
        std::vector<Entry> old(slots);
        old.swap(m_entries);
        for (Entry& entry : old) {
            if (!IsFree(entry))
                m_entries[SlotOf(entry.key)] = std::move(entry);
        }
    }

    std::vector<Entry> m_entries;
    std::size_t m_used = 0;
};
