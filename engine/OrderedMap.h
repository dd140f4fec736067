#pragma once
// A keyed container that keeps insertion order: lookups by hash, iteration in
// the order the keys were first inserted. Erasing a key keeps the order of the
// others; assigning to an existing key keeps its place.
//
// Iterators and references stay valid until their own element is erased.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <list>
#include <unordered_map>
#include <utility>

namespace engine {

template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;
    using size_type = std::size_t;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> init) {
        for (const value_type& kv : init) insert_or_assign(kv.first, kv.second);
    }
    OrderedMap(const OrderedMap& other) : items_(other.items_) { Reindex(); }
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) {
            std::list<value_type> copy(other.items_);  // keys are const: copy, then swap
            items_.swap(copy);
            Reindex();
        }
        return *this;
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    const_iterator cbegin() const { return items_.cbegin(); }
    const_iterator cend() const { return items_.cend(); }

    size_type size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void clear() {
        index_.clear();
        items_.clear();
    }

    iterator find(const K& key) {
        const auto it = index_.find(key);
        return it == index_.end() ? items_.end() : it->second;
    }
    const_iterator find(const K& key) const {
        const auto it = index_.find(key);
        return it == index_.end() ? items_.end() : const_iterator(it->second);
    }
    bool contains(const K& key) const { return index_.find(key) != index_.end(); }
    size_type count(const K& key) const { return contains(key) ? 1 : 0; }

    // The value of the key, or null when the key is absent.
    V* get(const K& key) {
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : &it->second->second;
    }
    const V* get(const K& key) const {
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : &it->second->second;
    }

    // Inserts a default value at the end when the key is absent.
    V& operator[](const K& key) { return try_emplace(key).first->second; }

    // Inserts at the end, or replaces the value in place. True when inserted.
    template <class M>
    std::pair<iterator, bool> insert_or_assign(const K& key, M&& value) {
        const auto it = index_.find(key);
        if (it != index_.end()) {
            it->second->second = std::forward<M>(value);
            return {it->second, false};
        }
        return {Append(key, std::forward<M>(value)), true};
    }

    // Inserts at the end only when the key is absent. True when inserted.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
        const auto it = index_.find(key);
        if (it != index_.end()) return {it->second, false};
        return {Append(key, std::forward<Args>(args)...), true};
    }
    std::pair<iterator, bool> insert(const value_type& kv) { return try_emplace(kv.first, kv.second); }

    // Removes the key; the others keep their order. Gives how many were removed.
    size_type erase(const K& key) {
        const auto it = index_.find(key);
        if (it == index_.end()) return 0;
        items_.erase(it->second);
        index_.erase(it);
        return 1;
    }
    // Removes the element at `pos`; gives the element after it.
    iterator erase(const_iterator pos) {
        index_.erase(pos->first);
        return items_.erase(pos);
    }

    bool operator==(const OrderedMap& other) const { return items_ == other.items_; }

private:
    template <class... Args>
    iterator Append(const K& key, Args&&... args) {
        items_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                            std::forward_as_tuple(std::forward<Args>(args)...));
        const iterator last = std::prev(items_.end());
        index_.emplace(key, last);
        return last;
    }
    void Reindex() {
        index_.clear();
        for (auto it = items_.begin(); it != items_.end(); ++it) index_.emplace(it->first, it);
    }

    std::list<value_type> items_;
    std::unordered_map<K, iterator, Hash, Eq> index_;
};

}  // namespace engine
