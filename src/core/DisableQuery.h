#pragma once
// A request to the global event handler to hide a scene object after a delay
// (raised with "TIME_TO_DISABLE_TIP" as a std::shared_ptr<DisableQuery>).
#include "engine/Ref.h"
#include "engine/Transform.h"

class DisableQuery {
public:
    DisableQuery(engine::Transform* obj, float time) : Obj(obj), DisableTime(time) {}

    engine::Ref<engine::Transform> Obj;  // the placement node of the object to hide
    float DisableTime;                   // seconds until it is hidden
};
