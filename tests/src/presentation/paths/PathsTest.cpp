/*
 * Checks how a path turns a progress between 0 and 1 into a position, a look and a direction, for
 * stepped points, Hermite splines and Bezier splines, and how it finds the progress nearest to a
 * position. Paths are made as components on scene objects and questioned directly, with no frames
 * stepped. The nearest-progress tests treat all three kinds through their common base and compare
 * them with values worked by hand or found by a grid search. Other tests cover the bare curve
 * formulas, the editing of Bezier handles and reading a path from a JSON template.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/Bezier.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "presentation/paths/BezierSpline.h"
#include "world/field/FieldComponents.h"
#include "presentation/paths/Hermite.h"
#include "presentation/paths/HermiteSpline.h"
#include "presentation/paths/Points.h"

using engine::Vector3;

namespace {

// Fills the points only, each with a zero look. A Bezier path gets no control modes this way, so
// the authoring test starts from an empty path and builds it with Reset and AddCurve.
template <class T>
engine::Ref<T> MakePath(const std::vector<Vector3>& points) {
    engine::Ref<T> path = engine::SceneObject::Create("path")->AddComponent<T>();
    for (const Vector3& p : points) path->m_points.push_back(PointData{p, Vector3()});
    return path;
}

// Even spacing along x makes expected values easy to work out: Along(5, 2.5f) runs from 0 to 10,
// so on a spline through it x = 10 x progress.
std::vector<Vector3> Along(int n, float step = 1.0f) {
    std::vector<Vector3> out;
    for (int i = 0; i < n; ++i) out.emplace_back(static_cast<float>(i) * step, 0.0f, 0.0f);
    return out;
}

// The progress nearest to a point, by brute force over a fine grid.
float Brute(const Points& path, const Vector3& source) {
    float best = 0.0f, bestD = std::numeric_limits<float>::infinity();
    for (int i = 0; i <= 100000; ++i) {
        const float t = static_cast<float>(i) / 100000.0f;
        // The distance is measured on the ground plane: the 2D point's y is compared with the
        // source's z, and height is ignored.
        const engine::Vector2 p = path.GetPoint2DPos(t);
        const float d = (p.x - source.x) * (p.x - source.x) + (p.y - source.z) * (p.y - source.z);
        // Strictly less, so among equally near samples the lowest progress wins.
        if (d < bestD) {
            bestD = d;
            best = t;
        }
    }
    return best;
}

}  // namespace

TEST(PointsTest, AProgressFallsOnAControlPoint) {
    auto path = MakePath<Points>(Along(5));
    struct Case {
        float t;
        int index;
        float after;
    };
    // Five points make four steps: 0.49 x 4 = 1.96 falls on point 1, 0.5 x 4 = 2 on point 2. A
    // progress above 1 is written back as 1, while a negative one gives point 0 and is left as it
    // was.
    for (const Case& c : {Case{0.49f, 1, 0.49f}, Case{0.5f, 2, 0.5f}, Case{1.3f, 4, 1.0f}, Case{-0.2f, 0, -0.2f}}) {
        float t = c.t;
        EXPECT_EQ(path->GetCurrentPointIndex(t), c.index) << c.t;
        EXPECT_FLOAT_EQ(t, c.after);
    }
    EXPECT_EQ(path->GetPointPos(0.5f), Vector3(2.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(path->GetProgressByPointIndex(0), 0.0f);
    EXPECT_FLOAT_EQ(path->GetProgressByPointIndex(1), 0.25f);
    // Index 5 is one past the last point and answers the end of the path.
    EXPECT_FLOAT_EQ(path->GetProgressByPointIndex(5), 1.0f);
}

TEST(PointsTest, TheDirectionAtTheLastPointIsThatOfTheLastSegment) {
    // The two segments run along different axes, so the result shows which one was used. The last
    // point has no segment after it and borrows the one before; a single point has none at all and
    // gives a zero vector.
    auto path = MakePath<Points>({Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(2, 0, 3)});
    EXPECT_EQ(path->GetDirection(0.0f), Vector3(1, 0, 0));
    EXPECT_EQ(path->GetDirection(1.0f), Vector3(0, 0, 1));
    EXPECT_EQ(path->GetDirection(5.0f), Vector3(0, 0, 1));
    auto single = MakePath<Points>({Vector3(4, 0, 0)});
    EXPECT_EQ(single->GetDirection(1.0f), Vector3());
}

TEST(PointsTest, AnIndexOutsideThePointsGivesZeroAndAnError) {
    auto path = MakePath<Points>(Along(2));
    EXPECT_EQ(path->GetControlPoint(7), Vector3());
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "GetControlPoint: control point 7 is outside the 2"));
    // With no points there is nothing to index, so both queries answer a zero vector.
    auto empty = MakePath<Points>({});
    EXPECT_EQ(empty->GetPointPos(0.5f), Vector3());
    EXPECT_EQ(empty->GetDirection(0.5f), Vector3());
}

TEST(PointsTest, ResetAndAddPoints) {
    auto path = MakePath<Points>({});
    path->Reset();
    ASSERT_EQ(path->ControlPointCount(), 1);
    path->AddPoints(2);
    EXPECT_EQ(path->GetControlPoint(2), Vector3(3, 0, 0));
    auto hermite = MakePath<HermiteSpline>({});
    hermite->Reset();
    EXPECT_EQ(hermite->ControlPointCount(), 3);
    auto bezier = MakePath<BezierSpline>({});
    bezier->Reset();
    EXPECT_EQ(bezier->ControlPointCount(), 4);
    // Modes belong to joints, not to points: four points are one curve with joints at 0 and 3,
    // hence two modes.
    EXPECT_EQ(bezier->m_controlModes.size(), 2u);
}

TEST(CurveFormulaTest, EndsAndClampedParameters) {
    const Vector3 p0(0, 0, 0), p1(4, 0, 0), m0(1, 2, 0), m1(0, -2, 1);
    EXPECT_EQ(Hermite::GetPoint(p0, p1, m0, m1, 0.0f), p0);
    EXPECT_EQ(Hermite::GetPoint(p0, p1, m0, m1, 1.0f), p1);
    // Parameters outside 0 to 1 give the end points instead of running on past the curve.
    EXPECT_EQ(Hermite::GetPoint(p0, p1, m0, m1, -3.0f), p0);
    EXPECT_EQ(Hermite::GetPoint(p0, p1, m0, m1, 2.0f), p1);
    EXPECT_EQ(Hermite::GetFirstDerivative(p0, p1, m0, m1, 0.0f), m0);
    EXPECT_EQ(Hermite::GetFirstDerivative(p0, p1, m0, m1, 1.0f), m1);
    const Vector3 b0(0, 0, 0), b1(1, 2, 0), b2(3, 2, 0), b3(4, 0, 0);
    // The slope at an end is three times the step to the neighbouring handle: 3 x (b1 - b0) = (3,
    // 6, 0) here, and 3 x (b3 - b2) = (3, -6, 0) at the other end.
    EXPECT_EQ(Bezier::GetFirstDerivative(b0, b1, b2, b3, 0.0f), Vector3(3, 6, 0));
    EXPECT_EQ(Bezier::GetFirstDerivative(b0, b1, b2, b3, 1.0f), Vector3(3, -6, 0));
}

TEST(HermiteSplineTest, AProgressFallsOnASegmentAndAFraction) {
    auto path = MakePath<HermiteSpline>({Vector3(0, 0, 0), Vector3(1, 0, 1), Vector3(2, 0, 0), Vector3(3, 0, 1)});
    float t = 0.5f;
    // Three segments: 0.5 x 3 = 1.5 is segment 1 at fraction 0.5. The call overwrites t, so it is
    // set afresh before the next one.
    EXPECT_EQ(path->GetCurrentPointIndex(t), 1);
    EXPECT_FLOAT_EQ(t, 0.5f);
    t = 1.0f;
    EXPECT_EQ(path->GetCurrentPointIndex(t), 2);
    EXPECT_FLOAT_EQ(t, 1.0f);
    EXPECT_EQ(path->GetPointPos(1.0f), Vector3(3, 0, 1));
    EXPECT_EQ(path->GetPointPos(1.0f / 3.0f), Vector3(1, 0, 1));
    // End tangents are the plain difference of the two end points. An inner one is half the
    // difference of its neighbours: ((2, 0, 0) - (0, 0, 0)) / 2 = (1, 0, 0).
    EXPECT_EQ(path->GetM0(0), Vector3(1, 0, 1));
    EXPECT_EQ(path->GetM0(1), Vector3(1, 0, 0));
    EXPECT_EQ(path->GetM1(2), Vector3(1, 0, 1));
    // The path's transform turns and scales the direction into world space.
    path->transform()->SetPosition(Vector3(10, 0, 0));
    path->transform()->SetLocalScale(Vector3(2, 2, 2));
    // The start tangent (1, 0, 1) is doubled by the scale. The offset of 10 does not enter, since
    // a velocity has no position, and the direction drops the length again.
    EXPECT_TRUE(Vector3::Approximately(path->GetVelocity(0.0f), Vector3(2, 0, 2)));
    EXPECT_TRUE(Vector3::Approximately(path->GetDirection(0.0f), Vector3(1, 0, 1).Normalized()));
}

TEST(HermiteSplineTest, TheLookBlendsTheTwoPointsOfTheSegment) {
    auto path = MakePath<HermiteSpline>(Along(3));
    // Only the middle point is turned. Progress 0.25 is halfway along the first of two segments,
    // giving 45 degrees; at 1 the last point's zero look remains.
    path->m_points[1].m_pointLook = Vector3(0, 90, 0);
    EXPECT_TRUE(engine::Quaternion::Approximately(path->GetPointLook(0.25f), engine::Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(engine::Quaternion::Approximately(path->GetPointLook(1.0f), engine::Quaternion::identity()));
}

TEST(BezierSplineTest, AProgressFallsOnACurveOfFourPoints) {
    auto path = MakePath<BezierSpline>(Along(7));
    EXPECT_EQ(path->CurveCount(), 2);
    float t = 0.75f;
    // Neighbouring curves share a joint, so seven points are two curves. 0.75 x 2 = 1.5 is curve 1
    // at fraction 0.5, and the index returned is that curve's first point, 1 x 3 = 3.
    EXPECT_EQ(path->GetCurrentPointIndex(t), 3);
    EXPECT_FLOAT_EQ(t, 0.5f);
    t = 1.0f;
    EXPECT_EQ(path->GetCurrentPointIndex(t), 3);
    EXPECT_FLOAT_EQ(t, 1.0f);
    EXPECT_EQ(path->GetPointPos(1.0f), Vector3(6, 0, 0));
    // A point answers with the start of its curve: points 3 and 4 both belong to curve 1 of 2, so
    // 0.5. Indexes outside the path give 0 or 1.
    EXPECT_FLOAT_EQ(path->GetProgressByPointIndex(4), 0.5f);
    EXPECT_FLOAT_EQ(path->GetProgressByPointIndex(3), 0.5f);
    EXPECT_FLOAT_EQ(path->GetProgressByPointIndex(-1), 0.0f);
    EXPECT_FLOAT_EQ(path->GetProgressByPointIndex(7), 1.0f);
    // The look blends between the joints, points 0 and 3; the handles between them play no part.
    path->m_points[3].m_pointLook = Vector3(0, 90, 0);
    EXPECT_TRUE(engine::Quaternion::Approximately(path->GetPointLook(0.25f), engine::Quaternion::Euler(0, 45, 0)));
}

TEST(BezierSplineTest, AuthoringKeepsTheHandlesConsistent) {
    auto path = MakePath<BezierSpline>({});
    path->Reset();
    path->AddCurve();
    ASSERT_EQ(path->ControlPointCount(), 7);
    ASSERT_EQ(path->m_controlModes.size(), 3u);
    // Moving a joint moves its two handles with it.
    path->SetControlPoint(3, Vector3(4, 2, 0));
    EXPECT_EQ(path->GetControlPoint(2), Vector3(3, 2, 0));
    EXPECT_EQ(path->GetControlPoint(4), Vector3(5, 2, 0));
    // A mirrored joint mirrors the handle opposite the one moved.
    path->SetControlPointMode(3, eBCPM_Mirrored);
    path->SetControlPoint(2, Vector3(4, 0, 0));
    // The joint is at (4, 2, 0), so the opposite handle is 2 x (4, 2, 0) - (4, 0, 0) = (4, 4, 0).
    EXPECT_EQ(path->GetControlPoint(4), Vector3(4, 4, 0));
    // An aligned joint keeps the adjusted handle's length.
    path->SetControlPointMode(3, eBCPM_Aligned);
    path->SetControlPoint(4, Vector3(5, 3, 0));
    // Handle 4 now points along (1, 1) from the joint, so handle 2 must point along (-1, -1). It
    // was 2 long and stays so, which makes each component 2 / sqrt(2), about 1.414.
    const float h = 2.0f / std::sqrt(2.0f);
    EXPECT_TRUE(Vector3::Approximately(path->GetControlPoint(2), Vector3(4 - h, 2 - h, 0), 1e-4f));
    // Looping joins the last joint to the first.
    path->SetLoop(true);
    EXPECT_EQ(path->GetControlPoint(6), path->GetControlPoint(0));
    EXPECT_EQ(path->GetControlPointMode(6), path->GetControlPointMode(0));
}

TEST(NearestProgressTest, KnownCurvesAnswerTheirNearestProgress) {
    struct Case {
        const char* what;
        engine::Ref<Points> path;
        Vector3 source;
        float expected;
        float tolerance;
    };
    auto line = MakePath<HermiteSpline>(Along(5, 2.5f));           // 0..10 along x, evenly paced
    auto straight = MakePath<BezierSpline>(Along(4, 10.0f / 3.0f));  // 0..10 along x, evenly paced
    auto stepped = MakePath<Points>(Along(5, 2.5f));
    const Case cases[] = {
        {"hermite line", engine::Ref<Points>(line.get()), Vector3(2.5f, 7, 4), 0.25f, 2e-4f},
        {"hermite line end", engine::Ref<Points>(line.get()), Vector3(14, 0, -3), 1.0f, 2e-4f},
        {"bezier line", engine::Ref<Points>(straight.get()), Vector3(6.0f, -2, -1), 0.6f, 2e-4f},
        // A stepped path is nearest over a whole span; the answer lies at its start.
        {"stepped", engine::Ref<Points>(stepped.get()), Vector3(5.2f, 0, 0), 0.5f, 5e-3f},
    };
    // The second argument is the number of refinements after the coarse search. The stepped case
    // has a looser tolerance because a whole span, 0.5 up to 0.75, shares the point x = 5, so only
    // the search step bounds how near its start the answer lands.
    for (const Case& c : cases)
        EXPECT_NEAR(c.path->GetNearestPoint(c.source, 3), c.expected, c.tolerance) << c.what;
    // This line was last asked about x = 14, beyond its end; the later cases use other paths and
    // leave its stored answer alone.
    EXPECT_NEAR(line->m_lastNearestPercentage, 1.0f, 2e-4f);  // the last answer is kept

    // A quarter circle of radius 10: the nearest progress is where brute force finds it.
    const float k = 5.5228475f;  // 10 x 0.5522847 puts the handles on a circle's tangents
    auto arc = MakePath<BezierSpline>({Vector3(10, 0, 0), Vector3(10, 0, k), Vector3(k, 0, 10), Vector3(0, 0, 10)});
    // The second source is raised to y = 5, which must make no difference. Progress is not
    // proportional to the angle on this curve, so the expected values come from the grid search.
    for (const Vector3& source : {Vector3(8, 0, 3), Vector3(2, 5, 9), Vector3(7, 0, 7)})
        EXPECT_NEAR(arc->GetNearestPoint(source, 3), Brute(*arc, source), 2e-3f);
}

TEST(NearestProgressTest, WithoutRefinementsTheBestTwoCoarseSamplesAreAveraged) {
    // Here x = 10 x progress, so the true nearest to 2.9 is 0.29. The unrefined answer is coarser:
    // (0.3 + 0.2) / 2 = 0.25.
    auto line = MakePath<HermiteSpline>(Along(5, 2.5f));
    // Samples at 0.1 steps: 0.3 is best, 0.2 was best before it.
    EXPECT_FLOAT_EQ(line->GetNearestPoint(Vector3(2.9f, 0, 0), 0), 0.25f);
    // The first sample stays the best: it is also the second.
    EXPECT_FLOAT_EQ(line->GetNearestPoint(Vector3(-4, 0, 0), 0), 0.0f);
}

TEST(PathTemplateTest, PathsAreReadFromTemplates) {
    // Must come before Instantiate, which looks up the component type named in the template.
    RegisterFieldComponents();
    auto tpl = nlohmann::json::parse(R"({"name": "Rig", "children": [
        {"name": "A", "components": [{"type": "BezierSpline", "pathNo": 3, "FOV": 45, "trailGap": 1.5,
            "lookTarget": true, "pathAttachWeight": 7, "modes": [0, 2], "loop": false,
            "points": [{"pos": [0, 0, 0], "look": [10, 0, 0]}, {"pos": [1, 0, 0]}, {"pos": [2, 0, 0]},
                       {"pos": [3, 0, 0], "look": [0, 90, 0]}]}]}]})");
    engine::Ref<engine::SceneObject> rig = engine::ObjectTemplate::Instantiate(tpl);
    engine::Ref<BezierSpline> path = rig->transform()->Find("A")->GetComponent<BezierSpline>();
    ASSERT_TRUE(path);
    EXPECT_EQ(path->ControlPointCount(), 4);
    EXPECT_EQ(path->m_pathNo, 3);
    EXPECT_FLOAT_EQ(path->m_FOV, 45.0f);
    EXPECT_FLOAT_EQ(path->m_trailGap, 1.5f);
    EXPECT_TRUE(path->m_lookTarget);
    EXPECT_EQ(path->m_pathAttachWeight, 7);
    // Modes are stored as numbers in the template, one per joint; the 2 for the second joint reads
    // back as the mirrored mode.
    EXPECT_EQ(path->m_controlModes[1], eBCPM_Mirrored);
    EXPECT_EQ(path->GetControlPointLook(3), Vector3(0, 90, 0));
}
