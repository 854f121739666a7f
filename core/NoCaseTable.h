#pragma once

#include <cstddef>
#include <cstdint>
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

// Keys with a value each. The entries lie in one array in the order added;
// an open-addressing index of small slots finds them: a gallery of many
// pictures costs no allocation per key. In front of the slots, a bit per
// hash bucket tells most lookups that miss so without reading a slot: the
// bits stay cached where the slots of a large gallery do not. The table holds
// views: the keys' texts must outlive it.
template <typename Value>
class CNoCaseTable {
public:
    struct Entry {
        NoCaseKey key;
        Value value{};
    };

    explicit CNoCaseTable(std::size_t expected = 0)
        : m_slots(SlotsFor(expected)), m_buckets(m_slots.size() * kBucketsPerSlot / 64) {
        m_entries.reserve(expected);
    }

    // The key's entry, or null; valid until the next Add.
    Entry* Find(const NoCaseKey& key) {
        if (!MayHold(key.hash))
            return nullptr;
        const Slot& slot = m_slots[SlotOf(key)];
        return slot.entry == kFree ? nullptr : &m_entries[slot.entry];
    }

    // Starts loading the slot that a Find or Add of the key reads first, for
    // a key likely to be added: its miss then overlaps with other work.
    void Prefetch(const NoCaseKey& key) const { __builtin_prefetch(&m_slots[HomeOf(key.hash)]); }

    // Adds a key that is not there yet.
    void Add(const NoCaseKey& key, Value value) {
        if (SlotsFor(m_entries.size() + 1) > m_slots.size())
            Resize(m_slots.size() * 2);
        m_slots[SlotOf(key)] = Slot{TagOf(key.hash), static_cast<std::uint32_t>(m_entries.size())};
        Mark(key.hash);
        m_entries.push_back(Entry{key, std::move(value)});
    }

private:
    static constexpr std::uint32_t kFree = UINT32_MAX;

    // Part of the key's hash, to pass over most other keys without reading
    // their entries, and where the entry lies.
    struct Slot {
        std::uint32_t tag = 0;
        std::uint32_t entry = kFree;
    };

    static std::uint32_t TagOf(std::size_t hash) { return static_cast<std::uint32_t>(hash >> 32); }

    // With at most half the slots in use, eight buckets per key: about one
    // lookup of an absent key in ten still reads the slots.
    static constexpr std::size_t kBucketsPerSlot = 4;

    std::size_t BucketOf(std::size_t hash) const { return hash & (m_buckets.size() * 64 - 1); }
    bool MayHold(std::size_t hash) const {
        const std::size_t bucket = BucketOf(hash);
        return (m_buckets[bucket / 64] >> (bucket % 64) & 1) != 0;
    }
    void Mark(std::size_t hash) {
        const std::size_t bucket = BucketOf(hash);
        m_buckets[bucket / 64] |= std::uint64_t{1} << (bucket % 64);
    }

    // At most half the slots in use keeps the probe sequences short.
    static std::size_t SlotsFor(std::size_t keys) {
        std::size_t slots = 16;
        while (slots < 2 * keys)
            slots *= 2;
        return slots;
    }

    // Where the probe sequence of a key starts.
    std::size_t HomeOf(std::size_t hash) const { return (hash ^ (hash >> 32)) & (m_slots.size() - 1); }

    // The slot that holds the key, or the free slot where it belongs.
    std::size_t SlotOf(const NoCaseKey& key) const {
        const std::size_t mask = m_slots.size() - 1;
        const std::uint32_t tag = TagOf(key.hash);
        for (std::size_t i = HomeOf(key.hash);; i = (i + 1) & mask) {
            const Slot& slot = m_slots[i];
            if (slot.entry == kFree)
                return i;
            if (slot.tag != tag)
                continue;
            const NoCaseKey& known = m_entries[slot.entry].key;
            if (known.hash == key.hash && EqualNoCase(known.text, key.text))
                return i;
        }
    }

    void Resize(std::size_t slots) {
        m_slots.assign(slots, Slot{});
        m_buckets.assign(slots * kBucketsPerSlot / 64, 0);
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            m_slots[SlotOf(m_entries[i].key)] = Slot{TagOf(m_entries[i].key.hash), static_cast<std::uint32_t>(i)};
            Mark(m_entries[i].key.hash);
        }
    }

    std::vector<Slot> m_slots;
    std::vector<std::uint64_t> m_buckets;
    std::vector<Entry> m_entries;
};
