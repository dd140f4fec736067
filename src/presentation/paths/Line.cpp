/*
 * Finds the straight segment a progress falls on, then blends that segment's two end points or
 * their looks by the fraction left over.
 */
#include "presentation/paths/Line.h"

#include <cmath>

#include "engine/Mathf.h"

int Line::GetCurrentPointIndex(float& t) const {
    if (t >= 1.0f) {
        t = 1.0f;
        // GetPointPos and GetPointLook test for two points before calling, which keeps this index
        // at 0 or above.
        return ControlPointCount() - 2;
    }
    // With 5 points there are 4 segments: t = 0.625 gives q = 2.5, so segment 2 at fraction 0.5.
    const float q = engine::Mathf::Clamp01(t) * static_cast<float>(LineCount());
    const int index = static_cast<int>(q);
    t = q - static_cast<float>(index);
    return index;
}

engine::Vector3 Line::GetPointPos(float t) const {
    // Testing the count here lets an empty path give a default vector without the error
    // GetControlPoint would log.
    if (ControlPointCount() < 2) return ControlPointCount() == 1 ? GetControlPoint(0) : engine::Vector3();
    const int i = GetCurrentPointIndex(t);
    return engine::Vector3::Lerp(GetControlPoint(i), GetControlPoint(i + 1), t);
}

engine::Quaternion Line::GetPointLook(float t) const {
    if (ControlPointCount() < 2)
        return ControlPointCount() == 1 ? engine::Quaternion::Euler(GetControlPointLook(0)) : engine::Quaternion::identity();
    const int i = GetCurrentPointIndex(t);
    return engine::Quaternion::Lerp(engine::Quaternion::Euler(GetControlPointLook(i)),
                                    engine::Quaternion::Euler(GetControlPointLook(i + 1)), t);
}

void Line::Reset() {
    m_points = {PointData{engine::Vector3(1.0f, 0.0f, 0.0f), engine::Vector3()},
                PointData{engine::Vector3(2.0f, 0.0f, 0.0f), engine::Vector3()}};
}
