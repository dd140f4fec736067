#pragma once
// KyUIText: a text of the text table on the actor's text component, blended
// in and out by the clip's colour, either whole or typed out character by
// character over m_verbetimTime.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Ref.h"
#include "engine/ui/Color.h"
#include "presentation/staging/cutscenes/KyCutsceneEnums.h"
#include "presentation/staging/cutscenes/KyTimedClip.h"

namespace engine {
class Text;
}

class KyUIText : public KyTimedClip {
public:
    engine::Color m_color = engine::Color::black();
    int m_textIndex = 0;
    int m_textSize = 0;
    ETextMode m_textMode = eTM_Normal;
    float m_verbetimTime = 0.0f;

    bool NeedsActor() const override { return true; }
    void Deserialize(const nlohmann::json& fields) override;
    void Enter() override;
    void Update(float time, float previousTime) override;
    void Exit() override;

private:
    engine::Ref<engine::Text> m_text;
    std::string m_textContent;
    float m_scale = 0.0f;
    float m_typeTime = 0.0f;
};
