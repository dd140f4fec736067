#pragma once
// engine::Image: a graphic showing a sprite.
//
// Template fields (besides Graphic's): "sprite" (a sprite name), "type"
// ("Simple", "Sliced", "Tiled", "Filled"), "fillAmount", "preserveAspect".
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };

    Image() = default;
    Image(const Image&) = default;

    const std::shared_ptr<Sprite>& sprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_Sprite = std::move(sprite); }
    // The shown sprite's name; empty when none.
    std::string spriteName() const { return m_Sprite ? m_Sprite->name() : std::string(); }

    Type type = Type::Simple;
    float fillAmount = 1.0f;
    // Where a filled image starts filling: 0 its start, 1 its far end.
    int fillOrigin = 0;
    bool preserveAspect = false;

    // Sizes the rectangle to the sprite's size (nothing without a sprite).
    void SetNativeSize();

    void Deserialize(const nlohmann::json& fields) override;

private:
    std::shared_ptr<Sprite> m_Sprite;
};

}  // namespace engine
