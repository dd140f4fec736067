#pragma once
// One argument of a call into the scripts (NativeBridge::CallLuaScript), kept
// with its kind. The kinds that reach Lua are byte arrays, booleans, 16-bit
// and 32-bit signed integers, enumerations over 32-bit or 16-bit integers and
// texts; a null and every other kind of value (8-bit, unsigned and 64-bit
// integers, floating point, characters) make the call refuse to run.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class LuaArg {
public:
    enum class Kind { Null, Bytes, Bool, Int16, Int32, Text, Unsupported };

    LuaArg(std::nullptr_t) : m_kind(Kind::Null), m_type("int8_t") {}
    LuaArg(bool v) : m_kind(Kind::Bool), m_type("bool"), m_int(v ? 1 : 0) {}
    LuaArg(std::int16_t v) : m_kind(Kind::Int16), m_type("int16_t"), m_int(v) {}
    LuaArg(std::int32_t v) : m_kind(Kind::Int32), m_type("int32_t"), m_int(v) {}
    LuaArg(std::string v) : m_kind(Kind::Text), m_type("string"), m_text(std::move(v)) {}
    LuaArg(std::string_view v) : m_kind(Kind::Text), m_type("string"), m_text(v) {}
    // A null text pointer is a null argument. A null is refused under the
    // name of the signed 8-bit integer.
    LuaArg(const char* v)
        : m_kind(v ? Kind::Text : Kind::Null), m_type(v ? "string" : "int8_t"), m_text(v ? v : "") {}
    LuaArg(std::vector<std::uint8_t> bytes) : m_kind(Kind::Bytes), m_type("bytes"), m_bytes(std::move(bytes)) {}

    // An enumeration goes as its underlying integer: 32-bit ones as a 32-bit
    // integer (an unsigned one with the same bits), 16-bit signed ones as a
    // 16-bit integer; any other underlying type is not supported.
    template <class E>
        requires std::is_enum_v<E>
    LuaArg(E e) {
        using U = std::underlying_type_t<E>;
        if constexpr (sizeof(U) == 4) {
            m_kind = Kind::Int32;
            m_type = "enum";
            m_int = static_cast<std::int32_t>(static_cast<U>(e));
        } else if constexpr (std::is_same_v<U, std::int16_t>) {
            m_kind = Kind::Int16;
            m_type = "enum";
            m_int = static_cast<U>(e);
        } else {
            m_kind = Kind::Unsupported;
            m_type = "enum";
        }
    }

    // Every other arithmetic value is kept only to be refused with its name.
    template <class T>
        requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, std::int16_t> &&
                 !std::is_same_v<T, std::int32_t>)
    LuaArg(T) : m_kind(Kind::Unsupported), m_type(ArithmeticName<T>()) {}

    Kind kind() const { return m_kind; }
    // The kind's name as the refusal line shows it ("int64_t", "double", ...).
    const char* TypeName() const { return m_type; }
    std::int32_t Int() const { return m_int; }
    bool Bool() const { return m_int != 0; }
    const std::string& Text() const { return m_text; }
    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

private:
    template <class T>
    static constexpr const char* ArithmeticName() {
        if constexpr (std::is_same_v<T, char>) return "char";
        else if constexpr (std::is_floating_point_v<T>) return sizeof(T) == 4 ? "float" : "double";
        else if constexpr (std::is_signed_v<T>) {
            return sizeof(T) == 1 ? "int8_t" : sizeof(T) == 8 ? "int64_t" : "integer";
        } else {
            return sizeof(T) == 1   ? "uint8_t"
                   : sizeof(T) == 2 ? "uint16_t"
                   : sizeof(T) == 4 ? "uint32_t"
                   : sizeof(T) == 8 ? "uint64_t"
                                    : "unsigned integer";
        }
    }

    Kind m_kind = Kind::Unsupported;
    const char* m_type = "";
    std::int32_t m_int = 0;
    std::string m_text;
    std::vector<std::uint8_t> m_bytes;
};
