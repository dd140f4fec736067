#pragma once
// Emptied lists kept with their room, for lists a battle makes and drops on
// every attack (target lists, their copies handed to the instructions, the
// instructions of a buff rolled back): a
// list borrowed here costs no heap allocation once a few have gone back.
// Main thread only, as the battle.
//
//   SpareList<IBattleAttrData*> targets;   // empty, with the room of one gone before
//   targets->assign(list.begin(), list.end());
//   // back to the spares when `targets` goes
#include <cstddef>
#include <utility>
#include <vector>

namespace TzTurnBattle {

template <class T>
class SpareList {
public:
    SpareList() : m_List(Take()) {}
    ~SpareList() { Give(m_List); }
    SpareList(const SpareList&) = delete;
    SpareList& operator=(const SpareList&) = delete;

    std::vector<T>& operator*() { return m_List; }
    std::vector<T>* operator->() { return &m_List; }
    std::vector<T>* get() { return &m_List; }

    // An empty list, with the room of one given back before when there is one.
    static std::vector<T> Take() {
        std::vector<std::vector<T>>& spare = Spares();
        if (spare.empty()) return {};
        std::vector<T> list = std::move(spare.back());
        spare.pop_back();
        return list;
    }
    // Keeps the list's room for a later Take (the list is left empty).
    static void Give(std::vector<T>& list) {
        // Emptied first: what the elements' destructors do with the spares is done.
        list.clear();
        if (list.capacity() == 0) return;
        std::vector<std::vector<T>>& spare = Spares();
        if (spare.size() >= kKept) return;
        if (spare.capacity() == 0) spare.reserve(kKept);
        spare.push_back(std::move(list));
    }

private:
    static constexpr std::size_t kKept = 16;
    // Never destroyed: a list may go back at exit.
    static std::vector<std::vector<T>>& Spares() {
        static auto* spare = new std::vector<std::vector<T>>();
        return *spare;
    }

    std::vector<T> m_List;
};

}  // namespace TzTurnBattle
