/*
 * A progress selects segment i, which runs from point i to point i + 1 with the tangents GetM0(i)
 * and GetM1(i). At an inner point the segment ending there and the one starting there compute the
 * same tangent, so the path passes through without a kink.
 */
#include "presentation/paths/HermiteSpline.h"

#include "engine/Mathf.h"
#include "engine/Transform.h"
#include "presentation/paths/Hermite.h"

int HermiteSpline::GetCurrentPointIndex(float& t) const {
    const int n = ControlPointCount();
    if (t >= 1.0f) {
        t = 1.0f;
        // A progress of 1 is held on the last segment, since the next index would have no point
        // after it.
        return n >= 2 ? n - 2 : 0;
    }
    // With 4 points there are 3 segments: t = 0.5 gives s = 1.5, so segment 1 at fraction 0.5.
    const float s = engine::Mathf::Clamp01(t) * static_cast<float>(n >= 2 ? SplineCount() : 0);
    const int i = static_cast<int>(s);
    t = s - static_cast<float>(i);
    return i;
}

engine::Vector3 HermiteSpline::GetM0(int i) const {
    if (i < 1) return GetControlPoint(1) - GetControlPoint(0);
    // For points at x = 1, 2 and 4 the middle tangent is (4 - 1) / 2 = 1.5, and GetM1(0) gives the
    // same.
    return (GetControlPoint(i + 1) - GetControlPoint(i - 1)) / 2.0f;
}

engine::Vector3 HermiteSpline::GetM1(int i) const {
    if (i < ControlPointCount() - 2) return (GetControlPoint(i + 2) - GetControlPoint(i)) / 2.0f;
    return GetControlPoint(i + 1) - GetControlPoint(i);
}

engine::Vector3 HermiteSpline::GetPointPos(float t) const {
    if (ControlPointCount() < 2) return GetControlPoint(0);
    const int i = GetCurrentPointIndex(t);
    return Hermite::GetPoint(GetControlPoint(i), GetControlPoint(i + 1), GetM0(i), GetM1(i), t);
}

engine::Quaternion HermiteSpline::GetPointLook(float t) const {
    if (ControlPointCount() < 2) return engine::Quaternion::Euler(GetControlPointLook(0));
    const int i = GetCurrentPointIndex(t);
    return engine::Quaternion::Lerp(engine::Quaternion::Euler(GetControlPointLook(i)),
                                    engine::Quaternion::Euler(GetControlPointLook(i + 1)), t);
}

engine::Vector3 HermiteSpline::GetVelocity(float t) const {
    if (ControlPointCount() < 2) return engine::Vector3();
    const int i = GetCurrentPointIndex(t);
    const engine::Vector3 d =
        Hermite::GetFirstDerivative(GetControlPoint(i), GetControlPoint(i + 1), GetM0(i), GetM1(i), t);
    // Taking the position off again leaves only rotation and scale applied to the derivative.
    return transform()->TransformPoint(d) - transform()->position();
}

engine::Vector3 HermiteSpline::GetDirection(float t) const { return GetVelocity(t).Normalized(); }

void HermiteSpline::Reset() {
    m_points.assign({PointData{engine::Vector3(1.0f, 0.0f, 0.0f), engine::Vector3()},
                     PointData{engine::Vector3(2.0f, 0.0f, 0.0f), engine::Vector3()},
                     PointData{engine::Vector3(3.0f, 0.0f, 0.0f), engine::Vector3()}});
}
