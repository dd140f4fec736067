#include "world/field/FieldComponents.h"

#include "engine/ComponentRegistry.h"
#include "world/field/BezierSpline.h"
#include "world/field/HermiteSpline.h"
#include "world/field/Points.h"
#include "world/field/SceneCamera.h"

void RegisterFieldComponents() {
    static const bool done = [] {
        engine::ComponentRegistry::Register<Points>();
        engine::ComponentRegistry::Register<HermiteSpline>();
        engine::ComponentRegistry::Register<BezierSpline>();
        engine::ComponentRegistry::Register<SceneCamera>();
        return true;
    }();
    (void)done;
}
