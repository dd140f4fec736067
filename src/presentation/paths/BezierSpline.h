#pragma once
// BezierSpline: a path of cubic Bezier curves that share their end points.
// Control point 3k is joint k; the points between two joints are the handles
// of the curve between them, so n points make (n - 1) / 3 curves. A progress
// falls on a curve and a fraction along it; the look rotation is the
// normalised blend of the curve's two joints.
//
// The authoring operations (SetControlPoint, the joint modes, AddCurve, Loop)
// keep a hand-edited path consistent; the game calls none of them at run time.
//
// Template fields: those of Points, plus "modes" (one per joint: 0 free,
// 1 aligned, 2 mirrored) and "loop".
#include <vector>

#include "presentation/paths/Points.h"

enum EBezierControlPointMode : int {
    eBCPM_Free = 0,      // the two handles of a joint are independent
    eBCPM_Aligned = 1,   // on one line through the joint, each keeping its length
    eBCPM_Mirrored = 2,  // mirror images through the joint
};

class BezierSpline : public Points {
public:
    static constexpr int POINTS_PER_ADD_CURVE = 3;

    void Deserialize(const nlohmann::json& fields) override;

    std::vector<EBezierControlPointMode> m_controlModes;

    int CurveCount() const { return ControlPointCount() < 1 ? 0 : (ControlPointCount() - 1) / 3; }
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop);

    void SetControlPoint(int index, const engine::Vector3& point) override;
    // The first point of the curve a progress falls on; t becomes the fraction
    // along it (1 on the last curve for a progress of 1 or more).
    int GetCurrentPointIndex(float& t) const override;
    engine::Vector3 GetPointPos(float t) const override;
    engine::Quaternion GetPointLook(float t) const override;
    float GetProgressByPointIndex(int index) const override;
    void Reset() override;
    engine::Vector3 GetDirection(float t) const override;

    engine::Vector3 GetVelocity(float t) const;
    EBezierControlPointMode GetControlPointMode(int index) const;
    void SetControlPointMode(int index, EBezierControlPointMode mode);
    void AddCurve();

private:
    void EnforceMode(int index);
    bool m_loop = false;
};
