/*
 * Moves an effect along a curve over several frames and places the won item on it. FlyTreasureItem
 * takes its Ref by value, so it stays valid in the routine across the waits.
 */
#include "ui/screens/adventure/TreasureFlight.h"

#include "core/Bezier.h"
#include "data/player/ItemData.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"
#include "ui/lists/ElementItem.h"

namespace TzUI::adventure {

engine::Routine FlyTreasureItem(engine::Ref<engine::SceneObject> effect, float duration) {
    const engine::Vector3 start, c1(300.0f, 150.0f, 0.0f), c2(400.0f, 900.0f, 0.0f), end(0.0f, 350.0f, 0.0f);
    // With a duration of 1 s the first t is 0.05. A duration of 0.05 s or less skips the flight
    // and goes straight to the final scale.
    for (float timer = 0.05f; timer < duration; timer += engine::Time::deltaTime()) {
        // The effect can be destroyed during any wait, so it is checked again each frame.
        if (!effect) co_return;
        const float t = timer / duration;
        effect->transform()->SetLocalPosition(engine::Vector3::Slerp(start, Bezier::GetPoint(start, c1, c2, end, t), t));
        effect->transform()->SetLocalScale(engine::Vector3::Slerp(engine::Vector3(), engine::Vector3(1, 1, 1), t));
        co_await engine::NextFrame();
    }
    if (effect) effect->transform()->SetLocalScale(engine::Vector3(1.5f, 1.5f, 1.5f));
}

void ShowTreasureItem(ElementItem& element, const ItemData& item, engine::Transform* effect) {
    element.InitItem(nullptr, 0, item.UID, item.ItemID(), item.LocID, EItemShowType::eIT_Item, item.Amount(),
                     ESlotItemContentType::eSICT_Item, 0xFFFFFFFFu);
    engine::Transform* ts = element.gameObject()->transform();
    // Parented first, so position and scale count relative to the effect: at its final 1.5 the
    // item appears at 1.05.
    ts->SetParent(effect, false);
    ts->SetLocalPosition(engine::Vector3());
    ts->SetLocalScale(engine::Vector3(0.7f, 0.7f, 0.7f));
}

}  // namespace TzUI::adventure
