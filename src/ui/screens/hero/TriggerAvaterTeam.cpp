/*
 * Turns a press into opening the roster for the maze group, unless the maze screen is absent or
 * reports its current group as already assigned.
 */
#include "ui/screens/hero/TriggerAvaterTeam.h"

#include "ui/framework/MainUI.h"
#include "ui/screens/hero/ArmyUI.h"
#include "ui/screens/adventure/MapMazeUI.h"

namespace TzUI {

void TriggerAvaterTeam::OnPointerDown(engine::PointerEventData&) { AvaterTeamClick(); }

void TriggerAvaterTeam::AvaterTeamClick() {
    MapMazeUI* maze = MainUI::GetUI<MapMazeUI>(UIName::EUI::ui_map_maze);
    if (maze == nullptr || maze->GetNowGroupIsAssigned()) return;
    ArmyUI::OpenFor(EArmyType::eMapMazeUI, engine::Ref<engine::Component>(this));
}

}  // namespace TzUI
