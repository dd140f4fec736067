#pragma once
// engine::UIPolygon: a filled regular polygon graphic whose corners each sit
// at their own distance from the centre, as a fraction of the rect's half
// size (0 the centre, 1 the rim): the radar charts of the screens. Corner 0
// points up and the corners follow clockwise.
//
// Setting the distances marks the graphic for redrawing; SetVerticesDirty
// rebuilds the outline, which a test reads from Vertices().
//
// Template fields (besides Graphic's): "sides" (3 or more, 5 by default),
// "distances" (one number per corner, each clamped to 0..1).
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/ui/Graphic.h"
#include "engine/Vector2.h"

namespace engine {

class UIPolygon : public Graphic {
public:
    UIPolygon() = default;
    UIPolygon(const UIPolygon&) = default;

    // The corner count (at least 3) and the distances reset to the rim.
    void SetSides(int sides);
    int sides() const { return static_cast<int>(m_Distances.size()); }
    // Corner i's distance, clamped to 0..1; an index out of range is ignored.
    void SetDistance(int i, float distance);
    float distance(int i) const;
    const std::vector<float>& distances() const { return m_Distances; }

    // Rebuilds the outline from the distances (in the rect's local space).
    void SetVerticesDirty();
    const std::vector<Vector2>& Vertices() const { return m_Vertices; }
    // How often the outline was rebuilt.
    int rebuilds() const { return m_Rebuilds; }

    void Deserialize(const nlohmann::json& fields) override;

private:
    std::vector<float> m_Distances = std::vector<float>(5, 1.0f);
    std::vector<Vector2> m_Vertices;
    int m_Rebuilds = 0;
};

}  // namespace engine
