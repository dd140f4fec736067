// The chosen skill uses: reservations on the combatant, the queue the idle
// command carries out, and the reports of skill taps, ready skills and
// energy changes to the tutorial.
#include <memory>

#include "battle/engine/IBattleActionBar.h"
#include "battle/engine/IBattleUI.h"
#include "battle/engine/ITurnHeroIconControler.h"
#include "battle/engine/NoviceBattleData.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/BattleSpell.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/tables/SpellQueryTable.h"
#include "engine/text/Numbers.h"

namespace TzTurnBattle {

// A skill that is already queued for this combatant is left alone. Otherwise the combatant decides
// through UseSpell whether the use is accepted, and an accepted use joins the queue. The spell's
// observers are told in both cases, so a refused tap also refreshes what they show.
void TurnBattleManager::UseSkill(BattleAttrData* attrData, ESpellClass spellClass) {
    if (attrData == nullptr || HeroUseSpellExist(attrData->UId, spellClass)) return;
    BattleSpell* spell = attrData->GetBattleSpellByClass(spellClass);
    if (spell == nullptr) return;
    if (attrData->UseSpell(spellClass)) {
        SpellUseInfo info;
        info.m_SpellClass = spellClass;
        // The entry shares ownership of the spell, so the spell stays alive for as long as it is
        // queued. shared_from_this needs a spell that is already held by a shared_ptr.
        info.m_BattleSpell = std::static_pointer_cast<BattleSpell>(spell->shared_from_this());
        info.m_uid = attrData->UId;
        AddToHeroUseSpellList(info);
    }
    spell->NotifyAll();
}

// Entry point for a tap on a hero icon. It turns the icon into a combatant and a spell class and
// passes them to UseSkill; once a winner is set, taps do nothing.
void TurnBattleManager::UIUseSkill(engine::Ref<engine::Component> heroIconControler) {
    auto* icon = dynamic_cast<ITurnHeroIconControler*>(heroIconControler.get());
    TurnBattleDataBase* database = DataBase();
    if (icon == nullptr || database == nullptr || WinnerTeam != eBBTT_None) return;
    BattleAttrData* attr = database->GetBattleBioAttr(icon->HeroUID());
    if (attr == nullptr) return;
    const ESpellClass spellClass = icon->NowSelectSpellClass();
    const ENoviceBattleType type = spellClass == eSC_UniqueSkill ? ENBT_UseSpecialSkill
                                   : spellClass == eSC_AwakeSkill ? ENBT_UseAwakeSkill
                                                                  : ENBT_UseNormalSkillSkill;
    // The report goes out before UseSkill, so the tutorial hears of the tap even when the skill is
    // then refused or already queued. The first argument is 0 for the home team and 1 for the
    // other side.
    NoviceBattleData::Report(attr->TeamType == eBBTT_HomeTeam ? 0 : 1, database->AttrTeam(attr).GetTeamSeq(attr), type,
                             0);
    UseSkill(attr, spellClass);
}

bool TurnBattleManager::HeroUseSpellExist(int uid, ESpellClass spellClass) const {
    for (const SpellUseInfo& info : m_HeroUseSpellList)
        if (info.m_uid == uid && info.m_SpellClass == spellClass) return true;
    return false;
}

bool TurnBattleManager::HeroUseSpellExist(const SpellUseInfo& spellUseInfo) const {
    return HeroUseSpellExist(spellUseInfo.m_uid, spellUseInfo.m_SpellClass);
}

// Keeps the queue free of a second entry with the same uid and spell class. The action bar gets
// the whole list, not just the new entry, and the spells are told last, when the new entry is
// already in the list.
void TurnBattleManager::AddToHeroUseSpellList(const SpellUseInfo& spellUseInfo) {
    if (HeroUseSpellExist(spellUseInfo)) return;
    m_HeroUseSpellList.push_back(spellUseInfo);
    if (IBattleViewer* viewer = Viewer())
        if (IBattleUI* ui = viewer->BattleUI())
            if (IBattleActionBar* bar = ui->ActionBar()) bar->ShowSkillEffect(m_HeroUseSpellList);
    RefreshHeroUseSpell();
}

void TurnBattleManager::RefreshHeroUseSpell() {
    TurnBattleDataBase* database = DataBase();
    if (database == nullptr) return;
    for (const SpellUseInfo& info : m_HeroUseSpellList) {
        BattleAttrData* caster = database->GetBattleBioAttr(info.m_uid);
        // An entry's spell is told only while it still belongs to the combatant now found under
        // that uid, so entries whose combatant is gone or has been replaced are passed over.
        if (caster != nullptr && info.m_BattleSpell && info.m_BattleSpell->AttrData() == caster)
            info.m_BattleSpell->NotifyAll();
    }
}

// Drops all queued uses of one combatant, walking from the back. erase returns the position after
// the removed entry, and the decrement at the top of the loop then lands on the entry before it.
// For uids 5, 8, 5 and a removal of 5, the last entry goes, 8 is kept, then the first goes and the
// loop ends at begin.
void TurnBattleManager::RemoveHeroUseSpell(int uid) {
    for (auto it = m_HeroUseSpellList.end(); it != m_HeroUseSpellList.begin();) {
        --it;
        if (it->m_uid == uid) it = m_HeroUseSpellList.erase(it);
    }
    RefreshHeroUseSpell();
}

void TurnBattleManager::RemoveHeroUseSpell(const SpellUseInfo& spellUseInfo) {
    for (auto it = m_HeroUseSpellList.begin(); it != m_HeroUseSpellList.end(); ++it) {
        if (it->IsEque(spellUseInfo)) {
            // The iterator is no longer valid after the erase, so the loop has to stop here; one
            // call removes at most one entry.
            m_HeroUseSpellList.erase(it);
            break;
        }
    }
    RefreshHeroUseSpell();
}

// Finds the first queued use that can be carried out now, in queue order. Entries that are not
// ready are skipped but stay queued, so a later one can overtake them. The result is not removed
// and points into the list, so it must not be used after the list changes.
const SpellUseInfo* TurnBattleManager::GetHeroUseSpell() {
    TurnBattleDataBase* database = DataBase();
    if (database == nullptr) return nullptr;
    for (const SpellUseInfo& info : m_HeroUseSpellList) {
        BattleAttrData* caster = database->GetBattleBioAttr(info.m_uid);
        if (caster == nullptr || caster->GetHp() < 1 || !caster->CanUseSpell() || caster->LockByBuffAction()) continue;
        // The spell is looked up again on the combatant by its class; the pointer stored in the
        // entry is not used for this test.
        BattleSpell* spell = caster->GetBattleSpellByClass(info.m_SpellClass);
        if (spell == nullptr) continue;
        // A unique skill needs only its waiting state. The others must also be free of the energy
        // lock and have no countdown turns left: a waiting normal skill with 1 turn to go is
        // passed over.
        const bool ready = info.m_SpellClass == eSC_UniqueSkill
                               ? spell->WaitUse()
                               : spell->WaitUse() && !spell->LockUseByEP() && spell->NowCountDownTurn() <= 0;
        if (ready) return &info;
    }
    return nullptr;
}

// Gives the place of a spell in the queue counted from 1, with 0 for a spell that is not queued or
// has no table row. Spells are matched by table id, not by object, and the first match counts: ids
// 30, 41, 52 give 2 for 41.
int TurnBattleManager::GetSpellReserveNum(const BattleSpell* battleSpell) const {
    const SpellQueryRow* row = battleSpell != nullptr ? battleSpell->SPellQueryData() : nullptr;
    if (row == nullptr) return 0;
    for (std::size_t k = 0; k < m_HeroUseSpellList.size(); ++k) {
        const std::shared_ptr<BattleSpell>& queued = m_HeroUseSpellList[k].m_BattleSpell;
        if (queued && queued->SPellQueryData() != nullptr && queued->SPellQueryData()->m_ID == row->m_ID)
            return static_cast<int>(k) + 1;
    }
    return 0;
}

// Passes on a spell as ready only when its countdown is below 1 and NoviceBattleData::Listened()
// is true. The caster is looked up by uid, and one that is not in the battle data is not reported.
void TurnBattleManager::ReciveSpellReady(std::shared_ptr<BattleSpell> battleSpell) {
    TurnBattleDataBase* database = DataBase();
    if (!battleSpell || battleSpell->NowCountDownTurn() >= 1 || database == nullptr || !NoviceBattleData::Listened())
        return;
    BattleAttrData* caster = database->GetBattleBioAttr(battleSpell->SpellActorUID());
    if (caster == nullptr) return;
    const ESpellClass spellClass = battleSpell->SpellClass();
    const ENoviceBattleType type = spellClass == eSC_UniqueSkill ? ENBT_CanUseSpecialSkill
                                   : spellClass == eSC_AwakeSkill ? ENBT_CanUseAwakeSkill
                                                                  : ENBT_CanUseNormalSkill;
    NoviceBattleData::Report(caster->TeamType == eBBTT_HomeTeam ? 0 : 1, database->AttrTeam(caster).GetTeamSeq(caster),
                             type, 0);
}

// Whichever side's energy changed: camp 0, place 0 and the player team's
// energy (already stored, so the player's own change reads its new energy).
void TurnBattleManager::ReciveEPChange(EBattleTeamType teamType) {
    (void)teamType;
    TurnBattleDataBase* database = DataBase();
    if (database == nullptr) return;
    NoviceBattleData::Report(0, 0, ENBT_EP, engine::SaturateToInt(database->HomeTeam().NowEp()));
    // The unique spells are told on a change of either side, because the team argument is not
    // looked at.
    database->NotifyUniqueSpell();
}

}  // namespace TzTurnBattle
