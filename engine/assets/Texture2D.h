#pragma once
// engine::Texture2D: a texture asset, known by name and size (the headless
// engine draws nothing, so it keeps no pixels). Unloading it from memory is
// recorded so that a caller's release can be observed.
#include <memory>
#include <string>

namespace engine {

class Texture2D {
public:
    Texture2D() = default;
    Texture2D(std::string name, int width, int height) : m_Name(std::move(name)), m_Width(width), m_Height(height) {}

    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    int width() const { return m_Width; }
    int height() const { return m_Height; }

    // The engine's unload of one asset from memory (Resources.UnloadAsset).
    void UnloadFromMemory() { m_Unloaded = true; }
    bool unloadedFromMemory() const { return m_Unloaded; }

private:
    std::string m_Name;
    int m_Width = 0;
    int m_Height = 0;
    bool m_Unloaded = false;
};

}  // namespace engine
