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
// Invoke<std::shared_ptr<ISceneMode>>(...), since a pointer to a derived
// class is another value type. Text values are std::string; a literal or
// string_view passed to Invoke is raised as std::string.
//
// A constant key whose last handler goes stays in its map with its emptied
// chain, so the next handler under it takes the room again without a heap
// allocation (commands that subscribe as they enter and leave as they exit).
// Such a key is absent to every query and raise: an emptied key counts no
// handlers, raises nothing, and takes any value type with its next first
// handler. Keys made at the call are erased as before.
//
// Main thread only.
#include <any>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/EventKey.h"
#include "core/Resettable.h"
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

// Equal texts, compared a word at a time.
inline bool SameKey(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    std::size_t n = a.size();
    if (n < 8) return a == b;
    const char* p = a.data();
    const char* q = b.data();
    for (std::size_t i = 0; i + 8 <= n; i += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, p + i, 8);
        std::memcpy(&y, q + i, 8);
        if (x != y) return false;
    }
    std::uint64_t x, y;
    std::memcpy(&x, p + n - 8, 8);
    std::memcpy(&y, q + n - 8, 8);
    return x == y;
}

// Key text -> V, open addressing over a power-of-two table (a lookup is one
// probe and, nearly always, one key comparison; none for a constant key seen
// before). Never enumerated.
template <class V>
class KeyMap {
public:
    KeyMap() = default;
    KeyMap(KeyMap&& other) noexcept { *this = std::move(other); }
    KeyMap& operator=(KeyMap&& other) noexcept {
        if (this != &other) {
            m_Slots = std::move(other.m_Slots);
            m_Mask = std::exchange(other.m_Mask, 0);
            m_Count = std::exchange(other.m_Count, 0);
            m_Data = m_Slots.empty() ? None() : m_Slots.data();
            other.m_Data = None();
        }
        return *this;
    }

    V* Find(const EventKey& key) {
        // A constant key seen before, in its home slot: found by the address
        // of its text (a slot names a constant text only while it is used).
        Slot& home = m_Data[key.hash() & m_Mask];
        if (__builtin_expect(key.constant() && key.data() != nullptr && home.constant == key.data() &&
                                 home.size == key.size(),
                             1))
            return &home.value;
        return Probe(key);
    }
    // For a key not in the map.
    V& Insert(const EventKey& key, V value) {
        if ((m_Count + 1) * 2 > m_Slots.size()) Grow();
        ++m_Count;
        return Place(key.hash(), std::string(key.text()), std::move(value), key.constant() ? key.data() : nullptr);
    }
    void Erase(const EventKey& key) {
        if (m_Count == 0) return;
        const std::uint64_t h = key.hash();
        std::size_t i = h & m_Mask;
        for (;; i = (i + 1) & m_Mask) {
            if (!m_Slots[i].used) return;
            if (m_Slots[i].hash == h && SameKey(m_Slots[i].key, key.text())) break;
        }
        // Backward shift: later entries of the run move up into the gap.
        for (std::size_t j = i;;) {
            j = (j + 1) & m_Mask;
            if (!m_Slots[j].used) break;
            const std::size_t home = m_Slots[j].hash & m_Mask;
            const bool stays = i <= j ? (i < home && home <= j) : (i < home || home <= j);
            if (stays) continue;
            m_Slots[i] = std::move(m_Slots[j]);
            i = j;
        }
        m_Slots[i] = Slot{};
        --m_Count;
    }

private:
    struct Slot {
        std::uint64_t hash = 0;
        const char* constant = nullptr;  // the text of a constant key equal to `key`, once one was seen
        std::size_t size = 0;            // of the key
        bool used = false;
        std::string key;
        V value{};
    };
    // What an empty map looks in: one unused slot.
    static Slot* None() {
        static Slot none;
        return &none;
    }
    [[gnu::noinline]] V* Probe(const EventKey& key) {
        if (m_Count == 0) return nullptr;
        const std::uint64_t h = key.hash();
        for (std::size_t i = h & m_Mask;; i = (i + 1) & m_Mask) {
            Slot& s = m_Slots[i];
            if (!s.used) return nullptr;
            if (s.hash != h) continue;
            if (s.constant == key.data() && s.size == key.size() && s.constant != nullptr) return &s.value;
            if (SameKey(s.key, key.text())) {
                // A constant key's text never changes: its address stands for it from now on.
                if (key.constant()) s.constant = key.data();
                return &s.value;
            }
        }
    }
    V& Place(std::uint64_t h, std::string key, V value, const char* constant) {
        std::size_t i = h & m_Mask;
        while (m_Slots[i].used) i = (i + 1) & m_Mask;
        Slot& s = m_Slots[i];
        s.hash = h;
        s.used = true;
        s.constant = constant;
        s.size = key.size();
        s.key = std::move(key);
        s.value = std::move(value);
        return s.value;
    }
    void Grow() {
        std::vector<Slot> old = std::move(m_Slots);
        const std::size_t size = old.empty() ? 64 : old.size() * 2;
        m_Slots = std::vector<Slot>(size);
        m_Data = m_Slots.data();
        m_Mask = size - 1;
        for (Slot& s : old)
            if (s.used) Place(s.hash, std::move(s.key), std::move(s.value), s.constant);
    }

    std::vector<Slot> m_Slots;
    Slot* m_Data = None();  // m_Slots' slots, or None()
    std::size_t m_Mask = 0;
    std::size_t m_Count = 0;
};

}  // namespace eventnote_detail

class EventNote {
public:
    // EventNote::Message<> takes no value; EventNote::Message<T> takes one T.
    template <class T = void>
    using Message = typename eventnote_detail::MessageOf<T>::type;

    static void Add(const EventKey& key, const Message<>& handler);
    static void Remove(const EventKey& key, const Message<>& handler);
    // True when the key had handlers and they were called.
    static bool Invoke(const EventKey& key) {
        const engine::DelegateChain<void()>* chain = State().noValue.Find(key);
        if (chain == nullptr || chain->Empty()) [[unlikely]] return false;
        // The call takes the chain as it stands now (its list, shared); changes
        // made by the handlers apply next time.
        (*chain)();
        return true;
    }

    template <class T>
    static void Add(const EventKey& key, const engine::Delegate<void(T)>& handler) {
        if (!handler) {
            EmptyHandler("Add", key);
            return;
        }
        auto& map = State().oneValue;
        ValueEntry* entry = map.Find(key);
        if (entry == nullptr) {
            map.Insert(key, ValueEntry::Make<T>(handler));
            return;
        }
        if (entry->Empty()) [[unlikely]] {
            // A kept key: its type is fixed again by this first handler.
            if (auto* chain = entry->As<T>()) chain->Append(handler);
            else *entry = ValueEntry::Make<T>(handler);
            return;
        }
        ChainOf<T>(*entry, key).Append(handler);
    }

    template <class T>
    static void Remove(const EventKey& key, const engine::Delegate<void(T)>& handler) {
        auto& map = State().oneValue;
        ValueEntry* entry = map.Find(key);
        if (entry == nullptr || entry->Empty()) return;
        auto& chain = ChainOf<T>(*entry, key);
        chain.RemoveLast(handler);
        if (chain.Empty() && !key.constant()) map.Erase(key);
    }

    template <class V>
    static bool Invoke(const EventKey& key, const V& value) {
        using T = typename eventnote_detail::RaisedType<V>::type;
        ValueEntry* entry = State().oneValue.Find(key);
        if (entry == nullptr || entry->Empty()) return false;
        // The call takes the chain as it stands now (one shared copy of its
        // list); changes made by the handlers apply next time.
        const engine::DelegateChain<void(T)>& chain = ChainOf<T>(*entry, key);
        if constexpr (std::is_same_v<T, std::decay_t<V>>) chain(value);
        else chain(T(value));
        return true;
    }

    // Number of handlers under a key of the no-value map, 0 when the key is absent.
    static std::size_t HandlerCount(const EventKey& key);
    // Number of handlers under a key of the one-value map, 0 when the key is absent.
    static std::size_t ValueHandlerCount(const EventKey& key);

private:
    // A key's chain of one-value handlers, an engine::DelegateChain<void(T)>
    // for the key's T, kept in place (every such chain has one size), with
    // its type and what moves, destroys and counts it.
    struct ValueEntry {
        using Sized = engine::DelegateChain<void(int)>;

        const std::type_info* type = nullptr;
        // Moves `from`'s chain into `to`'s room (to's is empty), or destroys
        // to's chain when `from` is null.
        void (*manage)(ValueEntry& to, ValueEntry* from) = nullptr;
        std::size_t (*count)(const ValueEntry& entry) = nullptr;
        alignas(Sized) unsigned char room[sizeof(Sized)];

        ValueEntry() = default;
        ValueEntry(const ValueEntry&) = delete;
        ValueEntry& operator=(const ValueEntry&) = delete;
        ValueEntry(ValueEntry&& other) noexcept { Take(other); }
        ValueEntry& operator=(ValueEntry&& other) noexcept {
            if (this != &other) {
                Clear();
                Take(other);
            }
            return *this;
        }
        ~ValueEntry() { Clear(); }

        bool Empty() const { return count == nullptr || count(*this) == 0; }

        template <class T>
        static ValueEntry Make(const engine::Delegate<void(T)>& first) {
            using Chain = engine::DelegateChain<void(T)>;
            static_assert(sizeof(Chain) == sizeof(Sized) && alignof(Chain) <= alignof(Sized));
            ValueEntry e;
            ::new (static_cast<void*>(e.room)) Chain(first);
            e.type = &typeid(T);
            e.manage = [](ValueEntry& to, ValueEntry* from) {
                if (from == nullptr) {
                    std::launder(reinterpret_cast<Chain*>(to.room))->~Chain();
                    return;
                }
                Chain* source = std::launder(reinterpret_cast<Chain*>(from->room));
                ::new (static_cast<void*>(to.room)) Chain(std::move(*source));
                source->~Chain();
            };
            e.count = [](const ValueEntry& entry) {
                return std::launder(reinterpret_cast<const Chain*>(entry.room))->Count();
            };
            return e;
        }
        // The chain when the key's type is T, else null.
        template <class T>
        engine::DelegateChain<void(T)>* As() {
            if (type != &typeid(T) && (type == nullptr || *type != typeid(T))) return nullptr;
            return std::launder(reinterpret_cast<engine::DelegateChain<void(T)>*>(room));
        }

    private:
        void Take(ValueEntry& other) {
            if (other.manage != nullptr) other.manage(*this, &other);
            type = std::exchange(other.type, nullptr);
            manage = std::exchange(other.manage, nullptr);
            count = std::exchange(other.count, nullptr);
        }
        void Clear() {
            if (manage != nullptr) manage(*this, nullptr);
            type = nullptr;
            manage = nullptr;
            count = nullptr;
        }
    };
    using NoValueMap = eventnote_detail::KeyMap<engine::DelegateChain<void()>>;
    using OneValueMap = eventnote_detail::KeyMap<ValueEntry>;
    struct Maps {
        NoValueMap noValue;
        OneValueMap oneValue;
    };

    static Maps& State() { return Resettable<Maps>::Get(); }
    [[noreturn]] static void Mismatch(std::string_view key, const std::type_info& stored, const std::type_info& used);
    static void EmptyHandler(const char* op, std::string_view key);

    template <class T>
    static engine::DelegateChain<void(T)>& ChainOf(ValueEntry& entry, const EventKey& key) {
        auto* chain = entry.As<T>();
        if (chain == nullptr) [[unlikely]] Mismatch(key, *entry.type, typeid(T));
        return *chain;
    }
};
