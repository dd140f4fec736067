#pragma once
// The first-clear chest shows of the stage overlay and the stage result
// share the won item's flight out of the chest: the flying effect climbs a
// Bezier curve from the chest and grows to full size, then carries the item.
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

class ItemData;

namespace TzUI {

class ElementItem;

namespace adventure {

// Once per frame while the flight time (starting at 0.05 s) is below
// `duration`: position and scale of the effect slerped towards the curve's
// point and towards 1 by time / duration. Then the effect's scale is 1.5.
// Ends early when the effect goes.
engine::Routine FlyTreasureItem(engine::Ref<engine::SceneObject> effect, float duration);

// The won item on the item element, placed on the flying effect at its
// origin with scale 0.7.
void ShowTreasureItem(ElementItem& element, const ItemData& item, engine::Transform* effect);

}  // namespace adventure
}  // namespace TzUI
