#pragma once
// engine::ICanvasRaycastFilter: a component on a graphic's object that narrows
// where the graphic counts as hit. A graphic is hit only where every enabled
// filter on its object answers true.
namespace engine {

class Camera;
struct Vector2;

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace engine
