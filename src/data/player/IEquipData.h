#pragma once
// The base of a hero's gear record: the slot, the worn piece, its level, its
// inventory slot and the buffs it gives.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "core/ISubject.h"
#include "data/player/EHeroEquipType.h"

class EquipData;

// The buff ids a gear record gives, in order: up to four are kept in the
// record itself (every new hero makes seven records, each with one to four
// entries), a longer list on the heap. As small as a std::vector, so that a
// new hero's gear block stays within the sizes the allocator serves fastest.
class BuffIdList {
public:
    using value_type = int;
    using size_type = std::size_t;
    using iterator = int*;
    using const_iterator = const int*;
    using reference = int&;
    using const_reference = const int&;

    BuffIdList() = default;
    BuffIdList(std::initializer_list<int> ids) { assign(ids.begin(), ids.end()); }
    BuffIdList(const BuffIdList& other) { assign(other.begin(), other.end()); }
    BuffIdList& operator=(const BuffIdList& other) {
        if (this != &other) assign(other.begin(), other.end());
        return *this;
    }
    BuffIdList& operator=(const std::vector<int>& ids) {
        assign(ids.begin(), ids.end());
        return *this;
    }
    BuffIdList& operator=(std::initializer_list<int> ids) {
        assign(ids.begin(), ids.end());
        return *this;
    }
    ~BuffIdList() {
        if (OnHeap()) delete[] m_Heap;
    }

    void assign(size_type count, int value) {
        int* const at = Room(count);
        std::fill(at, at + count, value);
    }
    // From a range outside this list.
    template <std::forward_iterator It>
    void assign(It first, It last) {
        std::copy(first, last, Room(static_cast<size_type>(std::distance(first, last))));
    }
    void clear() { m_Size = 0; }

    size_type size() const { return m_Size; }
    bool empty() const { return m_Size == 0; }
    int* data() { return OnHeap() ? m_Heap : m_Inline; }
    const int* data() const { return OnHeap() ? m_Heap : m_Inline; }
    iterator begin() { return data(); }
    iterator end() { return data() + m_Size; }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + m_Size; }
    int& operator[](size_type i) { return data()[i]; }
    const int& operator[](size_type i) const { return data()[i]; }

    friend bool operator==(const BuffIdList& a, const BuffIdList& b) { return std::ranges::equal(a, b); }
    friend bool operator==(const BuffIdList& a, const std::vector<int>& b) { return std::ranges::equal(a, b); }

private:
    static constexpr std::uint32_t kInline = 4;
    bool OnHeap() const { return m_Capacity > kInline; }
    // Room for `count` ids (the ones held are dropped); the size becomes `count`.
    int* Room(size_type count) {
        if (count > m_Capacity) {
            int* const grown = new int[count];
            if (OnHeap()) delete[] m_Heap;
            m_Heap = grown;
            m_Capacity = static_cast<std::uint32_t>(count);
        }
        m_Size = static_cast<std::uint32_t>(count);
        return data();
    }

    union {
        int m_Inline[kInline] = {};
        int* m_Heap;
    };
    std::uint32_t m_Size = 0;
    std::uint32_t m_Capacity = kInline;
};

class IEquipData : public ISubject {
public:
    // The piece as a worn equipment piece (slots 0..3); null for the others.
    virtual const EquipData* AsEquipData() const { return nullptr; }

    EHeroEquipType EquipeType = eHET_Weapon;
    // Item id of a worn equipment piece; 0 = none. Trophies and spirits keep
    // their item id in their own field and leave this 0.
    int ID = 0;
    int Lv = 0;
    // Slot id of the piece in its inventory container; 0 when bound from the
    // tables or from another player's data.
    int LocID = 0;
    BuffIdList EquipBuffList;

protected:
    IEquipData() = default;
};
