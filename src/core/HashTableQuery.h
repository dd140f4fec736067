#pragma once
// An integer table keyed by up to five small numbers.
//
// The parts k1..k5 are combined into one 32-bit key, two decimal places each
// with k1 the highest: k1*100000000 + k2*1000000 + k3*10000 + k4*100 + k5. The
// combined key is exact while every part is below 100 and k1 is at most 21;
// larger parts wrap like every int. ValueIsInVaild is the check callers use.
#include <cstdint>
#include <unordered_map>
#include <vector>

class HashTableQuery {
public:
    static std::int32_t CombineToUniKey(std::uint16_t k1, std::uint16_t k2, std::uint16_t k3, std::uint16_t k4,
                                        std::uint16_t k5);

    void SetData(std::int32_t value, std::uint16_t k1, std::uint16_t k2, std::uint16_t k3, std::uint16_t k4,
                 std::uint16_t k5);
    // The value under the combined key, 0 when there is none.
    std::int32_t GetData(std::uint16_t k1, std::uint16_t k2, std::uint16_t k3, std::uint16_t k4,
                         std::uint16_t k5) const;
    bool ContinsKey(std::uint16_t k1, std::uint16_t k2, std::uint16_t k3, std::uint16_t k4, std::uint16_t k5) const;
    void RemoveData(std::uint16_t k1, std::uint16_t k2, std::uint16_t k3, std::uint16_t k4, std::uint16_t k5);
    std::int32_t GetDataByUniKey(std::int32_t key) const;
    std::vector<std::int32_t> GetKeys() const;
    // True (with an error line) when a key part is 100 or more.
    static bool ValueIsInVaild(std::uint16_t part);
    // Adds (isPlus) or subtracts the other table's non-zero values into this one.
    void SetTableValue(const HashTableQuery& other, bool isPlus);
    void Clear();

    std::unordered_map<std::int32_t, std::int32_t> m_HashTable;
};
