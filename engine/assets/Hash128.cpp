/*
 * Makes hashes from bytes and converts them to and from hexadecimal text. Compute keeps the front
 * of a SHA-256 digest, and Parse reads what ToString writes, so a hash survives the trip through
 * text unchanged.
 */
#include "engine/assets/Hash128.h"

#include <openssl/evp.h>

namespace engine {

Hash128 Hash128::Compute(std::span<const uint8_t> data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    std::array<uint8_t, 16> out{};
    if (EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha256(), nullptr) == 1 && length >= 16) {
        for (size_t i = 0; i < 16; ++i) out[i] = digest[i];
    }
    // If the digest call fails, out is still all zero and isValid tells the caller so.
    return Hash128(out);
}

std::optional<Hash128> Hash128::Parse(std::string_view text) {
    if (text.size() != 32) return std::nullopt;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::array<uint8_t, 16> out{};
    for (size_t i = 0; i < 16; ++i) {
        int hi = digit(text[2 * i]);
        int lo = digit(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // The first digit of a pair is the high half: "a3" gives 10 * 16 + 3 = 163.
        out[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Hash128(out);
}

bool Hash128::isValid() const {
    for (uint8_t b : m_Bytes)
        if (b != 0) return true;
    return false;
}

std::string Hash128::ToString() const {
    static const char* kDigits = "0123456789abcdef";
    std::string s;
    s.reserve(32);
    for (uint8_t b : m_Bytes) {
        // High half first, as Parse expects: 163 >> 4 is 10, written "a", and 163 & 15 is 3.
        s.push_back(kDigits[b >> 4]);
        s.push_back(kDigits[b & 15]);
    }
    return s;
}

}  // namespace engine
