#pragma once
// engine::Sprite: a named picture of a given size. Icons, frames and the
// pictures named in UI templates are sprites; the UI only records which one an
// image shows. A sprite from a bundle or made from a texture also knows its
// texture, the rectangle it covers in it and its pivot.
#include <memory>
#include <string>

#include "engine/Vector2.h"
#include "engine/ui/Rect.h"

namespace engine {

class Texture2D;

class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::string name, Vector2 size = {}) : m_Name(std::move(name)), m_Size(size) {}

    static std::shared_ptr<Sprite> Create(std::string name, Vector2 size = {}) {
        return std::make_shared<Sprite>(std::move(name), size);
    }
    // A sprite covering `rect` of the texture, with its pivot given in pixels
    // from the rectangle's lower-left corner. Named after the texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot);

    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    // Size in pixels (zero when unknown).
    Vector2 size() const { return m_Size; }

    // The texture the sprite is cut from (null for a sprite known by name only).
    const std::shared_ptr<Texture2D>& texture() const { return m_Texture; }
    const Rect& rect() const { return m_Rect; }
    const Vector2& pivot() const { return m_Pivot; }
    void SetTexture(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot) {
        m_Texture = std::move(texture);
        m_Rect = rect;
        m_Pivot = pivot;
        m_Size = rect.size();
    }

private:
    std::string m_Name;
    Vector2 m_Size;
    std::shared_ptr<Texture2D> m_Texture;
    Rect m_Rect;
    Vector2 m_Pivot;
};

}  // namespace engine
