#pragma once
// ScrollingUVs: scrolls the main texture of one material of its object's
// renderer by uvAnimationRate a second (late in the frame, never wrapping).
#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"

namespace engine {
class Renderer;
}

class ScrollingUVs : public engine::Component {
public:
    static constexpr const char* TEXTURE_NAME = "_MainTex";

    int materialIndex = 0;
    engine::Vector2 uvAnimationRate{1.0f, 0.0f};
    engine::Vector2 uvOffset{0.0f, 0.0f};

    void Awake() override;
    void LateUpdate() override;
    void Deserialize(const nlohmann::json& fields) override;

private:
    engine::Ref<engine::Renderer> m_renderer;
};
