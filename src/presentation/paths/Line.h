#pragma once
// Line: a path of straight segments between its control points. A progress
// t falls on segment floor(t x LineCount) at the fraction left over; the
// position and the look are interpolated linearly along the segment.
#include "presentation/paths/Points.h"

class Line : public Points {
public:
    // The number of segments: control points - 1.
    int LineCount() const { return ControlPointCount() - 1; }

    // The segment t falls on; t becomes the fraction along it (1 and beyond:
    // the last segment at its end).
    int GetCurrentPointIndex(float& t) const override;
    engine::Vector3 GetPointPos(float t) const override;
    engine::Quaternion GetPointLook(float t) const override;
    // Two points, (1, 0, 0) and (2, 0, 0), looking nowhere.
    void Reset() override;
};
