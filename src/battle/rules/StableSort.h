#pragma once
// A stable sort: equal elements keep their order, so the result is
// std::stable_sort's for a strict weak order. The short lists of a battle
// (a side, a monster's spell scopes) are sorted in place by insertion,
// without the buffer std::stable_sort takes from the heap.
#include <algorithm>
#include <cstddef>
#include <utility>

namespace TzTurnBattle {

template <class It, class Less>
void StableSort(It first, It last, Less less) {
    constexpr std::ptrdiff_t kInPlace = 16;
    if (last - first > kInPlace) {
        std::stable_sort(first, last, less);
        return;
    }
    if (first == last) return;
    for (It i = first + 1; i != last; ++i) {
        auto moving = std::move(*i);
        It j = i;
        for (; j != first && less(moving, *(j - 1)); --j) *j = std::move(*(j - 1));
        *j = std::move(moving);
    }
}

}  // namespace TzTurnBattle
