/*
 * Checks the vector types by value against results worked out by hand. Exact comparison is used
 * where the floats come out exact, and a tolerance where roots or trigonometry take part. The edge
 * cases pinned down are zero-length input, blend factors outside 0 to 1, and directions that are
 * opposite.
 */
#include "engine/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Vector2.h"

using engine::Vector2;
using engine::Vector3;

TEST(Vector3Test, ArithmeticDotCrossAndLength) {
    Vector3 a(1, 2, 3), b(4, -5, 6);
    EXPECT_EQ(a + b, Vector3(5, -3, 9));
    EXPECT_EQ(a - b, Vector3(-3, 7, -3));
    EXPECT_EQ(a * 2.0f, Vector3(2, 4, 6));
    EXPECT_EQ(2.0f * a, Vector3(2, 4, 6));
    EXPECT_EQ(-a, Vector3(-1, -2, -3));
    EXPECT_FLOAT_EQ(Vector3::Dot(a, b), 12.0f);
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    // By components: 2*6 - 3*(-5) = 27, 3*4 - 1*6 = 6, 1*(-5) - 2*4 = -13. Swapping the operands
    // would flip the signs.
    EXPECT_EQ(Vector3::Cross(a, b), Vector3(27, 6, -13));
    EXPECT_FLOAT_EQ(Vector3(3, 4, 0).Magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(Vector3::Distance(a, a + Vector3(0, 0, 2)), 2.0f);
}

TEST(Vector3Test, NormalizeAndLerp) {
    EXPECT_TRUE(Vector3::Approximately(Vector3(0, 3, 4).Normalized(), Vector3(0, 0.6f, 0.8f)));
    // A zero vector has no direction; it stays zero instead of dividing by its length.
    EXPECT_EQ(Vector3().Normalized(), Vector3::zero());
    Vector3 v(10, 0, 0);
    v.Normalize();
    EXPECT_EQ(v, Vector3::right());
    EXPECT_EQ(Vector3::Lerp(Vector3(), Vector3(10, 20, 30), 0.5f), Vector3(5, 10, 15));
    // Lerp clamps t to 1 and stops at the end, while LerpUnclamped below runs on past it.
    EXPECT_EQ(Vector3::Lerp(Vector3(), Vector3(10, 20, 30), 2.0f), Vector3(10, 20, 30));
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3(), Vector3(1, 1, 1), 2.0f), Vector3(2, 2, 2));
    EXPECT_EQ(Vector3::MoveTowards(Vector3(), Vector3(10, 0, 0), 3.0f), Vector3(3, 0, 0));
    // A step longer than the distance left lands on the target and does not overshoot.
    EXPECT_EQ(Vector3::MoveTowards(Vector3(), Vector3(1, 0, 0), 3.0f), Vector3(1, 0, 0));
    EXPECT_NEAR(Vector3::Angle(Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
}

TEST(Vector3Test, SlerpTurnsTheDirectionAndBlendsTheLength) {
    // The sine and cosine of 45 degrees: half way through a quarter turn both components are h
    // times the length, here 1.5.
    const float h = std::sqrt(0.5f);
    struct Case {
        Vector3 a, b;
        float t;
        Vector3 expected;
    };
    const Case cases[] = {
        {Vector3(1, 0, 0), Vector3(0, 0, 2), 0.5f, Vector3(1.5f * h, 0, 1.5f * h)},  // a quarter turn, length 1 -> 2
        {Vector3(1, 0, 0), Vector3(0, 0, 2), 0.0f, Vector3(1, 0, 0)},
        {Vector3(1, 0, 0), Vector3(0, 0, 2), 1.0f, Vector3(0, 0, 2)},
        {Vector3(1, 0, 0), Vector3(0, 0, 2), 2.0f, Vector3(0, 0, 2)},   // clamped
        {Vector3(1, 0, 0), Vector3(0, 0, 2), -1.0f, Vector3(1, 0, 0)},  // clamped
        {Vector3(0, 0, 0), Vector3(4, 0, 0), 0.25f, Vector3(1, 0, 0)},  // a zero end: linear
        {Vector3(2, 0, 0), Vector3(4, 0, 0), 0.5f, Vector3(3, 0, 0)},   // one direction: the length alone
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Vector3::Approximately(Vector3::Slerp(c.a, c.b, c.t), c.expected, 1e-4f))
            << c.t << " gave " << Vector3::Slerp(c.a, c.b, c.t).x << "," << Vector3::Slerp(c.a, c.b, c.t).z;
    // Unlike the straight line, the path keeps its length between two of the same length.
    EXPECT_NEAR(Vector3::Slerp(Vector3(3, 0, 0), Vector3(0, 3, 0), 0.3f).Magnitude(), 3.0f, 1e-4f);
    // The straight midpoint is (1.5, 1.5, 0), about 2.12 long, so it cuts the corner.
    EXPECT_LT(Vector3::Lerp(Vector3(3, 0, 0), Vector3(0, 3, 0), 0.5f).Magnitude(), 2.2f);
    // Opposite directions still turn half way (perpendicular to both ends).
    const Vector3 half = Vector3::Slerp(Vector3(1, 0, 0), Vector3(-1, 0, 0), 0.5f);
    // A straight blend would pass through zero here. Many perpendicular directions would do, so
    // the length and x are checked and y and z are left open.
    EXPECT_NEAR(half.Magnitude(), 1.0f, 1e-4f);
    EXPECT_NEAR(half.x, 0.0f, 1e-4f);
}

TEST(Vector2Test, ArithmeticAndConversions) {
    Vector2 a(3, 4);
    EXPECT_FLOAT_EQ(a.Magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(Vector2::Dot(a, Vector2(1, 1)), 7.0f);
    EXPECT_EQ(a + Vector2::one(), Vector2(4, 5));
    EXPECT_EQ(a / 2.0f, Vector2(1.5f, 2));
    EXPECT_TRUE(Vector2::Approximately(a.Normalized(), Vector2(0.6f, 0.8f)));
    EXPECT_EQ(Vector2::Lerp(Vector2(), a, 0.5f), Vector2(1.5f, 2));
    // Going up to three components fills z with 0; going down drops z.
    Vector3 v = a;
    EXPECT_EQ(v, Vector3(3, 4, 0));
    EXPECT_EQ(static_cast<Vector2>(Vector3(1, 2, 3)), Vector2(1, 2));
}
