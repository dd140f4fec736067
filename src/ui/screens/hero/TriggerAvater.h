#pragma once
// TzUI::TriggerAvater: a tap on a roster avatar or on a team screen's hero
// cell opens the hero detail screen "ui_hero" for that hero, with the heroes
// of the list the player came from for its previous and next steps. Taps
// are accepted only on the hub's stack, with a target, not while the cell's
// portrait is dragged, and at most one per 0.5 s of real time across all
// avatars (a refused tap does not move the shared time stamp). Until the
// hero detail screen is built it is opened by name and shown as it is.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventHandlers.h"

namespace TzUI {

class TriggerAvater : public engine::Component, public engine::IPointerClickHandler {
public:
    enum class ETriggerUIType : std::int32_t { eTUIT_Army = 0, eTUIT_Team = 1 };

    TriggerAvater() = default;
    TriggerAvater(const TriggerAvater&) = default;

    engine::Ref<engine::SceneObject> TriggerObj;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void AvaterClick();

    // The shared debounce: accepted (and recorded) when more than 0.5 s of
    // real time passed since the last accepted avatar tap.
    static bool ButtonReactionTime();
    // The owned heroes' ids in the order of the list of that kind, by the
    // saved hero sort and the open screen's job filter.
    static std::vector<int> GetHeroDatas(ETriggerUIType type);
    // The real time of the last accepted tap.
    static float& m_BtnTime();
};

}  // namespace TzUI
