#pragma once
// Dictionary from row id to row, as every table builds it at load. It holds
// neither ids nor row pointers: an array of 32-bit slots, at most three
// quarters full and sized from the row count, each the position of a row in
// the table's row list and a few bits of its id's hash, finds a row by
// linear probing and compares the row's own id. Entries are only added
// (tables never change after load), so there is no removal.
//
// Lookups read like a standard map: find(id) gives a found entry (`first`
// the id, `second` the row pointer, through ->) that equals end() and nullptr
// when the id is not there. Positions are kept, not pointers, so the row list
// may grow after an id is added; a position that is no longer in the list
// (the list was emptied) finds nothing. The slots depend on the ids alone, in
// their order: a table asset keeps them, and a loaded table takes them
// (adopt) instead of building them again.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "data/tables/TableKernels.h"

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

    // The rows the positions name; a row's id is its ID().
    explicit QueryIdMap(const std::vector<Row>* rows) : m_Rows(rows) {}
    QueryIdMap(const QueryIdMap&) = delete;
    QueryIdMap& operator=(const QueryIdMap&) = delete;

    size_t size() const { return m_Count; }
    bool empty() const { return m_Count == 0; }

    void reserve(size_t count) {
        if (count > Room()) Rehash(Capacity(count));
    }

    // Adds id -> the row at `position` (whose id it is) unless the id is
    // there; whether it was added.
    bool try_emplace(int id, size_t position) {
        if (m_Count + 1 > Room() || position + 1 > m_PositionMask) {
            Rehash(Capacity(std::max(m_Count * 2 + 1, position + 1)));
        }
        const bool added = Shape().Add(id, Hash(id), position);
        m_Count += added ? 1 : 0;
        return added;
    }

    // Adds the ids of every row of the row list in row order, up to the first
    // row whose id is the smallest int (which is never added); how many rows
    // it read. The position of every row whose id is there already is added
    // to `repeats`, in row order. The same as try_emplace of each row in
    // turn, only quicker: each id's hash is made once, and its home slot is
    // asked of the cache some rows ahead.
    size_t build(std::vector<size_t>& repeats) {
        const size_t rows = m_Rows->size();
        reserve(m_Count + rows);
        const Row* row = m_Rows->data();
        const Slots slots = Shape();
        size_t added = 0;
        uint32_t ahead[kAhead];
        for (size_t i = 0; i < std::min(rows, kAhead); ++i) ahead[i] = slots.Prefetch(Hash(row[i].Row::ID()));
        size_t i = 0;
        for (; i < rows; ++i) {
            const uint32_t hash = ahead[i % kAhead];
            if (i + kAhead < rows) ahead[i % kAhead] = slots.Prefetch(Hash(row[i + kAhead].Row::ID()));
            const int id = row[i].Row::ID();
            if (id == INT32_MIN) break;
            if (slots.Add(id, hash, i))
                ++added;
            else
                repeats.push_back(i);
        }
        m_Count += added;
        return i;
    }

    // Asks the cache for the slot where the id is looked for first (a
    // builder adding many ids asks ahead of its adds, so they do not wait
    // for the memory one by one).
    void prefetch(int id) const {
        if (m_Capacity != 0) __builtin_prefetch(&m_Slots[Home(Hash(id))], 1);
    }

    // The entry of the id, or end().
    Found find(int id) const {
        if (m_Count == 0) return {};
        const uint32_t hash = Hash(id);
        const uint32_t tag = Tag(hash);
        const size_t last = m_Capacity - 1;
        for (size_t i = Home(hash);; i = i == last ? 0 : i + 1) {
            const uint32_t slot = m_Slots[i];
            if (slot == 0) return {};
            if ((slot & ~m_PositionMask) != tag) continue;
            const size_t at = (slot & m_PositionMask) - 1;
            if (at < m_Rows->size() && (*m_Rows)[at].Row::ID() == id) return Found(Entry{id, m_Rows->data() + at});
        }
    }
    Found end() const { return {}; }
    bool contains(int id) const { return static_cast<bool>(find(id)); }
    size_t count(int id) const { return contains(id) ? 1 : 0; }

    // The slots a map made afresh has after build() over a row list of
    // `rows` rows.
    static size_t BuiltCapacity(size_t rows) { return rows == 0 ? 0 : Capacity(rows); }
    // The slots, as a table asset keeps them.
    std::span<const uint32_t> slots() const { return {m_Slots.get(), m_Capacity}; }
    // Takes, in place of its own, the slots of a map made afresh that had
    // `added` ids of `rows` rows (the first rows of the row list) after
    // build(): BuiltCapacity(rows) slots, `added` of them in use, each naming
    // one of those rows, copied from `bytes` (little-endian, 4 a slot).
    // False, and nothing changed, for slots that are not. Every lookup then
    // finds what it found in that map.
    bool adopt(const uint8_t* bytes, size_t capacity, size_t added, size_t rows) {
        if (capacity != BuiltCapacity(rows) || added > rows || rows > m_Rows->size()) return false;
        const unsigned bits = capacity == 0 ? 0 : static_cast<unsigned>(std::bit_width(capacity));
        const uint32_t mask = bits >= 32 ? ~0u : (1u << bits) - 1;
        // Every slot in use names a row: its position + 1 is from 1 to `rows`
        // (an empty slot is 0).
        std::unique_ptr<uint32_t[]> slots;
        if (capacity != 0) {
            slots = std::make_unique_for_overwrite<uint32_t[]>(capacity);
            std::memcpy(slots.get(), bytes, 4 * capacity);
        }
        if (Used(slots.get(), capacity, mask, static_cast<uint32_t>(rows)) != added) return false;
        m_Slots = std::move(slots);
        m_Capacity = capacity;
        m_PositionBits = bits;
        m_PositionMask = mask;
        m_Count = added;
        return true;
    }

    void clear() {
        m_Slots.reset();
        m_Capacity = 0;
        m_PositionMask = 0;
        m_Count = 0;
    }

private:
    // Rows the build looks ahead.
    static constexpr size_t kAhead = 16;

    // The slot array as an add reads it, copied out of the map: the adds'
    // stores to the slots then do not make the compiler read the map's
    // members again for every id.
    struct Slots {
        uint32_t* slots;
        size_t capacity;
        unsigned positionBits;
        uint32_t positionMask;  // the slot's bits that hold position + 1
        const Row* rows;
        size_t rowCount;

        // The home slot comes from the hash's high bits, the tag kept beside
        // the position from its low bits.
        size_t Home(uint32_t hash) const { return static_cast<size_t>((static_cast<uint64_t>(hash) * capacity) >> 32); }
        // (A shift of 32 leaves no tag: done in 64 bits, it needs no test.)
        uint32_t Tag(uint32_t hash) const {
            return static_cast<uint32_t>(static_cast<uint64_t>(hash) << positionBits);
        }
        // The id of the row a slot names; a position past the row list names
        // no row (and no id that is looked for: the smallest int is never
        // added).
        int RowId(uint32_t slot) const {
            const size_t at = (slot & positionMask) - 1;
            return at < rowCount ? rows[at].Row::ID() : INT32_MIN;
        }

        // Adds the id of that hash at `position` unless it is there (the
        // room is made); whether it was added. The usual case asks the
        // eight slots from the home slot at once (TableKernels): added to the
        // first empty one when no slot before it has the id's tag.
        [[gnu::always_inline]] bool Add(int id, uint32_t hash, size_t position) const {
            const uint32_t tag = Tag(hash);
            const uint32_t value = tag | static_cast<uint32_t>(position + 1);
            const size_t home = Home(hash);
            if (home + 8 <= capacity) {
                const int free = TableKernels::Active().freeSlotOfEight(slots + home, ~positionMask, tag);
                if (free >= 0) {
                    slots[home + static_cast<size_t>(free)] = value;
                    return true;
                }
            }
            const size_t last = capacity - 1;
            for (size_t i = home;; i = i == last ? 0 : i + 1) {
                uint32_t& slot = slots[i];
                if (slot == 0) {
                    slot = value;
                    return true;
                }
                if ((slot & ~positionMask) == tag && RowId(slot) == id) return false;
            }
        }
        // Asks the cache for the line of the home slot of that hash (the
        // next line, which the eight slots from it may reach, is the one the
        // cache fetches along with it); the hash.
        uint32_t Prefetch(uint32_t hash) const {
            __builtin_prefetch(&slots[Home(hash)], 1);
            return hash;
        }
    };
    Slots Shape() const {
        return {m_Slots.get(), m_Capacity, m_PositionBits, m_PositionMask, m_Rows->data(), m_Rows->size()};
    }

    // How many of the slots are in use, each naming a position below `rows`;
    // the slot count + 1 (never an entry count) when one names another.
    static size_t Used(const uint32_t* slots, size_t capacity, uint32_t positionMask, uint32_t rows) {
        return TableKernels::Active().slotsInUse(slots, capacity, positionMask, rows);
    }

    // Entries that fit before the array is more than three quarters full.
    size_t Room() const { return m_Capacity / 4 * 3; }
    static size_t Capacity(size_t count) { return count < 12 ? 16 : (count + count / 3) / 4 * 4 + 4; }
    static uint32_t Hash(int id) {
        uint32_t x = static_cast<uint32_t>(id);
        x ^= x >> 16;
        x *= 0x45d9f3bu;
        x ^= x >> 16;
        x *= 0x45d9f3bu;
        x ^= x >> 16;
        return x;
    }
    size_t Home(uint32_t hash) const { return Shape().Home(hash); }
    uint32_t Tag(uint32_t hash) const { return Shape().Tag(hash); }
    int RowId(uint32_t slot) const { return Shape().RowId(slot); }
    void Rehash(size_t capacity) {
        std::unique_ptr<uint32_t[]> old = std::move(m_Slots);
        const size_t oldCapacity = m_Capacity;
        const uint32_t oldMask = m_PositionMask;
        m_Slots = std::make_unique<uint32_t[]>(capacity);
        m_Capacity = capacity;
        // Positions + 1 up to the capacity fit in the low bits; the rest of
        // the slot is the tag.
        m_PositionBits = std::bit_width(capacity);
        m_PositionMask = m_PositionBits >= 32 ? ~0u : (1u << m_PositionBits) - 1;
        const size_t last = capacity - 1;
        for (size_t k = 0; k < oldCapacity; ++k) {
            const uint32_t from = old[k];
            if (from == 0) continue;
            const uint32_t position = from & oldMask;
            const uint32_t hash = Hash(RowId(position));
            size_t i = Home(hash);
            while (m_Slots[i] != 0) i = i == last ? 0 : i + 1;
            m_Slots[i] = Tag(hash) | position;
        }
    }

    const std::vector<Row>* m_Rows;
    std::unique_ptr<uint32_t[]> m_Slots;
    size_t m_Capacity = 0;
    unsigned m_PositionBits = 0;
    uint32_t m_PositionMask = 0;  // the slot's bits that hold position + 1
    size_t m_Count = 0;
};
