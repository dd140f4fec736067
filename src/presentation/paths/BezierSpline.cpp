/*
 * Evaluates and edits a chain of cubic curves. Reading a position, look or velocity first turns
 * the overall progress into the index of a curve's first point and a fraction along that curve,
 * then works on the points from there. Editing moves a point, carries its neighbours along where
 * needed, and ends in EnforceMode, which derives one handle of a joint from the opposite one. The
 * mode list runs parallel to the joints, so adding a curve has to extend both.
 */
#include "presentation/paths/BezierSpline.h"

#include <nlohmann/json.hpp>

#include "core/Bezier.h"
#include "engine/Mathf.h"
#include "engine/Transform.h"

void BezierSpline::Deserialize(const nlohmann::json& fields) {
    Points::Deserialize(fields);
    if (auto it = fields.find("modes"); it != fields.end() && it->is_array()) {
        m_controlModes.clear();
        for (const auto& m : *it) {
            // An entry that is no integer still takes its place as free, so the entries after it
            // stay lined up with their joints.
            const int v = m.is_number_integer() ? m.get<int>() : 0;
            m_controlModes.push_back(v == 1 ? eBCPM_Aligned : v == 2 ? eBCPM_Mirrored : eBCPM_Free);
        }
    }
    if (auto it = fields.find("loop"); it != fields.end() && it->is_boolean()) m_loop = it->get<bool>();
}

int BezierSpline::GetCurrentPointIndex(float& t) const {
    // Without this case a progress of 1 on 7 points would give index 6, which has no three points
    // after it; the index is held at 7 - 4 = 3, the start of the last curve.
    if (t >= 1.0f) {
        t = 1.0f;
        const int i = ControlPointCount() - 4;
        return i > 0 ? i : 0;
    }
    // With 7 points there are 2 curves: t = 0.75 gives s = 1.5, so curve 1, fraction 0.5 and first
    // point 3.
    const float s = engine::Mathf::Clamp01(t) * static_cast<float>(CurveCount());
    const int c = static_cast<int>(s);
    t = s - static_cast<float>(c);
    return 3 * c;
}

engine::Vector3 BezierSpline::GetPointPos(float t) const {
    // Fewer than four points make no curve, so the path stays at its first point.
    if (ControlPointCount() < 4) return GetControlPoint(0);
    const int i = GetCurrentPointIndex(t);
    return Bezier::GetPoint(GetControlPoint(i), GetControlPoint(i + 1), GetControlPoint(i + 2), GetControlPoint(i + 3),
                            t);
}

engine::Quaternion BezierSpline::GetPointLook(float t) const {
    if (ControlPointCount() < 4) return engine::Quaternion::Euler(GetControlPointLook(0));
    const int i = GetCurrentPointIndex(t);
    // Only the joints i and i + 3 count here; look angles stored on the two handles have no
    // effect.
    return engine::Quaternion::Lerp(engine::Quaternion::Euler(GetControlPointLook(i)),
                                    engine::Quaternion::Euler(GetControlPointLook(i + 3)), t);
}

engine::Vector3 BezierSpline::GetVelocity(float t) const {
    if (ControlPointCount() < 4) return engine::Vector3();
    const int i = GetCurrentPointIndex(t);
    const engine::Vector3 d = Bezier::GetFirstDerivative(GetControlPoint(i), GetControlPoint(i + 1),
                                                         GetControlPoint(i + 2), GetControlPoint(i + 3), t);
    // The derivative is a direction, not a place: subtracting the position again leaves just the
    // transform's rotation and scale applied to it.
    return transform()->TransformPoint(d) - transform()->position();
}

engine::Vector3 BezierSpline::GetDirection(float t) const { return GetVelocity(t).Normalized(); }

float BezierSpline::GetProgressByPointIndex(int index) const {
    const int n = ControlPointCount();
    if (index < 0) return 0.0f;
    if (index > n - 1 || n < 2) return 1.0f;
    // A handle counts as the joint before it: with 7 points, index 5 becomes joint 3 and gives 3 /
    // 6 = 0.5.
    const int joint = index % 3 == 0 ? index : 3 * (index / 3);
    return static_cast<float>(joint) / static_cast<float>(n - 1);
}

void BezierSpline::Reset() {
    m_points.clear();
    for (int k = 1; k <= 4; ++k)
        m_points.push_back(PointData{engine::Vector3(static_cast<float>(k), 0.0f, 0.0f), engine::Vector3()});
    // Four points are one curve with two joints, hence two modes.
    m_controlModes.assign(2, eBCPM_Free);
}

void BezierSpline::SetControlPoint(int index, const engine::Vector3& point) {
    if (!CheckIndex(index, "SetControlPoint")) return;
    const int n = ControlPointCount();
    auto move = [this](int i, const engine::Vector3& delta) {
        if (i >= 0 && i < ControlPointCount()) m_points[static_cast<size_t>(i)].m_pointPos += delta;
    };
    // A moved joint takes its two handles along by the same offset, which keeps the shape around
    // it. The offset must be taken before the joint itself is written below.
    if (index % 3 == 0) {
        const engine::Vector3 delta = point - GetControlPoint(index);
        // In a loop the first and last points are one joint, with handles 1 and n - 2. With 7
        // points, moving point 0 shifts points 1 and 5 and puts point 6 on the new position.
        if (m_loop) {
            if (index == 0) {
                move(1, delta);
                move(n - 2, delta);
                m_points[static_cast<size_t>(n - 1)].m_pointPos = point;
            } else if (index == n - 1) {
                m_points[0].m_pointPos = point;
                move(1, delta);
                move(n - 2, delta);
            } else {
                move(index - 1, delta);
                move(index + 1, delta);
            }
        } else {
            if (index > 0) move(index - 1, delta);
            if (index + 1 < n) move(index + 1, delta);
        }
    }
    m_points[static_cast<size_t>(index)].m_pointPos = point;
    EnforceMode(index);
}

EBezierControlPointMode BezierSpline::GetControlPointMode(int index) const {
    // A joint and the handles on both sides share one entry: indexes 2, 3 and 4 all give 1.
    const size_t k = static_cast<size_t>((index + 1) / 3);
    return k < m_controlModes.size() ? m_controlModes[k] : eBCPM_Free;
}

void BezierSpline::SetControlPointMode(int index, EBezierControlPointMode mode) {
    const int k = (index + 1) / 3;
    if (k < 0 || static_cast<size_t>(k) >= m_controlModes.size()) return;
    m_controlModes[static_cast<size_t>(k)] = mode;
    // The two ends of a loop are one joint and must carry the same mode.
    if (m_loop) {
        if (k == 0) m_controlModes.back() = mode;
        else if (static_cast<size_t>(k) == m_controlModes.size() - 1) m_controlModes.front() = mode;
    }
    EnforceMode(index);
}

void BezierSpline::EnforceMode(int index) {
    const int k = (index + 1) / 3;
    if (k < 0 || static_cast<size_t>(k) >= m_controlModes.size()) return;
    const EBezierControlPointMode mode = m_controlModes[static_cast<size_t>(k)];
    if (mode == eBCPM_Free) return;
    // An end joint of an open path has a handle on one side only, so there is nothing to match.
    if (!m_loop && (k == 0 || static_cast<size_t>(k) == m_controlModes.size() - 1)) return;
    const int n = ControlPointCount();
    const int m = 3 * k;
    int fixed, adjusted;
    // The handle just edited stays and the opposite one follows: for index 4 the joint is 3, point
    // 4 is kept and point 2 is moved. For the joint itself the handle before it is kept.
    if (index > m) {
        fixed = m + 1;
        adjusted = m - 1;
    } else {
        fixed = m - 1;
        adjusted = m + 1;
    }
    // Beyond either end the neighbour is the handle at the other end of the loop: n - 2 before the
    // first joint, 1 after the last.
    auto wrap = [n](int i) { return i < 0 ? n - 2 : (i >= n ? 1 : i); };
    fixed = wrap(fixed);
    adjusted = wrap(adjusted);
    if (m >= n || fixed < 0 || fixed >= n || adjusted < 0 || adjusted >= n) return;
    const engine::Vector3 middle = GetControlPoint(m);
    engine::Vector3 tangent = middle - GetControlPoint(fixed);
    // With the joint at the origin, the kept handle at (-2, 0, 0) and the other 5 away, aligned
    // puts the other at (5, 0, 0) and mirrored at (2, 0, 0).
    if (mode == eBCPM_Aligned) tangent = tangent.Normalized() * engine::Vector3::Distance(middle, GetControlPoint(adjusted));
    m_points[static_cast<size_t>(adjusted)].m_pointPos = middle + tangent;
}

void BezierSpline::AddCurve() {
    AddPoints(POINTS_PER_ADD_CURVE);
    m_controlModes.push_back(m_controlModes.empty() ? eBCPM_Free : m_controlModes.back());
    // This is the former last joint, which now has a handle on both sides: going from 7 to 10
    // points it is index 6, and the new handle 7 is fitted to handle 5.
    EnforceMode(ControlPointCount() - 4);
    if (m_loop) {
        m_points.back() = m_points.front();
        m_controlModes.back() = m_controlModes.front();
        EnforceMode(0);
    }
}

void BezierSpline::SetLoop(bool loop) {
    m_loop = loop;
    if (loop && !m_points.empty()) {
        if (!m_controlModes.empty()) m_controlModes.back() = m_controlModes.front();
        // Setting the first point to its own position shifts no handle, but it puts the last point
        // onto the first and enforces the mode across the closing joint.
        SetControlPoint(0, m_points[0].m_pointPos);
    }
}
