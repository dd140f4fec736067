#pragma once
// engine::Light: a scene light's colour and intensity, as the game reads
// them (model shading follows the brightness of the scene's main light).
//
// Template fields: "color" ([r, g, b] or [r, g, b, a]), "intensity".
#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/ui/Color.h"

namespace engine {

class Light : public Component {
public:
    Light() = default;
    Light(const Light&) = default;

    Color color = Color(1.0f, 1.0f, 1.0f, 1.0f);
    float intensity = 1.0f;

    void Deserialize(const nlohmann::json& fields) override;
};

}  // namespace engine
