#pragma once
// KyCulling: while it lasts the director camera draws only the layer
// "CutScene" with the clip's clear flags and background, and every group
// actor (with its descendants) is on that layer; its exit puts back the
// camera and each actor's own layer.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/rendering/RenderTexture.h"
#include "engine/ui/Color.h"
#include "presentation/staging/cutscenes/KyTimedClip.h"

class KyCulling : public KyTimedClip {
public:
    static constexpr const char* CUTSCENE_LAYER = "CutScene";

    engine::CameraClearFlags m_clearFlag = engine::CameraClearFlags::Skybox;
    engine::Color m_backgroundColor = engine::Color(0, 0, 0, 0);

    void Deserialize(const nlohmann::json& fields) override;
    void Enter() override;
    void Exit() override;

private:
    bool m_Culled = false;
    engine::CameraClearFlags m_oriClearFlag = engine::CameraClearFlags::Skybox;
    engine::Color m_oriBackgroundColor;
    int m_oriCamCullingMask = 0;
    std::vector<int> m_oriActorLayer;
};
