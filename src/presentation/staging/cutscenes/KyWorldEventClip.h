#pragma once
// KyWorldEventClip: queues a world event with the cutscene player
// ("CUTSCENE_WORLD_EVENT"), raised when the cutscene ends.
#include <nlohmann/json_fwd.hpp>

#include "engine/cutscene/Cutscene.h"

class KyWorldEventClip : public engine::CutsceneClip {
public:
    float m_length = 1.0f;
    int m_worldEventID = 0;

    float length() const override { return m_length; }
    void Deserialize(const nlohmann::json& fields) override;
    void Enter() override;
};
