#pragma once
// engine::Material: a rendering material as a record: its name and its main
// texture (the headless engine draws nothing; tests read what was set).
#include <memory>
#include <string>

namespace engine {

class Texture2D;

class Material {
public:
    Material() = default;
    explicit Material(std::string name) : m_Name(std::move(name)) {}
    Material(const Material&) = default;

    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::shared_ptr<Texture2D>& mainTexture() const { return m_MainTexture; }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { m_MainTexture = std::move(texture); }

private:
    std::string m_Name;
    std::shared_ptr<Texture2D> m_MainTexture;
};

}  // namespace engine
