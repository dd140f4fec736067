#pragma once
// TzUI::TriggerAvaterMainHero: the press on the profile screen's main-hero
// avatar. While the own profile "ui_user" is open it opens the hero roster
// "ui_army" as the main-hero picker.
#include "engine/Component.h"
#include "engine/ui/EventHandlers.h"

namespace TzUI {

class TriggerAvaterMainHero : public engine::Component,
                              public engine::IPointerDownHandler,
                              public engine::IPointerClickHandler {
public:
    TriggerAvaterMainHero() = default;
    TriggerAvaterMainHero(const TriggerAvaterMainHero&) = default;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override { (void)eventData; }
    void AvaterMainHeroClick();
};

}  // namespace TzUI
