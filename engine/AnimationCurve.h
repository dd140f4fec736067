#pragma once
// engine::AnimationCurve: a value over time through keyframes. Between two
// keys the curve is the cubic Hermite segment of their values and tangents;
// before the first key and after the last it holds their values. A key made
// from a time and a value has flat tangents, so a two-key curve eases in and
// out.
#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v, float in = 0.0f, float out = 0.0f)
        : time(t), value(v), inTangent(in), outTangent(out) {}
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys) : m_Keys(keys) {}

    const std::vector<Keyframe>& keys() const { return m_Keys; }
    int length() const { return static_cast<int>(m_Keys.size()); }
    // Inserts in time order; returns its index.
    int AddKey(const Keyframe& key) {
        size_t i = 0;
        while (i < m_Keys.size() && m_Keys[i].time <= key.time) ++i;
        m_Keys.insert(m_Keys.begin() + static_cast<long>(i), key);
        return static_cast<int>(i);
    }

    float Evaluate(float time) const {
        if (m_Keys.empty()) return 0.0f;
        if (time <= m_Keys.front().time) return m_Keys.front().value;
        if (time >= m_Keys.back().time) return m_Keys.back().value;
        size_t i = 1;
        while (m_Keys[i].time < time) ++i;
        const Keyframe& a = m_Keys[i - 1];
        const Keyframe& b = m_Keys[i];
        const float dt = b.time - a.time;
        if (dt <= 0.0f) return b.value;
        const float s = (time - a.time) / dt;
        const float s2 = s * s, s3 = s2 * s;
        return (2.0f * s3 - 3.0f * s2 + 1.0f) * a.value + (s3 - 2.0f * s2 + s) * dt * a.outTangent +
               (-2.0f * s3 + 3.0f * s2) * b.value + (s3 - s2) * dt * b.inTangent;
    }

private:
    std::vector<Keyframe> m_Keys;
};

}  // namespace engine
