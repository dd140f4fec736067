#pragma once
// The one shared random source of the process (battles, draws, effects).
//
// A xorshift128 generator with its own arithmetic, so a seed gives the same
// sequence on every platform and compiler. Reset to the default seed by every
// App::ResetWorld; a test or a replayed battle seeds it or restores a saved
// state to make the draws reproducible.
#include <cstdint>

#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {

class Random {
public:
    struct State {
        uint32_t s0 = 0;
        uint32_t s1 = 0;
        uint32_t s2 = 0;
        uint32_t s3 = 0;
        bool operator==(const State&) const = default;
    };

    static constexpr int32_t kDefaultSeed = 0;

    // Restarts the sequence from a seed.
    static void InitState(int32_t seed);
    static State GetState();
    // An all-zero state is not a valid generator state: it is replaced by the
    // default seed's state.
    static void SetState(const State& state);

    // Integer in [min, max); min when min >= max.
    static int32_t Range(int32_t min, int32_t max);
    // Float in [min, max], both ends included; min when they are equal.
    static float Range(float min, float max);
    // Float in [0, 1], both ends included.
    static float value();
    // Uniform point in the unit disc / ball, and on the unit sphere.
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();

    // Smooth 2-D gradient noise in [0, 1], the same for the same point (it does
    // not use or advance the shared sequence).
    static float PerlinNoise(float x, float y);
};

}  // namespace engine
