/*
 * Keeps shader property values in maps keyed by name and builds materials from their stored JSON.
 * Access by id first turns the id back into a name through a process-wide table, then takes the
 * by-name path, so both ways reach the same value. Decode parses bytes and hands the result to
 * FromJson, which returns either a complete material or null with a reason.
 */
#include "engine/rendering/Material.h"

#include <cstdint>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/assets/Texture2D.h"
#include "engine/rendering/Shader.h"

namespace engine {

namespace {

// Ids to names, filled by PropertyToID. Ids are hashes of the names, so the
// table is a memo of pure results and is kept across world resets.
std::unordered_map<int, std::string>& PropertyNames() {
    // A function-local static is built on first use, so ids can be made during the start-up of
    // other static objects.
    static std::unordered_map<int, std::string> names;
    return names;
}

// Accepts three or four numbers, with w standing in for a missing fourth: [1, 0, 0] becomes (1, 0,
// 0, 1) when w is 1. On failure out keeps its old value, since it is assigned only after every
// entry has passed.
bool ReadVector(const nlohmann::json& v, Vector4& out, float w) {
    if (!v.is_array() || v.size() < 3 || v.size() > 4) return false;
    float f[4] = {0, 0, 0, w};
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return false;
        f[i] = v[i].get<float>();
    }
    out = Vector4(f[0], f[1], f[2], f[3]);
    return true;
}

}  // namespace

int Shader::PropertyToID(std::string_view name) {
    // FNV-1a, 32 bits.
    uint32_t h = 2166136261u;
    // Bytes are taken as unsigned; a sign-extended char would change the hash of names outside
    // ASCII.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    // Ids can be negative: "a" hashes to 0xE40C292C, which becomes -468965076.
    const int id = static_cast<int>(h);
    PropertyNames().try_emplace(id, std::string(name));
    return id;
}

// Gives an empty string for an id that PropertyToID has not handed out in this run, even if it is
// the right hash of some name.
std::string Shader::PropertyName(int id) {
    auto it = PropertyNames().find(id);
    return it == PropertyNames().end() ? std::string() : it->second;
}

Material::Material(std::shared_ptr<Shader> shader) : m_Shader(std::move(shader)) {}

std::string Material::shaderName() const { return m_Shader ? m_Shader->name() : std::string(); }

float Material::GetFloat(std::string_view name) const {
    auto it = m_Floats.find(name);
    return it != m_Floats.end() ? it->second : 0.0f;
}

Vector4 Material::GetVector(std::string_view name) const {
    auto it = m_Vectors.find(name);
    return it != m_Vectors.end() ? it->second : Vector4();
}

// Reads the same map as GetVector, so a value set as a vector can be read as a colour. A missing
// one is transparent black.
Color Material::GetColor(std::string_view name) const {
    auto it = m_Vectors.find(name);
    if (it == m_Vectors.end()) return Color(0, 0, 0, 0);
    return Color(it->second.x, it->second.y, it->second.z, it->second.w);
}

std::string Material::GetTexture(std::string_view name) const {
    auto it = m_Textures.find(name);
    return it != m_Textures.end() ? it->second : std::string();
}

bool Material::HasProperty(std::string_view name) const {
    return m_Floats.count(name) || m_Vectors.count(name) || m_Textures.count(name);
}

// The id overloads need an id obtained from PropertyToID, because the values are stored under the
// name and the hash cannot be reversed.
void Material::SetFloat(int id, float value) { SetFloat(Shader::PropertyName(id), value); }
float Material::GetFloat(int id) const { return GetFloat(Shader::PropertyName(id)); }
void Material::SetVector(int id, const Vector4& value) { SetVector(Shader::PropertyName(id), value); }
Vector4 Material::GetVector(int id) const { return GetVector(Shader::PropertyName(id)); }
void Material::SetColor(int id, const Color& c) { SetColor(Shader::PropertyName(id), c); }
Color Material::GetColor(int id) const { return GetColor(Shader::PropertyName(id)); }
bool Material::HasProperty(int id) const {
    const std::string name = Shader::PropertyName(id);
    // An unknown id has no name, so it is reported as absent without a lookup.
    return !name.empty() && HasProperty(name);
}

// Keeps the texture object and the recorded name in step; null removes both.
// SetTexture("_MainTex", ...) changes just the name.
void Material::SetMainTexture(std::shared_ptr<Texture2D> texture) {
    m_MainTexture = std::move(texture);
    if (m_MainTexture) SetTexture("_MainTex", m_MainTexture->name());
    else m_Textures.erase("_MainTex");
}

// Every null return sets error first, and the half-filled material is dropped with its shared_ptr.
// On success error is left as it was.
std::shared_ptr<Material> Material::FromJson(const nlohmann::json& j, std::string name, std::string& error) {
    if (!j.is_object()) {
        error = "a material is a JSON object";
        return nullptr;
    }
    auto m = std::make_shared<Material>(std::move(name));
    // A name inside the JSON wins over the one passed in.
    if (auto it = j.find("name"); it != j.end() && it->is_string()) m->SetName(it->get<std::string>());
    if (auto it = j.find("shader"); it != j.end()) {
        if (!it->is_string()) {
            error = "the shader of a material is its name";
            return nullptr;
        }
        const std::string shader = it->get<std::string>();
        std::shared_ptr<Shader> known = Shader::Find(shader);
        // A shader that Find does not know still gets an object carrying its name, so shaderName()
        // reports what was stored.
        m->SetShader(known ? known : std::make_shared<Shader>(shader));
    }
    if (auto it = j.find("mainTexture"); it != j.end()) {
        if (!it->is_string()) {
            error = "the main texture of a material is its name";
            return nullptr;
        }
        // Records the name alone, so mainTexture() stays null after loading. The textures map is
        // read later, and a "_MainTex" entry there replaces this one.
        m->SetTexture("_MainTex", it->get<std::string>());
    }
    if (auto it = j.find("color"); it != j.end()) {
        Vector4 c;
        if (!ReadVector(*it, c, 1.0f)) {
            error = "a colour is 3 or 4 numbers";
            return nullptr;
        }
        m->SetVector("_Color", c);
    }
    if (auto it = j.find("floats"); it != j.end()) {
        if (!it->is_object()) {
            error = "the floats of a material are a map";
            return nullptr;
        }
        for (const auto& [k, v] : it->items()) {
            if (!v.is_number()) {
                error = "float " + k + " is not a number";
                return nullptr;
            }
            m->SetFloat(k, v.get<float>());
        }
    }
    if (auto it = j.find("vectors"); it != j.end()) {
        if (!it->is_object()) {
            error = "the vectors of a material are a map";
            return nullptr;
        }
        for (const auto& [k, v] : it->items()) {
            Vector4 value;
            // The fourth number defaults to 0 here but to 1 for the colour above. A "_Color" entry
            // in this map overwrites that colour.
            if (!ReadVector(v, value, 0.0f)) {
                error = "vector " + k + " is not 3 or 4 numbers";
                return nullptr;
            }
            m->SetVector(k, value);
        }
    }
    if (auto it = j.find("textures"); it != j.end()) {
        if (!it->is_object()) {
            error = "the textures of a material are a map";
            return nullptr;
        }
        for (const auto& [k, v] : it->items()) {
            if (!v.is_string()) {
                error = "texture " + k + " is not a name";
                return nullptr;
            }
            m->SetTexture(k, v.get<std::string>());
        }
    }
    return m;
}

std::shared_ptr<Material> Material::Decode(std::span<const uint8_t> bytes, std::string name, std::string& error) {
    // The last argument turns off exceptions, so malformed text comes back as a discarded value
    // and is reported through error.
    auto j = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (j.is_discarded()) {
        error = "not a JSON object";
        return nullptr;
    }
    return FromJson(j, std::move(name), error);
}

}  // namespace engine
