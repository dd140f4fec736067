/*
 * Builds a sprite from a texture region, reading the name before the pointer is moved away; a null
 * texture gives an empty name.
 */
#include "engine/ui/Sprite.h"

#include "engine/assets/Texture2D.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot) {
    auto sprite = std::make_shared<Sprite>(texture ? texture->name() : std::string());
    sprite->SetTexture(std::move(texture), rect, pivot);
    return sprite;
}

}  // namespace engine
