#pragma once
// Delegates with identity, and ordered chains of them.
//
// A Delegate<R(Args...)> is a callable that also knows what it was made from,
// so a handler can be found again by naming the same thing:
//   - a free function: two delegates are equal when they call the same function;
//   - an object and a member function: equal when both the object and the member
//     function are the same (a subscriber removes its handler by building a new
//     delegate from `this` and the same member function);
//   - any other callable (FromCallable): each construction is its own identity,
//     copies of it compare equal.
//
// The target object is never owned. Made from a pointer to an engine object
// (a component), the delegate keeps it through an engine::Ref and does nothing
// once the object is destroyed. Made from a pointer to any other object, the
// caller keeps the object alive while the delegate may be called (subscribers
// remove their handlers before they go away). Made from a std::shared_ptr or any
// handle with get() (engine::Ref), the delegate holds the handle and does nothing
// when it reads null at call time; a shared_ptr is held weakly, so a handler
// never keeps its target alive.
//
// DelegateChain<void(Args...)> is an ordered list of delegates: Append adds at the
// end (a delegate may appear more than once), RemoveLast drops the last equal
// one, and calling the chain calls every delegate in order. The list is shared
// copy-on-write: a call works on the list as it was when the call began, so
// handlers that change the chain during the call take effect on the next call.
// A list that no copy and no running call shares is changed in place.
#include <atomic>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class Object;

namespace delegate_detail {

// Enough room for a member-function pointer under the Itanium C++ ABI (two words).
inline constexpr std::size_t kKeyBytes = 2 * sizeof(void*);

struct CallableTag {};

inline std::uint64_t NextCallableId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

template <class T>
const void* IdentityOf(T* obj) {
    if (obj == nullptr) return nullptr;
    if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<const void*>(obj);
    else return static_cast<const void*>(obj);
}

template <class H>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class H>
concept GetHandle = !IsSharedPtr<H>::value && requires(const H& h) {
    { h.get() };
    requires std::is_pointer_v<decltype(h.get())>;
};

}  // namespace delegate_detail

template <class Sig>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    using Signature = R(Args...);

    Delegate() = default;

    // A free (or static member) function.
    Delegate(R (*fn)(Args...)) {  // NOLINT: implicit on purpose, like a function-to-delegate conversion
        if (fn == nullptr) return;
        SetKey(fn, typeid(fn));
        m_Thunk = [](const void* d, Args... args) -> R {
            R (*f)(Args...);
            std::memcpy(&f, static_cast<const Delegate*>(d)->m_Key, sizeof f);
            return f(std::forward<Args>(args)...);
        };
    }

    // An object and one of its member functions (the function may belong to a base of T).
    template <class T, class C>
        requires std::derived_from<T, C>
    Delegate(T* obj, R (C::*method)(Args...)) {
        BindRaw(static_cast<C*>(obj), method);
    }
    template <class T, class C>
        requires std::derived_from<T, C>
    Delegate(const T* obj, R (C::*method)(Args...) const) {
        BindRaw(static_cast<const C*>(obj), method);
    }

    // A shared object (held weakly) and one of its member functions.
    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    Delegate(const std::shared_ptr<T>& obj, M method) {
        if (!obj || method == nullptr) return;
        m_Target = delegate_detail::IdentityOf(obj.get());
        SetKey(method, typeid(M));
        std::weak_ptr<T> weak = obj;
        m_Invoke = [weak, method](Args... args) -> R {
            if (auto p = weak.lock()) return std::invoke(method, p.get(), std::forward<Args>(args)...);
            if constexpr (!std::is_void_v<R>) return R{};
        };
    }

    // Any handle with get() that reads null once its object is gone (engine::Ref),
    // and one of the object's member functions.
    template <class H, class M>
        requires delegate_detail::GetHandle<H> && std::is_member_function_pointer_v<M> &&
                 (!std::is_pointer_v<H>)
    Delegate(const H& handle, M method) {
        auto* p = handle.get();
        if (p == nullptr || method == nullptr) return;
        m_Target = delegate_detail::IdentityOf(p);
        SetKey(method, typeid(M));
        m_Invoke = [handle, method](Args... args) -> R {
            if (auto* q = handle.get()) return std::invoke(method, q, std::forward<Args>(args)...);
            if constexpr (!std::is_void_v<R>) return R{};
        };
    }

    // Any callable; this delegate (and its copies) is the only one equal to itself.
    template <class F>
        requires std::is_invocable_r_v<R, F&, Args...>
    static Delegate FromCallable(F&& f) {
        Delegate d;
        const std::uint64_t id = delegate_detail::NextCallableId();
        d.SetKey(id, typeid(delegate_detail::CallableTag));
        d.m_Invoke = std::forward<F>(f);
        return d;
    }

    explicit operator bool() const { return m_Thunk != nullptr || static_cast<bool>(m_Invoke); }

    R operator()(Args... args) const {
        if (m_Direct) return m_Direct(m_DirectThis, std::forward<Args>(args)...);
        if (m_Thunk) return m_Thunk(this, std::forward<Args>(args)...);
        return m_Invoke(std::forward<Args>(args)...);
    }

    // The target's identity (its most-derived address), or null for a free function.
    const void* Target() const { return m_Target; }

    // The plain function a call goes through and what it is given, for an
    // object and a member function or a free function; null for any other
    // callable. Given the delegate, it reads all it needs of it before it
    // calls the target, so the delegate may be destroyed by the call itself;
    // for an object that is not an engine object and a member function that
    // is not virtual it is the member function itself, given the object.
    using Call = R (*)(const void*, Args...);
    Call PlainCall(const void*& arg) const {
        if (m_Direct) {
            arg = m_DirectThis;
            return m_Direct;
        }
        arg = this;
        return m_Thunk;
    }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a.m_KeyType == nullptr || b.m_KeyType == nullptr) return a.m_KeyType == b.m_KeyType;
        return a.m_Target == b.m_Target && *a.m_KeyType == *b.m_KeyType &&
               std::memcmp(a.m_Key, b.m_Key, delegate_detail::kKeyBytes) == 0;
    }

private:
    template <class P, class M>
    void BindRaw(P* obj, M method) {
        if (obj == nullptr || method == nullptr) return;
        m_Target = delegate_detail::IdentityOf(obj);
        SetKey(method, typeid(M));
        using Plain = std::remove_const_t<P>;
        // Called through a plain function that reads the object and the
        // member function back from the delegate itself (no callable kept).
        m_Object = const_cast<Plain*>(obj);
        if constexpr (std::is_base_of_v<Object, Plain>) {
            m_Alive = Ref<Plain>(const_cast<Plain*>(obj));
            m_Thunk = [](const void* p, Args... args) -> R {
                const Delegate& d = *static_cast<const Delegate*>(p);
                if (d.m_Alive.get() != nullptr) {
                    M m;
                    std::memcpy(&m, d.m_Key, sizeof m);
                    return std::invoke(m, static_cast<P*>(d.m_Object), std::forward<Args>(args)...);
                }
                if constexpr (!std::is_void_v<R>) return R{};
            };
        } else {
            m_Thunk = [](const void* p, Args... args) -> R {
                const Delegate& d = *static_cast<const Delegate*>(p);
                M m;
                std::memcpy(&m, d.m_Key, sizeof m);
                return std::invoke(m, static_cast<P*>(d.m_Object), std::forward<Args>(args)...);
            };
#if defined(__x86_64__) && defined(__GNUC__)
            // Under the Itanium C++ ABI a member function pointer is the
            // function's address (even) or a virtual one's vtable offset plus
            // one, then the adjustment of the object; a member function takes
            // its object first, like a plain function's first parameter. A
            // function that is not virtual is called straight, with the
            // adjusted object (no thunk between).
            if constexpr (std::is_void_v<R> || std::is_scalar_v<R>) {
                struct Pointer {
                    std::uintptr_t function;
                    std::ptrdiff_t adjust;
                };
                static_assert(sizeof(M) == sizeof(Pointer));
                Pointer pointer;
                std::memcpy(&pointer, &method, sizeof pointer);
                if ((pointer.function & 1) == 0) {
                    m_Direct = reinterpret_cast<Call>(pointer.function);
                    m_DirectThis = static_cast<const char*>(static_cast<const void*>(obj)) + pointer.adjust;
                }
            }
#endif
        }
    }

    template <class K>
    void SetKey(const K& key, const std::type_info& type) {
        static_assert(sizeof(K) <= delegate_detail::kKeyBytes, "callable key does not fit");
        static_assert(std::is_trivially_copyable_v<K>);
        std::memset(m_Key, 0, sizeof m_Key);
        std::memcpy(m_Key, &key, sizeof(K));
        m_KeyType = &type;
    }

    const void* m_Target = nullptr;
    const std::type_info* m_KeyType = nullptr;
    alignas(void*) unsigned char m_Key[delegate_detail::kKeyBytes] = {};
    // An object and one of its member functions, or a free function: the
    // thunk, with the object (and, for an engine object, a Ref that reads
    // null once it is destroyed). Any other callable: m_Invoke.
    Call m_Thunk = nullptr;
    void* m_Object = nullptr;
    // A member function called straight, and its object (see PlainCall).
    Call m_Direct = nullptr;
    const void* m_DirectThis = nullptr;
    Ref<Object> m_Alive;
    std::function<R(Args...)> m_Invoke;
};

template <class Sig>
class DelegateChain;

template <class... Args>
class DelegateChain<void(Args...)> {
public:
    using Handler = Delegate<void(Args...)>;

    DelegateChain() = default;
    explicit DelegateChain(Handler first) { Append(std::move(first)); }
    // Copies share the list (and the handler it names, if one).
    DelegateChain(const DelegateChain&) = default;
    DelegateChain& operator=(const DelegateChain&) = default;
    DelegateChain(DelegateChain&& other) noexcept
        : m_List(std::move(other.m_List)),
          m_OneCall(std::exchange(other.m_OneCall, nullptr)),
          m_OneArg(std::exchange(other.m_OneArg, nullptr)) {}
    DelegateChain& operator=(DelegateChain&& other) noexcept {
        if (this != &other) {
            m_List = std::move(other.m_List);
            m_OneCall = std::exchange(other.m_OneCall, nullptr);
            m_OneArg = std::exchange(other.m_OneArg, nullptr);
        }
        return *this;
    }

    // Adds a handler at the end; one that is already there is added again.
    void Append(Handler handler) {
        if (m_List && m_List->refs == 1) {
            // No copy or call holds the list: it changes in place.
            m_List->handlers.push_back(std::move(handler));
            SetList(std::move(m_List));
            return;
        }
        ListRef next = ListRef::Make(m_List ? m_List->handlers : std::vector<Handler>());
        next->handlers.push_back(std::move(handler));
        SetList(std::move(next));
    }

    // Drops the last handler equal to `handler`; false when there is none.
    bool RemoveLast(const Handler& handler) {
        if (!m_List) return false;
        for (std::size_t i = m_List->handlers.size(); i-- > 0;) {
            if (m_List->handlers[i] == handler) {
                if (m_List->refs == 1) {
                    // No copy or call holds the list: it changes in place (and
                    // keeps its room for the next handler, when it was the last).
                    m_List->handlers.erase(m_List->handlers.begin() + static_cast<std::ptrdiff_t>(i));
                    SetList(std::move(m_List));
                } else if (m_List->handlers.size() == 1) {
                    SetList(ListRef());
                } else {
                    ListRef next = ListRef::Make(m_List->handlers);
                    next->handlers.erase(next->handlers.begin() + static_cast<std::ptrdiff_t>(i));
                    SetList(std::move(next));
                }
                return true;
            }
        }
        return false;
    }

    bool Contains(const Handler& handler) const {
        if (!m_List) return false;
        for (const Handler& h : m_List->handlers)
            if (h == handler) return true;
        return false;
    }

    bool Empty() const { return !m_List || m_List->handlers.empty(); }
    std::size_t Count() const { return m_List ? m_List->handlers.size() : 0; }

    // The handlers in call order.
    const std::vector<Handler>& Handlers() const {
        static const std::vector<Handler> none;
        return m_List ? m_List->handlers : none;
    }

    // Calls every handler in order with the same arguments, over the list as
    // it stands when the call begins: the chain itself is not read again, so
    // a handler may change it, or destroy it. A handler that throws stops the
    // call; the exception reaches the caller.
    void operator()(Args... args) const {
        // One handler that reads all it needs of itself before it calls its
        // target: called without holding the list (the call may replace it).
        if (m_OneCall != nullptr) [[likely]] {
            m_OneCall(m_OneArg, args...);
            return;
        }
        if (m_List) CallEach(args...);
    }

private:
    [[gnu::noinline]] void CallEach(Args... args) const {
        const ListRef snapshot = m_List;
        for (const Handler& h : snapshot->handlers) h(args...);
    }

    // The list, shared by the chain's copies and the calls running over it,
    // never changed once shared. Counted like engine::Ref, without atomics:
    // a chain and its copies live on the main thread.
    struct List {
        std::vector<Handler> handlers;
        std::size_t refs = 1;
    };
    class ListRef {
    public:
        ListRef() = default;
        static ListRef Make(std::vector<Handler> handlers) {
            ListRef r;
            r.p_ = new List{std::move(handlers)};
            return r;
        }
        ListRef(const ListRef& o) : p_(o.p_) {
            if (p_) ++p_->refs;
        }
        ListRef(ListRef&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
        ListRef& operator=(ListRef o) noexcept {
            std::swap(p_, o.p_);
            return *this;
        }
        ~ListRef() {
            if (p_ && --p_->refs == 0) delete p_;
        }
        explicit operator bool() const { return p_ != nullptr; }
        List* operator->() const { return p_; }
        List* get() const { return p_; }

    private:
        List* p_ = nullptr;
    };
    // A new list (complete: it is not changed again).
    void SetList(ListRef list) {
        m_List = std::move(list);
        m_OneCall = nullptr;
        m_OneArg = nullptr;
        if (m_List && m_List->handlers.size() == 1) m_OneCall = m_List->handlers[0].PlainCall(m_OneArg);
    }

    ListRef m_List;
    // The only handler's plain function and what it is given, when the list
    // holds one handler that has one: what a call reads.
    typename Handler::Call m_OneCall = nullptr;
    const void* m_OneArg = nullptr;
};

}  // namespace engine
