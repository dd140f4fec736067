#pragma once
// engine::CanvasScaler: sets the scale factor of the root canvas on its object.
// ConstantPixelSize uses `scaleFactor`; ScaleWithScreenSize scales the
// reference resolution to the screen, matching the width (0), the height (1)
// or a logarithmic blend of the two (`matchWidthOrHeight`).
//
// Template fields: "uiScaleMode" ("ConstantPixelSize" or
// "ScaleWithScreenSize"), "scaleFactor", "referenceResolution" ([w, h]),
// "matchWidthOrHeight".
#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Vector2.h"

namespace engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    CanvasScaler() = default;
    CanvasScaler(const CanvasScaler&) = default;

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0.0f;

    // The factor for the current screen size.
    float ComputeScaleFactor() const;
    // Applies it to the canvas on this object.
    void Apply();

    void OnEnable() override { Apply(); }
    void Deserialize(const nlohmann::json& fields) override;
};

}  // namespace engine
