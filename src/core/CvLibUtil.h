#pragma once
// CvLib::Util: the small general-purpose helper library (conversions, random
// numbers, the epoch clock, scene-node and component helpers, MD5 digests,
// file reading, memory release and network reachability).
//
// Network reachability is read from the device network state, which the
// platform side (or a test) sets with SetNetworkReachability; it starts as
// reachable through a local-area network and returns to that on a world reset.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace CvLib {

// How the device reaches the internet.
enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,  // mobile data
    ReachableViaLocalAreaNetwork,    // Wi-Fi or cable
};

class Util {
public:
    // ---- conversions ----
    // The value as a 32-bit integer by the general conversion: nullptr gives 0,
    // bool 1 or 0, floating values round to the nearest integer (halves to even),
    // text is parsed (optional sign and decimal digits, surrounding white space
    // allowed). A text that is not a number throws std::invalid_argument; a value
    // outside the range of the type throws std::out_of_range.
    template <class V>
    static std::int32_t ToInt(const V& value) {
        return static_cast<std::int32_t>(Convert<V>(value, INT32_MIN, INT32_MAX));
    }
    // The value as a 64-bit integer, by the same rules.
    template <class V>
    static std::int64_t ToLong(const V& value) {
        return Convert<V>(value, INT64_MIN, INT64_MAX);
    }
    // The value as a 32-bit float, rounded to 2 decimal places (halves to even).
    // Text is parsed as a floating-point number; a text that is not one throws
    // std::invalid_argument.
    template <class V>
    static float ToFloat(const V& value) {
        float f = 0.0f;
        if constexpr (std::is_same_v<V, std::nullptr_t>) {
            f = 0.0f;
        } else if constexpr (std::is_same_v<V, bool>) {
            f = value ? 1.0f : 0.0f;
        } else if constexpr (std::is_arithmetic_v<V>) {
            f = static_cast<float>(value);
        } else if constexpr (std::is_enum_v<V>) {
            f = static_cast<float>(static_cast<std::underlying_type_t<V>>(value));
        } else {
            static_assert(std::is_convertible_v<const V&, std::string_view>, "ToFloat: value cannot be converted");
            f = TextToFloat(std::string_view(value));
        }
        return RoundFloat2(f);
    }

    // MD5 of the text's UTF-8 bytes as 32 lowercase hexadecimal digits.
    static std::string GetMD5(std::string_view text);
    // MD5 of the file's bytes as 32 lowercase hexadecimal digits. Throws
    // std::runtime_error("md5file() fail, error:" + reason) when the file cannot
    // be read.
    static std::string GetMD5File(const std::string& path);
    // The whole file as text (a leading UTF-8 byte-order mark dropped); the empty
    // text, with an error line, when it cannot be read.
    static std::string GetFileText(const std::string& path);
    // Releases memory nothing uses any more.
    static void ClearMemory();

    // True when the device reports any way to reach the internet.
    static bool IsNetAvailable();
    // True when it reaches the internet through a local-area network.
    static bool IsWifi();
    static NetworkReachability GetNetworkReachability();
    static void SetNetworkReachability(NetworkReachability reachability);

private:
    template <class V>
    static std::int64_t Convert(const V& value, std::int64_t min, std::int64_t max) {
        if constexpr (std::is_same_v<V, std::nullptr_t>) {
            return 0;
        } else if constexpr (std::is_same_v<V, bool>) {
            return value ? 1 : 0;
        } else if constexpr (std::is_enum_v<V>) {
            return Convert(static_cast<std::underlying_type_t<V>>(value), min, max);
        } else if constexpr (std::is_integral_v<V> && std::is_unsigned_v<V>) {
            if (static_cast<std::uint64_t>(value) > static_cast<std::uint64_t>(max)) Overflow();
            return static_cast<std::int64_t>(value);
        } else if constexpr (std::is_integral_v<V>) {
            const auto v = static_cast<std::int64_t>(value);
            if (v < min || v > max) Overflow();
            return v;
        } else if constexpr (std::is_floating_point_v<V>) {
            return RoundToInteger(static_cast<double>(value), min, max);
        } else {
            static_assert(std::is_convertible_v<const V&, std::string_view>, "ToInt/ToLong: value cannot be converted");
            return TextToInteger(std::string_view(value), min, max);
        }
    }
    [[noreturn]] static void Overflow();
    static std::int64_t RoundToInteger(double value, std::int64_t min, std::int64_t max);
    static std::int64_t TextToInteger(std::string_view text, std::int64_t min, std::int64_t max);
    static float TextToFloat(std::string_view text);
    static float RoundFloat2(float value);
};

}  // namespace CvLib
