#pragma once
// TzUI::TriggerAvaterChoose: a press on an avatar of the roster's choice
// lists. For the maze group (Type eMapMazeUI, while "ui_map_maze" is open) it
// picks or unpicks the avatar's hero, at most four; for the main hero (Type
// eUserUI, while "ui_user" is open) it makes the avatar's hero the pick. The
// picks live in the roster screen; the avatar's picked marker shows them.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventHandlers.h"
#include "ui/screens/hero/ArmyUI.h"

namespace TzUI {

class TriggerAvaterChoose : public engine::Component,
                            public engine::IPointerDownHandler,
                            public engine::IPointerClickHandler {
public:
    TriggerAvaterChoose() = default;
    TriggerAvaterChoose(const TriggerAvaterChoose&) = default;

    // The screen a pick serves (any other makes the trigger do nothing).
    EArmyType Type = EArmyType::eNone;
    // The avatar element objects of the choice list.
    std::vector<engine::Ref<engine::SceneObject>> ItemList;

    // init: marks the avatar when its hero is picked already; otherwise
    // toggles (maze) or makes (main hero) its pick.
    void SetClickEffect(bool init);
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override { (void)eventData; }

private:
    engine::Ref<ArmyUI> m_armyUI;
};

}  // namespace TzUI
