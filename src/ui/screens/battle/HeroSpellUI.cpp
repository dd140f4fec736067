/*
 * Turns the state of one BattleSpell into the visible parts of a skill button. AddNotify
 * subscribes, puts every mark in its locked state with ResetAll, and then RefreshBattleSpell draws
 * the real state, as it does on each later notice. Unique skills are drawn by their energy lock,
 * other skills by their countdown. Two remembered values, m_TriggerSpellTwennered and
 * m_PrevCountDownTurn, keep repeated notices from restarting the tweens.
 */
#include "ui/screens/battle/HeroSpellUI.h"

#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/state/BattleAttrData.h"
#include "core/ISubject.h"
#include "core/UtilIcons.h"
#include "data/tables/SpellQueryTable.h"
#include "ui/framework/Show.h"
#include "ui/screens/battle/HUDTables.h"

namespace TzTurnBattle {

using TzUI::Show;
using TzUI::ShowOf;

HeroSpellUI::~HeroSpellUI() { ISubject::RemoveGlobalSubjectRef(this); }

void HeroSpellUI::Notify(ISubject* subject) {
    if (m_DeadMode) return;
    RefreshBattleSpell(dynamic_cast<BattleSpell*>(subject));
}

void HeroSpellUI::OnDestroy() { ClearNodes(); }


void HeroSpellUI::ClearNodes() {
    m_SpellAreaTs = {};
    m_SpellIconImg = {};
    m_SpellLockTs = {};
    m_SpellCDImg = {};
    m_SpellCDTxt = {};
    m_SpellReadyTs = {};
    m_SpellChargeTs = {};
    m_ReserveTs = {};
    m_ReserveTxt = {};
    m_UniqueSpellReadyEffectTs = {};
    m_SpellReadyTweener = {};
    m_SpellNumberTs = {};
    m_SpellNumCountImg = {};
    m_SpellCountDownTwenner = {};
}

void HeroSpellUI::AddNotify(BattleSpell* spell) {
    if (spell != nullptr) {
        spell->AddObserver(this);
        SpellQuery = spell->SPellQueryData();
    } else {
        SpellQuery = nullptr;
    }
    ResetAll();
    RefreshBattleSpell(spell);
}

// This is the look of a button without a spell: the lock is shown and the other marks are hidden.
// RefreshBattleSpell removes the lock only when it gets a spell.
void HeroSpellUI::ResetAll() {
    Show(m_SpellLockTs, true);
    Show(m_SpellReadyTs, false);
    ShowOf(m_SpellCDImg, false);
    ShowOf(m_SpellCDTxt, false);
    Show(m_SpellChargeTs, false);
    Show(m_ReserveTs, false);
    ShowOf(m_ReserveTxt, false);
    Show(m_SpellNumberTs, false);
    ShowOf(m_SpellNumCountImg, false);
    Show(m_UniqueSpellReadyEffectTs, false);
}

std::string HeroSpellUI::GetSpellIcon(const BattleSpell* spell) {
    if (spell == nullptr || spell->SPellQueryData() == nullptr) return UNKNOWN_SKILL;
    return spell->SPellQueryData()->Icon();
}

void HeroSpellUI::TweenerOnOff(engine::UITweener* tweener, bool onOff) {
    if (tweener == nullptr) return;
    if (onOff) {
        // Rewinds before enabling, so a tween that has already run plays again from its start.
        tweener->ResetToBeginning();
        tweener->SetEnabled(true);
        tweener->PlayForward();
    } else {
        tweener->SetEnabled(false);
    }
}

// Starts the ready tween only on the change from unusable to usable. Further calls with true do
// nothing until a call with false, or a running countdown, clears the flag.
void HeroSpellUI::SpellCanUseShow(bool canUse) {
    if (!canUse) {
        m_TriggerSpellTwennered = false;
        return;
    }
    if (m_TriggerSpellTwennered) return;
    m_TriggerSpellTwennered = true;
    TweenerOnOff(m_SpellReadyTweener.get(), true);
}

void HeroSpellUI::SetDeadMode(bool visible) {
    m_DeadMode = visible;
    // A null spell replaces just the icon, with the unknown one, and leaves the other marks alone.
    // Turning dead mode off does not redraw; the next notice does.
    if (visible) RefreshBattleSpell(nullptr);
}

void HeroSpellUI::RefreshBattleSpell(BattleSpell* spell) {
    // The icon is set before the null test so that an empty button also gets one.
    if (m_SpellIconImg) {
        HUDTables::FetchIcon(GetSpellIcon(spell), m_SpellIconImg);
        m_SpellIconImg->color = engine::Color::white();
    }
    if (spell == nullptr) return;
    Show(m_SpellLockTs, false);
    const SpellQueryRow* row = spell->SPellQueryData();
    if (row != nullptr && row->m_SpellType == ESpellType::eST_UniqueSkill) {
        const bool locked = spell->LockUseByEP();
        if (m_SpellCDImg) m_SpellCDImg->SetEnabled(locked);
        ShowOf(m_SpellCDTxt, false);
        Show(m_SpellReadyTs, !locked);
        Show(m_SpellChargeTs, !locked);
        Show(m_UniqueSpellReadyEffectTs, !locked);
        SpellCanUseShow(!locked);
    } else {
        const int countDown = spell->NowCountDownTurn();
        // The stored value starts at -1, so the first countdown drawn, 0 included, also plays the
        // tween.
        if (countDown != m_PrevCountDownTurn) TweenerOnOff(m_SpellCountDownTwenner.get(), true);
        m_PrevCountDownTurn = countDown;
        // Zero and below count as ready; a countdown of 1 still shows the shade and the number.
        const bool ready = countDown < 1;
        ShowOf(m_SpellCDImg, !ready);
        ShowOf(m_SpellCDTxt, !ready);
        Show(m_SpellNumberTs, !ready);
        ShowOf(m_SpellNumCountImg, !ready);
        Show(m_SpellReadyTs, ready);
        Show(m_SpellChargeTs, ready);
        if (ready) {
            SpellCanUseShow(true);
        } else {
            if (m_SpellCDTxt) m_SpellCDTxt->SetText(std::to_string(countDown));
            HUDTables::RequestIcon(Util::GetSpellOrderImage(countDown), m_SpellNumCountImg);
            // Clears the flag so that the ready tween plays again when this cooldown ends.
            m_TriggerSpellTwennered = false;
        }
    }
    // Comes after both branches because it overrides them: a spell waiting to be used shows its
    // ready marks even while locked or counting down.
    if (spell->WaitUse()) {
        Show(m_SpellReadyTs, true);
        Show(m_SpellChargeTs, true);
    }
    int reserve = 0;
    if (BattleAttrData* attr = spell->AttrData())
        if (TurnBattleManager* manager = attr->Manager()) reserve = manager->GetSpellReserveNum(spell);
    Show(m_ReserveTs, reserve > 0);
    ShowOf(m_ReserveTxt, reserve > 0);
    if (reserve > 0 && m_ReserveTxt) m_ReserveTxt->SetText(std::to_string(reserve));
}

}  // namespace TzTurnBattle
