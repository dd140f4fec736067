#pragma once
// TzUI::TriggerAvaterTeam: the press on the maze map's group area. While the
// maze map "ui_map_maze" is open and its current group holds no treasure
// item yet, it opens the hero roster "ui_army" as the group hero picker.
#include "engine/Component.h"
#include "engine/ui/EventHandlers.h"

namespace TzUI {

class TriggerAvaterTeam : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerClickHandler {
public:
    TriggerAvaterTeam() = default;
    TriggerAvaterTeam(const TriggerAvaterTeam&) = default;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override { (void)eventData; }
    void AvaterTeamClick();
};

}  // namespace TzUI
