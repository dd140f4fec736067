#pragma once
// TextureMask: darkens a full-screen image of the tutorial overlay and cuts
// rectangular holes with soft edges into it, drawn pixel by pixel when the
// component starts. It lets the pointer through everywhere except where a
// press lands on a non-transparent pixel of the picture.
//
// Each hole is worked out on its bottom-left quarter patch (half the hole,
// rounded up, plus the soft edge) and mirrored four ways into the picture.
// Pixel arrays run row by row from the bottom (column + row x width).
//
// Template fields: "m_aryRect" ([[cx, cy, w, h], ...]: the holes by centre and
// size in texture pixels), "m_colorBackground", "m_colorMask" (colours),
// "m_gradients" (the soft edge in pixels).
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Vector2.h"
#include "engine/ui/Color.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/Rect.h"

namespace engine {
class Camera;
class Texture2D;
}  // namespace engine

class TextureMask : public engine::Component, public engine::ICanvasRaycastFilter {
public:
    TextureMask() = default;
    // A copy draws its own picture when it starts.
    TextureMask(const TextureMask& o);

    engine::Color m_colorBackground{0.0f, 0.0f, 0.0f, 0.6f};
    engine::Color m_colorMask{0.0f, 0.0f, 0.0f, 0.0f};
    std::vector<engine::Rect> m_aryRect;
    int m_gradients = 20;
    std::shared_ptr<engine::Texture2D> m_texture;
    std::vector<engine::Color> m_aryColor;
    int m_width = 0;
    int m_height = 0;
    int m_slideStartX = 0;
    int m_slideStartY = 0;

    // Raycast filter: hit only in the frame the pointer goes down, and only
    // over a pixel that is not fully transparent.
    bool IsRaycastLocationValid(const engine::Vector2& screenPoint, const engine::Camera* camera) const override;

    void Start() override;
    void OnDestroy() override;
    void Deserialize(const nlohmann::json& fields) override;

    // Cuts one hole (centre and size).
    virtual void AddMask(const engine::Rect& rect);
    virtual void CreateTexture();
    virtual void ClipMask();
    virtual void DrawFull();
    virtual void Gradients();
    virtual void Copy();
    virtual void Apply();
    // One pixel of the quarter patch; false (nothing done) outside it.
    virtual bool SetColor(int column, int row, const engine::Color& color);
    virtual bool GetColor(int column, int row, engine::Color& color) const;
    virtual int GetPoint(int column, int row, int width) const { return column + row * width; }
};
