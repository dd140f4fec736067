#pragma once
// The places (positions in a list) of a list's entries by their int id: an
// open table of (id, place) pairs, so that filing an entry costs no node of
// its own and finding one reads no entry of the list. The list is its
// owner's; the owner files each entry's place as it appends it, and tells
// the table when one is taken out of the middle (the places after it move
// one up). Clearing keeps the table's room, so a list filled again to the
// same length files its entries without growing.
#include <cstddef>
#include <cstdint>
#include <vector>

class IdPlaces {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    std::size_t size() const { return m_Count; }
    bool empty() const { return m_Count == 0; }

    // Forgets every id, keeping the room.
    void clear() {
        if (m_Count == 0) return;
        for (Slot& slot : m_Slots) slot = Slot{};
        m_Count = 0;
    }

    // The place filed for the id; npos when it has none.
    std::size_t Find(int id) const {
        if (m_Slots.empty()) return npos;
        for (std::size_t at = Home(id);; at = Next(at)) {
            const Slot& slot = m_Slots[at];
            if (slot.place == 0) return npos;
            if (slot.id == id) return slot.place - 1;
        }
    }

    // Files the id at `place`; false, with nothing changed, when the id has
    // a place already.
    bool Insert(int id, std::size_t place) {
        if (2 * (m_Count + 1) > m_Slots.size()) Grow();
        std::size_t at = Home(id);
        for (; m_Slots[at].place != 0; at = Next(at))
            if (m_Slots[at].id == id) return false;
        m_Slots[at] = Slot{id, static_cast<std::uint32_t>(place + 1)};
        ++m_Count;
        return true;
    }

    // Forgets the id whose entry is taken out of the list: every place
    // after its place moves one up. Gives the place it had (the entry the
    // owner takes out); npos, with nothing changed, for an id without one.
    std::size_t EraseShifting(int id) {
        if (m_Slots.empty()) return npos;
        std::size_t at = Home(id);
        for (; m_Slots[at].id != id || m_Slots[at].place == 0; at = Next(at))
            if (m_Slots[at].place == 0) return npos;
        const std::uint32_t gone = m_Slots[at].place;
        m_Slots[at] = Slot{};
        --m_Count;
        // The ids filed after it in its run are filed again, so that none
        // sits beyond the hole it leaves.
        for (std::size_t next = Next(at); m_Slots[next].place != 0; next = Next(next)) {
            const Slot moved = m_Slots[next];
            m_Slots[next] = Slot{};
            std::size_t to = Home(moved.id);
            while (m_Slots[to].place != 0) to = Next(to);
            m_Slots[to] = moved;
        }
        for (Slot& slot : m_Slots)
            if (slot.place > gone) --slot.place;
        return gone - 1;
    }

private:
    struct Slot {
        int id = 0;
        std::uint32_t place = 0;  // 0 for a free slot, else the place + 1
    };

    std::size_t Home(int id) const {
        const std::uint64_t h = static_cast<std::uint32_t>(id) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(h >> 32) & (m_Slots.size() - 1);
    }
    std::size_t Next(std::size_t at) const { return (at + 1) & (m_Slots.size() - 1); }

    // Doubles the table (at least 16 slots) and files every id again.
    void Grow() {
        std::vector<Slot> old(m_Slots.empty() ? 16 : 2 * m_Slots.size());
        old.swap(m_Slots);
        for (const Slot& slot : old) {
            if (slot.place == 0) continue;
            std::size_t at = Home(slot.id);
            while (m_Slots[at].place != 0) at = Next(at);
            m_Slots[at] = slot;
        }
    }

    std::vector<Slot> m_Slots;
    std::size_t m_Count = 0;
};
