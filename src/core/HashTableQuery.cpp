/*
 * Stores integers under one packed key: the five-part methods combine their parts with
 * CombineToUniKey and then act on a single unordered_map. A missing entry reads as 0, and
 * SetTableValue fits that by skipping zeros when it merges another table in. Parts are not
 * range-checked on the way in; ValueIsInVaild is a separate call to make beforehand.
 */
#include "core/HashTableQuery.h"

#include "engine/Log.h"

// Parts 1, 2, 3, 4, 5 give 102030405. A part of 100 carries into the next: k5 = 100 yields the
// same key as k4 = 1 with k5 = 0.
std::int32_t HashTableQuery::CombineToUniKey(std::uint16_t k1, std::uint16_t k2, std::uint16_t k3, std::uint16_t k4,
                                             std::uint16_t k5) {
    // int arithmetic, wrapping like the rest of the game's integers.
    return static_cast<std::int32_t>(k1) * 100000000 + static_cast<std::int32_t>(k2) * 1000000 +
           static_cast<std::int32_t>(k3) * 10000 + static_cast<std::int32_t>(k4) * 100 + static_cast<std::int32_t>(k5);
}

void HashTableQuery::SetData(std::int32_t value, std::uint16_t k1, std::uint16_t k2, std::uint16_t k3,
                             std::uint16_t k4, std::uint16_t k5) {
    m_HashTable[CombineToUniKey(k1, k2, k3, k4, k5)] = value;
}

std::int32_t HashTableQuery::GetData(std::uint16_t k1, std::uint16_t k2, std::uint16_t k3, std::uint16_t k4,
                                     std::uint16_t k5) const {
    return GetDataByUniKey(CombineToUniKey(k1, k2, k3, k4, k5));
}

bool HashTableQuery::ContinsKey(std::uint16_t k1, std::uint16_t k2, std::uint16_t k3, std::uint16_t k4,
                                std::uint16_t k5) const {
    return m_HashTable.count(CombineToUniKey(k1, k2, k3, k4, k5)) != 0;
}

void HashTableQuery::RemoveData(std::uint16_t k1, std::uint16_t k2, std::uint16_t k3, std::uint16_t k4,
                                std::uint16_t k5) {
    m_HashTable.erase(CombineToUniKey(k1, k2, k3, k4, k5));
}

std::int32_t HashTableQuery::GetDataByUniKey(std::int32_t key) const {
    auto it = m_HashTable.find(key);
    // A stored 0 and a missing key look the same here; ContinsKey tells them apart.
    return it == m_HashTable.end() ? 0 : it->second;
}

std::vector<std::int32_t> HashTableQuery::GetKeys() const {
    std::vector<std::int32_t> keys;
    keys.reserve(m_HashTable.size());
    for (const auto& [key, value] : m_HashTable) keys.push_back(key);
    return keys;
}

bool HashTableQuery::ValueIsInVaild(std::uint16_t part) {
    if (part < 100) return false;
    engine::Log::Error("Hash Query Value Need < 100");
    return true;
}

void HashTableQuery::SetTableValue(const HashTableQuery& other, bool isPlus) {
    const std::int32_t sign = isPlus ? 1 : -1;
    // Walk a copy of the keys: `other` may be this very table.
    for (std::int32_t key : other.GetKeys()) {
        const std::int32_t v = other.GetDataByUniKey(key);
        if (v == 0) continue;
        auto it = m_HashTable.find(key);
        // Subtracting 5 from a stored 3 leaves -2, and from a missing key -5. A result of 0 keeps
        // its entry, so ContinsKey still reports it.
        if (it != m_HashTable.end()) it->second = it->second + v * sign;
        else m_HashTable.emplace(key, v * sign);
    }
}

void HashTableQuery::Clear() { m_HashTable.clear(); }
