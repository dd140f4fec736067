#pragma once
// engine::Texture2D: a texture asset, known by name and size. A loaded
// texture keeps no pixels (the headless engine draws nothing); a texture made
// at run time keeps the pixels set on it, row by row from the bottom, and
// counts its uploads (Apply). Unloading it from memory is recorded so that a
// caller's release can be observed.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Color.h"

namespace engine {

class Texture2D {
public:
    Texture2D() = default;
    Texture2D(std::string name, int width, int height) : m_Name(std::move(name)), m_Width(width), m_Height(height) {}

    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    int width() const { return m_Width; }
    int height() const { return m_Height; }

    // The pixels (width x height, column + row x width); empty until set.
    const std::vector<Color>& GetPixels() const { return m_Pixels; }
    // Sets the pixels; a list of another size than width x height is ignored.
    bool SetPixels(std::vector<Color> pixels);
    // One pixel; clear black outside the texture or before any pixels are set.
    Color GetPixel(int x, int y) const;
    // Uploads the pixels (counted).
    void Apply() { ++m_Uploads; }
    int uploads() const { return m_Uploads; }

    // The engine's unload of one asset from memory (Resources.UnloadAsset).
    void UnloadFromMemory() { m_Unloaded = true; }
    bool unloadedFromMemory() const { return m_Unloaded; }

private:
    std::string m_Name;
    int m_Width = 0;
    int m_Height = 0;
    std::vector<Color> m_Pixels;
    int m_Uploads = 0;
    bool m_Unloaded = false;
};

}  // namespace engine
