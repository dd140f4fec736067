/*
 * Holds two public values, moved in from by-value arguments or value-initialised.
 */
#pragma once
// Two values kept together.
#include <utility>

template <class T, class U>
class Pair {
public:
    Pair() = default;
    Pair(T first, U second) : First(std::move(first)), Second(std::move(second)) {}

    T First{};
    U Second{};
};
