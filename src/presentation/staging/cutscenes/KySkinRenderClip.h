#pragma once
// KySkinRenderClip: fades the actor's skinned meshes by the alpha curve over
// the clip (the "_Color" alpha of their own materials); back to 1 when
// reversed or when the cutscene object is switched off.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/AnimationCurve.h"
#include "engine/Ref.h"
#include "engine/cutscene/Cutscene.h"

namespace engine {
class SkinnedMeshRenderer;
}

class KySkinRenderClip : public engine::CutsceneClip {
public:
    float m_length = 1.0f;
    engine::AnimationCurve m_alpha{engine::Keyframe(0.0f, 0.0f), engine::Keyframe(1.0f, 0.0f)};

    float length() const override { return m_length; }
    bool NeedsActor() const override { return true; }
    void Deserialize(const nlohmann::json& fields) override;
    bool Initialize() override;
    void Update(float time, float previousTime) override;
    void Reverse() override { SetAlpha(1.0f); }
    void RootDisabled() override { SetAlpha(1.0f); }

private:
    void SetAlpha(float alpha);
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> m_skinMeshRendererList;
    float m_initialGuardTime = 0.0f;
};
