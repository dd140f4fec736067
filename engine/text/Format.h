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
// digits of the value. Text arguments ignore the format part; the alignment
// pads with spaces to a width counted in UTF-16 units.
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

template <class... Args>
std::string Format(std::string_view fmt, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return format_detail::FormatRefs(fmt, nullptr, 0);
    } else {
        const format_detail::ArgRef refs[] = {format_detail::MakeArg(args)...};
        return format_detail::FormatRefs(fmt, refs, sizeof...(Args));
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
