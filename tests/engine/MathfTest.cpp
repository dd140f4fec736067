/*
 * Checks Mathf's float comparison, clamping, interpolation and angle wrapping, including
 * out-of-range inputs.
 */
#include "engine/Mathf.h"

#include <gtest/gtest.h>

using engine::Mathf;

TEST(MathfTest, ApproximatelyClampAndLerp) {
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-3f));
    // The tolerance grows with the values: 0.5 passes at a million, 0.001 fails at 1.
    EXPECT_TRUE(Mathf::Approximately(1000000.0f, 1000000.5f));
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-1.0f, 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::Lerp(0, 10, 0.25f), 2.5f);
    EXPECT_EQ(Mathf::Lerp(0, 10, 3.0f), 10.0f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    // An empty range gives 0 where the plain formula would divide by zero.
    EXPECT_EQ(Mathf::InverseLerp(5, 5, 15), 0.0f);
    EXPECT_EQ(Mathf::Repeat360(-90.0f), 270.0f);
    EXPECT_EQ(Mathf::Repeat360(720.0f), 0.0f);
}
