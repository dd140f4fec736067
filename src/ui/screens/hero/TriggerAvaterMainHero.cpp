#include "ui/screens/hero/TriggerAvaterMainHero.h"

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UI.h"

namespace TzUI {

void TriggerAvaterMainHero::OnPointerDown(engine::PointerEventData&) { AvaterMainHeroClick(); }

void TriggerAvaterMainHero::AvaterMainHeroClick() {
    if (!MainUI::IsExistUI(UIName::EUI::ui_user)) return;
    engine::Ref<TriggerAvaterMainHero> self(this);
    // The roster's picker mode (its Type) is set by the roster screen once
    // it exists; until then it opens by name only.
    MainUI::LoadUI<UI>(UIName::EUI::ui_army, false, [self](UI* roster) {
        if (roster == nullptr) return;
        if (!self) {
            engine::Object::Destroy(roster->gameObject());
            return;
        }
        MainUI::SetUI(roster);
    });
}

}  // namespace TzUI
