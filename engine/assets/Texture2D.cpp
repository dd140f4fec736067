/*
 * Sets and reads a texture's pixels, which are either absent or exactly width times height in
 * number.
 */
#include "engine/assets/Texture2D.h"

namespace engine {

bool Texture2D::SetPixels(std::vector<Color> pixels) {
    if (m_Width < 0 || m_Height < 0 || pixels.size() != static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height))
        return false;
    m_Pixels = std::move(pixels);
    return true;
}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height || m_Pixels.empty()) return Color::clear();
    // Rows follow one another: at width 4, pixel (1, 2) is at 1 + 2 * 4 = 9.
    return m_Pixels[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Width)];
}

}  // namespace engine
