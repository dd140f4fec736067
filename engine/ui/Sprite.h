#pragma once
// engine::Sprite: a named picture of a given size. Icons, frames and the
// pictures named in UI templates are sprites; the UI only records which one an
// image shows.
#include <memory>
#include <string>

#include "engine/Vector2.h"

namespace engine {

class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::string name, Vector2 size = {}) : m_Name(std::move(name)), m_Size(size) {}

    static std::shared_ptr<Sprite> Create(std::string name, Vector2 size = {}) {
        return std::make_shared<Sprite>(std::move(name), size);
    }

    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    // Size in pixels (zero when unknown).
    Vector2 size() const { return m_Size; }

private:
    std::string m_Name;
    Vector2 m_Size;
};

}  // namespace engine
