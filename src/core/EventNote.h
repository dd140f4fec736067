#pragma once
// The process-wide, string-keyed event bus.
//
// Two independent maps from key text to handler chain: keys raised without a
// value, and keys raised with one value. Among the one-value handlers a key has
// one value type, fixed by its first subscription; adding, removing or raising it
// with another type throws EventNoteTypeMismatch and leaves the map as it was.
//
//   EventNote::Add(EventKeys::CHECK_LOGIN_REWARD, EventNote::Message<>(this, &GeneralExe::LoginRewardCheck));
//   EventNote::Add(EventKeys::ACHIEVEMENT_DIALOG, EventNote::Message<int>(this, &GeneralExe::AchievementDialog));
//   EventNote::Invoke(EventKeys::ACHIEVEMENT_DIALOG, 12);
//
// A value raised by value is copied into each handler call. Records and objects
// passed by reference travel as std::shared_ptr<T> (records) or engine::Ref<T>
// (components); raise them with the key's declared type, e.g.
// Invoke<std::shared_ptr<IBattleSceneStrategy>>(...), since a pointer to a derived
// class is another value type. Text values are std::string; a literal or
// string_view passed to Invoke is raised as std::string.
//
// Main thread only.
#include <any>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/Delegate.h"

class EventNoteTypeMismatch : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace eventnote_detail {

template <class T>
struct MessageOf {
    using type = engine::Delegate<void(T)>;
};
template <>
struct MessageOf<void> {
    using type = engine::Delegate<void()>;
};

// The value type a raise with an argument of type V carries.
template <class V>
struct RaisedType {
    using type = std::decay_t<V>;
};
template <>
struct RaisedType<const char*> {
    using type = std::string;
};
template <>
struct RaisedType<char*> {
    using type = std::string;
};
template <>
struct RaisedType<std::string_view> {
    using type = std::string;
};
template <std::size_t N>
struct RaisedType<char[N]> {
    using type = std::string;
};

struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

}  // namespace eventnote_detail

class EventNote {
public:
    // EventNote::Message<> takes no value; EventNote::Message<T> takes one T.
    template <class T = void>
    using Message = typename eventnote_detail::MessageOf<T>::type;

    static void Add(std::string_view key, const Message<>& handler);
    static void Remove(std::string_view key, const Message<>& handler);
    // True when the key had handlers and they were called.
    static bool Invoke(std::string_view key);

    template <class T>
    static void Add(std::string_view key, const engine::Delegate<void(T)>& handler) {
        if (!handler) {
            EmptyHandler("Add", key);
            return;
        }
        auto& map = State().oneValue;
        auto it = map.find(key);
        if (it == map.end()) {
            map.emplace(std::string(key), ValueEntry{&typeid(T), std::any(engine::DelegateChain<void(T)>(handler)),
                                                     &CountOf<T>});
            return;
        }
        ChainOf<T>(it->second, key).Append(handler);
    }

    template <class T>
    static void Remove(std::string_view key, const engine::Delegate<void(T)>& handler) {
        auto& map = State().oneValue;
        auto it = map.find(key);
        if (it == map.end()) return;
        auto& chain = ChainOf<T>(it->second, key);
        chain.RemoveLast(handler);
        if (chain.Empty()) map.erase(it);
    }

    template <class V>
    static bool Invoke(std::string_view key, const V& value) {
        using T = typename eventnote_detail::RaisedType<V>::type;
        auto& map = State().oneValue;
        auto it = map.find(key);
        if (it == map.end()) return false;
        // The chain as it stands now; changes made by the handlers apply next time.
        const engine::DelegateChain<void(T)> chain = ChainOf<T>(it->second, key);
        if constexpr (std::is_same_v<T, std::decay_t<V>>) chain(value);
        else chain(T(value));
        return true;
    }

    // Number of handlers under a key of the no-value map, 0 when the key is absent.
    static std::size_t HandlerCount(std::string_view key);
    // Number of handlers under a key of the one-value map, 0 when the key is absent.
    static std::size_t ValueHandlerCount(std::string_view key);

private:
    struct ValueEntry {
        const std::type_info* type;
        std::any chain;  // engine::DelegateChain<void(T)> for the key's T
        std::size_t (*count)(const std::any& chain);
    };
    using NoValueMap = std::unordered_map<std::string, engine::DelegateChain<void()>, eventnote_detail::KeyHash,
                                          std::equal_to<>>;
    using OneValueMap = std::unordered_map<std::string, ValueEntry, eventnote_detail::KeyHash, std::equal_to<>>;
    struct Maps {
        NoValueMap noValue;
        OneValueMap oneValue;
    };

    static Maps& State();
    [[noreturn]] static void Mismatch(std::string_view key, const std::type_info& stored, const std::type_info& used);
    static void EmptyHandler(const char* op, std::string_view key);

    template <class T>
    static std::size_t CountOf(const std::any& chain) {
        return std::any_cast<const engine::DelegateChain<void(T)>&>(chain).Count();
    }

    template <class T>
    static engine::DelegateChain<void(T)>& ChainOf(ValueEntry& entry, std::string_view key) {
        auto* chain = std::any_cast<engine::DelegateChain<void(T)>>(&entry.chain);
        if (chain == nullptr) Mismatch(key, *entry.type, typeid(T));
        return *chain;
    }
};
