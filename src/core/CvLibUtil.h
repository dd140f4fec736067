#pragma once
// CvLib::Util: the small general-purpose helper library (conversions, random
// numbers, the epoch clock, scene-node and component helpers, MD5 digests,
// file reading, memory release and network reachability).
//
// Scene-node helpers take a scene object, a transform or (GetComponent) a
// component, for the current call; a missing object gives none and does nothing.
// Paths are slash paths below the node ("a/b/c").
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
#include <vector>

#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventTrigger.h"
#include "engine/Transform.h"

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

    // The component class of that full name ("TzUI.MainUI") among the program's
    // registered classes, or null.
    static const engine::ComponentType* GetType(std::string_view fullName);

    // ---- random numbers and time ----
    // Integer from min to max - 1 (max excluded) by the engine's random source.
    static std::int32_t GetRandom(std::int32_t min, std::int32_t max);
    // Float from min to max, both included, by the engine's random source.
    static float GetRandomf(float min, float max);
    // Whole milliseconds since 1970-01-01 00:00:00 UTC (fraction dropped).
    static std::int64_t GetTimeTotalMilliseconds();
    // Seconds since 1970-01-01 00:00:00 UTC, fraction kept.
    static double GetTimeTotalSeconds();

    // ---- scene nodes and components ----
    // The scene object at `path` below the node, or none.
    static engine::Ref<engine::SceneObject> GetChild(const engine::SceneObject* node, std::string_view path);
    static engine::Ref<engine::SceneObject> GetChild(const engine::Transform* node, std::string_view path);
    // The scene object at `path` below the node's parent (a sibling or a
    // sibling's descendant); none for a root.
    static engine::Ref<engine::SceneObject> GetPeer(const engine::SceneObject* node, std::string_view path);
    static engine::Ref<engine::SceneObject> GetPeer(const engine::Transform* node, std::string_view path);
    // The T on the node at `path` below the node, or none.
    template <class T>
    static engine::Ref<T> GetComponent(const engine::Transform* node, std::string_view path) {
        engine::Ref<engine::SceneObject> child = GetChild(node, path);
        return child ? child->GetComponent<T>() : engine::Ref<T>();
    }
    template <class T>
    static engine::Ref<T> GetComponent(const engine::SceneObject* node, std::string_view path) {
        return GetComponent<T>(node != nullptr ? node->transform() : nullptr, path);
    }
    template <class T>
    static engine::Ref<T> GetComponent(const engine::Component* node, std::string_view path) {
        return GetComponent<T>(node != nullptr ? node->transform() : nullptr, path);
    }
    // Destroys every T the object carries (at the end of the frame) and adds a new T.
    template <class T>
    static engine::Ref<T> AddComponent(engine::SceneObject* node) {
        if (node == nullptr) return engine::Ref<T>();
        for (const engine::Ref<T>& old : node->GetComponents<T>()) engine::Object::Destroy(old.get());
        return node->AddComponent<T>();
    }
    template <class T>
    static engine::Ref<T> AddComponent(engine::Transform* node) {
        return AddComponent<T>(node != nullptr ? node->gameObject() : nullptr);
    }
    // Destroys the scene objects of all the node's children, the last child first.
    static void ClearChild(engine::Transform* node);
    // Adds to the node's pointer-event trigger (added when missing) a new entry
    // for that event kind and returns the entry's handler list, to which the
    // caller adds its handlers. Null without a node.
    static engine::UIEvent<void(engine::BaseEventData&)>* AddTriggerEvent(engine::SceneObject* node,
                                                                         engine::EventTriggerType type);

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
