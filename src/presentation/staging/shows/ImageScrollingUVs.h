#pragma once
// ImageScrollingUVs: scrolls the texture of a raw-image element by speedX
// texture units a second on both axes.
#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class RawImage;
}

class ImageScrollingUVs : public engine::Component {
public:
    engine::Ref<engine::RawImage> uiTexture;
    float speedX = 100.0f;

    void Start() override;
    void Update() override;
    void Deserialize(const nlohmann::json& fields) override;

private:
    bool m_Missing = false;
};
