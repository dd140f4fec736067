/*
 * Works out a scale factor from the mode and the screen size and hands it to the root canvas on
 * the same object, then refits that canvas. Nested canvases are left alone.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/ObjectTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor() const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // A reference side of zero or less has no usable ratio, so the canvas stays unscaled.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    const float lw = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
    const float lh = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
    const float t = Mathf::Clamp01(matchWidthOrHeight);
    // Blending logarithms lets opposite ratios cancel: with an 800 x 600 reference, a 1600 x 300
    // screen gives lw = 1 and lh = -1, and a match of 0.5 gives 2^0 = 1, where averaging the
    // ratios 2 and 0.5 would give 1.25.
    return std::pow(2.0f, lw + (lh - lw) * t);
}

void CanvasScaler::Apply() {
    Ref<Canvas> canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas()) return;
    canvas->SetScaleFactor(ComputeScaleFactor());
    // Must follow SetScaleFactor, as the rectangle is computed from the stored factor.
    canvas->UpdateRootRect();
}

void CanvasScaler::Deserialize(const nlohmann::json& fields) {
    // A string other than "ScaleWithScreenSize" selects ConstantPixelSize; a missing key keeps the
    // current mode.
    if (auto it = fields.find("uiScaleMode"); it != fields.end() && it->is_string())
        uiScaleMode = it->get<std::string>() == "ScaleWithScreenSize" ? ScaleMode::ScaleWithScreenSize
                                                                       : ScaleMode::ConstantPixelSize;
    if (auto it = fields.find("scaleFactor"); it != fields.end() && it->is_number()) scaleFactor = it->get<float>();
    referenceResolution = ObjectTemplate::ReadVector2(fields, "referenceResolution", referenceResolution);
    if (auto it = fields.find("matchWidthOrHeight"); it != fields.end() && it->is_number())
        matchWidthOrHeight = it->get<float>();
}

}  // namespace engine
