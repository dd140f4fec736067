#pragma once
// ActorColorControler: fades the colour of the skinned meshes of a battle
// actor (those active at or below its object when it is made), shows and
// hides them, and sets their specular strength. Made, it fades them in over
// one second. While a fade runs (its Update), each frame:
//   ColorFactorFadeInOut: "_ColorFactor" rises 0 to 1 over the first half and
//     falls back to 0 over the second (written without checking the property);
//   AlphaFadeIn: the alpha of "_Color" (else of "_Saturation") goes from 0 to
//     1 (materials with neither are left alone);
//   AlphaFadeOut: nothing changes.
// Once the fade's length has passed it switches itself off, leaving the last
// value in the materials.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"

namespace engine {
class SkinnedMeshRenderer;
}

enum class ActorColorControlerState : int32_t { AlphaFadeIn = 0, AlphaFadeOut = 1, ColorFactorFadeInOut = 2 };

class ActorColorControler : public engine::Component {
public:
    float m_TotalPlaySec = 0.5f;
    float m_TotalHalfSec = 0.25f;
    float m_NowSec = 0.0f;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> m_ActorSkinnedMesh;
    engine::Color m_TempColor;
    float m_TempValue = 0.0f;
    ActorColorControlerState m_ActorColorControlerState = ActorColorControlerState::AlphaFadeIn;

    // A length of 0 or less: the warning "Color Controler Play Sec Need > 0.0f"
    // and the component off.
    void SetControler(ActorColorControlerState controlerState, float totalPlaySec);
    void SetMeshEnable(bool visible);
    void SetSpec();
    void SetDark();
    void ResumeSpec();

    void Awake() override;
    void Update() override;

private:
    void SetSpecular(float value);
};
