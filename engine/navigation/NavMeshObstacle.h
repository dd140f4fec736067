#pragma once
// engine::NavMeshObstacle: marks its object as an obstacle of the navigation
// mesh, carving the mesh when `carving` is on. Nothing walks here yet; the
// flags are what a navigation step would read, and what tests observe.
#include "engine/Component.h"
#include "engine/Vector3.h"

namespace engine {

class NavMeshObstacle : public Component {
public:
    bool carving = false;
    Vector3 size = Vector3::one();
};

}  // namespace engine
