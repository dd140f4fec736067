#pragma once
// A read-only view of a dictionary. It holds no copy: changes to the wrapped
// dictionary show through, and the view must not outlive it. Every write fails
// with NotSupportedError("This dictionary is read-only") and changes nothing.
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/OrderedMap.h"

class NotSupportedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

template <class TKey, class TValue, class Map = engine::OrderedMap<TKey, TValue>>
class ReadOnlyDictionary {
public:
    using KeyValuePair = std::pair<TKey, TValue>;

    explicit ReadOnlyDictionary(const Map& dictionary) : _dictionary(&dictionary) {}

    bool ContainsKey(const TKey& key) const { return _dictionary->find(key) != _dictionary->end(); }
    bool TryGetValue(const TKey& key, TValue& value) const {
        auto it = _dictionary->find(key);
        if (it == _dictionary->end()) {
            value = TValue{};
            return false;
        }
        value = it->second;
        return true;
    }
    // The value of a key; std::out_of_range when the key is absent.
    const TValue& operator[](const TKey& key) const {
        auto it = _dictionary->find(key);
        if (it == _dictionary->end()) throw std::out_of_range("The given key was not present in the dictionary.");
        return it->second;
    }
    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        keys.reserve(_dictionary->size());
        for (const auto& kv : *_dictionary) keys.push_back(kv.first);
        return keys;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        values.reserve(_dictionary->size());
        for (const auto& kv : *_dictionary) values.push_back(kv.second);
        return values;
    }
    int Count() const { return static_cast<int>(_dictionary->size()); }
    bool Contains(const KeyValuePair& item) const {
        auto it = _dictionary->find(item.first);
        return it != _dictionary->end() && it->second == item.second;
    }
    // Copies the pairs into `array` from `arrayIndex` on; std::out_of_range when
    // they do not fit.
    void CopyTo(std::vector<KeyValuePair>& array, int arrayIndex) const {
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) + _dictionary->size() > array.size())
            throw std::out_of_range("The destination array is too small.");
        std::size_t i = static_cast<std::size_t>(arrayIndex);
        for (const auto& kv : *_dictionary) array[i++] = KeyValuePair(kv.first, kv.second);
    }
    auto begin() const { return _dictionary->begin(); }
    auto end() const { return _dictionary->end(); }

    bool IsReadOnly() const { return true; }

    [[noreturn]] void Add(const TKey&, const TValue&) { ReadOnly(); }
    [[noreturn]] void Add(const KeyValuePair&) { ReadOnly(); }
    [[noreturn]] bool Remove(const TKey&) { ReadOnly(); }
    [[noreturn]] bool Remove(const KeyValuePair&) { ReadOnly(); }
    // The indexer's write.
    [[noreturn]] void Set(const TKey&, const TValue&) { ReadOnly(); }
    [[noreturn]] void Clear() { ReadOnly(); }

private:
    [[noreturn]] static void ReadOnly() { throw NotSupportedError("This dictionary is read-only"); }

    const Map* _dictionary;
};
