#pragma once
// Read marks by id (a hero's or a collection entry's), in the order their ids
// were first marked: the entries one after the other in a list, found through
// an open table of their places (IdPlaces), so that a mark costs no node of
// its own (a first login marks every hero new). Marks are set and cleared,
// never removed one by one.
#include <cstddef>
#include <utility>
#include <vector>

#include "core/IdPlaces.h"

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
        const std::size_t place = m_Places.Find(id);
        return place != IdPlaces::npos ? &m_Items[place].second : nullptr;
    }

    // Marks an id at the end, or changes its mark in place.
    void insert_or_assign(int id, Status status) {
        if (const std::size_t place = m_Places.Find(id); place != IdPlaces::npos) {
            m_Items[place].second = status;
            return;
        }
        m_Places.Insert(id, m_Items.size());
        m_Items.emplace_back(id, status);
    }

private:
    std::vector<value_type> m_Items;
    IdPlaces m_Places;
};
