#pragma once
// engine::Material: a shader with property values (floats, vectors and
// textures by name). A plain shared object: dropping the last owner
// destroys it. Blits through it record its shader and values
// (engine/rendering/Graphics.h).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Vector4.h"

namespace engine {

class Shader;

class Material {
public:
    explicit Material(std::shared_ptr<Shader> shader);

    const std::shared_ptr<Shader>& shader() const { return m_Shader; }
    // The shader's name, empty without one.
    std::string shaderName() const;

    void SetFloat(std::string_view name, float value) { m_Floats[std::string(name)] = value; }
    float GetFloat(std::string_view name) const;
    void SetVector(std::string_view name, const Vector4& value) { m_Vectors[std::string(name)] = value; }
    Vector4 GetVector(std::string_view name) const;
    // Textures are recorded by the name of the asset set.
    void SetTexture(std::string_view name, std::string textureName) { m_Textures[std::string(name)] = std::move(textureName); }
    std::string GetTexture(std::string_view name) const;
    bool HasProperty(std::string_view name) const;

    const std::map<std::string, float, std::less<>>& floats() const { return m_Floats; }
    const std::map<std::string, Vector4, std::less<>>& vectors() const { return m_Vectors; }
    const std::map<std::string, std::string, std::less<>>& textures() const { return m_Textures; }

private:
    std::shared_ptr<Shader> m_Shader;
    std::map<std::string, float, std::less<>> m_Floats;
    std::map<std::string, Vector4, std::less<>> m_Vectors;
    std::map<std::string, std::string, std::less<>> m_Textures;
};

}  // namespace engine
