#pragma once
// Resettable<T>: the one holder of process-wide state outside the engine's
// objects. The value is made on first use and registers its reset with
// engine::App at once, so every world (every test) starts from a fresh T:
//
//   struct BridgeState { lua_State* L = nullptr; ... };
//   BridgeState& s = Resettable<BridgeState>::Get();
//
// A T with a member `void OnReset()` has it called before it is replaced by
// a fresh T (to let go of what it holds outside the program, such as a Lua
// state). The old value is moved out before the fresh one takes its place and
// is destroyed last, so a destructor it runs (an observer kept alive only by
// a map) that looks the value up again finds the fresh one. One value per
// type: a type of an anonymous namespace gives each source file its own.
// Service<I> (core/Service.h) keeps its providers here.
//
// Main thread only.
#include <utility>

#include "engine/App.h"

template <class T>
class Resettable {
public:
    static T& Get() {
        static Holder holder;  // one guard to read per call
        return holder.value;
    }

    // Back to a fresh T now (ResetWorld does it for every registered value).
    static void Reset() {
        T& value = Get();
        if constexpr (requires(T& t) { t.OnReset(); }) value.OnReset();
        [[maybe_unused]] T old = std::move(value);  // destroyed last, after the fresh value is in place
        value = T{};
    }

private:
    struct Holder {
        T value;
        Holder() { engine::App::RegisterReset([] { Reset(); }); }
    };
};
