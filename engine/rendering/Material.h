#pragma once
// engine::Material: a shader with property values (floats, vectors, colours
// and textures by name or by property id) and a main texture. A plain shared
// object: renderers and blits hold it through shared_ptr; copying one
// (Material(const Material&)) gives a new material with the same shader and
// values, which is how a model gets materials of its own. Blits through it
// record its shader and values (engine/rendering/Graphics.h).
//
// Stored form (asset kind "material"):
//   {"shader": "name", "mainTexture": "texture name", "color": [r, g, b, a],
//    "floats": {"_Cutoff": 0.5}, "vectors": {"_UV": [x, y, z, w]},
//    "textures": {"_CutTex": "texture name"}}
// every key optional.
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/Vector2.h"
#include "engine/Vector4.h"
#include "engine/ui/Color.h"

namespace engine {

class Shader;
class Texture2D;

class Material {
public:
    Material() = default;
    explicit Material(std::shared_ptr<Shader> shader);
    explicit Material(std::string name) : m_Name(std::move(name)) {}
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    const std::shared_ptr<Shader>& shader() const { return m_Shader; }
    void SetShader(std::shared_ptr<Shader> shader) { m_Shader = std::move(shader); }
    // The shader's name, empty without one.
    std::string shaderName() const;

    // ---- properties by name ----
    void SetFloat(std::string_view name, float value) { m_Floats[std::string(name)] = value; }
    float GetFloat(std::string_view name) const;
    void SetVector(std::string_view name, const Vector4& value) { m_Vectors[std::string(name)] = value; }
    Vector4 GetVector(std::string_view name) const;
    // Colours are vectors (r, g, b, a).
    void SetColor(std::string_view name, const Color& c) { SetVector(name, Vector4(c.r, c.g, c.b, c.a)); }
    Color GetColor(std::string_view name) const;
    // Textures are recorded by the name of the asset set.
    void SetTexture(std::string_view name, std::string textureName) { m_Textures[std::string(name)] = std::move(textureName); }
    std::string GetTexture(std::string_view name) const;
    // Where a texture is placed: its offset (zero until set).
    void SetTextureOffset(std::string_view name, const Vector2& offset) { m_TextureOffsets[std::string(name)] = offset; }
    Vector2 GetTextureOffset(std::string_view name) const {
        auto it = m_TextureOffsets.find(name);
        return it != m_TextureOffsets.end() ? it->second : Vector2();
    }
    bool HasProperty(std::string_view name) const;

    // ---- properties by id (Shader::PropertyToID) ----
    void SetFloat(int id, float value);
    float GetFloat(int id) const;
    void SetVector(int id, const Vector4& value);
    Vector4 GetVector(int id) const;
    void SetColor(int id, const Color& c);
    Color GetColor(int id) const;
    bool HasProperty(int id) const;

    // "_Color" and "_MainTex".
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& c) { SetColor("_Color", c); }
    // The texture object set as the main texture (its name is also recorded
    // under "_MainTex"); null when none was set as an object.
    const std::shared_ptr<Texture2D>& mainTexture() const { return m_MainTexture; }
    void SetMainTexture(std::shared_ptr<Texture2D> texture);

    const std::map<std::string, float, std::less<>>& floats() const { return m_Floats; }
    const std::map<std::string, Vector4, std::less<>>& vectors() const { return m_Vectors; }
    const std::map<std::string, std::string, std::less<>>& textures() const { return m_Textures; }

    // The stored form above; null with the reason for a malformed one.
    static std::shared_ptr<Material> FromJson(const nlohmann::json& j, std::string name, std::string& error);
    static std::shared_ptr<Material> Decode(std::span<const uint8_t> bytes, std::string name, std::string& error);

private:
    std::string m_Name;
    std::shared_ptr<Shader> m_Shader;
    std::shared_ptr<Texture2D> m_MainTexture;
    std::map<std::string, float, std::less<>> m_Floats;
    std::map<std::string, Vector4, std::less<>> m_Vectors;
    std::map<std::string, std::string, std::less<>> m_Textures;
    std::map<std::string, Vector2, std::less<>> m_TextureOffsets;
};

}  // namespace engine
