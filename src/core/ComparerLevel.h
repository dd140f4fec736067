#pragma once
// Comparer that sorts highest first.
//
// Compare(x, y) is the default comparison of y with x. Pointers and smart
// pointers compare what they point to; an empty one sorts below every value.
// As a sort predicate: std::sort(v.begin(), v.end(), ComparerLevel<int>()).
#include <memory>
#include <type_traits>

template <class T>
class ComparerLevel {
public:
    int Compare(const T& x, const T& y) const { return DefaultCompare(y, x); }
    bool operator()(const T& a, const T& b) const { return Compare(a, b) < 0; }

private:
    template <class V>
    static int DefaultCompare(const V& a, const V& b) {
        if constexpr (std::is_pointer_v<V> || requires { a.get(); *a; }) {
            const bool na = !a, nb = !b;
            if (na || nb) return na == nb ? 0 : (na ? -1 : 1);
            return DefaultCompare(*a, *b);
        } else {
            if (a < b) return -1;
            if (b < a) return 1;
            return 0;
        }
    }
};
