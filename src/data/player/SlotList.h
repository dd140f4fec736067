#pragma once
// The gear slots of a hero record: up to N shared records kept in the record
// itself instead of on a heap block of their own (a hero has four pieces, two
// trophies and one spirit), read like a vector of them. Slots past the size
// hold nothing; a copy shares the records, as a copied vector would.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>

template <class T, std::size_t N>
class SlotList {
public:
    using value_type = std::shared_ptr<T>;
    using size_type = std::size_t;
    using iterator = value_type*;
    using const_iterator = const value_type*;
    using reference = value_type&;
    using const_reference = const value_type&;

    SlotList() = default;
    SlotList(const SlotList&) = default;
    SlotList& operator=(const SlotList&) = default;
    // A list moved from is left empty, as a moved vector is.
    SlotList(SlotList&& other) noexcept : m_Slots(std::move(other.m_Slots)), m_Size(other.m_Size) { other.m_Size = 0; }
    SlotList& operator=(SlotList&& other) noexcept {
        if (this != &other) {
            m_Slots = std::move(other.m_Slots);
            m_Size = other.m_Size;
            other.m_Size = 0;
        }
        return *this;
    }

    size_type size() const { return m_Size; }
    bool empty() const { return m_Size == 0; }
    static constexpr size_type capacity() { return N; }
    value_type* data() { return m_Slots.data(); }
    const value_type* data() const { return m_Slots.data(); }
    iterator begin() { return data(); }
    iterator end() { return data() + m_Size; }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + m_Size; }
    value_type& operator[](size_type i) { return m_Slots[i]; }
    const value_type& operator[](size_type i) const { return m_Slots[i]; }
    value_type& front() { return m_Slots[0]; }
    const value_type& front() const { return m_Slots[0]; }

    // A slot more, made from the arguments; a list already holding N throws.
    template <class... Args>
    value_type& emplace_back(Args&&... args) {
        if (m_Size == N) throw std::length_error("SlotList: no slot left");
        m_Slots[m_Size] = value_type(std::forward<Args>(args)...);
        return m_Slots[m_Size++];
    }
    // Keeps the first `count` slots (dropping the records past them), or adds
    // empty ones up to `count`; more than N throws.
    void resize(size_type count) {
        if (count > N) throw std::length_error("SlotList: more slots than it holds");
        for (size_type i = count; i < m_Size; ++i) m_Slots[i].reset();
        m_Size = static_cast<std::uint32_t>(count);
    }
    void clear() { resize(0); }

    friend bool operator==(const SlotList& a, const SlotList& b) {
        if (a.m_Size != b.m_Size) return false;
        for (size_type i = 0; i < a.m_Size; ++i)
            if (a.m_Slots[i] != b.m_Slots[i]) return false;
        return true;
    }

private:
    std::array<value_type, N> m_Slots{};
    std::uint32_t m_Size = 0;
};
