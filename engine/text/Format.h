#pragma once
// The composite formatter: "{index[,alignment][:format]}" placeholders filled
// from arguments, the way the game's texts are written ("HeroPos{0:00}",
// "{0:D3}:{1:D2}:{2:D2}", "{0:N0}", "{0:0.00}").
//
//   engine::Format("p{0:D2}", 3)              -> "p03"
//   engine::Format("{0,-6}|{1:F2}", "ab", 1.5) -> "ab    |1.50"
//
// Numbers are written in the invariant culture ("," groups of three, "."
// decimal point). Supported: standard specifiers D, N, F, E, G, P, X (with an
// optional precision of up to two digits) and custom numeric formats ("0",
// "00", "#,##0", "0.00", "0.#", "0%", sections with ';', quoted literals).
// Without a specifier, integers are written in decimal, a float with up to 7
// significant digits and a double with up to 15 (exponent form below 1E-04 or
// past the precision, e.g. "1E-05"), a bool as "True"/"False". Rounding of
// F, N, P, E and custom formats is half away from zero on the decimal
// digits of the value; a number's specifier ends at its first NUL, and a negative 16- or 8-bit integer under one
// that starts with 'X' or 'x' is written as its bits, unsigned. Texts ignore it; alignment pads to UTF-16 units.
//
// A bad format (argument index past the arguments, unmatched or malformed
// braces, unknown specifier) logs one error naming the format text and the
// format text itself is returned as it stands.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

namespace format_detail {

enum class Kind : uint8_t { Int, UInt, Float, Double, Bool, Text };

// A non-owning view of one argument.
struct ArgRef {
    Kind kind = Kind::Text;
    uint8_t bytes = 0;  // size of the integer type (hex writes that many bytes)
    union {
        int64_t i;
        uint64_t u;
        double d;
        float f;
        bool b;
    };
    std::string_view text;
    ArgRef() : i(0) {}
};

template <class T>
inline constexpr bool kIsTextLike =
    std::is_convertible_v<const T&, std::string_view> && !std::is_same_v<std::decay_t<T>, std::nullptr_t>;

template <class T>
inline constexpr bool kIsFormattable = std::is_arithmetic_v<T> || std::is_enum_v<T> || kIsTextLike<T> ||
                                       std::is_same_v<std::decay_t<T>, char*> ||
                                       std::is_same_v<std::decay_t<T>, const char*>;

template <class T>
ArgRef MakeArg(const T& v) {
    ArgRef a;
    if constexpr (std::is_same_v<T, bool>) {
        a.kind = Kind::Bool;
        a.b = v;
    } else if constexpr (std::is_same_v<T, char>) {
        a.kind = Kind::Text;
        a.text = std::string_view(&v, 1);
    } else if constexpr (std::is_enum_v<T>) {
        return MakeArg(static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        a.kind = Kind::Int;
        a.bytes = sizeof(T);
        a.i = static_cast<int64_t>(v);
    } else if constexpr (std::is_integral_v<T>) {
        a.kind = Kind::UInt;
        a.bytes = sizeof(T);
        a.u = static_cast<uint64_t>(v);
    } else if constexpr (std::is_same_v<T, float>) {
        a.kind = Kind::Float;
        a.f = v;
    } else if constexpr (std::is_floating_point_v<T>) {
        a.kind = Kind::Double;
        a.d = static_cast<double>(v);
    } else if constexpr (std::is_array_v<T>) {
        a.kind = Kind::Text;
        a.text = std::string_view(v);
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
        a.kind = Kind::Text;
        if (v != nullptr) a.text = std::string_view(v);
    } else {
        static_assert(kIsTextLike<T>, "engine::Format: argument type cannot be formatted");
        a.kind = Kind::Text;
        a.text = std::string_view(v);
    }
    return a;
}

std::string FormatRefs(std::string_view fmt, const ArgRef* args, size_t count);
std::string FormatOne(const ArgRef& arg, std::string_view spec);

// One placeholder of a format read when the program is built: the literal
// bytes before it (since the previous one), the argument, and the form.
struct Placeholder {
    uint16_t before = 0;
    uint8_t index = 0;
    uint8_t form = 0;  // low four bits: "Dn" width; kGrouped: "N0"; kLong: written with a specifier
};
inline constexpr uint8_t kGrouped = 0x10;
inline constexpr uint8_t kLong = 0x20;
inline constexpr uint8_t kUnparsed = 0xFF;
inline constexpr size_t kParsedMax = 4;

template <class T>
inline constexpr bool kIsConstCharArray =
    std::is_array_v<std::remove_reference_t<T>> &&
    std::is_same_v<std::remove_extent_t<std::remove_reference_t<T>>, const char>;

}  // namespace format_detail

// The format text of a call. A literal is read when the program is built:
// when it is one of the usual short forms (literal text without braces, and
// at most four "{i}", "{i:Dn}" or "{i:N0}" of one digit each) its
// placeholders are kept, so a call reads no format text but the literal
// bytes it copies. Any other text (a run-time format, a table's text) is
// read at the call.
class FormatText {
public:
    template <size_t N>
    consteval FormatText(const char (&text)[N])  // NOLINT: implicit by design
        : m_Text(text, std::char_traits<char>::length(text)) {
        Parse();
    }
    template <class T, class = std::enable_if_t<std::is_convertible_v<T, std::string_view> &&
                                                !format_detail::kIsConstCharArray<T>>>
    FormatText(T&& text) : m_Text(std::string_view(std::forward<T>(text))) {}  // NOLINT: implicit by design

    std::string_view text() const { return m_Text; }
    // Placeholders read when built, or format_detail::kUnparsed.
    uint8_t parsed() const { return m_Count; }
    const format_detail::Placeholder& placeholder(size_t i) const { return m_Places[i]; }

private:
    consteval void Parse() {
        const std::string_view f = m_Text;
        size_t p = 0;
        size_t literal = 0;
        uint8_t count = 0;
        while (p < f.size()) {
            const char ch = f[p];
            if (ch == '}') return;
            if (ch != '{') {
                ++literal;
                ++p;
                continue;
            }
            if (f.size() - p < 3 || f[p + 1] < '0' || f[p + 1] > '9') return;
            format_detail::Placeholder ph;
            ph.index = static_cast<uint8_t>(f[p + 1] - '0');
            if (f[p + 2] == '}') {
                p += 3;
            } else if (f[p + 2] == ':' && f.size() - p >= 6 && f[p + 4] >= '0' && f[p + 4] <= '9' && f[p + 5] == '}') {
                if (f[p + 3] == 'D' || f[p + 3] == 'd') ph.form = static_cast<uint8_t>(f[p + 4] - '0');
                else if ((f[p + 3] == 'N' || f[p + 3] == 'n') && f[p + 4] == '0') ph.form = format_detail::kGrouped;
                else return;
                ph.form |= format_detail::kLong;
                p += 6;
            } else {
                return;
            }
            if (p < f.size() && f[p] == '}') return;
            if (count == format_detail::kParsedMax || literal > 0xFFFF) return;
            ph.before = static_cast<uint16_t>(literal);
            literal = 0;
            m_Places[count++] = ph;
        }
        m_Count = count;
    }

    std::string_view m_Text;
    uint8_t m_Count = format_detail::kUnparsed;
    format_detail::Placeholder m_Places[format_detail::kParsedMax] = {};
};

namespace format_detail {

// The `len` figures of `magnitude` in groups of three from the right, ","
// between them; gives the bytes written.
size_t WriteGrouped(char* to, uint64_t magnitude, size_t len);

// Figures of a whole number (one for zero).
inline size_t FigureCount(uint64_t m) {
    static constexpr uint64_t kPowers[] = {1ull,
                                           10ull,
                                           100ull,
                                           1000ull,
                                           10000ull,
                                           100000ull,
                                           1000000ull,
                                           10000000ull,
                                           100000000ull,
                                           1000000000ull,
                                           10000000000ull,
                                           100000000000ull,
                                           1000000000000ull,
                                           10000000000000ull,
                                           100000000000000ull,
                                           1000000000000000ull,
                                           10000000000000000ull,
                                           100000000000000000ull,
                                           1000000000000000000ull,
                                           10000000000000000000ull};
    // From the bit length, log10 or one more; then one comparison. (An odd
    // neighbour has the same figures, and zero counts as one.)
    const uint64_t v = m | 1;
    const size_t guess = static_cast<size_t>(((64 - __builtin_clzll(v)) * 1233) >> 12);
    return guess + 1 - (v < kPowers[guess] ? 1 : 0);
}

// The figures of `m` written backwards, two at a time, ending at `end`.
inline void WriteFigures(char* end, uint64_t m) {
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    while (m >= 100) {
        const size_t pair = static_cast<size_t>(m % 100) * 2;
        m /= 100;
        *--end = kPairs[pair + 1];
        *--end = kPairs[pair];
    }
    if (m >= 10) {
        *--end = kPairs[m * 2 + 1];
        *--end = kPairs[m * 2];
    } else {
        *--end = static_cast<char>('0' + m);
    }
}

// Arguments the short forms write: whole numbers and texts.
template <class T>
inline constexpr bool kShortArg = (std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T> ||
                                  kIsTextLike<T> || std::is_same_v<std::decay_t<T>, char*> ||
                                  std::is_same_v<std::decay_t<T>, const char*>;

inline constexpr size_t kShortRoom = 64;

// GCC's object-size checks lose the room test below once the call is
// inlined at a literal and warn of writes past `buf` that cannot happen.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
// A literal read when built, written into `buf` (kShortRoom bytes). False
// when the result is longer, or for an argument index past the arguments or
// a kind the short forms do not write: such a call goes the way of a format
// read at the call, which writes the same. Inline, so that at a call with a
// literal the placeholders, the literal bytes and the argument kinds are
// known to the compiler and only the figures are worked out at run time.
[[gnu::always_inline]] inline bool WriteShort(const engine::FormatText& fmt, const ArgRef* args, size_t count,
                                              char* buf, size_t& size) {
    size_t n = 0;
    const char* p = fmt.text().data();
    const size_t places = fmt.parsed();
#pragma GCC unroll 4
    for (size_t i = 0; i < places; ++i) {
        const Placeholder ph = fmt.placeholder(i);
        if (ph.index >= count) return false;
        const ArgRef& a = args[ph.index];
        const char* const literal = p;
        p += ph.before + ((ph.form & kLong) != 0 ? 6 : 3);
        if (a.kind == Kind::Text) {  // a text ignores the specifier
            if (n + ph.before + a.text.size() > kShortRoom) return false;
            __builtin_memcpy(buf + n, literal, ph.before);
            n += ph.before;
            if (!a.text.empty()) __builtin_memcpy(buf + n, a.text.data(), a.text.size());
            n += a.text.size();
            continue;
        }
        if (a.kind != Kind::Int && a.kind != Kind::UInt) return false;
        const bool negative = a.kind == Kind::Int && a.i < 0;
        const uint64_t magnitude =
            a.kind == Kind::UInt ? a.u : (negative ? 0ull - static_cast<uint64_t>(a.i) : static_cast<uint64_t>(a.i));
        const size_t len = FigureCount(magnitude);
        const size_t width = ph.form & 0x0F;
        const size_t zeros = len < width ? width - len : 0;
        const bool grouped = (ph.form & kGrouped) != 0;
        const size_t commas = grouped ? (len - 1) / 3 : 0;
        if (n + ph.before + (negative ? 1 : 0) + zeros + len + commas > kShortRoom) return false;
        __builtin_memcpy(buf + n, literal, ph.before);
        n += ph.before;
        if (negative) buf[n++] = '-';
        for (size_t z = 0; z < zeros; ++z) buf[n++] = '0';
        if (grouped) {
            n += WriteGrouped(buf + n, magnitude, len);
        } else {
            n += len;
            WriteFigures(buf + n, magnitude);
        }
    }
    const size_t tail = static_cast<size_t>(fmt.text().data() + fmt.text().size() - p);
    if (n + tail > kShortRoom) return false;
    __builtin_memcpy(buf + n, p, tail);
    size = n + tail;
    return true;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

}  // namespace format_detail

// One argument that owns its text: the element of run-time argument lists.
class FormatArg {
public:
    FormatArg() = default;
    template <class T, class = std::enable_if_t<format_detail::kIsFormattable<T>>>
    FormatArg(const T& v) : ref_(format_detail::MakeArg(v)) {  // NOLINT: implicit by design
        if (ref_.kind == format_detail::Kind::Text) {
            owned_.assign(ref_.text);
            ref_.text = {};
        }
    }
    format_detail::ArgRef Ref() const {
        format_detail::ArgRef r = ref_;
        if (r.kind == format_detail::Kind::Text) r.text = owned_;
        return r;
    }

private:
    format_detail::ArgRef ref_;
    std::string owned_;
};

// Inline, so that a literal's placeholders are known where it is written.
template <class... Args>
[[gnu::always_inline]] inline std::string Format(const FormatText& fmt, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        if (fmt.parsed() == 0) return std::string(fmt.text());  // a literal without placeholders
        return format_detail::FormatRefs(fmt.text(), nullptr, 0);
    } else {
        const format_detail::ArgRef refs[] = {format_detail::MakeArg(args)...};
        if constexpr ((format_detail::kShortArg<Args> && ...)) {
            if (fmt.parsed() != format_detail::kUnparsed) {
                char buf[format_detail::kShortRoom];
                size_t size = 0;
                if (format_detail::WriteShort(fmt, refs, sizeof...(Args), buf, size)) return std::string(buf, size);
            }
        }
        return format_detail::FormatRefs(fmt.text(), refs, sizeof...(Args));
    }
}

// Run-time form: the arguments come as a list (texts from tables filled with
// values gathered at run time).
std::string FormatArgs(std::string_view fmt, std::span<const FormatArg> args);

// One value written with one format specifier, e.g. FormatValue(7, "D3") is
// "007", FormatValue(0.5f, "P0") is "50 %". An empty specifier is the default
// form. An unknown specifier logs an error and gives the default form.
template <class T>
std::string FormatValue(const T& value, std::string_view spec = {}) {
    return format_detail::FormatOne(format_detail::MakeArg(value), spec);
}

}  // namespace engine
