#pragma once
// The application: owns the world and steps frames.
// (Frame stepping is filled in by the engine core; this header starts with the
// reset registry that gives every test a fresh world.)
#include <functional>

namespace engine {

class App {
public:
    // Registers a function that puts one piece of process-wide state back to
    // its start-up value. Registered once; run by every ResetWorld().
    static void RegisterReset(std::function<void()> reset);
    // Puts the whole process back to a fresh world: every registered reset runs,
    // most recently registered first.
    static void ResetWorld();
};

}  // namespace engine
