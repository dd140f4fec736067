#pragma once
// Dictionary from row id to row, as every table builds it at load: open
// addressing with linear probing over a power-of-two slot array. Entries are
// only added (tables never change after load), so there is no removal.
//
// Lookups read like a standard map: find(id) gives an entry pointer (with
// `first` and `second`) that equals end() when the id is not there. Values
// are row pointers; a null value marks a free slot and is never stored.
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
        Entry& s = Probe(id);
        if (s.second != V{}) return {&s, false};
        if (value == V{}) return {nullptr, false};
        s.first = id;
        s.second = value;
        ++m_Count;
        return {&s, true};
    }

    // The entry of the id, or end().
    const Entry* find(int id) const {
        if (m_Count == 0) return nullptr;
        const size_t mask = m_Slots.size() - 1;
        for (size_t i = Hash(id) & mask;; i = (i + 1) & mask) {
            const Entry& s = m_Slots[i];
            if (s.second == V{}) return nullptr;
            if (s.first == id) return &s;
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
    Entry& Probe(int id) {
        const size_t mask = m_Slots.size() - 1;
        for (size_t i = Hash(id) & mask;; i = (i + 1) & mask) {
            Entry& s = m_Slots[i];
            if (s.second == V{} || s.first == id) return s;
        }
    }
    void Rehash(size_t capacity) {
        std::vector<Entry> old;
        old.swap(m_Slots);
        m_Slots.assign(capacity, Entry{});
        m_Count = 0;
        for (const Entry& s : old)
            if (s.second != V{}) try_emplace(s.first, s.second);
    }

    std::vector<Entry> m_Slots;
    size_t m_Count = 0;
};
