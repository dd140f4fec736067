#pragma once
// Draw2DLine: draws the lines of a hint line over the tutorial overlay, each
// from StartLocation[i] to EndLocation[i] (world space), with a dot at both
// ends when the dot template is set. It draws once, when it starts: points
// added later are not drawn.
//
// Template fields: "PonintImage" and "LineImage" (paths of the dot and the
// line templates below the drawer's object; the line carries a raw image
// whose picture repeats once per 8 units of length).
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {
class SceneObject;
}

class Draw2DLine : public engine::Component {
public:
    Draw2DLine() = default;
    Draw2DLine(const Draw2DLine&) = default;

    std::vector<engine::Vector3> StartLocation;
    std::vector<engine::Vector3> EndLocation;
    engine::Ref<engine::SceneObject> PonintImage;
    engine::Ref<engine::SceneObject> LineImage;

    // Draws every line, then hides the two templates.
    void SetValue();

    void Start() override;
    void Deserialize(const nlohmann::json& fields) override;

private:
    std::string m_PointPath;
    std::string m_LinePath;
};
