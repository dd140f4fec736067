/*
 * Measures, cuts, trims, splits, joins and replaces UTF-8 text held as plain bytes. Length,
 * substring and white-space trimming step through the text with one decoder, which turns a
 * malformed byte into a one-byte character, so their loops move on over bad input too. The UTF-8
 * check does its own stricter walk and stops at the first bad sequence, while splitting, replacing
 * and case changes work on bytes alone. Trimming returns views into the caller's buffer, which
 * must outlive them; the other text results are new strings. No state is kept between calls.
 */
#include "engine/text/TextUtil.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

// Decodes one UTF-8 sequence at `pos`. Gives its byte length and code point;
// a malformed or truncated sequence is one byte with code point -1.
struct Decoded {
    int bytes;
    int codePoint;
};

// Needs pos < s.size(), since the lead byte is read unchecked. The lead byte gives the count of
// following bytes, and each of those adds six bits: E2 82 AC becomes 0x20AC, three bytes long.
Decoded DecodeAt(std::string_view s, size_t pos) {
    const unsigned char b0 = static_cast<unsigned char>(s[pos]);
    if (b0 < 0x80) return {1, b0};
    int need = 0;
    int cp = 0;
    int min = 0;
    if ((b0 & 0xE0) == 0xC0) { need = 1; cp = b0 & 0x1F; min = 0x80; }
    else if ((b0 & 0xF0) == 0xE0) { need = 2; cp = b0 & 0x0F; min = 0x800; }
    else if ((b0 & 0xF8) == 0xF0) { need = 3; cp = b0 & 0x07; min = 0x10000; }
    else return {1, -1};
    // pos + need is the index of the last byte of the sequence, so it must lie inside the text
    // before the loop reads it.
    if (pos + static_cast<size_t>(need) >= s.size()) return {1, -1};
    for (int i = 1; i <= need; ++i) {
        const unsigned char b = static_cast<unsigned char>(s[pos + i]);
        if ((b & 0xC0) != 0x80) return {1, -1};
        cp = (cp << 6) | (b & 0x3F);
    }
    // Below min is an overlong form: C0 80 decodes to 0 though two bytes start at 0x80. Surrogates
    // are not characters in UTF-8 either.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {1, -1};
    return {need + 1, cp};
}

// A code point from 0x10000 up takes a surrogate pair in UTF-16. A malformed byte (-1) counts as
// one unit.
int UnitsOf(const Decoded& d) { return d.codePoint >= 0x10000 ? 2 : 1; }

bool IsWhiteSpace(int cp) {
    if (cp < 0) return false;
    if ((cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0) return true;
    if (cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A)) return true;
    return cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F || cp == 0x3000;
}

// The white space of plain ASCII (a byte below 0x80 is a character of its own).
bool IsAsciiWhiteSpace(unsigned char c) { return (c >= 0x09 && c <= 0x0D) || c == 0x20; }

// Start of the character that ends just before `end` (for trimming from the back).
size_t PrevCharStart(std::string_view s, size_t end) {
    // Needs end > 0. Steps back over at most three continuation bytes, the most one sequence can
    // have.
    size_t p = end - 1;
    int back = 0;
    while (p > 0 && back < 3 && (static_cast<unsigned char>(s[p]) & 0xC0) == 0x80) {
        --p;
        ++back;
    }
    const Decoded d = DecodeAt(s, p);
    // The sequence found must end exactly at `end`; otherwise the last byte stands alone. In C2 A0
    // A0 with end 3, decoding at 0 covers two bytes only, so the result is 2.
    if (p + d.bytes == end) return p;
    return end - 1;
}

template <class Parts>
std::string JoinImpl(const Parts& parts, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out.append(separator);
        out.append(parts[i]);
    }
    return out;
}

}  // namespace

bool IsUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        // Plain ASCII, the usual text, eight bytes at a time.
        while (end - p >= 8) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            // The mask tests the top bit of all eight bytes at once, so byte order does not
            // matter. On a hit the code below goes on from the same p, one character at a time.
            if ((w & 0x8080808080808080ull) != 0) break;
            p += 8;
        }
        if (p == end) break;
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int more = 0;
        unsigned min = 0;
        unsigned cp = 0;
        // C0 and C1 could only start overlong forms, and F5 upward would pass 0x10FFFF, so neither
        // is accepted as a lead byte.
        if (c >= 0xC2 && c <= 0xDF) more = 1, min = 0x80, cp = c & 0x1F;
        else if (c >= 0xE0 && c <= 0xEF) more = 2, min = 0x800, cp = c & 0x0F;
        else if (c >= 0xF0 && c <= 0xF4) more = 3, min = 0x10000, cp = c & 0x07;
        else return false;
        if (end - p <= more) return false;
        for (int k = 1; k <= more; ++k) {
            if ((p[k] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (p[k] & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        p += more + 1;
    }
    return true;
}

int Utf16Length(std::string_view utf8) {
    int units = 0;
    size_t pos = 0;
    while (pos < utf8.size()) {
        const unsigned char b = static_cast<unsigned char>(utf8[pos]);
        if (b < 0x80) {
            ++units;
            ++pos;
            continue;
        }
        const Decoded d = DecodeAt(utf8, pos);
        units += UnitsOf(d);
        pos += d.bytes;
    }
    return units;
}

std::string Utf16Substring(std::string_view utf8, int start, int length) {
    if (length <= 0) return {};
    const long long first = std::max(start, 0);
    // Widened before adding, as start + length can overflow an int. A negative start uses up part
    // of the length: start -2 with length 5 ends before unit 3.
    const long long last = static_cast<long long>(start) + length;  // exclusive
    std::string out;
    long long unit = 0;
    size_t pos = 0;
    while (pos < utf8.size() && unit < last) {
        const Decoded d = DecodeAt(utf8, pos);
        const int units = UnitsOf(d);
        // A surrogate pair cut by either edge is left out whole. With "a", a two-unit character
        // and "b", start 0 and length 2 give "a"; start 2 and length 2 give "b".
        if (unit >= first && unit + units <= last) out.append(utf8.substr(pos, d.bytes));
        unit += units;
        pos += d.bytes;
    }
    return out;
}

std::string Utf16Substring(std::string_view utf8, int start) {
    // A start at or past the end makes the length zero or negative, which gives an empty string.
    return Utf16Substring(utf8, start, Utf16Length(utf8) - std::max(start, 0));
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t begin = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == separator) {
            parts.emplace_back(text.substr(begin, i - begin));
            begin = i + 1;
        }
    }
    // The rest after the last separator is always added, even when empty: ",a," gives "", "a", "",
    // and an empty text gives one empty part.
    parts.emplace_back(text.substr(begin));
    return parts;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    // An empty separator would be found at `begin` again and again without moving on, so the loop
    // would never end.
    if (separator.empty()) return {std::string(text)};
    std::vector<std::string> parts;
    size_t begin = 0;
    while (true) {
        const size_t at = text.find(separator, begin);
        if (at == std::string_view::npos) break;
        parts.emplace_back(text.substr(begin, at - begin));
        begin = at + separator.size();
    }
    parts.emplace_back(text.substr(begin));
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    return JoinImpl(parts, separator);
}

std::string Join(const std::vector<std::string_view>& parts, std::string_view separator) {
    return JoinImpl(parts, separator);
}

std::string_view TrimStart(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {
        const unsigned char b = static_cast<unsigned char>(text[pos]);
        if (b < 0x80) {  // plain ASCII: no decoding
            if (!IsAsciiWhiteSpace(b)) break;
            ++pos;
            continue;
        }
        const Decoded d = DecodeAt(text, pos);
        // A malformed byte has code point -1, which is not white space, so trimming stops there
        // and keeps it.
        if (!IsWhiteSpace(d.codePoint)) break;
        pos += d.bytes;
    }
    return text.substr(pos);
}

std::string_view TrimEnd(std::string_view text) {
    size_t end = text.size();
    while (end > 0) {
        const unsigned char b = static_cast<unsigned char>(text[end - 1]);
        if (b < 0x80) {  // plain ASCII ends a character of its own
            if (!IsAsciiWhiteSpace(b)) break;
            --end;
            continue;
        }
        const size_t p = PrevCharStart(text, end);
        if (!IsWhiteSpace(DecodeAt(text, p).codePoint)) break;
        end = p;
    }
    return text.substr(0, end);
}

std::string_view Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

// `chars` is a set of single bytes, not a prefix or suffix: trimming "abcba" by "ab" leaves "c".
std::string_view Trim(std::string_view text, std::string_view chars) {
    const size_t first = text.find_first_not_of(chars);
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(chars);
    return text.substr(first, last - first + 1);
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
bool EndsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }

std::string ToLower(std::string_view text) {
    std::string out(text);
    // Only ASCII letters change. Bytes of multi-byte characters are 0x80 or above and stay as they
    // are, so the length in bytes is kept.
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string ToUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t begin = 0;
    while (true) {
        const size_t at = text.find(from, begin);
        if (at == std::string_view::npos) break;
        out.append(text.substr(begin, at - begin));
        out.append(to);
        // The search goes on after the match in the source text, so inserted text is never
        // searched: "a" to "aa" turns "aba" into "aabaa" and ends.
        begin = at + from.size();
    }
    out.append(text.substr(begin));
    return out;
}

}  // namespace engine
