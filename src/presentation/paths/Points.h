#pragma once
// Points: a path authored in a scene, a list of control points (a position
// and look angles in the path's local space) addressed by a progress from 0
// (first point) to 1 (last point). The base is a stepped path: the position
// at a progress is the control point it falls on. HermiteSpline and
// BezierSpline are the smooth kinds; every mover that follows a path (field
// camera, battle walker, camera acts, spline walker) asks through the virtual
// operations here.
//
// An index outside the control points gives a zero vector and a logged
// error; the direction at the last control point is the direction of the
// last segment (zero for a path of one point).
//
// Template fields: "points": [{"pos": [x, y, z], "look": [x, y, z]}, ...],
// "pathNo", "FOV", "trailGap", "lookTarget", "pathAttachWeight".
#include <vector>

#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

struct PointData {
    engine::Vector3 m_pointPos;   // position in the path's local space
    engine::Vector3 m_pointLook;  // look rotation, Euler angles in degrees
};

class Points : public engine::Component {
public:
    static constexpr int DEFAULT_WEIGHT = 10;

    void Deserialize(const nlohmann::json& fields) override;

    std::vector<PointData> m_points;
    int m_pathNo = 0;
    float m_FOV = 60.0f;
    float m_trailGap = 0.0f;
    bool m_lookTarget = false;
    float m_pathAttachDistance = 0.0f;
    int m_pathAttachWeight = DEFAULT_WEIGHT;
    float m_lastNearestPercentage = 0.0f;

    std::vector<PointData>& PointList() { return m_points; }
    const std::vector<PointData>& PointList() const { return m_points; }
    int ControlPointCount() const { return static_cast<int>(m_points.size()); }

    virtual engine::Vector3 GetControlPoint(int index) const;
    virtual void SetControlPoint(int index, const engine::Vector3& point);
    virtual engine::Vector3 GetControlPointLook(int index) const;
    virtual void SetControlPointLook(int index, const engine::Vector3& look);
    // The control point a progress falls on; a progress of 1 or more becomes 1.
    virtual int GetCurrentPointIndex(float& t) const;
    virtual engine::Vector3 GetPointPos(float t) const;
    virtual engine::Quaternion GetPointLook(float t) const;
    virtual float GetProgressByPointIndex(int index) const;
    virtual void Reset();
    virtual engine::Vector3 GetDirection(float t) const;

    // (x, z) of GetPointPos(t).
    engine::Vector2 GetPoint2DPos(float t) const;
    // The progress whose position is nearest to sourcePos (path space) on the
    // ground plane, after a coarse pass and up to `refinements` finer ones.
    float GetNearestPoint(const engine::Vector3& sourcePos, int refinements);
    // Appends points, each one further along x than the last.
    void AddPoints(int addNum);

protected:
    // Logs and answers false for an index outside the control points.
    bool CheckIndex(int index, const char* operation) const;
};
