#pragma once
// Dictionary from row id to row, as every table builds it at load: open
// addressing with linear probing over a power-of-two slot array. Entries are
// only added (tables never change after load), so there is no removal.
//
// Lookups read like a standard map: find(id) gives an entry pointer (with
// `first` and `second`) that equals end() when the id is not there.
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

    size_t size() const { return m_Count; }
    bool empty() const { return m_Count == 0; }

    void reserve(size_t count) {
        if (count * 2 > m_Slots.size()) Rehash(Capacity(count));
    }

    // Adds id -> value unless the id is there; the entry of the id, and
    // whether it was added.
    std::pair<const Entry*, bool> try_emplace(int id, V value) {
        if ((m_Count + 1) * 2 > m_Slots.size()) Rehash(Capacity(m_Count + 1));
        Slot& s = Probe(id);
        if (s.used) return {&s.entry, false};
        s.used = true;
        s.entry.first = id;
        s.entry.second = value;
        ++m_Count;
        return {&s.entry, true};
    }

    // The entry of the id, or end().
    const Entry* find(int id) const {
        if (m_Count == 0) return nullptr;
        const size_t mask = m_Slots.size() - 1;
        for (size_t i = Hash(id) & mask;; i = (i + 1) & mask) {
            const Slot& s = m_Slots[i];
            if (!s.used) return nullptr;
            if (s.entry.first == id) return &s.entry;
        }
    }
    const Entry* end() const { return nullptr; }
    bool contains(int id) const { return find(id) != nullptr; }
    size_t count(int id) const { return contains(id) ? 1 : 0; }

    void clear() {
        m_Slots.clear();
        m_Count = 0;
    }

private:
    struct Slot {
        bool used = false;
        Entry entry;
    };

    static size_t Hash(int id) {
        uint32_t x = static_cast<uint32_t>(id);
        x ^= x >> 16;
        x *= 0x45d9f3bu;
        x ^= x >> 16;
        return x;
    }
    static size_t Capacity(size_t count) {
        size_t n = 16;
        while (n < count * 2) n *= 2;
        return n;
    }
    Slot& Probe(int id) {
        const size_t mask = m_Slots.size() - 1;
        for (size_t i = Hash(id) & mask;; i = (i + 1) & mask) {
            Slot& s = m_Slots[i];
            if (!s.used || s.entry.first == id) return s;
        }
    }
    void Rehash(size_t capacity) {
        std::vector<Slot> old;
        old.swap(m_Slots);
        m_Slots.assign(capacity, Slot{});
        m_Count = 0;
        for (const Slot& s : old)
            if (s.used) try_emplace(s.entry.first, s.entry.second);
    }

    std::vector<Slot> m_Slots;
    size_t m_Count = 0;
};
