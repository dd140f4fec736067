#pragma once
// engine::Routine: a frame-stepped routine written as a C++20 coroutine.
//
//   engine::Routine Loader::Run() {
//       co_await engine::WaitUntil([this] { return ready_; });
//       co_await engine::WaitForSeconds(0.5f);      // scaled time
//       co_await SceneManager::LoadSceneAsync("Login");
//       std::any v = co_await Step();               // runs Step() in place
//   }
//   ...  StartRoutine(Run());
//
// Waits: NextFrame (also `co_yield value`, which records the value as the
// routine's last value), EndOfFrame (the end-of-frame stage of the same frame),
// WaitForSeconds (scaled time), WaitForSecondsRealtime, WaitUntil(predicate,
// true at once -> no wait), Forever, a nested Routine (runs at once; the await
// gives its last yielded value), a RoutineHandle (waits until that routine
// ends), a std::shared_ptr<AsyncOperation> (waits until it is done).
// Timed waits and predicates resume in the routine stage of a later frame.
// An exception escaping a routine ends it (with all routines it awaits) and
// is logged with the type name of the component that started it.
#include <any>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class AsyncOperation;
class Routine;

namespace detail {
struct RoutineTask;
}

// Refers to one started routine; copyable; empty when the start was refused.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : id_(id) {}
    uint64_t id() const { return id_; }
    bool IsRunning() const;
    void Stop() const;
    explicit operator bool() const { return id_ != 0; }
    bool operator==(const RoutineHandle&) const = default;

    struct Awaiter {
        uint64_t id;
        bool await_ready() const;
        void await_suspend(std::coroutine_handle<> h) const;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return {id_}; }

private:
    uint64_t id_ = 0;
};

namespace detail {
// Records what the suspending routine waits for. `h` is the suspending frame.
enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Until, Forever, Async, RoutineEnd };
struct WaitSpec {
    WaitSpec() = default;
    explicit WaitSpec(WaitKind k, double s = 0.0) : kind(k), seconds(s) {}
    WaitKind kind = WaitKind::None;
    double seconds = 0.0;
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operation;
    uint64_t routineId = 0;
};
void SuspendRoutine(std::coroutine_handle<> h, WaitSpec wait);
// The same for the waits that need nothing but their kind and seconds.
void SuspendRoutine(std::coroutine_handle<> h, WaitKind kind, double seconds = 0.0);

// The frame the routine pass is resuming and where its entry keeps the kind
// of wait, so that a wait for the next frame, the most common one, is
// recorded in place without a call (the pass has written the frame count
// already). `leaf` is null, or names no suspending frame, outside a resume.
struct ResumedFrame {
    void* leaf = nullptr;
    uint8_t* waitKind = nullptr;
};
inline ResumedFrame g_resumed;
}  // namespace detail

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    inline void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { detail::SuspendRoutine(h, detail::WaitKind::EndOfFrame); }
    void await_resume() const noexcept {}
};
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::SuspendRoutine(h, detail::WaitKind::Seconds, seconds);
    }
    void await_resume() const noexcept {}
};
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::SuspendRoutine(h, detail::WaitKind::RealSeconds, seconds);
    }
    void await_resume() const noexcept {}
};
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate || predicate(); }
    void await_suspend(std::coroutine_handle<> h) {
        detail::WaitSpec w(detail::WaitKind::Until);
        w.predicate = std::move(predicate);
        detail::SuspendRoutine(h, std::move(w));
    }
    void await_resume() const noexcept {}
};
// Never resumes; the routine ends only when stopped.
struct Forever {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { detail::SuspendRoutine(h, detail::WaitKind::Forever); }
    void await_resume() const noexcept {}
};

struct AsyncAwaiter {
    std::shared_ptr<AsyncOperation> operation;
    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};
template <class T, class = std::enable_if_t<std::is_base_of_v<AsyncOperation, T>>>
AsyncAwaiter operator co_await(const std::shared_ptr<T>& operation) {
    return {operation};
}

class Routine {
public:
    struct FinalAwaiter;
    struct NestedAwaiter;
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        // Frames come from a pool of their own, in the order they are made,
        // so that a pass over routines started together reads their frames
        // one after another.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        detail::RoutineTask* task = nullptr;
        std::coroutine_handle<> parent;
        std::any lastValue;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception();

        // `co_yield <wait>` waits like `co_await <wait>`; `co_yield <value>`
        // records the value and waits for the next frame.
        template <class V>
        auto yield_value(V&& v) {
            using D = std::decay_t<V>;
            if constexpr (std::is_same_v<D, Routine>) {
                return NestedAwaiter{std::move(v)};
            } else if constexpr (requires(D d) { d.await_ready(); }) {
                return D(std::forward<V>(v));
            } else if constexpr (std::is_same_v<D, RoutineHandle>) {
                return v.operator co_await();
            } else {
                if constexpr (std::is_same_v<D, std::nullptr_t>) lastValue.reset();
                else lastValue = D(std::forward<V>(v));
                return NextFrame{};
            }
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : h_(std::exchange(other.h_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (h_) h_.destroy();
            h_ = std::exchange(other.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    // True while it holds a routine that has not been started.
    bool valid() const { return static_cast<bool>(h_); }
    // Awaiting a routine runs it in place; the result is its last yielded value.
    NestedAwaiter operator co_await() &&;

    Handle release() { return std::exchange(h_, {}); }

private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

struct Routine::NestedAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.h_; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent);
    std::any await_resume() const { return child.h_ ? child.h_.promise().lastValue : std::any(); }
};

inline Routine::NestedAwaiter Routine::operator co_await() && { return NestedAwaiter{std::move(*this)}; }

inline void NextFrame::await_suspend(std::coroutine_handle<> h) const {
    // The frame that was resumed waits again: its entry is the one resumed,
    // which already names this frame and this frame count.
    const detail::ResumedFrame& r = detail::g_resumed;
    if (h.address() == r.leaf) {
        *r.waitKind = static_cast<uint8_t>(detail::WaitKind::NextFrame);
        return;
    }
    detail::SuspendRoutine(h, detail::WaitKind::NextFrame);
}

}  // namespace engine
