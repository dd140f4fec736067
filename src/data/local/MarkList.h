#pragma once
// Read marks by id (a hero's or a collection entry's), in the order their ids
// were first marked: the entries one after the other in a list, found through
// an open table of their places, so that a mark costs no node of its own (a
// first login marks every hero new). Marks are set and cleared, never removed
// one by one.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

template <class Status>
class MarkList {
public:
    using value_type = std::pair<int, Status>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    const_iterator begin() const { return m_Items.begin(); }
    const_iterator end() const { return m_Items.end(); }
    std::size_t size() const { return m_Items.size(); }
    bool empty() const { return m_Items.empty(); }

    void clear() {
        m_Items.clear();
        m_Places.clear();
    }

    // The mark of the id; null when it has none.
    const Status* get(int id) const {
        if (m_Places.empty()) return nullptr;
        for (std::size_t at = Slot(id);; at = (at + 1) & (m_Places.size() - 1)) {
            const std::uint32_t place = m_Places[at];
            if (place == 0) return nullptr;
            if (m_Items[place - 1].first == id) return &m_Items[place - 1].second;
        }
    }

    // Marks an id at the end, or changes its mark in place.
    void insert_or_assign(int id, Status status) {
        if (2 * (m_Items.size() + 1) > m_Places.size()) Grow();
        std::size_t at = Slot(id);
        for (;; at = (at + 1) & (m_Places.size() - 1)) {
            const std::uint32_t place = m_Places[at];
            if (place == 0) break;
            if (m_Items[place - 1].first == id) {
                m_Items[place - 1].second = status;
                return;
            }
        }
        m_Items.emplace_back(id, status);
        m_Places[at] = static_cast<std::uint32_t>(m_Items.size());
    }

private:
    std::size_t Slot(int id) const {
        const std::uint64_t h = static_cast<std::uint32_t>(id) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(h >> 32) & (m_Places.size() - 1);
    }
    // Doubles the open table (at least 16 places) and files every entry again.
    void Grow() {
        m_Places.assign(m_Places.empty() ? 16 : 2 * m_Places.size(), 0);
        for (std::size_t i = 0; i < m_Items.size(); ++i) {
            std::size_t at = Slot(m_Items[i].first);
            while (m_Places[at] != 0) at = (at + 1) & (m_Places.size() - 1);
            m_Places[at] = static_cast<std::uint32_t>(i + 1);
        }
    }

    std::vector<value_type> m_Items;
    // 0 for a free place, else the entry's position + 1.
    std::vector<std::uint32_t> m_Places;
};
