#include "ui/screens/hero/TriggerAvaterTeam.h"

#include "ui/framework/MainUI.h"
#include "ui/screens/hero/ArmyUI.h"
#include "ui/screens/hero/MapMazeHooks.h"

namespace TzUI {

void TriggerAvaterTeam::OnPointerDown(engine::PointerEventData&) { AvaterTeamClick(); }

void TriggerAvaterTeam::AvaterTeamClick() {
    if (!MainUI::IsExistUI(UIName::EUI::ui_map_maze)) return;
    const MapMazeHooks& maze = MapMazeHooks::Get();
    if (maze.GetNowGroupIsAssigned && maze.GetNowGroupIsAssigned()) return;
    ArmyUI::OpenFor(EArmyType::eMapMazeUI, engine::Ref<engine::Component>(this));
}

}  // namespace TzUI
