#pragma once
// EventKey: a key of the event bus, its text and the text's hash.
//
// The keys of EventKeys are constants of this type, so their hash is worked
// out once, when the program is built, and a raise looks the key up without
// reading its text. Any other text (a std::string_view, a literal, a
// std::string) becomes a key where the bus is called, hashed there. A key
// only views its text: the text must outlive the call.
//
//   static constexpr EventKey MY_KEY = "MY_KEY";    // hashed when built
//   EventNote::Invoke(MY_KEY);
//   EventNote::Invoke(std::string("MY_") + "KEY");  // hashed at the call
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace eventnote_detail {

// Eight bytes of text as one little-endian word.
constexpr std::uint64_t Word8(const char* p) {
    if (std::is_constant_evaluated()) {
        std::uint64_t w = 0;
        for (int i = 7; i >= 0; --i) w = (w << 8) | static_cast<unsigned char>(p[i]);
        return w;
    }
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}
constexpr std::uint32_t Word4(const char* p) {
    if (std::is_constant_evaluated()) {
        std::uint32_t w = 0;
        for (int i = 3; i >= 0; --i) w = (w << 8) | static_cast<unsigned char>(p[i]);
        return w;
    }
    std::uint32_t w;
    std::memcpy(&w, p, 4);
    return w;
}

// The keys' hash: eight bytes at a time (keys are short texts).
constexpr std::uint64_t HashKey(std::string_view key) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ key.size();
    const char* p = key.data();
    std::size_t n = key.size();
    while (n >= 8) {
        h = (h ^ Word8(p)) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
        p += 8;
        n -= 8;
    }
    if (n != 0) {
        // The last bytes, read in whole words (overlapping what came before).
        std::uint64_t w = 0;
        if (key.size() >= 8) {
            w = Word8(key.data() + key.size() - 8);
        } else if (n >= 4) {
            w = (static_cast<std::uint64_t>(Word4(p)) << 32) | Word4(p + n - 4);
        } else {
            w = (static_cast<std::uint64_t>(static_cast<unsigned char>(p[0])) << 16) |
                (static_cast<std::uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8) |
                static_cast<unsigned char>(p[n - 1]);
        }
        h = (h ^ w) * 0xC4CEB9FE1A85EC53ull;
    }
    return h ^ (h >> 29);
}

}  // namespace eventnote_detail

class EventKey {
public:
    constexpr EventKey(std::string_view text)  // NOLINT: implicit, any text is a key
        : m_Text(text), m_Hash(eventnote_detail::HashKey(text)), m_Constant(std::is_constant_evaluated()) {}
    // Literals, std::string and anything else that reads as text.
    template <class S>
        requires(std::is_convertible_v<const S&, std::string_view> &&
                 !std::is_same_v<std::remove_cvref_t<S>, std::string_view> &&
                 !std::is_same_v<std::remove_cvref_t<S>, EventKey>)
    constexpr EventKey(const S& text)  // NOLINT: implicit, any text is a key
        : EventKey(std::string_view(text)) {}

    constexpr std::string_view text() const { return m_Text; }
    constexpr operator std::string_view() const { return m_Text; }  // NOLINT: reads as its text
    constexpr const char* data() const { return m_Text.data(); }
    constexpr std::size_t size() const { return m_Text.size(); }
    constexpr bool empty() const { return m_Text.empty(); }
    constexpr std::uint64_t hash() const { return m_Hash; }
    // True for a key made when the program was built: its text lies in the
    // program's constant data and never changes, so the same address is the
    // same text.
    constexpr bool constant() const { return m_Constant; }

    friend constexpr bool operator==(const EventKey& a, const EventKey& b) { return a.m_Text == b.m_Text; }
    template <class S>
        requires(std::is_convertible_v<const S&, std::string_view> &&
                 !std::is_same_v<std::remove_cvref_t<S>, EventKey>)
    friend constexpr bool operator==(const EventKey& a, const S& b) {
        return a.m_Text == std::string_view(b);
    }

private:
    std::string_view m_Text;
    std::uint64_t m_Hash = 0;
    bool m_Constant = false;
};
