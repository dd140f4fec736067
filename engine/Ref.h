#pragma once
// engine::Ref<T>: the way to keep an engine object (scene object or component)
// beyond the current call.
//
// - Reads null once the object is destroyed: `if (ref)`, `ref == nullptr`,
//   `ref.get()` all see the destruction. Using `->` or `*` on a null Ref throws
//   engine::MissingReferenceError, which the engine catches and logs around
//   every lifecycle call, like a null reference in the original runtime.
// - Converts implicitly to T* for the current call (never store that pointer).
// - `==` compares what the Refs read now: two Refs to destroyed objects are
//   both null and therefore equal. For exact identity (the very same object,
//   alive or not) use ReferenceEquals(a, b) or a.SameObject(b).
// - Cheap to copy (one non-atomic count; the engine runs on one thread).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/TypeName.h"

namespace engine {

class Object;

// Thrown when a null or destroyed Ref is dereferenced.
class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {

// Shared identity cell of one engine object. Lives as long as any Ref to it.
struct ObjectHandle {
    // From the objects' pool (Object.h), beside the object it names.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
    Object* object = nullptr;  // null once the object is destroyed
    uint32_t refs = 1;
    void AddRef() { ++refs; }
    void Release() {
        if (--refs == 0) delete this;
    }
};

struct CloneContext;
// While an object tree is being copied, Refs copied into the clone that point
// into the original tree are redirected to the matching copies.
inline CloneContext* g_cloneContext = nullptr;
ObjectHandle* RemapForClone(ObjectHandle* handle);

ObjectHandle* HandleOf(const Object* object);
[[noreturn]] void ThrowMissing(const std::string& typeName, bool destroyed);

}  // namespace detail

template <class T>
class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: implicit like a pointer
    Ref(T* object) {        // NOLINT: implicit, the usual way to make one
        if (object) {
            h_ = detail::HandleOf(object);
            h_->AddRef();
        }
    }
    Ref(const Ref& other) : h_(Copy(other.h_)) {}
    Ref(Ref&& other) noexcept : h_(other.h_) { other.h_ = nullptr; }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : h_(Copy(other.handle())) {}  // NOLINT
    ~Ref() {
        if (h_) h_->Release();
    }
    Ref& operator=(const Ref& other) {
        if (this != &other) {
            detail::ObjectHandle* h = Copy(other.h_);
            if (h_) h_->Release();
            h_ = h;
        }
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            if (h_) h_->Release();
            h_ = other.h_;
            other.h_ = nullptr;
        }
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }

    // The object, or null when empty or destroyed.
    T* get() const {
        if (!h_ || !h_->object) return nullptr;
        return static_cast<T*>(h_->object);
    }
    operator T*() const { return get(); }  // NOLINT: implicit, see the header comment
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }

    bool IsAlive() const { return get() != nullptr; }
    // True when this Ref was set to an object, even if that object is gone now.
    bool HasTarget() const { return h_ != nullptr; }
    template <class U>
    bool SameObject(const Ref<U>& other) const {
        return h_ == other.handle();
    }
    void Reset() {
        if (h_) h_->Release();
        h_ = nullptr;
    }

    // Checked downcast: the same object seen as U, or an empty Ref if it is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    detail::ObjectHandle* handle() const { return h_; }

private:
    static detail::ObjectHandle* Copy(detail::ObjectHandle* h) {
        if (h && detail::g_cloneContext) h = detail::RemapForClone(h);
        if (h) h->AddRef();
        return h;
    }
    T* Checked() const {
        T* p = get();
        if (!p) detail::ThrowMissing(TypeName<T>(), h_ != nullptr);
        return p;
    }

    detail::ObjectHandle* h_ = nullptr;
};

template <class T, class U>
bool operator==(const Ref<T>& a, const Ref<U>& b) {
    return a.get() == b.get();
}
template <class T>
bool operator==(const Ref<T>& a, std::nullptr_t) {
    return a.get() == nullptr;
}
template <class T, class U, class = std::enable_if_t<std::is_convertible_v<U*, const volatile void*>>>
bool operator==(const Ref<T>& a, U* b) {
    return a.get() == b;
}

// Exact identity: the very same object, even when it has been destroyed since.
template <class T, class U>
bool ReferenceEquals(const Ref<T>& a, const Ref<U>& b) {
    return a.handle() == b.handle();
}

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& r) const noexcept { return std::hash<const void*>()(r.handle()); }
};
