/*
 * Brings buffs from spells, equipment and transitions to the target's BuffController and mirrors
 * the outcome in icons, actor effects and HUD text. For a spell, AddSpellBuff finds the rows,
 * rolls the chance for each receiver and calls AddBuff, which fires instruction triggers before
 * and after the controller's own add. The hit and death checks only pick the combatant concerned
 * and forward to its controller. The one piece of state kept here is the action state test;
 * controllers, actors and rows are looked up afresh on each call, and a missing link in such a
 * chain gives null.
 */
#include "battle/rules/BuffProcessStrategy.h"

#include <memory>
#include <string>

#include "battle/rules/BattleInstControler.h"
#include "battle/rules/BattleInstResultData.h"
#include "battle/rules/BuffController.h"
#include "battle/rules/BuffHelper.h"
#include "battle/rules/BuffQuery.h"
#include "battle/rules/EBattleInstTrigger.h"
#include "battle/rules/IBattleAttrData.h"
#include "battle/rules/IBattleCommandProcess.h"
#include "battle/rules/IBattleUseBuffInject.h"
#include "battle/rules/ITurnBattleDataBase.h"
#include "battle/rules/ITurnBattleManager.h"
#include "battle/rules/ITurnBattleViewer.h"
#include "battle/rules/SHUDTextData.h"
#include "battle/rules/STurnDamageData.h"
#include "core/DataRepository.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Resettable.h"
#include "core/UDebug.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/ETextIndex.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SpellQueryTable.h"
#include "data/tables/TextQueryTable.h"
#include "engine/Log.h"
#include "engine/text/Format.h"

namespace {

// Both ends are inclusive: 5000 and 5999 count as equipment instructions, 4999 and 6000 do not.
constexpr int kEquipInstFirst = 5000;
constexpr int kEquipInstLast = 5999;

// Held through Resettable instead of a plain static, so a reset returns the test to null.
struct ActionStateWiring {
    BuffProcessStrategy::ActionStateTest test = nullptr;
};

BuffProcessStrategy::ActionStateTest& ActionTest() { return Resettable<ActionStateWiring>::Get().test; }

const BuffQueryRow* Row(int buffID) { return BuffHelper::GetBuffDataFromQueryRowAndTempData(buffID); }

// Null both for a null combatant and for one without buff integration. The callers choose what
// that means: AttackCheck logs an error, DieCheck ignores it.
BuffController* ControllerOf(IBaseAttr* combatant) {
    BuffController* controller = nullptr;
    if (combatant == nullptr || !combatant->TryGetBuffIntegration(controller)) return nullptr;
    return controller;
}

BattleInstControler* InstControlerOf(IBaseAttr* combatant) {
    IBattleCommandProcess* process = combatant != nullptr ? combatant->GetBattleProcess() : nullptr;
    return process != nullptr ? process->GetInstControler() : nullptr;
}

ITurnBattleManager* ManagerOf(IBattleCommandProcess* process) {
    return process != nullptr ? process->Manger() : nullptr;
}

// Follows process, manager and viewer and stops at the first null, so the rules also work with no
// view attached. Callers must test the result.
ITrunBattleActor* ActorOf(IBattleCommandProcess* process, int uid) {
    ITurnBattleManager* manager = ManagerOf(process);
    ITurnBattleViewer* viewer = manager != nullptr ? manager->Viewer() : nullptr;
    return viewer != nullptr ? viewer->GetActor(uid) : nullptr;
}

// Searches by uid instead of taking a pointer, so a combatant the database no longer returns is
// simply skipped by the callers.
IBattleAttrData* LivingCombatant(IBattleCommandProcess* process, int uid) {
    ITurnBattleManager* manager = ManagerOf(process);
    ITurnBattleDataBase* database = manager != nullptr ? manager->DataBase() : nullptr;
    return database != nullptr ? database->GetBattleActor(uid) : nullptr;
}

IBattleUseBuffInject* Injector() {
    return DataRepository::GetFirstData<IBattleUseBuffInject>(eDRT_BattleUseBuffInject);
}

// Gives an empty string when the text table or the row is missing, so a HUD note is still sent,
// only without words.
std::string Text(ETextIndex index) {
    const TextQueryTable* table = QueryDB::IsValid() ? QueryDB::Text() : nullptr;
    const TextQueryRow* row = table != nullptr ? table->GetDataByID(index) : nullptr;
    return row != nullptr ? std::string(row->m_Text) : std::string();
}

}  // namespace

void BuffProcessStrategy::SetActionStateTest(ActionStateTest test) { ActionTest() = test; }

// Without a test set, the answer is false for every action, and AddBuffAction then leaves the
// combatant's action id alone.
bool BuffProcessStrategy::IsActionState(std::string_view action) {
    const ActionStateTest test = ActionTest();
    return test != nullptr && test(action);
}

EBuffType BuffProcessStrategy::GetBuffType(int buffID, bool isTransBuff) {
    return BuffController::GetBuffType(buffID, isTransBuff);
}

// The order matters: before trigger, controller, after trigger, then the actor. The result is the
// controller's answer, so true also covers a buff whose time was 0 and which the controller
// removed again at once; later steps must therefore not assume the buff is still applied.
bool BuffProcessStrategy::AddBuff(IBaseAttr* giver, IBaseAttr* target, int buffID, int buffTimer, bool isTransBuff,
                                  bool buffAction) {
    IInstAble* giverInst = giver != nullptr ? giver->GetInstAble() : nullptr;
    if (giverInst == nullptr) {
        engine::Log::Error("Buff Giver Must Be InstAble");
        return false;
    }
    const BuffQueryRow* row = Row(buffID);
    if (row == nullptr) return false;
    if (target == nullptr) {
        engine::Log::Error("UnProcess Error");
        return false;
    }
    const int targetUID = target->GetId();
    IBattleCommandProcess* process = target->GetBattleProcess();
    BattleInstControler* controler = process != nullptr ? process->GetInstControler() : nullptr;
    // A handler of this trigger can set BlockAddBuff. The call then ends before the controller is
    // touched, with no after trigger and no HUD text.
    if (controler != nullptr) {
        BattleInstResultData before;
        before.BuffQuery = row;
        before.IsTransBuff = isTransBuff;
        controler->TriggerBattleInst(targetUID, eBIT_T38_AddBuffBefore, before);
        if (before.BlockAddBuff) return false;
    }
    BuffController* buffs = ControllerOf(target);
    if (buffs == nullptr) {
        engine::Log::Error("No Buff Integer");
        return false;
    }

    const BuffQuery query(buffID, buffTimer, isTransBuff);
    const bool added = buffs->AddBuff(&query, giverInst);
    auto* combatant = AsBattleAttr(target);
    if (added) {
        UDebug::LogFormat("生物 :{0}{1}{2} 給 生物:{3}", giver->GetId(),
                          isTransBuff ? " 轉移 Buff :" : " 使用 Buff ID :", buffID, targetUID);
        // Each form has its own flag set, so the transferred form cancels a spell reserve only if
        // m_BuffTransFlag carries the bit.
        const int flags = static_cast<int>(isTransBuff ? row->m_BuffTransFlag : row->m_BuffFlag);
        if ((flags & eBF_CancelSpellReserve) != 0 && combatant != nullptr) combatant->CancelSpellReserve();
        // Must follow the controller's add, because AddBuffAction does nothing when it finds no
        // command data for the buff.
        if (buffAction && combatant != nullptr) AddBuffAction(combatant, buffID, isTransBuff);
    } else {
        UDebug::LogWarningFormat("生物 :{0} 使用 Buff:{1} 失敗", giver->GetId(), buffID);
    }
    // Fires for a refused buff as well as for an accepted one; only a block or an earlier error
    // skips it.
    if (controler != nullptr) {
        BattleInstResultData after;
        after.BuffQuery = row;
        after.IsTransBuff = isTransBuff;
        controler->TriggerBattleInst(targetUID, eBIT_T57_AddBuffAfter, after);
    }

    if (ITrunBattleActor* actor = ActorOf(process, targetUID)) {
        // A refused buff whose row carries eBF_BossNoEffect gets the immunity text and stops here,
        // so its info text and effect are not shown.
        if (!added && (static_cast<int>(row->m_BuffFlag) & eBF_BossNoEffect) != 0) {
            EventNote::Invoke(EventKeys::EVENT_UI_SHOW_HUD,
                              std::make_shared<SHUDTextData>(Text(eTI_1209_AbnormalImmune), targetUID,
                                                             TzTurnBattle::eBTT_BuffDown, 0.0f, true, eBFT_Negative));
            return false;
        }
        actor->AddBuffInfoText(row, isTransBuff);
        const std::shared_ptr<BuffCommandData> data = buffs->GetBuffCommandData(buffID, isTransBuff);
        // The data is null when the buff is not applied. A repeat that raises the stack from 1 to
        // 2 leaves the effect alone, while one that stays at 1 refreshes it.
        if (data != nullptr && data->buffStack == 1) {
            actor->RefreshBuffEffect(buffID, data->isTransferBuff, isTransBuff ? row->m_TransEffect : row->m_BuffEffect,
                                     isTransBuff ? row->m_TransLoc : row->m_BuffLoc);
        }
    }
    return added;
}

// Writes to the spell it is given, so callers must pass a copy, as AddSpellBuff does. Without an
// injector entry it only looks up the two rows. With one, either the self side or the target side
// gets the injected buff, and the other side keeps the spell's own.
void BuffProcessStrategy::GetSpellBuff(IBattleAttrData*, SpellQueryRow& spell, const BuffQueryRow*& selfBuff,
                                       const BuffQueryRow*& targetBuff) {
    selfBuff = Row(spell.m_SelfAddBuffID);
    targetBuff = Row(spell.m_BuffAddID);
    IBattleUseBuffInject* injector = Injector();
    const BattleUseBuffInjectData* entry = injector != nullptr ? injector->GetBuffInject() : nullptr;
    if (entry == nullptr) return;
    // Points at the output that was replaced, so the overlay below is written once for both sides.
    const BuffQueryRow** chosen = nullptr;
    if (injector->IsSelfBuff()) {
        spell.m_SelfAddBuffID = injector->GetBuffID();
        selfBuff = Row(spell.m_SelfAddBuffID);
        chosen = &selfBuff;
    } else {
        spell.m_BuffAddID = injector->GetBuffID();
        targetBuff = Row(spell.m_BuffAddID);
        chosen = &targetBuff;
    }
    spell.m_BuffExistTime = injector->GetBuffTurn();
    spell.m_BuffProb = injector->GetBuffProb();
    // An injected id without a row leaves that output null, which AddSpellBuff treats as no buff.
    if (*chosen == nullptr) return;
    // Starts from a full copy, so fields not overwritten below, such as the id, the type and the
    // flags, keep the base row's values. The copy is then registered under the same id; this is
    // needed because AddBuff receives only an id and looks the row up again, and would otherwise
    // apply the table's values.
    BuffQueryRow injected = **chosen;
    injected.m_BuffAction = entry->m_BuffAction;
    injected.m_BuffEffect = entry->m_BuffEffect;
    injected.m_InstList = entry->m_InstVariables;
    injected.m_EffectRange = entry->m_EffectRange;
    injected.m_BuffLoc = entry->m_BuffEffectLoc;
    injected.m_StackLimit = entry->m_BuffStack;
    injected.m_TransInst = static_cast<int>(entry->m_TransInst);
    injected.m_TransMethod = entry->m_TransMethod;
    injected.m_TransTIme = entry->m_TransTime;
    injected.m_TransProb = entry->m_TransProb;
    injected.m_BuffTransType = entry->m_BuffTransitionType;
    *chosen = BuffHelper::AddInjectedBuff(injected);
}

// The self buff is handled first and does not depend on the targets: a null list still leaves the
// giver with it. Each target then gets its own roll, so one cast can land on some targets and miss
// others.
void BuffProcessStrategy::AddSpellBuff(IBattleAttrData* giver, const SpellQueryRow* spell,
                                       const std::vector<IBattleAttrData*>* targetList, bool buffAction) {
    if (spell == nullptr) {
        engine::Log::Error("UnProcess Error");
        return;
    }
    const BuffQueryRow* selfBuff = nullptr;
    const BuffQueryRow* targetBuff = nullptr;
    // The spell row is copied only while an injector may change it.
    SpellQueryRow injectedSpell;
    // From here on, times and chances are read through this pointer, whether it ends up at the
    // caller's row or at the changed copy.
    const SpellQueryRow* used = spell;
    if (Injector() != nullptr) {
        injectedSpell = *spell;
        GetSpellBuff(giver, injectedSpell, selfBuff, targetBuff);
        used = &injectedSpell;
    } else {
        selfBuff = Row(spell->m_SelfAddBuffID);
        targetBuff = Row(spell->m_BuffAddID);
    }

    if (selfBuff != nullptr && CheckCanAddBuffByProb(giver, giver, selfBuff, used, true))
        AddBuff(giver, giver, selfBuff->m_BuffID, used->m_SelfAddBuffTime, false, buffAction);
    if (targetList == nullptr || targetBuff == nullptr) return;
    for (IBattleAttrData* target : *targetList) {
        // A target without hit points is passed over before the roll, so it uses up no lottery
        // draw.
        if (target == nullptr || target->GetHp() <= 0) continue;
        if (CheckCanAddBuffByProb(giver, target, targetBuff, used, false))
            AddBuff(giver, target, targetBuff->m_BuffID, used->m_BuffExistTime, false, buffAction);
    }
}

// The chance is the spell's value for that side plus the receiver's modifier: 60 with a modifier
// of -20 is drawn at 40. The process comes from the target, so for a self buff the giver is passed
// as both.
bool BuffProcessStrategy::CheckCanAddBuffByProb(IBattleAttrData* giver, IBattleAttrData* target,
                                                const BuffQueryRow* buffRow, const SpellQueryRow* spell,
                                                bool isSelfBuff) {
    if (giver == nullptr || target == nullptr || buffRow == nullptr || spell == nullptr) {
        engine::Log::Error("UnProcess Error");
        return false;
    }
    const int chance = isSelfBuff ? spell->m_SelfAddBuffProb : spell->m_BuffProb;
    IBattleAttrData* receiver = isSelfBuff ? giver : target;
    const int modifier = ReduceBuffAddProb(buffRow->m_BuffType, receiver);
    IBattleCommandProcess* process = target->GetBattleProcess();
    BattleInstControler* controler = process != nullptr ? process->GetInstControler() : nullptr;
    if (controler == nullptr) {
        engine::Log::Error("UnProcess Error");
        return false;
    }
    const BattleInstTriggerResult& locks = *controler->GenBattleInstTriggerResult(target->GetId());
    // The locks are counts, and 1 is enough to refuse. They are tested before the lottery, so a
    // locked type costs no draw.
    if (buffRow->m_BuffType == eBFT_Positive && locks.LockPosBuffCount >= 1) return false;
    if (buffRow->m_BuffType == eBFT_Negative && locks.LockNegBuffCount >= 1) return false;
    return process->Lottery(chance + modifier, true);
}

// Here the process is the giver's, and its instructions may adjust the chance through the
// trigger's record. All parts are added, so a reduction has to be negative: 50, -10 from the
// record and -15 from the receiver give 25. The type tested is m_BuffTransType, that of the form
// the receiver would get.
bool BuffProcessStrategy::CheckCanAddTransBuffByProb(IBaseAttr* giver, IBaseAttr* target, const BuffQueryRow* buffRow) {
    if (target == nullptr || buffRow == nullptr) return false;
    IBattleCommandProcess* process = giver != nullptr ? giver->GetBattleProcess() : nullptr;
    BattleInstControler* controler = process != nullptr ? process->GetInstControler() : nullptr;
    if (controler == nullptr) {
        engine::Log::Error("Process Faild");
        return false;
    }
    BattleInstResultData record;
    record.TransBuffQuery = buffRow;
    // Has to run before the sum below, which reads what the handlers left in ReduceTransProb.
    controler->TriggerBattleInst(giver->GetId(), eBIT_T36_TransBuff, record);
    const int chance = buffRow->m_TransProb + record.ReduceTransProb + ReduceBuffAddProb(buffRow->m_BuffTransType, target);
    return process->Lottery(chance, true);
}

// Despite the name, the result is a term to add, not a final chance. It is 0 for anything but a
// negative buff and when the receiver has no instruction controller; otherwise it depends on the
// receiver's job type.
int BuffProcessStrategy::ReduceBuffAddProb(EBuffType buffType, IBaseAttr* receiver) {
    if (buffType != eBFT_Negative) return 0;
    auto* combatant = AsBattleAttr(receiver);
    BattleInstControler* controler = InstControlerOf(combatant);
    if (controler == nullptr) return 0;
    return controler->GenBattleInstTriggerResult(combatant->GetId())->GetNegBuffReduce(combatant->GetJobType());
}

// True only if the instruction list is not empty and lies wholly in the equipment range: 5001 and
// 5200 pass, while 5001 with 120 is logged as an error and gives false. An empty list gives false
// without a log.
bool BuffProcessStrategy::IsEquipBuff(const BuffQueryRow* buffQuery) {
    if (buffQuery == nullptr) return false;
    // Masks the bits of the positive (1) and negative (2) types; a row with neither is turned down
    // before its instructions are read.
    if ((static_cast<int>(buffQuery->m_BuffType) & 3) == 0) return false;
    bool hasEquip = false;
    bool hasOther = false;
    for (const InstVariables& inst : buffQuery->m_InstList) {
        if (inst.m_InstID >= kEquipInstFirst && inst.m_InstID <= kEquipInstLast)
            hasEquip = true;
        else
            hasOther = true;
    }
    if (hasEquip && hasOther) {
        engine::Log::Error(engine::Format("Buff({0}) contains non-equip buff and equip buff", buffQuery->m_BuffID));
        return false;
    }
    return hasEquip;
}

// Asks the buff table directly, so injected copies and rows added at run time do not influence the
// answer.
bool BuffProcessStrategy::IsEquipBuff(int buffID) {
    if (buffID == 0) return false;
    const BuffQueryTable* buffs = QueryDB::IsValid() ? QueryDB::Buff() : nullptr;
    return IsEquipBuff(buffs != nullptr ? buffs->GetDataByID(buffID) : nullptr);
}

// The target acts as its own giver, and the time is eternal. With buffAction off, AddBuffAction is
// not run, so icon and action are left to the caller. The record is made only when the controller
// accepted the buff.
std::optional<PreBattleBuffData> BuffProcessStrategy::AddEquipBattleBuff(IBattleAttrData* target, int buffID) {
    if (target == nullptr) return std::nullopt;
    if (!AddBuff(target, target, buffID, BuffQuery::ETERNAL_TIME, false, false)) return std::nullopt;
    return PreBattleBuffData(target->GetId(), buffID, {target->GetId()}, PreBattleBuffData::kBuffMode);
}

// The record names the whole target list, not just those on whom the buff landed, since
// AddSpellBuff reports no outcome. A null target is entered as 0, which keeps the uids in step
// with the list.
std::optional<PreBattleBuffData> BuffProcessStrategy::AddHeroSpecialSpellBuff(
    const std::vector<IBattleAttrData*>& targets, IBattleAttrData* giver, const SpellQueryRow* spell) {
    if (targets.empty() || giver == nullptr || spell == nullptr) return std::nullopt;
    AddSpellBuff(giver, spell, &targets, false);
    PreBattleBuffData::TargetUids uids;
    for (IBattleAttrData* target : targets) uids.push_back(target != nullptr ? target->GetId() : 0);
    return PreBattleBuffData(giver->GetId(), spell->ID(), uids, PreBattleBuffData::kSpellMode);
}

void BuffProcessStrategy::AddBuffAction(IBattleAttrData* combatant, int buffID, bool isTransBuff) {
    const BuffQueryRow* row = Row(buffID);
    if (row == nullptr || combatant == nullptr) {
        engine::Log::Error("UnProcess Error");
        return;
    }
    // Covers a buff that was accepted but has already gone again, such as one with time 0: no icon
    // or action is set for it.
    if (GetBuffCommandData(combatant, buffID, isTransBuff) == nullptr) return;
    // The transferred form stores its action as a number and the normal form as text, so both are
    // brought to a string before the test.
    const std::string action = isTransBuff ? std::to_string(row->m_TransBuffAction) : std::string(row->m_BuffAction);
    // Only an action state takes over the combatant's action id; the icon id is added in either
    // case.
    if (IsActionState(action)) combatant->SetBuffActionId(buffID);
    combatant->AddBuffIconID(buffID);
    RefreshBuffPlayToAttrData(combatant, row, buffID, action, isTransBuff);
}

// Can be called again for an applied buff to bring its display up to date, as the icon's time is
// read from the live command data. The icon is set even when no actor exists.
void BuffProcessStrategy::RefreshBuffPlayToAttrData(IBattleAttrData* combatant, const BuffQueryRow* buffRow, int buffID,
                                                    std::string_view action, bool isTransBuff) {
    if (combatant == nullptr || buffRow == nullptr) return;
    const BuffCommandData* data = GetBuffCommandData(combatant, buffID, isTransBuff);
    if (data == nullptr) return;
    combatant->SetBuffIcon(buffRow, data->buffRemainTime, isTransBuff);
    if (ITrunBattleActor* actor = ActorOf(combatant->GetBattleProcess(), combatant->GetId())) {
        actor->SetBuffAction(action);
        actor->RefreshBuffEffect(buffID, data->isTransferBuff, isTransBuff ? buffRow->m_TransEffect : buffRow->m_BuffEffect,
                                 isTransBuff ? buffRow->m_TransLoc : buffRow->m_BuffLoc);
    }
}

// The icon and both ids are cleared from the combatant even when there is no actor or no row; the
// effect needs both. RefreshBuffAction comes last, after the action id and the effect have been
// taken away.
void BuffProcessStrategy::RemoveBuffPlay(IBattleCommandProcess* process, int uid, int buffID, bool isTransBuff) {
    IBattleAttrData* combatant = LivingCombatant(process, uid);
    if (combatant == nullptr) return;
    combatant->ClearBuffIcon(buffID);
    combatant->RemoveBuffActionID(buffID);
    combatant->RemoveBuffIconID(buffID);
    ITrunBattleActor* actor = ActorOf(process, uid);
    if (actor == nullptr) return;
    if (const BuffQueryRow* row = Row(buffID)) {
        actor->RemoveBuffEffect(row, isTransBuff);
        actor->RefreshBuffAction();
    }
}

void BuffProcessStrategy::UpdateBuffPlay(IBattleCommandProcess* process, int uid, int buffID, float remainTime) {
    if (IBattleAttrData* combatant = LivingCombatant(process, uid)) combatant->UpdateBuffIcon(buffID, remainTime);
}

// The returned pointer does not own the data: the shared pointer is released on return. Use it at
// once and do not keep it across anything that may remove the buff.
BuffCommandData* BuffProcessStrategy::GetBuffCommandData(IBaseAttr* combatant, int buffID, bool isTransBuff) {
    BuffController* buffs = ControllerOf(combatant);
    return buffs != nullptr ? buffs->GetBuffCommandData(buffID, isTransBuff).get() : nullptr;
}

// Looks at the attacker of the hit, so it concerns the buffs of the side that dealt the damage;
// SubDamageCheck is its counterpart for the defender.
void BuffProcessStrategy::AttackCheck(const STurnDamageData& hit) {
    BuffController* buffs = ControllerOf(hit.m_InAttacker);
    if (buffs == nullptr) {
        engine::Log::Error("UnProcess Error");
        return;
    }
    buffs->AttackCheck(hit);
}

void BuffProcessStrategy::SubDamageCheck(const STurnDamageData& hit) {
    BuffController* buffs = ControllerOf(hit.m_InDefer);
    if (buffs == nullptr) {
        engine::Log::Error("UnProcess Error");
        return;
    }
    // Other kinds of damage do not reach the controller, so they dissolve no buff of the defender
    // here. The controller is looked up first, so a defender without one is logged whatever the
    // kind.
    if (hit.BattleDamageAct() == eBDA_Attack) buffs->SubDamageCheck(hit.m_OutTotalDamge, hit);
}

// A combatant without buffs is no error here, unlike in the two hit checks.
void BuffProcessStrategy::DieCheck(IBaseAttr* combatant) {
    if (BuffController* buffs = ControllerOf(combatant)) buffs->DieCheck();
}

// Nothing is rolled back and no observer is told, so this does not suit taking off a single buff
// in mid-battle; BuffController::RemoveBuff does that with rollback.
void BuffProcessStrategy::RemoveBattleBuff(IBaseAttr* combatant) {
    if (BuffController* buffs = ControllerOf(combatant)) buffs->CleanAllBuffCommand();
}
