#pragma once
// engine::NavMeshSurface: walkable polygons of a scene, in the object's local
// space (moved, turned and scaled with it when the mesh bakes). A template
// gives them as "polygons": [[[x, y, z], ...], ...] with an optional
// "cellSize" (the grid the mesh bakes into; default 0.25). Part of the
// navigation mesh while switched on (engine/navigation/NavMesh.h).
#include <vector>

#include "engine/Component.h"
#include "engine/Vector3.h"

namespace engine {

class NavMeshSurface : public Component {
public:
    std::vector<std::vector<Vector3>> polygons;
    float cellSize = 0.25f;

    // Call after changing the polygons or the cell size of a surface that is on.
    void Rebuild();

    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(const nlohmann::json& fields) override;
};

}  // namespace engine
