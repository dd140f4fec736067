// Line: straight segments between the control points.
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "presentation/paths/Line.h"

namespace {

TEST(LinePath, AProgressFallsOnItsSegmentAtTheFractionLeftOver) {
    engine::Ref<Line> line = engine::SceneObject::Create("line")->AddComponent<Line>();
    line->m_points = {{{0, 0, 0}, {0, 0, 0}}, {{10, 0, 0}, {0, 90, 0}}, {{10, 0, 10}, {0, 90, 0}}};
    EXPECT_EQ(line->LineCount(), 2);
    struct Case {
        float t;
        int segment;
        float fraction;
        engine::Vector3 pos;
    };
    // Two segments, so 0.75 x 2 = 1.5 is segment 1 at fraction 0.5. Progress 1 stays at the end of
    // segment 1 instead of opening a segment 2, and values outside 0 to 1 are clamped.
    for (const Case& c : {Case{0.75f, 1, 0.5f, {10, 0, 5}}, Case{1.0f, 1, 1.0f, {10, 0, 10}},
                          Case{1.5f, 1, 1.0f, {10, 0, 10}}, Case{0.25f, 0, 0.5f, {5, 0, 0}}, Case{-1.0f, 0, 0.0f, {0, 0, 0}}}) {
        // A copy, because the call replaces its argument with the fraction.
        float t = c.t;
        EXPECT_EQ(line->GetCurrentPointIndex(t), c.segment) << c.t;
        EXPECT_FLOAT_EQ(t, c.fraction) << c.t;
        EXPECT_TRUE(engine::Vector3::Approximately(line->GetPointPos(c.t), c.pos, 1e-4f)) << c.t;
    }
    // Progress 0.25 is half of the first segment, halfway between looks of 0 and 90 degrees.
    EXPECT_NEAR(line->GetPointLook(0.25f).eulerAngles().y, 45.0f, 0.5f);
    line->Reset();
    ASSERT_EQ(line->ControlPointCount(), 2);
    EXPECT_EQ(line->GetControlPoint(1), engine::Vector3(2, 0, 0));
}

}  // namespace
