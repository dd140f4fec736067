/*
 * Stores the control points of a path and answers questions about it by progress. A position is
 * found by turning the progress into an index and reading that point through the range check.
 * GetNearestPoint and GetPoint2DPos ask through the virtual GetPointPos, so they work unchanged on
 * paths that override it with a curve.
 */
#include "presentation/paths/Points.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/text/Format.h"

namespace {

engine::Vector3 ReadVector(const nlohmann::json& j) {
    if (!j.is_array() || j.size() < 3) return {};
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

}  // namespace

void Points::Deserialize(const nlohmann::json& fields) {
    if (auto it = fields.find("points"); it != fields.end() && it->is_array()) {
        // The list is replaced as a whole, and only when "points" is an array; a point lacking
        // "pos" or "look" keeps the default for it.
        m_points.clear();
        for (const auto& p : *it) {
            PointData d;
            if (auto pos = p.find("pos"); pos != p.end()) d.m_pointPos = ReadVector(*pos);
            if (auto look = p.find("look"); look != p.end()) d.m_pointLook = ReadVector(*look);
            m_points.push_back(d);
        }
    }
    // Each setting is taken only when its JSON type fits; otherwise the member keeps the value it
    // has.
    if (auto it = fields.find("pathNo"); it != fields.end() && it->is_number_integer()) m_pathNo = it->get<int>();
    if (auto it = fields.find("FOV"); it != fields.end() && it->is_number()) m_FOV = it->get<float>();
    if (auto it = fields.find("trailGap"); it != fields.end() && it->is_number()) m_trailGap = it->get<float>();
    if (auto it = fields.find("lookTarget"); it != fields.end() && it->is_boolean()) m_lookTarget = it->get<bool>();
    if (auto it = fields.find("pathAttachWeight"); it != fields.end() && it->is_number_integer())
        m_pathAttachWeight = it->get<int>();
}

bool Points::CheckIndex(int index, const char* operation) const {
    if (index >= 0 && index < ControlPointCount()) return true;
    engine::Log::Error(engine::Format("{0}: control point {1} is outside the {2} points of {3}", operation, index,
                                      ControlPointCount(), name()));
    return false;
}

engine::Vector3 Points::GetControlPoint(int index) const {
    return CheckIndex(index, "GetControlPoint") ? m_points[static_cast<size_t>(index)].m_pointPos : engine::Vector3();
}

void Points::SetControlPoint(int index, const engine::Vector3& point) {
    if (CheckIndex(index, "SetControlPoint")) m_points[static_cast<size_t>(index)].m_pointPos = point;
}

engine::Vector3 Points::GetControlPointLook(int index) const {
    return CheckIndex(index, "GetControlPointLook") ? m_points[static_cast<size_t>(index)].m_pointLook
                                                     : engine::Vector3();
}

void Points::SetControlPointLook(int index, const engine::Vector3& look) {
    if (CheckIndex(index, "SetControlPointLook")) m_points[static_cast<size_t>(index)].m_pointLook = look;
}

int Points::GetCurrentPointIndex(float& t) const {
    // Only the upper limit is written back to the caller; a negative t is limited for the index
    // below but stays as it was.
    if (t >= 1.0f) t = 1.0f;
    const int n = ControlPointCount();
    if (n <= 0) return 0;
    // The cast drops the fraction: with 5 points t = 0.6 gives 2.4 and so point 2, and the last
    // point is reached only at 1.
    return static_cast<int>(engine::Mathf::Clamp01(t) * static_cast<float>(n - 1));
}

engine::Vector3 Points::GetPointPos(float t) const { return GetControlPoint(GetCurrentPointIndex(t)); }

engine::Quaternion Points::GetPointLook(float t) const {
    return engine::Quaternion::Euler(GetControlPointLook(GetCurrentPointIndex(t)));
}

float Points::GetProgressByPointIndex(int index) const {
    const int n = ControlPointCount();
    if (index < 1) return 0.0f;
    if (index > n - 1) return 1.0f;
    // Here the index is between 1 and n - 1, so n is at least 2 and the divisor cannot be zero.
    return static_cast<float>(index) / static_cast<float>(n - 1);
}

void Points::Reset() { m_points.assign(1, PointData{engine::Vector3(1.0f, 0.0f, 0.0f), engine::Vector3()}); }

engine::Vector3 Points::GetDirection(float t) const {
    const int n = ControlPointCount();
    if (n < 2) return engine::Vector3();
    int i = GetCurrentPointIndex(t);
    // At the last point there is no next one: the last segment gives the direction.
    if (i >= n - 1) i = n - 2;
    return (GetControlPoint(i + 1) - GetControlPoint(i)).Normalized();
}

engine::Vector2 Points::GetPoint2DPos(float t) const {
    const engine::Vector3 p = GetPointPos(t);
    // The path's z is stored as the y of the 2D point, which is why GetNearestPoint compares p.y
    // with sourcePos.z.
    return {p.x, p.z};
}

float Points::GetNearestPoint(const engine::Vector3& sourcePos, int refinements) {
    struct Sample {
        float t = 0.0f;
        float d = std::numeric_limits<float>::infinity();
    };
    auto distance = [&](float t) {
        const engine::Vector2 p = GetPoint2DPos(t);
        const float dx = p.x - sourcePos.x, dz = p.y - sourcePos.z;
        // The squared distance orders the samples just as well and needs no root.
        return dx * dx + dz * dz;
    };
    Sample best, second;
    // The bound lies beyond 1 so that rounding in the summed steps cannot skip the end of the
    // path; an overshoot is sampled at exactly 1.
    for (float t = 0.0f; t < 1.1f; t += 0.1f) {
        const float at = t > 1.0f ? 1.0f : t;
        const float d = distance(at);
        if (d < best.d) {
            second = best;
            best = {at, d};
        }
    }
    // If the first sample stays the nearest, nothing has moved into second, so it starts level
    // with best instead of at infinity.
    if (second.d == std::numeric_limits<float>::infinity()) second = best;
    float step = 0.1f;
    for (int r = 0; r < refinements; ++r) {
        const float newStep = step / 10.0f;
        // Stops once the step has shrunk to zero, as the loop below would then never advance.
        if (newStep < std::numeric_limits<float>::denorm_min()) break;
        // The window reaches a little over half the old step to each side and is fixed before the
        // pass: with best at 0.4 and a step of 0.1 it runs from about 0.344 to 0.456 in steps of
        // 0.01.
        const float from = best.t - step / 1.8f;
        const float to = best.t + step / 1.8f;
        for (float t = from; t < to; t += newStep) {
            const float d = distance(t);
            // The window can reach past either end of the path, so the progress that is kept is
            // limited to 0..1.
            const float at = engine::Mathf::Clamp01(t);
            if (d < best.d) {
                // Both are set so that second restarts from the new best and not from an older
                // sample farther off.
                best = second = {at, d};
            } else if (d < second.d) {
                second = {at, d};
            }
        }
        step = newStep;
    }
    // The answer is the middle of the two kept samples, not the best one alone: 0.50 and 0.52 give
    // 0.51. It also stays readable in the member.
    m_lastNearestPercentage = (second.t + best.t) / 2.0f;
    return m_lastNearestPercentage;
}

void Points::AddPoints(int addNum) {
    if (addNum <= 0) return;
    // Copied before the loop because all offsets count from the old end: after a last point at x =
    // 5, two new points get x = 6 and 7, with its y and z.
    const engine::Vector3 last = m_points.empty() ? engine::Vector3() : m_points.back().m_pointPos;
    for (int k = 1; k <= addNum; ++k)
        m_points.push_back(PointData{last + engine::Vector3(static_cast<float>(k), 0.0f, 0.0f), engine::Vector3()});
}
