#pragma once
// The list of a table column (a row's list of numbers, enumerations, texts
// or records): read like a std::vector (size, index, iteration, front/back,
// push_back, resize, comparison with a list or a std::vector), in 16 bytes.
//
// A loaded table keeps the elements of all its rows' lists in one block of
// its own (TableListArena), sized when the table is read, so a row's list
// holds no heap block of its own. Everything else owns its elements: a list
// built by hand or by the sheet import, a list that grows, and a copy of any
// list (a row copied out of its table keeps its lists after the table is
// gone). Either way the list constructs and destroys its elements; only the
// room of a table's lists belongs to the table.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <new>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

// The room of a loaded table's list elements: one heap block, sized once
// before the rows are read and handed out in order.
class TableListArena {
public:
    static constexpr size_t kAlign = 8;
    static constexpr size_t RoundUp(size_t bytes) { return (bytes + kAlign - 1) & ~(kAlign - 1); }

    // Makes a block of `bytes` bytes (none for 0), dropping the old one; the
    // lists that used it must be gone.
    void Reset(size_t bytes) {
        m_Block.reset();
        m_Size = 0;
        m_Used = 0;
        if (bytes == 0) return;
        m_Block = std::make_unique_for_overwrite<uint64_t[]>(RoundUp(bytes) / sizeof(uint64_t));
        m_Size = RoundUp(bytes);
    }
    void Clear() { Reset(0); }

    // The next `bytes` bytes of the block (8-byte aligned); null when the
    // block has not that much room left.
    void* Take(size_t bytes) {
        bytes = RoundUp(bytes);
        if (bytes == 0 || bytes > m_Size - m_Used) return nullptr;
        void* p = reinterpret_cast<char*>(m_Block.get()) + m_Used;
        m_Used += bytes;
        return p;
    }
    size_t Size() const { return m_Size; }
    size_t Used() const { return m_Used; }

private:
    std::unique_ptr<uint64_t[]> m_Block;
    size_t m_Size = 0;
    size_t m_Used = 0;
};

template <class T>
class TableList {
public:
    static_assert(alignof(T) <= TableListArena::kAlign, "list elements of a larger alignment than the arena's");
    using value_type = T;
    using size_type = size_t;
    using difference_type = std::ptrdiff_t;
    using reference = T&;
    using const_reference = const T&;
    using pointer = T*;
    using const_pointer = const T*;
    using iterator = T*;
    using const_iterator = const T*;

    TableList() = default;
    TableList(std::initializer_list<T> items) { CopyFrom(items.begin(), items.size()); }
    TableList(const std::vector<T>& items) { CopyFrom(items.data(), items.size()); }  // NOLINT: implicit, as a vector is
    TableList(std::vector<T>&& items) {  // NOLINT
        MakeOwned(items.size());
        std::uninitialized_move_n(items.begin(), items.size(), m_Data);
        m_Size = static_cast<uint32_t>(items.size());
    }
    TableList(const TableList& other) { CopyFrom(other.data(), other.size()); }
    TableList(TableList&& other) noexcept
        : m_Data(std::exchange(other.m_Data, nullptr)),
          m_Size(std::exchange(other.m_Size, 0)),
          m_Capacity(std::exchange(other.m_Capacity, 0)) {}
    TableList& operator=(const TableList& other) {
        if (this != &other) {
            TableList copy(other);
            swap(copy);
        }
        return *this;
    }
    TableList& operator=(TableList&& other) noexcept {
        if (this != &other) {
            Release();
            m_Data = std::exchange(other.m_Data, nullptr);
            m_Size = std::exchange(other.m_Size, 0);
            m_Capacity = std::exchange(other.m_Capacity, 0);
        }
        return *this;
    }
    TableList& operator=(std::initializer_list<T> items) {
        TableList copy(items);
        swap(copy);
        return *this;
    }
    ~TableList() { Release(); }

    void swap(TableList& other) noexcept {
        std::swap(m_Data, other.m_Data);
        std::swap(m_Size, other.m_Size);
        std::swap(m_Capacity, other.m_Capacity);
    }

    size_t size() const { return m_Size; }
    bool empty() const { return m_Size == 0; }
    // The elements the list holds room for without growing.
    size_t capacity() const { return m_Capacity != 0 ? m_Capacity : m_Size; }

    T* data() { return m_Data; }
    const T* data() const { return m_Data; }
    T* begin() { return m_Data; }
    T* end() { return m_Data + m_Size; }
    const T* begin() const { return m_Data; }
    const T* end() const { return m_Data + m_Size; }
    const T* cbegin() const { return begin(); }
    const T* cend() const { return end(); }
    T& operator[](size_t i) { return m_Data[i]; }
    const T& operator[](size_t i) const { return m_Data[i]; }
    const T& at(size_t i) const {
        if (i >= m_Size) throw std::out_of_range("TableList::at");
        return m_Data[i];
    }
    T& front() { return m_Data[0]; }
    const T& front() const { return m_Data[0]; }
    T& back() { return m_Data[m_Size - 1]; }
    const T& back() const { return m_Data[m_Size - 1]; }

    std::vector<T> ToVector() const { return std::vector<T>(begin(), end()); }
    // A copy as a vector, for code that takes one.
    operator std::vector<T>() const { return ToVector(); }  // NOLINT: implicit, so a list passes where a vector is taken

    void clear() {
        std::destroy_n(m_Data, m_Size);
        m_Size = 0;
    }
    void reserve(size_t count) {
        if (count > capacity()) Regrow(count);
    }
    void resize(size_t count) {
        if (count <= m_Size) {
            std::destroy(m_Data + count, m_Data + m_Size);
        } else {
            reserve(count);
            std::uninitialized_value_construct(m_Data + m_Size, m_Data + count);
        }
        m_Size = static_cast<uint32_t>(count);
    }
    void push_back(const T& item) { emplace_back(item); }
    void push_back(T&& item) { emplace_back(std::move(item)); }
    template <class... Args>
    T& emplace_back(Args&&... args) {
        if (m_Size < m_Capacity) {
            T* made = ::new (static_cast<void*>(m_Data + m_Size)) T(std::forward<Args>(args)...);
            ++m_Size;
            return *made;
        }
        // The new element is made first: its arguments may name an element.
        const size_t grown = std::max<size_t>(4, static_cast<size_t>(m_Size) * 2);
        T* block = Allocate(grown);
        T* made = ::new (static_cast<void*>(block + m_Size)) T(std::forward<Args>(args)...);
        std::uninitialized_move_n(m_Data, m_Size, block);
        const uint32_t count = m_Size + 1;
        Release();
        m_Data = block;
        m_Size = count;
        m_Capacity = static_cast<uint32_t>(grown);
        return *made;
    }
    void pop_back() {
        std::destroy_at(m_Data + m_Size - 1);
        --m_Size;
    }

    // Makes this list hold `count` value-initialised elements in the room
    // of `arena` (in a block of its own when the arena has no room or is
    // null), dropping what it held.
    void ResizeIn(TableListArena* arena, size_t count) {
        Release();
        if (count == 0) return;
        void* room = arena != nullptr ? arena->Take(count * sizeof(T)) : nullptr;
        if (room != nullptr) {
            m_Data = static_cast<T*>(room);
        } else {
            MakeOwned(count);
        }
        std::uninitialized_value_construct_n(m_Data, count);
        m_Size = static_cast<uint32_t>(count);
    }

    friend bool operator==(const TableList& a, const TableList& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator==(const TableList& a, const std::vector<T>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    static T* Allocate(size_t count) { return std::allocator<T>().allocate(count); }

    void MakeOwned(size_t count) {
        if (count == 0) return;
        m_Data = Allocate(count);
        m_Capacity = static_cast<uint32_t>(count);
    }
    void CopyFrom(const T* items, size_t count) {
        MakeOwned(count);
        std::uninitialized_copy_n(items, count, m_Data);
        m_Size = static_cast<uint32_t>(count);
    }
    // Moves the elements into a block of their own of room for `count`.
    void Regrow(size_t count) {
        T* block = Allocate(count);
        std::uninitialized_move_n(m_Data, m_Size, block);
        const uint32_t size = m_Size;
        Release();
        m_Data = block;
        m_Size = size;
        m_Capacity = static_cast<uint32_t>(count);
    }
    // Destroys the elements and frees the list's own block (a table's room
    // stays the table's).
    void Release() {
        std::destroy_n(m_Data, m_Size);
        if (m_Capacity != 0) std::allocator<T>().deallocate(m_Data, m_Capacity);
        m_Data = nullptr;
        m_Size = 0;
        m_Capacity = 0;
    }

    T* m_Data = nullptr;
    uint32_t m_Size = 0;
    // The room of the list's own block; 0 for a list in a table's room (or
    // empty).
    uint32_t m_Capacity = 0;
};

template <class T>
struct IsTableList : std::false_type {};
template <class T>
struct IsTableList<TableList<T>> : std::true_type {};
