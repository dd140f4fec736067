#pragma once
// engine::Graphic: a drawn UI element (image, raw image, text). It sits on a
// node with a RectTransform (added when missing) below a Canvas. A graphic is
// a UI raycast target when `raycastTarget` is on, it is enabled on an active
// object, every canvas above it is enabled and the canvas groups above it
// block raycasts; a filter component on its object (ICanvasRaycastFilter)
// narrows where it is hit.
//
// Template fields: "color" ([r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA"),
// "raycastTarget" (bool).
#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Vector2.h"
#include "engine/ui/Color.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Graphic() = default;
    Graphic(const Graphic&) = default;

    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The nearest canvas on this object or above; null when there is none.
    Canvas* canvas() const;
    // Drawn: enabled on an active object under enabled canvases only.
    bool IsDrawn() const;
    // Whether a raycast at that screen point hits this graphic.
    virtual bool Raycast(const Vector2& screenPoint) const;

    void Awake() override;
    void Deserialize(const nlohmann::json& fields) override;

    // Reads a colour field ([r, g, b, a] or "#RRGGBB[AA]"); `fallback` when
    // missing or malformed.
    static Color ReadColor(const nlohmann::json& fields, const char* key, Color fallback);
};

}  // namespace engine
