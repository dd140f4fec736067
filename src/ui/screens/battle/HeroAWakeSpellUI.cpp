/*
 * Draws the awakening button from the state of one BattleSpell and the hero behind it. AddNotify
 * subscribes to the spell, hides the button and draws it once; later notices come through Notify
 * to the same RefreshBattleSpell. Dead mode blocks the notices but not a direct refresh.
 */
#include "ui/screens/battle/HeroAWakeSpellUI.h"

#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/state/BattleAttrData.h"
#include "core/ISubject.h"
#include "data/player/BioHeroData.h"
#include "ui/screens/battle/HUDTables.h"

namespace TzTurnBattle {

HeroAWakeSpellUI::~HeroAWakeSpellUI() { ISubject::RemoveGlobalSubjectRef(this); }

void HeroAWakeSpellUI::Notify(ISubject* subject) {
    if (m_DeadMode) return;
    // A subject of another type casts to null, which RefreshBattleSpell ignores.
    RefreshBattleSpell(dynamic_cast<BattleSpell*>(subject));
}

void HeroAWakeSpellUI::OnDestroy() { ClearNodes(); }


void HeroAWakeSpellUI::ClearNodes() {
    m_Root = {};
    m_Angry = {};
    m_Skill = {};
    m_ReserveTxt = {};
    SpellQuery = nullptr;
}

void HeroAWakeSpellUI::AddNotify(BattleSpell* spell) {
    if (spell != nullptr) {
        spell->AddObserver(this);
        SpellQuery = spell->SPellQueryData();
    } else {
        SpellQuery = nullptr;
    }
    // Hiding comes first, so a null spell, or one without hero data, leaves the button hidden.
    ResetAll();
    RefreshBattleSpell(spell);
}

void HeroAWakeSpellUI::ResetAll() {
    if (m_Root) m_Root->SetActive(false);
}

void HeroAWakeSpellUI::RefreshBattleSpell(BattleSpell* spell) {
    if (spell == nullptr) return;
    BattleAttrData* attr = spell->AttrData();
    if (attr == nullptr) return;
    auto* hero = dynamic_cast<BioHeroData*>(attr->BioData.get());
    if (hero == nullptr) return;
    if (m_Root) m_Root->SetActive(hero->IsAwake());
    if (m_Angry) m_Angry->SetValue(static_cast<float>(hero->NowAngry()));
    // Both limits come from the parameter table with a fallback of 0. If the times limit cannot be
    // read, no count is below it and the button is hidden.
    if (hero->AngryTimes < HUDTables::ParamInt(EParamIndex::e467_AwakeSkillTimes)) {
        const float maxAngry = static_cast<float>(HUDTables::ParamInt(EParamIndex::e466_MaxAngry));
        // The comparison uses the slider's value, not the hero's rage directly, so without a
        // slider the button cannot be pressed.
        if (m_Skill) m_Skill->SetInteractable(m_Angry && m_Angry->value() >= maxAngry);
        int reserve = 0;
        if (TurnBattleManager* manager = attr->Manager()) reserve = manager->GetSpellReserveNum(spell);
        if (m_ReserveTxtArea) m_ReserveTxtArea->SetActive(reserve > 0);
        if (reserve > 0 && m_ReserveTxt) m_ReserveTxt->SetText(std::to_string(reserve));
    } else if (m_Root) {
        m_Root->SetActive(false);
    }
}

}  // namespace TzTurnBattle
