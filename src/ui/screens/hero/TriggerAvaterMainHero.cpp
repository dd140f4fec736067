/*
 * Forwards a press straight to the roster's opener, acting on pointer down because the click
 * handler is empty, and passes itself along.
 */
#include "ui/screens/hero/TriggerAvaterMainHero.h"

#include "ui/framework/MainUI.h"
#include "ui/screens/hero/ArmyUI.h"

namespace TzUI {

void TriggerAvaterMainHero::OnPointerDown(engine::PointerEventData&) { AvaterMainHeroClick(); }

void TriggerAvaterMainHero::AvaterMainHeroClick() {
    if (!MainUI::IsExistUI(UIName::EUI::ui_user)) return;
    ArmyUI::OpenFor(EArmyType::eUserUI, engine::Ref<engine::Component>(this));
}

}  // namespace TzUI
