/*
 * Registers the path, camera and camera trigger components, then the navigation and physics sets,
 * with the engine's component registry, so it has to run before anything looks those types up
 * there.
 */
#include "world/field/FieldComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "presentation/paths/BezierSpline.h"
#include "presentation/paths/HermiteSpline.h"
#include "presentation/paths/Line.h"
#include "presentation/paths/Points.h"
#include "presentation/staging/cameras/SceneCamera.h"
#include "world/field/SceneCameraTrigger.h"

void RegisterFieldComponents() {
    // The static initialiser runs the lambda on the first call only, so any later call returns
    // without registering a type twice.
    static const bool done = [] {
        engine::ComponentRegistry::Register<Points>();
        engine::ComponentRegistry::Register<HermiteSpline>();
        engine::ComponentRegistry::Register<BezierSpline>();
        engine::ComponentRegistry::Register<Line>();
        engine::ComponentRegistry::Register<SceneCamera>();
        engine::ComponentRegistry::Register<SceneCameraTrigger>();
        // Field scenes carry walkable ground, obstacles and trigger volumes.
        engine::NavMesh::RegisterComponents();
        engine::Physics::RegisterComponents();
        return true;
    }();
    (void)done;
}
