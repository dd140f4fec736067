#pragma once
// Dictionary from row id to row, as every table builds it at load. It holds
// no row pointers: an array of (id, row position) slots, at most three
// quarters full and sized from the row count, finds a row of the table's row
// list by linear probing. Entries are only added (tables never change after
// load), so there is no removal.
//
// Lookups read like a standard map: find(id) gives a found entry (`first`
// the id, `second` the row pointer, through ->) that equals end() and nullptr
// when the id is not there. Positions are kept, not pointers, so the row list
// may grow after an id is added; a position that is no longer in the list
// (the list was emptied) finds nothing.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

template <class Row>
class QueryIdMap {
public:
    struct Entry {
        int first = 0;
        const Row* second = nullptr;
    };
    // What find gives: an entry, or none.
    class Found {
    public:
        Found() = default;
        Found(std::nullptr_t) {}  // NOLINT: compares and converts like a pointer
        explicit Found(const Entry& e) : m_Entry(e) {}
        const Entry* operator->() const { return &m_Entry; }
        const Entry& operator*() const { return m_Entry; }
        explicit operator bool() const { return m_Entry.second != nullptr; }
        friend bool operator==(const Found& a, const Found& b) { return a.m_Entry.second == b.m_Entry.second; }
        friend bool operator==(const Found& a, std::nullptr_t) { return a.m_Entry.second == nullptr; }

    private:
        Entry m_Entry;
    };
    using const_iterator = Found;

    // The rows the positions name.
    explicit QueryIdMap(const std::vector<Row>* rows) : m_Rows(rows) {}
    QueryIdMap(const QueryIdMap&) = delete;
    QueryIdMap& operator=(const QueryIdMap&) = delete;

    size_t size() const { return m_Count; }
    bool empty() const { return m_Count == 0; }

    void reserve(size_t count) {
        if (count > Room()) Rehash(Capacity(count));
    }

    // Adds id -> the row at `position` unless the id is there; whether it
    // was added.
    bool try_emplace(int id, size_t position) {
        if (m_Count + 1 > Room()) Rehash(Capacity(m_Count * 2 + 1));
        Slot* slot = Probe(id);
        if (slot->position != 0) return false;
        slot->id = id;
        slot->position = static_cast<uint32_t>(position + 1);
        ++m_Count;
        return true;
    }

    // Asks the cache for the slot where the id is looked for first (a
    // builder adding many ids asks ahead of its adds, so they do not wait
    // for the memory one by one).
    void prefetch(int id) const {
        if (m_Capacity != 0) __builtin_prefetch(&m_Slots[Home(id, m_Capacity)], 1);
    }

    // The entry of the id, or end().
    Found find(int id) const {
        if (m_Count == 0) return {};
        const size_t last = m_Capacity - 1;
        for (size_t i = Home(id, m_Capacity);; i = i == last ? 0 : i + 1) {
            const Slot& slot = m_Slots[i];
            if (slot.position == 0) return {};
            if (slot.id == id) {
                const size_t at = slot.position - 1;
                if (at >= m_Rows->size()) return {};
                return Found(Entry{id, m_Rows->data() + at});
            }
        }
    }
    Found end() const { return {}; }
    bool contains(int id) const { return static_cast<bool>(find(id)); }
    size_t count(int id) const { return contains(id) ? 1 : 0; }

    void clear() {
        m_Slots.reset();
        m_Capacity = 0;
        m_Count = 0;
    }

private:
    struct Slot {
        int id;
        uint32_t position;  // row position + 1; 0 is free
    };

    // Entries that fit before the array is more than three quarters full.
    size_t Room() const { return m_Capacity / 4 * 3; }
    static size_t Capacity(size_t count) { return count < 12 ? 16 : (count + count / 3) / 4 * 4 + 4; }
    static size_t Home(int id, size_t capacity) {
        uint32_t x = static_cast<uint32_t>(id);
        x ^= x >> 16;
        x *= 0x45d9f3bu;
        x ^= x >> 16;
        x *= 0x45d9f3bu;
        x ^= x >> 16;
        return static_cast<size_t>((static_cast<uint64_t>(x) * capacity) >> 32);
    }
    // The slot of the id, or the free slot where it would go.
    Slot* Probe(int id) {
        const size_t last = m_Capacity - 1;
        for (size_t i = Home(id, m_Capacity);; i = i == last ? 0 : i + 1) {
            Slot& slot = m_Slots[i];
            if (slot.position == 0 || slot.id == id) return &slot;
        }
    }
    void Rehash(size_t capacity) {
        std::unique_ptr<Slot[]> old = std::move(m_Slots);
        const size_t oldCapacity = m_Capacity;
        m_Slots = std::make_unique<Slot[]>(capacity);
        m_Capacity = capacity;
        const size_t last = capacity - 1;
        for (size_t k = 0; k < oldCapacity; ++k) {
            const Slot& from = old[k];
            if (from.position == 0) continue;
            size_t i = Home(from.id, capacity);
            while (m_Slots[i].position != 0) i = i == last ? 0 : i + 1;
            m_Slots[i] = from;
        }
    }

    const std::vector<Row>* m_Rows;
    std::unique_ptr<Slot[]> m_Slots;
    size_t m_Capacity = 0;
    size_t m_Count = 0;
};
