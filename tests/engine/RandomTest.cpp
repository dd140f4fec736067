/*
 * Pins down the behaviour of the shared random generator: its exact sequences, its saved state,
 * its range limits and its noise. All draws advance one static state, so each extra or missing
 * call shifts every later result. Tests that compare sequences therefore set the seed or state
 * first, while the range tests hold for any seed.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

#include "engine/App.h"
#include "engine/Random.h"

using engine::Random;

namespace {
// Advances the shared state by count integer draws, so two calls in a row give different lists
// unless the state is put back between them.
std::vector<int> Draws(int count, int min, int max) {
    std::vector<int> v;
    for (int i = 0; i < count; ++i) v.push_back(Random::Range(min, max));
    return v;
}
}  // namespace

TEST(EngineRandom, SeedGivesTheSameSequenceEverywhere) {
    // Pinned so that saved battles replay the same on every build.
    Random::InitState(42);
    EXPECT_EQ(Draws(8, 0, 1000), (std::vector<int>{683, 962, 395, 347, 394, 932, 535, 16}));
    Random::InitState(-7);
    // A negative seed is valid, and the range may span zero; -50 can come up, 50 cannot.
    EXPECT_EQ(Draws(5, -50, 50), (std::vector<int>{42, 24, 12, 24, 23}));
}

TEST(EngineRandom, StateSavesAndRestoresTheSequence) {
    Random::InitState(5);
    // One draw before saving puts the state in mid-sequence, so restoring it can't be confused
    // with seeding again.
    Random::Range(0, 10);
    const Random::State saved = Random::GetState();
    const std::vector<int> first = Draws(20, 0, 100000);
    Random::SetState(saved);
    EXPECT_EQ(Draws(20, 0, 100000), first);
    Random::InitState(6);
    EXPECT_NE(Draws(20, 0, 100000), first);

    Random::SetState(Random::State{});  // not a usable state: the default seed instead
    const std::vector<int> fromZero = Draws(5, 0, 1000);
    Random::InitState(Random::kDefaultSeed);
    EXPECT_EQ(Draws(5, 0, 1000), fromZero);
}

TEST(EngineRandom, ResetWorldRestartsFromTheDefaultSeed) {
    Random::InitState(Random::kDefaultSeed);
    const std::vector<int> expected = Draws(10, 0, 1000);
    // Moves the generator well away from the default sequence, so that only the reset can bring
    // the expected draws back.
    Random::InitState(99);
    Draws(3, 0, 10);
    engine::App::ResetWorld();
    EXPECT_EQ(Draws(10, 0, 1000), expected);
}

TEST(EngineRandom, IntegerRangeExcludesTheUpperBound) {
    // Six values are possible, 801 to 806. With 2000 draws the chance of missing one is
    // negligible, so the set's size shows that each is reachable.
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(801, 807);
        ASSERT_GE(v, 801);
        ASSERT_LT(v, 807);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // Integer bounds that are equal or reversed give back the first argument; reversed float
    // bounds instead give a value between the two.
    EXPECT_EQ(Random::Range(9, 3), 9);
    for (int i = 0; i < 200; ++i) {
        // The width of this range is 2^32 - 1, which overflows a signed int, so max - min can't be
        // computed in int.
        const int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        EXPECT_EQ(Random::Range(-3, -2), -3);
    }
}

TEST(EngineRandom, FloatRangeIncludesBothEnds) {
    bool low = false;
    bool high = false;
    for (int i = 0; i < 20000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const float r = Random::Range(0.1f, 0.3f);
        ASSERT_GE(r, 0.1f);
        ASSERT_LE(r, 0.3f);
        const float q = Random::Range(0.0f, 1.0f);
        // About 20 of the 20000 draws should fall within 0.001 of each end, so missing either is
        // very unlikely.
        low = low || q < 0.001f;
        high = high || q > 0.999f;
    }
    EXPECT_TRUE(low && high);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
    const float reversed = Random::Range(3.0f, 1.0f);
    EXPECT_GE(reversed, 1.0f);
    EXPECT_LE(reversed, 3.0f);
}

TEST(EngineRandom, DiscBallAndSphere) {
    float maxDisc = 0.0f;
    for (int i = 0; i < 500; ++i) {
        const auto c = Random::insideUnitCircle();
        ASSERT_LE(c.x * c.x + c.y * c.y, 1.0f);
        maxDisc = std::max(maxDisc, c.x * c.x + c.y * c.y);
        const auto b = Random::insideUnitSphere();
        ASSERT_LE(b.x * b.x + b.y * b.y + b.z * b.z, 1.0f);
        const auto s = Random::onUnitSphere();
        ASSERT_NEAR(std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z), 1.0f, 1e-5f);
    }
    // For points spread evenly over the disc, a tenth have a squared radius above 0.9, so 500
    // points all but surely include one.
    EXPECT_GT(maxDisc, 0.9f);
}

TEST(EngineRandom, PerlinNoiseIsSmoothBoundedAndFixed) {
    Random::InitState(1);
    const float a = Random::PerlinNoise(3.3f, 7.7f);
    Random::InitState(2);
    EXPECT_EQ(Random::PerlinNoise(3.3f, 7.7f), a);  // not tied to the shared sequence
    EXPECT_EQ(Random::PerlinNoise(4.0f, 9.0f), 0.5f);  // lattice points are mid-grey
    float lo = 1.0f;
    float hi = 0.0f;
    for (int i = 0; i < 100; ++i) {
        for (int j = 0; j < 100; ++j) {
            // The steps are not whole numbers, so most samples fall between lattice points, and x
            // starts at -5 to cover negative coordinates.
            const float x = i * 0.173f - 5.0f;
            const float y = j * 0.219f + 11.0f;
            const float v = Random::PerlinNoise(x, y);
            ASSERT_GE(v, 0.0f);
            ASSERT_LE(v, 1.0f);
            // A step of 0.001 may change the noise by at most 0.01, which would expose a jump at a
            // cell border.
            ASSERT_NEAR(Random::PerlinNoise(x + 0.001f, y), v, 0.01f);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
    EXPECT_LT(lo, 0.3f);
    EXPECT_GT(hi, 0.7f);
    // Coordinates that are huge or not a number count as 0; converting them to int would be
    // undefined.
    EXPECT_EQ(Random::PerlinNoise(1e20f, NAN), Random::PerlinNoise(0.0f, 0.0f));
}
