#pragma once
// Dictionary from row id to row, as every table builds it at load. The
// entries (id, row pointer) sit densely in the order they were added; a
// power-of-two array of 32-bit slots, at most three quarters full, finds
// them by linear probing. Entries are only added (tables never change after load),
// so there is no removal.
//
// Lookups read like a standard map: find(id) gives an entry pointer (with
// `first` and `second`) that equals end() when the id is not there. Values
// are row pointers; a null value is never stored.
#include <cstdint>
#include <utility>
#include <vector>

template <class V>
class QueryIdMap {
public:
    struct Entry {
        int first = 0;
        V second{};
    };
    using const_iterator = const Entry*;

    size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }

    void reserve(size_t count) {
        m_Entries.reserve(count);
        if (count * 4 > m_Slots.size() * 3) Rehash(Capacity(count));
    }

    // Adds id -> value unless the id is there; the entry of the id, and
    // whether it was added.
    std::pair<const Entry*, bool> try_emplace(int id, V value) {
        if ((m_Entries.size() + 1) * 4 > m_Slots.size() * 3) Rehash(Capacity(m_Entries.size() + 1));
        uint32_t& slot = Probe(id);
        if (slot != 0) return {&m_Entries[slot - 1], false};
        if (value == V{}) return {nullptr, false};
        m_Entries.push_back(Entry{id, value});
        slot = static_cast<uint32_t>(m_Entries.size());
        return {&m_Entries.back(), true};
    }

    // The entry of the id, or end().
    const Entry* find(int id) const {
        if (m_Entries.empty()) return nullptr;
        const size_t mask = m_Slots.size() - 1;
        for (size_t i = Hash(id) & mask;; i = (i + 1) & mask) {
            const uint32_t slot = m_Slots[i];
            if (slot == 0) return nullptr;
            const Entry& e = m_Entries[slot - 1];
            if (e.first == id) return &e;
        }
    }
    const Entry* end() const { return nullptr; }
    bool contains(int id) const { return find(id) != nullptr; }
    size_t count(int id) const { return contains(id) ? 1 : 0; }

    void clear() {
        m_Slots.clear();
        m_Entries.clear();
    }

private:
    static size_t Hash(int id) {
        uint32_t x = static_cast<uint32_t>(id);
        x ^= x >> 16;
        x *= 0x45d9f3bu;
        x ^= x >> 16;
        return x;
    }
    static size_t Capacity(size_t count) {
        size_t n = 16;
        while (n * 3 < count * 4) n *= 2;
        return n;
    }
    // The slot of the id, or the free slot where it would go.
    uint32_t& Probe(int id) {
        const size_t mask = m_Slots.size() - 1;
        for (size_t i = Hash(id) & mask;; i = (i + 1) & mask) {
            uint32_t& slot = m_Slots[i];
            if (slot == 0 || m_Entries[slot - 1].first == id) return slot;
        }
    }
    void Rehash(size_t capacity) {
        m_Slots.assign(capacity, 0);
        const size_t mask = capacity - 1;
        for (size_t k = 0; k < m_Entries.size(); ++k) {
            size_t i = Hash(m_Entries[k].first) & mask;
            while (m_Slots[i] != 0) i = (i + 1) & mask;
            m_Slots[i] = static_cast<uint32_t>(k + 1);
        }
    }

    std::vector<Entry> m_Entries;  // in the order added
    std::vector<uint32_t> m_Slots;  // entry position + 1; 0 is free
};
