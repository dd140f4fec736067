#pragma once
// KyCulling: while it lasts the director camera draws only the layer
// "CutScene" with the clip's clear flags and background, and every group
// actor (with its descendants) is on that layer; its exit puts back the
// camera and each actor's own layer.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/cutscene/Cutscene.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/ui/Color.h"

class KyCulling : public engine::CutsceneClip {
public:
    static constexpr const char* CUTSCENE_LAYER = "CutScene";

    float m_length = 1.0f;
    float m_blendIn = 0.2f;
    float m_blendOut = 0.2f;
    engine::CameraClearFlags m_clearFlag = engine::CameraClearFlags::Skybox;
    engine::Color m_backgroundColor = engine::Color(0, 0, 0, 0);

    float length() const override { return m_length; }
    float blendIn() const override { return m_blendIn; }
    float blendOut() const override { return m_blendOut; }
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
