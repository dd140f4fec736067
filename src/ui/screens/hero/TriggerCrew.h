#pragma once
// TzUI::TriggerCrew: a tap on a team row opens the team formation screen
// "ui_team" for the row's team kind (the abyss team screen "ui_abyss_team"
// for team 11); a guild war team (7, 8) cannot be changed while the guild
// war fights (text 2988). A press does nothing.
#include "data/player/TeamDB.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventHandlers.h"

namespace TzUI {

class TriggerCrew : public engine::Component, public engine::IPointerClickHandler, public engine::IPointerDownHandler {
public:
    TriggerCrew() = default;
    TriggerCrew(const TriggerCrew&) = default;

    ETeamType TeamType = ETeamType::eTT_MainOne;
    engine::Ref<engine::SceneObject> TriggerObj;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override { (void)eventData; }
    void CrewClick();
};

}  // namespace TzUI
