#pragma once
// Enumeration value names as text.
//
// Declare an enumeration together with its names (namespace scope):
//
//   TZ_ENUM(EDataRespositoryKey, int32_t,
//           (eDRK_MainPlayerInBattleScene, 0),
//           (eDRK_BioActorInMapScene, 1))
//
//   engine::EnumName(eDRK_BioActorInMapScene)        -> "eDRK_BioActorInMapScene"
//   engine::EnumName(static_cast<EDataRespositoryKey>(9)) -> "9"
//   engine::EnumParse("eDRK_MainPlayerInBattleScene", key)  -> true
//   engine::EnumValues<EDataRespositoryKey>()         -> both values, in order
//
// TZ_ENUM_CLASS is the same for a scoped enumeration. The list form takes up
// to 300 values (past about 340 it no longer expands); for long enumerations
// keep the values in an X-macro list, which expands in one pass at any length:
//
//   #define EBIG_VALUES(X) X(eB_First, 0) X(eB_Second, 1) X(eB_Tenth, 10)
//   TZ_ENUM_X(EBig, int32_t, EBIG_VALUES)          // or TZ_ENUM_CLASS_X
//
// An enumeration declared by hand (or nested in a class) gets its names from a
// registration placed after it, in the namespace that holds the enumeration
// (or its class). Only the names are listed; the values come from the enum:
//
//   namespace TzUI {
//   class UI { public: enum class ERefresh : int32_t { eR_None = 0, eR_All = 9 }; };
//   TZ_ENUM_NAMES(UI::ERefresh, eR_None, eR_All)
//   }
//
// TZ_ENUM_NAMES_X(E, LIST) registers from an X-macro list. Inside a class body,
// TZ_MEMBER_ENUM / TZ_MEMBER_ENUM_CLASS / TZ_MEMBER_ENUM_X /
// TZ_MEMBER_ENUM_CLASS_X declare a nested enumeration with its names in one go.
//
// Where two names share a value, the first one listed is the value's name.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

// Names and values of one enumeration, in declaration order.
class EnumTable {
public:
    template <class E>
    EnumTable(const char* nameList, const E* values, std::size_t count) {
        SplitNames(nameList);
        if (names_.size() > count) names_.resize(count);
        values_.reserve(names_.size());
        for (std::size_t i = 0; i < names_.size(); ++i)
            values_.push_back(static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(values[i])));
        byValue_.reserve(values_.size());
        byName_.reserve(values_.size());
        for (std::size_t i = 0; i < values_.size(); ++i) {
            byValue_.emplace(values_[i], i);
            byName_.emplace(names_[i], values_[i]);
            bits_ |= static_cast<uint64_t>(values_[i]);
        }
        // Most enumerations are a short run of values: a bit per value of the
        // run answers Has without hashing.
        if (!values_.empty()) {
            int64_t lo = values_[0], hi = values_[0];
            for (int64_t v : values_) lo = v < lo ? v : lo, hi = v > hi ? v : hi;
            if (hi - lo < 4096) {
                denseBase_ = lo;
                dense_.assign(static_cast<std::size_t>(hi - lo + 1), false);
                for (int64_t v : values_) dense_[static_cast<std::size_t>(v - lo)] = true;
            }
        }
    }
    EnumTable(const EnumTable&) = delete;
    EnumTable& operator=(const EnumTable&) = delete;

    const std::vector<std::string_view>& Names() const { return names_; }
    const std::vector<int64_t>& Values() const { return values_; }
    // The value's name; empty when no name has this value.
    std::string_view NameOf(int64_t value) const {
        const auto it = byValue_.find(value);
        return it == byValue_.end() ? std::string_view() : names_[it->second];
    }
    // Whether some name has this value.
    bool Has(int64_t value) const {
        if (!dense_.empty()) {
            const uint64_t at = static_cast<uint64_t>(value) - static_cast<uint64_t>(denseBase_);
            return at < dense_.size() && dense_[static_cast<std::size_t>(at)];
        }
        return byValue_.count(value) != 0;
    }
    // Every bit that some named value has.
    uint64_t Bits() const { return bits_; }
    bool ValueOf(std::string_view name, int64_t& value) const {
        const auto it = byName_.find(name);
        if (it == byName_.end()) return false;
        value = it->second;
        return true;
    }

private:
    void SplitNames(const char* list) {
        const std::string_view all(list);
        std::size_t begin = 0;
        while (begin <= all.size()) {
            std::size_t end = all.find(',', begin);
            if (end == std::string_view::npos) end = all.size();
            std::string_view name = all.substr(begin, end - begin);
            while (!name.empty() && IsSpace(name.front())) name.remove_prefix(1);
            while (!name.empty() && IsSpace(name.back())) name.remove_suffix(1);
            if (!name.empty()) names_.push_back(name);
            begin = end + 1;
        }
    }
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    std::vector<std::string_view> names_;
    std::vector<int64_t> values_;
    std::unordered_map<int64_t, std::size_t> byValue_;
    std::unordered_map<std::string_view, int64_t> byName_;
    uint64_t bits_ = 0;
    int64_t denseBase_ = 0;
    std::vector<bool> dense_;
};

// True for an enumeration whose names were registered with the macros above.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { TzEnumTable(e) } -> std::same_as<const EnumTable&>;
};

template <NamedEnum E>
const EnumTable& EnumTableOf() {
    return TzEnumTable(E{});
}

// The value's name, or its number in decimal when no name has that value.
template <NamedEnum E>
std::string EnumName(E value) {
    const std::string_view name = EnumTableOf<E>().NameOf(static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(value)));
    if (!name.empty()) return std::string(name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// True when some name has the value.
template <NamedEnum E>
bool EnumIsDefined(E value) {
    return EnumTableOf<E>().Has(static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(value)));
}

// An enumeration whose values are sets of its named bits, marked with
// TZ_ENUM_FLAGS(E) after its registration, in the same namespace.
template <class E>
concept FlagsEnum = NamedEnum<E> && requires(E e) {
    { TzEnumIsFlags(e) } -> std::same_as<bool>;
};

// A value the enumeration can hold: a named value, or for a flags
// enumeration any set of its named bits.
template <NamedEnum E>
bool EnumIsValid(E value) {
    if (EnumIsDefined(value)) return true;
    if constexpr (FlagsEnum<E>) {
        const uint64_t v = static_cast<uint64_t>(static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(value)));
        return (v & ~EnumTableOf<E>().Bits()) == 0;
    }
    return false;
}

// A value from its name (exact spelling) or from its number in decimal;
// surrounding spaces are ignored. On failure `out` is left as it was.
template <NamedEnum E>
bool EnumParse(std::string_view text, E& out) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    int64_t v = 0;
    if (EnumTableOf<E>().ValueOf(text, v)) {
        out = static_cast<E>(static_cast<std::underlying_type_t<E>>(v));
        return true;
    }
    using U = std::underlying_type_t<E>;
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty() || (negative && std::is_unsigned_v<U>)) return false;
    uint64_t magnitude = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        const uint64_t d = static_cast<uint64_t>(c - '0');
        if (magnitude > (UINT64_MAX - d) / 10) return false;
        magnitude = magnitude * 10 + d;
    }
    if (negative) {
        if (magnitude > static_cast<uint64_t>(std::numeric_limits<U>::max()) + 1) return false;
        out = static_cast<E>(static_cast<U>(0 - static_cast<std::make_unsigned_t<U>>(magnitude)));
    } else {
        if (magnitude > static_cast<uint64_t>(std::numeric_limits<U>::max())) return false;
        out = static_cast<E>(static_cast<U>(magnitude));
    }
    return true;
}

// Every named value in declaration order (a value listed under two names
// appears twice, as it was declared).
template <NamedEnum E>
const std::vector<E>& EnumValues() {
    static const std::vector<E> values = [] {
        std::vector<E> v;
        for (int64_t x : EnumTableOf<E>().Values()) v.push_back(static_cast<E>(static_cast<std::underlying_type_t<E>>(x)));
        return v;
    }();
    return values;
}

}  // namespace engine

// ---------------------------------------------------------------------------
// Macros.

// One "name = value," entry of an X-macro list, for enumerations declared by hand:
//   enum class ERefresh : int32_t { EREFRESH_VALUES(TZ_ENUM_ITEM) };
#define TZ_ENUM_ITEM(name, value) name = value,
#define TZ_ENUM_NAME_ITEM_(name, value) name,

// Bounded repetition over a parenthesised list (up to about 340 entries).
#define TZ_PP_PARENS_ ()
#define TZ_PP_EXPAND_(...) TZ_PP_EXPAND4_(TZ_PP_EXPAND4_(TZ_PP_EXPAND4_(TZ_PP_EXPAND4_(__VA_ARGS__))))
#define TZ_PP_EXPAND4_(...) TZ_PP_EXPAND3_(TZ_PP_EXPAND3_(TZ_PP_EXPAND3_(TZ_PP_EXPAND3_(__VA_ARGS__))))
#define TZ_PP_EXPAND3_(...) TZ_PP_EXPAND2_(TZ_PP_EXPAND2_(TZ_PP_EXPAND2_(TZ_PP_EXPAND2_(__VA_ARGS__))))
#define TZ_PP_EXPAND2_(...) TZ_PP_EXPAND1_(TZ_PP_EXPAND1_(TZ_PP_EXPAND1_(TZ_PP_EXPAND1_(__VA_ARGS__))))
#define TZ_PP_EXPAND1_(...) __VA_ARGS__
#define TZ_PP_FOR_EACH_(m, ...) __VA_OPT__(TZ_PP_EXPAND_(TZ_PP_FOR_EACH_HELPER_(m, __VA_ARGS__)))
#define TZ_PP_FOR_EACH_HELPER_(m, a1, ...) m a1 __VA_OPT__(TZ_PP_FOR_EACH_AGAIN_ TZ_PP_PARENS_(m, __VA_ARGS__))
#define TZ_PP_FOR_EACH_AGAIN_() TZ_PP_FOR_EACH_HELPER_

// The name table of an enumeration: a function found by argument-dependent
// lookup, defined inline at namespace scope or as a friend inside a class.
#define TZ_ENUM_TABLE_FN_(declSpec, E, ...)                                                              \
    declSpec const ::engine::EnumTable& TzEnumTable(E) {                                              \
        using enum E;                                                                                   \
        static const E tz_enum_values_[] = {__VA_ARGS__};                                               \
        static const ::engine::EnumTable tz_enum_table_(#__VA_ARGS__, tz_enum_values_,                  \
                                                        sizeof tz_enum_values_ / sizeof tz_enum_values_[0]); \
        return tz_enum_table_;                                                                          \
    }
#define TZ_ENUM_TABLE_FN_EXPANDED_(declSpec, E, ...) TZ_ENUM_TABLE_FN_(declSpec, E, __VA_ARGS__)

// Marks a registered enumeration as a set of bits (see FlagsEnum).
#define TZ_ENUM_FLAGS(E) \
    [[maybe_unused]] inline constexpr bool TzEnumIsFlags(E) { return true; }

// Registration of an enumeration already declared: its names, in order.
#define TZ_ENUM_NAMES(E, ...) TZ_ENUM_TABLE_FN_(inline, E, __VA_ARGS__)
#define TZ_ENUM_NAMES_X(E, LIST) TZ_ENUM_TABLE_FN_EXPANDED_(inline, E, LIST(TZ_ENUM_NAME_ITEM_))

// Declaration and names in one go, at namespace scope.
#define TZ_ENUM(E, T, ...)                                   \
    enum E : T { TZ_PP_FOR_EACH_(TZ_ENUM_ITEM, __VA_ARGS__) }; \
    TZ_ENUM_TABLE_FN_EXPANDED_(inline, E, TZ_PP_FOR_EACH_(TZ_ENUM_NAME_ITEM_, __VA_ARGS__))
#define TZ_ENUM_CLASS(E, T, ...)                                   \
    enum class E : T { TZ_PP_FOR_EACH_(TZ_ENUM_ITEM, __VA_ARGS__) }; \
    TZ_ENUM_TABLE_FN_EXPANDED_(inline, E, TZ_PP_FOR_EACH_(TZ_ENUM_NAME_ITEM_, __VA_ARGS__))
#define TZ_ENUM_X(E, T, LIST)                \
    enum E : T { LIST(TZ_ENUM_ITEM) }; \
    TZ_ENUM_TABLE_FN_EXPANDED_(inline, E, LIST(TZ_ENUM_NAME_ITEM_))
#define TZ_ENUM_CLASS_X(E, T, LIST)                \
    enum class E : T { LIST(TZ_ENUM_ITEM) }; \
    TZ_ENUM_TABLE_FN_EXPANDED_(inline, E, LIST(TZ_ENUM_NAME_ITEM_))

// The same inside a class body (the enumeration is a member of the class).
#define TZ_MEMBER_ENUM(E, T, ...)                            \
    enum E : T { TZ_PP_FOR_EACH_(TZ_ENUM_ITEM, __VA_ARGS__) }; \
    TZ_ENUM_TABLE_FN_EXPANDED_(friend, E, TZ_PP_FOR_EACH_(TZ_ENUM_NAME_ITEM_, __VA_ARGS__))
#define TZ_MEMBER_ENUM_CLASS(E, T, ...)                            \
    enum class E : T { TZ_PP_FOR_EACH_(TZ_ENUM_ITEM, __VA_ARGS__) }; \
    TZ_ENUM_TABLE_FN_EXPANDED_(friend, E, TZ_PP_FOR_EACH_(TZ_ENUM_NAME_ITEM_, __VA_ARGS__))
#define TZ_MEMBER_ENUM_X(E, T, LIST)         \
    enum E : T { LIST(TZ_ENUM_ITEM) }; \
    TZ_ENUM_TABLE_FN_EXPANDED_(friend, E, LIST(TZ_ENUM_NAME_ITEM_))
#define TZ_MEMBER_ENUM_CLASS_X(E, T, LIST)         \
    enum class E : T { LIST(TZ_ENUM_ITEM) }; \
    TZ_ENUM_TABLE_FN_EXPANDED_(friend, E, LIST(TZ_ENUM_NAME_ITEM_))
