#pragma once
// KyTimedClip: a cutscene clip that carries its own length and blend-in and
// blend-out times ("m_length", "m_blendIn", "m_blendOut" of its fields).
#include <nlohmann/json_fwd.hpp>

#include "engine/cutscene/Cutscene.h"

class KyTimedClip : public engine::CutsceneClip {
public:
    float m_length = 1.0f;
    float m_blendIn;
    float m_blendOut;

    float length() const override { return m_length; }
    float blendIn() const override { return m_blendIn; }
    float blendOut() const override { return m_blendOut; }

protected:
    explicit KyTimedClip(float blend = 0.2f) : m_blendIn(blend), m_blendOut(blend) {}
    // Reads the three times, keeping each one the fields leave out.
    void ReadTimes(const nlohmann::json& fields);
};
