#pragma once
// engine::Hash128: the 128-bit content hash of a bundle, as manifests and the
// bundle cache know it. Computed as the first 16 bytes of the SHA-256 digest
// of the bundle's bytes, so a bundle cannot be altered to keep its hash.
// Written as 32 lower-case hexadecimal digits; the zero hash means "no hash".
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class Hash128 {
public:
    Hash128() = default;
    explicit Hash128(const std::array<uint8_t, 16>& bytes) : m_Bytes(bytes) {}

    static Hash128 Compute(std::span<const uint8_t> data);
    // 32 hexadecimal digits (either case, nothing else); anything else gives nullopt.
    static std::optional<Hash128> Parse(std::string_view text);

    bool isValid() const;  // not the zero hash
    std::string ToString() const;
    const std::array<uint8_t, 16>& bytes() const { return m_Bytes; }

    bool operator==(const Hash128&) const = default;

private:
    std::array<uint8_t, 16> m_Bytes{};
};

}  // namespace engine
