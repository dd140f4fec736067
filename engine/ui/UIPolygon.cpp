/*
 * Computes the corners of a polygon fitted to the rectangle, each pulled towards the centre by its
 * own distance from 0 to 1. The side count is the number of stored distances; changing either
 * leaves the corner list as it was until SetVerticesDirty rebuilds it.
 */
#include "engine/ui/UIPolygon.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/ui/RectTransform.h"

namespace engine {

// Fewer than three sides become three, and all distances return to 1.
void UIPolygon::SetSides(int sides) { m_Distances.assign(static_cast<std::size_t>(std::max(3, sides)), 1.0f); }

void UIPolygon::SetDistance(int i, float distance) {
    if (i < 0 || i >= sides()) return;
    // NaN compares false with both limits, so clamping alone would not catch it.
    m_Distances[static_cast<std::size_t>(i)] = std::isnan(distance) ? 0.0f : std::clamp(distance, 0.0f, 1.0f);
}

float UIPolygon::distance(int i) const {
    return i >= 0 && i < sides() ? m_Distances[static_cast<std::size_t>(i)] : 0.0f;
}

void UIPolygon::SetVerticesDirty() {
    const RectTransform* rt = rectTransform();
    const Rect r = rt != nullptr ? rt->rect() : Rect{};
    const Vector2 centre = r.center();
    const Vector2 half{r.width * 0.5f, r.height * 0.5f};
    m_Vertices.clear();
    const int n = sides();
    for (int i = 0; i < n; ++i) {
        // Corner 0 up, then clockwise.
        const float angle = 2.0f * static_cast<float>(M_PI) * static_cast<float>(i) / static_cast<float>(n);
        const float d = m_Distances[static_cast<std::size_t>(i)];
        // Sine drives x and cosine y, which puts angle 0 at the top: with four sides, half sizes
        // of 50 and the centre at 0, corner 0 is (0, 50) and corner 1 is (50, 0).
        m_Vertices.push_back({centre.x + std::sin(angle) * half.x * d, centre.y + std::cos(angle) * half.y * d});
    }
    ++m_Rebuilds;
}

void UIPolygon::Deserialize(const nlohmann::json& fields) {
    Graphic::Deserialize(fields);
    if (auto it = fields.find("sides"); it != fields.end() && it->is_number_integer()) SetSides(it->get<int>());
    if (auto it = fields.find("distances"); it != fields.end() && it->is_array()) {
        // An array of three or more overrides "sides"; a shorter one sets just the first corners.
        if (static_cast<int>(it->size()) >= 3) SetSides(static_cast<int>(it->size()));
        for (int i = 0; i < static_cast<int>(it->size()) && i < sides(); ++i)
            if ((*it)[static_cast<std::size_t>(i)].is_number()) SetDistance(i, (*it)[static_cast<std::size_t>(i)].get<float>());
    }
}

}  // namespace engine
