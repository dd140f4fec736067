#pragma once
// A short list of plain values that keeps up to N of them in itself and
// moves to the heap as a whole beyond that, so the many short lists of the
// records (a gear piece's buff ids, an attack's target uids) take no heap
// room of their own. The inline room and the heap pointer share their bytes:
// with N = 4 ints it is as small as a std::vector. Copying (and moving, which
// copies) takes only the room the values need; a clear keeps the room.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <vector>

template <class T, std::uint32_t N>
class InlineList {
    static_assert(std::is_trivially_copyable_v<T> && std::is_default_constructible_v<T>);
    static_assert(N > 0);

public:
    using value_type = T;
    using size_type = std::size_t;
    using iterator = T*;
    using const_iterator = const T*;
    using reference = T&;
    using const_reference = const T&;
    static constexpr std::uint32_t kInline = N;

    InlineList() = default;
    InlineList(std::initializer_list<T> values) { assign(values.begin(), values.end()); }
    InlineList(const std::vector<T>& values) { assign(values.begin(), values.end()); }  // NOLINT: as a vector is
    InlineList(const InlineList& other) { assign(other.begin(), other.end()); }
    InlineList& operator=(const InlineList& other) {
        if (this != &other) assign(other.begin(), other.end());
        return *this;
    }
    InlineList& operator=(const std::vector<T>& values) {
        assign(values.begin(), values.end());
        return *this;
    }
    InlineList& operator=(std::initializer_list<T> values) {
        assign(values.begin(), values.end());
        return *this;
    }
    ~InlineList() {
        if (OnHeap()) delete[] m_Heap;
    }

    void assign(size_type count, const T& value) {
        T* const at = Room(count);
        std::fill(at, at + count, value);
    }
    // From a range outside this list.
    template <std::forward_iterator It>
    void assign(It first, It last) {
        std::copy(first, last, Room(static_cast<size_type>(std::distance(first, last))));
    }
    void push_back(const T& value) {
        if (m_Size == m_Capacity) Grow(static_cast<size_type>(m_Capacity) * 2);
        data()[m_Size++] = value;
    }
    void clear() { m_Size = 0; }

    size_type size() const { return m_Size; }
    bool empty() const { return m_Size == 0; }
    T* data() { return OnHeap() ? m_Heap : m_Inline; }
    const T* data() const { return OnHeap() ? m_Heap : m_Inline; }
    iterator begin() { return data(); }
    iterator end() { return data() + m_Size; }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + m_Size; }
    T& operator[](size_type i) { return data()[i]; }
    const T& operator[](size_type i) const { return data()[i]; }

    friend bool operator==(const InlineList& a, const InlineList& b) { return std::ranges::equal(a, b); }
    friend bool operator==(const InlineList& a, const std::vector<T>& b) { return std::ranges::equal(a, b); }

private:
    bool OnHeap() const { return m_Capacity > N; }
    // Room for `count` values (the ones held are dropped); the size becomes `count`.
    T* Room(size_type count) {
        if (count > m_Capacity) {
            T* const grown = new T[count];
            if (OnHeap()) delete[] m_Heap;
            m_Heap = grown;
            m_Capacity = static_cast<std::uint32_t>(count);
        }
        m_Size = static_cast<std::uint32_t>(count);
        return data();
    }
    // Room for `capacity` values, the ones held kept.
    void Grow(size_type capacity) {
        T* const grown = new T[capacity];
        std::copy(begin(), end(), grown);
        if (OnHeap()) delete[] m_Heap;
        m_Heap = grown;
        m_Capacity = static_cast<std::uint32_t>(capacity);
    }

    union {
        T m_Inline[N] = {};
        T* m_Heap;
    };
    std::uint32_t m_Size = 0;
    std::uint32_t m_Capacity = N;
};
