/*
 * Checks quaternion maths by turning known vectors and by comparing rotations that were built in
 * two ways. Vectors are compared through ExpectVec within 1e-4, because trigonometry in floats
 * rarely lands on exact values. Rotations go through Quaternion::Approximately, except where the
 * result must be exact or the sign of the components matters. The tests share no state, so they
 * can run in any order.
 */
#include "engine/Quaternion.h"

#include <gtest/gtest.h>

using engine::Quaternion;
using engine::Vector3;

namespace {
void ExpectVec(const Vector3& a, const Vector3& b) {
    EXPECT_TRUE(Vector3::Approximately(a, b, 1e-4f)) << a.x << "," << a.y << "," << a.z << " vs " << b.x << ","
                                                     << b.y << "," << b.z;
}
}  // namespace

TEST(QuaternionTest, IdentityAndAxisRotations) {
    ExpectVec(Quaternion::identity() * Vector3(1, 2, 3), Vector3(1, 2, 3));
    // Left-handed, y up: turning 90 degrees about y takes forward to right.
    ExpectVec(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    // Positive pitch tips forward downwards, and positive roll about z lifts right to up.
    ExpectVec(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
    ExpectVec(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
    ExpectVec(Quaternion::AngleAxis(180, Vector3::up()) * Vector3::forward(), Vector3::back());
}

TEST(QuaternionTest, EulerComposesZThenXThenY) {
    Quaternion q = Quaternion::Euler(30, 45, 60);
    // The rightmost factor acts on a vector first, so this product rolls about z, then pitches
    // about x, then yaws about y.
    Quaternion manual = Quaternion::AngleAxis(45, Vector3::up()) * Quaternion::AngleAxis(30, Vector3::right()) *
                        Quaternion::AngleAxis(60, Vector3::forward());
    EXPECT_TRUE(Quaternion::Approximately(q, manual));
    Vector3 v(0.3f, -1.2f, 2.0f);
    ExpectVec(q * v, Quaternion::AngleAxis(45, Vector3::up()) *
                         (Quaternion::AngleAxis(30, Vector3::right()) * (Quaternion::AngleAxis(60, Vector3::forward()) * v)));
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
    // Pitches of 90 and 270 are the poles, where yaw and roll turn about the same axis and many
    // angle triples describe one rotation. The loop therefore compares rotations, not angles.
    const Vector3 cases[] = {{0, 0, 0}, {10, 20, 30}, {350, 10, 200}, {80, 270, 5}, {0, 180, 0}, {90, 30, 0}, {270, 45, 0}};
    for (const Vector3& e : cases) {
        Quaternion q = Quaternion::Euler(e);
        Quaternion back = Quaternion::Euler(q.eulerAngles());
        EXPECT_TRUE(Quaternion::Approximately(q, back, 0.05f)) << e.x << "," << e.y << "," << e.z;
        Vector3 ea = q.eulerAngles();
        EXPECT_GE(ea.x, 0.0f);
        EXPECT_LT(ea.y, 360.0f);
    }
    // Away from the poles, with pitch within 90 degrees of level, the triple is unique and can be
    // compared directly.
    ExpectVec(Quaternion::Euler(10, 20, 30).eulerAngles(), Vector3(10, 20, 30));
    // Angles are reported from 0 up to 360, so -10 comes back as 360 - 10 = 350.
    ExpectVec(Quaternion::Euler(-10, 0, 0).eulerAngles(), Vector3(350, 0, 0));
}

TEST(QuaternionTest, InverseSlerpAndLookRotation) {
    Quaternion q = Quaternion::Euler(15, 70, -20);
    EXPECT_TRUE(Quaternion::Approximately(q * Quaternion::Inverse(q), Quaternion::identity()));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
    Quaternion half = Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 0.5f);
    EXPECT_TRUE(Quaternion::Approximately(half, Quaternion::Euler(0, 45, 0)));
    // Lerp and Slerp agree here only because t is 0.5: by symmetry the normalised midpoint of the
    // chord lies on the middle of the arc. Another t between the ends would need a different
    // expected value.
    Quaternion lerped = Quaternion::Lerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 0.5f);
    EXPECT_TRUE(Quaternion::Approximately(lerped, Quaternion::Euler(0, 45, 0)));
    ExpectVec(Quaternion::LookRotation(Vector3::right()) * Vector3::forward(), Vector3::right());
    ExpectVec(Quaternion::LookRotation(Vector3(0, 0, -5)) * Vector3::up(), Vector3::up());
    EXPECT_EQ(Quaternion::LookRotation(Vector3()), Quaternion::identity());
}

// A level direction under the world's up takes a shorter road than the
// matrix form; an up of another length takes the matrix form with the same
// axes, so both are asked the same directions and must agree, sign included.
TEST(QuaternionTest, ALevelLookRotationIsTheMatrixFormsRotation) {
    // The list covers the axes, all four quadrants, lengths other than 1 and lengths close to
    // zero, where the two forms must also agree on what counts as too short.
    const Vector3 directions[] = {{1, 0, 0},     {-1, 0, 0},      {0, 0, 1},     {0, 0, -1},      {3, 0, 4},
                                  {-3, 0, 4},    {3, 0, -4},      {-3, 0, -4},   {0.2f, 0, -9},   {-0.2f, 0, -9},
                                  {-7, 0, -2.5f}, {1e-3f, 0, 2e-3f}, {-50, 0, 1e-4f}, {2e-5f, 0, -1e-5f}, {1e-6f, 0, 0}};
    for (const Vector3& d : directions) {
        const Quaternion level = Quaternion::LookRotation(d);
        const Quaternion matrix = Quaternion::LookRotation(d, Vector3(0, 2, 0));
        // q and -q are the same rotation, so a comparison of rotations could miss a flipped sign;
        // comparing each component cannot.
        EXPECT_NEAR(level.x, matrix.x, 1e-6f) << d.x << "," << d.z;
        EXPECT_NEAR(level.y, matrix.y, 1e-6f) << d.x << "," << d.z;
        EXPECT_NEAR(level.z, matrix.z, 1e-6f) << d.x << "," << d.z;
        EXPECT_NEAR(level.w, matrix.w, 1e-6f) << d.x << "," << d.z;
        // Very short directions skip this check: (2e-5, 0, -1e-5) has a squared length of 5e-10,
        // below the limit, while (1e-3, 0, 2e-3) has 5e-6 and is checked.
        if (d.SqrMagnitude() > 1e-9f) ExpectVec(level * Vector3::forward(), d.Normalized());
        ExpectVec(level * Vector3::up(), Vector3::up());
    }
    EXPECT_EQ(Quaternion::LookRotation(Vector3(1e-6f, 0, 0)), Quaternion::identity());  // too short to face
}
