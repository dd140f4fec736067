#pragma once
// AntiMask: a dark layer with up to two rectangular holes that let input
// through. Holes are centre x, centre y, width, height in the local
// coordinates of the mask's parent (origin at its centre); a hole spans
// [centre - size / 2, centre + size / 2) on each axis. The mask takes a press
// outside the holes; hover and drag input, and presses inside a hole, pass
// to what lies beneath.
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Vector4.h"
#include "engine/ui/Color.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {
class Material;
class Image;
}  // namespace engine

class AntiMask : public engine::Component, public engine::ICanvasRaycastFilter {
public:
    AntiMask() = default;
    AntiMask(const AntiMask&) = default;

    // The material of the picture on the same object (the hole shader's
    // parameters); null without a picture.
    std::shared_ptr<engine::Material> m_Material;
    engine::Vector4 m_AniMask1;
    engine::Vector4 m_AniMask2;
    float m_Ratio = 0.0f;
    float m_Gradient = 50.0f;
    engine::Vector2 m_ParentSizeData;

    void SetAniMask1(float x, float y, float width, float height, float ratio);
    void SetAniMask2(float x, float y, float width, float height, float ratio);
    void SetColor(const engine::Color& colour);
    // Pushes the holes to the material and keeps the parent's size.
    void RenderAntiMask();
    // Whether a local point lies in hole 1 or hole 2.
    bool InHole(const engine::Vector2& local) const;
    bool IsRaycastLocationValid(const engine::Vector2& screenPoint, const engine::Camera* eventCamera) const override;

    void Awake() override;
};
