/*
 * Binds one ability slot's widgets by child path, redraws them from the ability passed to Refresh,
 * and drops the references in ReleaseResource.
 */
#include "ui/screens/battle/TurnAbilityUIElement.h"

#include "battle/engine/state/CharInitiativeAbility.h"
#include "data/tables/SpellQueryTable.h"
#include "ui/screens/battle/HUDTables.h"

namespace TzTurnBattle {

TurnAbilityUIElement::TurnAbilityUIElement(engine::SceneObject* root) : m_ElementRoot(root) {
    if (root == nullptr) return;
    // The shade is looked up inside this branch, so a slot without "cd/time_cd" has none and
    // Refresh stops after the icon.
    if (engine::Ref<engine::SceneObject> text = root->FindChild("cd/time_cd")) {
        m_SpellCDTxt = text->GetComponent<engine::Text>();
        if (engine::Ref<engine::SceneObject> shade = root->FindChild("cd")) m_BackGround = shade->GetComponent<engine::Image>();
    }
    if (engine::Ref<engine::SceneObject> icon = root->FindChild("icon_skill")) m_SkillIcon = icon->GetComponent<engine::Image>();
}

void TurnAbilityUIElement::Refresh(CharInitiativeAbility* ability) {
    Ability = ability;
    if (ability != nullptr && ability->Spell() != nullptr) HUDTables::FetchIcon(ability->Spell()->Icon(), m_SkillIcon);
    if (!m_SpellCDTxt) return;
    // A null ability or a countdown of 0 counts as ready and hides shade and text; a countdown of
    // 2 shows both.
    const bool ready = ability == nullptr || ability->NowCountDownTurn() < 1;
    if (m_BackGround) m_BackGround->SetEnabled(!ready);
    m_SpellCDTxt->gameObject()->SetActive(!ready);
    if (!ready) m_SpellCDTxt->SetText(std::string());
}

void TurnAbilityUIElement::ReleaseResource() {
    m_ElementRoot = {};
    m_SpellCDTxt = {};
    m_BackGround = {};
    m_SkillIcon = {};
}

}  // namespace TzTurnBattle
