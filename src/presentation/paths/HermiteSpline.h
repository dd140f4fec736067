#pragma once
// HermiteSpline: a smooth path through its control points, one cubic Hermite
// segment between each two with Catmull-Rom tangents (one-sided at the ends).
// A progress falls on a segment and a fraction along it; the look rotation is
// the normalised blend of the two points' look rotations.
#include "presentation/paths/Points.h"

class HermiteSpline : public Points {
public:
    // The number of segments.
    int SplineCount() const { return ControlPointCount() - 1; }

    // The segment a progress falls on; t becomes the fraction along it (1 at
    // the end of the last segment for a progress of 1 or more).
    int GetCurrentPointIndex(float& t) const override;
    engine::Vector3 GetPointPos(float t) const override;
    engine::Quaternion GetPointLook(float t) const override;
    void Reset() override;
    engine::Vector3 GetDirection(float t) const override;

    engine::Vector3 GetM0(int index) const;
    engine::Vector3 GetM1(int index) const;
    // The derivative turned and scaled into world space.
    engine::Vector3 GetVelocity(float t) const;
    void AddCurve() { AddPoints(1); }
};
