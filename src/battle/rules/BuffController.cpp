/*
 * Keeps the buffs of one owner in a positive and a negative list and decides what each add, turn,
 * hit and death does to them. AddBuff refreshes, stacks or creates a command, and a new one may
 * first push out the holder of its priority group. Removals by turn end, hit, death or group go
 * through RemoveBuffCommand, which unlists the command, rolls it back, refreshes the shown buff
 * and notifies observers. Instructions and observers can change the lists during a pass, so the
 * loops run backward by index, check it again and hold a shared pointer to the current command.
 */
#include "battle/rules/BuffController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/rules/BuffHelper.h"
#include "battle/rules/BuffProcessStrategy.h"
#include "battle/rules/BuffQuery.h"
#include "battle/rules/IBattleAttrData.h"
#include "battle/rules/IBattleCommandProcess.h"
#include "battle/rules/IInstAble.h"
#include "battle/rules/ITurnBattleDataBase.h"
#include "battle/rules/ITurnBattleManager.h"
#include "battle/rules/RulePool.h"
#include "battle/rules/STurnDamageData.h"
#include "core/IDataObserver.h"
#include "core/UDebug.h"
#include "data/player/IBioData.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Log.h"
#include "engine/text/Format.h"

namespace {

// Remaining times are whole numbers kept as floats.
constexpr float kTimeTolerance = 0.001f;

// Compared with a tolerance because the time is a float: -2 counts as eternal, while -1 or 0 does
// not.
bool IsEternal(float time) { return std::fabs(time - static_cast<float>(BuffQuery::ETERNAL_TIME)) < kTimeTolerance; }

bool Has(int flags, EBuffFlag flag) { return (flags & static_cast<int>(flag)) != 0; }

// Stays 0 when there is no parameter table to read, in which case BuffNextTurn sends its early
// notice only for times below 0.
float TwinkleTime() {
    float value = 0.0f;
    if (const ParameterQueryTable* parameters = QueryDB::IsValid() ? QueryDB::Parameter() : nullptr)
        parameters->GetFloatValue(e93_BuffTwinkleTime, value);
    return value;
}

// The living members (real hit points above 0) of the combatant's own side.
std::vector<IBaseAttr*> LivingTeam(IBaseAttr* member) {
    // A missing process, manager or database gives an empty list, not an error.
    std::vector<IBaseAttr*> living;
    IBattleCommandProcess* process = member != nullptr ? member->GetBattleProcess() : nullptr;
    ITurnBattleManager* manager = process != nullptr ? process->Manger() : nullptr;
    ITurnBattleDataBase* database = manager != nullptr ? manager->DataBase() : nullptr;
    if (database == nullptr) return living;
    for (IBattleAttrData* combatant : database->GetMyTeamAttrList(member))
        if (combatant != nullptr && combatant->GetRealHp() > 0) living.push_back(combatant);
    return living;
}

// Whether the transition event of a buff matches the hit, and who receives
// the transferred buff. `self` is the buff's owner, `target` the other party.
bool TransitionRecipients(EBuffTransitionMethod method, const STurnDamageData& hit, bool attackerSide,
                          std::vector<IBaseAttr*>& recipients) {
    IBaseAttr* self = attackerSide ? hit.m_InAttacker : hit.m_InDefer;
    IBaseAttr* target = attackerSide ? hit.m_InDefer : hit.m_InAttacker;
    const EBattleDamageAct act = hit.BattleDamageAct();
    const EAttackDamageType type = hit.AttackDamgeType();
    const bool attack = act == eBDA_Attack;
    // Read from the defender's current hit points, so the hit must already have been applied to
    // them for the kill events to match.
    const bool killed = hit.m_InDefer != nullptr && hit.m_InDefer->GetRealHp() < 1;
    const bool crit = hit.m_OutCirt;
    bool matched = false;
    IBaseAttr* one = nullptr;
    if (attackerSide) {
        switch (method) {
            case eBTM_FightSelf: matched = attack, one = self; break;
            case eBTM_FightTarget: matched = attack, one = target; break;
            case eBTM_HealSelf: matched = act == eBDA_Heal, one = self; break;
            case eBTM_HealTarget: matched = act == eBDA_Heal, one = target; break;
            // The skill events test the damage type alone, whatever the act is, while the
            // normal-attack events below require an attack as well.
            case eBTM_SkillToSelf: matched = type == eADT_SpellAttack, one = self; break;
            case eBTM_SkillToTarget: matched = type == eADT_SpellAttack, one = target; break;
            case eBTM_KillSelf: matched = attack && killed, one = self; break;
            case eBTM_KillTarget: matched = attack && killed, one = target; break;
            case eBTM_NormalAttackSelf: matched = attack && type == eADT_NormalAttack, one = self; break;
            case eBTM_NormalAttackTarget: matched = attack && type == eADT_NormalAttack, one = target; break;
            case eBTM_CritSelf: matched = attack && crit, one = self; break;
            case eBTM_CritTarget: matched = attack && crit, one = target; break;
            default: break;
        }
    } else {
        switch (method) {
            case eBTM_BeFightSelf: matched = attack, one = self; break;
            case eBTM_BeFightTarget: matched = attack, one = target; break;
            case eBTM_BeKillSelf: matched = killed, one = self; break;
            case eBTM_BeKillTarget: matched = killed, one = target; break;
            case eBTM_BeKillSelfAll:
                // The defender has less than 1 hit point here, so LivingTeam leaves it out and
                // only its surviving side receives the buff. The event counts as matched even when
                // nobody is left.
                if ((matched = killed)) recipients = LivingTeam(hit.m_InDefer);
                return matched;
            case eBTM_BeKillEnemyAll:
                if ((matched = killed)) recipients = LivingTeam(hit.m_InAttacker);
                return matched;
            case eBTM_BeNormalAttackSelf: matched = type == eADT_NormalAttack, one = self; break;
            case eBTM_BeNormalAttackTarget: matched = type == eADT_NormalAttack, one = target; break;
            case eBTM_BeSkillToSelf: matched = type == eADT_SpellAttack, one = self; break;
            case eBTM_BeSkillToTarget: matched = type == eADT_SpellAttack, one = target; break;
            case eBTM_BeUniqueSkillToSelf: matched = type == eADT_UniqueSkillAttack, one = self; break;
            case eBTM_BeUniqueSkillToTarget: matched = type == eADT_UniqueSkillAttack, one = target; break;
            case eBTM_BeCritSelf: matched = crit, one = self; break;
            case eBTM_BeCritTarget: matched = crit, one = target; break;
            default: break;  // eBTM_BeHealSelf and eBTM_BeHealTarget never match: this pass sees attacks only
        }
    }
    // The result tells whether the event matched, not whether anyone receives the buff: a matched
    // event with a null party returns true with no recipient.
    if (matched && one != nullptr) recipients.push_back(one);
    return matched;
}

}  // namespace

BuffController::BuffController(IInstAble* owner) { SetBuffControllerOwner(owner); }

BuffController::~BuffController() { ClearBuffControler(); }

void BuffController::SetBuffControllerOwner(IInstAble* owner) {
    m_buffControllerOwner = owner;
    // Commands already applied move to the new owner, and each passes it on to its instructions.
    for (const auto& command : GetAllBuffCommand()) command->SetInstExecutor(owner);
}

// Drops the commands without Rollback, so no remove event is raised and no instruction set is
// taken back by this call. The destructor runs it too, so registered observers must still be able
// to take the notification then.
void BuffController::ClearBuffControler() {
    m_buffControllerOwner = nullptr;
    CleanAllBuffCommand();
    NotifyAll();
}

void BuffController::CleanAllBuffCommand() {
    m_posBuffCommandList.clear();
    m_negBuffCommandList.clear();
}

EBuffType BuffController::GetBuffType(int buffID, bool isTransBuff) {
    return GetBuffType(BuffHelper::GetBuffDataFromQueryRowAndTempData(buffID), isTransBuff);
}

// A row can give its two forms different types, so the same buff id may sit in the positive list
// in one form and in the negative list in the other.
EBuffType BuffController::GetBuffType(const BuffQueryRow* row, bool isTransBuff) {
    if (row == nullptr) return eBFT_None;
    return isTransBuff ? row->m_BuffTransType : row->m_BuffType;
}

BuffController::BuffCommandList* BuffController::GetBuffCommandList(EBuffType type) {
    if (type == eBFT_Positive) return &m_posBuffCommandList;
    if (type == eBFT_Negative) return &m_negBuffCommandList;
    return nullptr;
}

BuffController::BuffCommandList* BuffController::GetBuffCommandList(int buffID, bool isTransBuff) {
    return GetBuffCommandList(GetBuffType(buffID, isTransBuff));
}

std::shared_ptr<BuffCommand> BuffController::GetBuffCommand(int buffID, bool isTransBuff) {
    // The list is chosen through the buff's row, so a buff whose row cannot be found is not found
    // here either, even if a command for it is applied.
    BuffCommandList* list = GetBuffCommandList(buffID, isTransBuff);
    return list != nullptr ? FindBuffCommand(*list, buffID, isTransBuff) : nullptr;
}

// Returns a reference into the list, or to a shared empty pointer when nothing matches. Copy it
// before anything can change the list.
const std::shared_ptr<BuffCommand>& BuffController::FindBuffCommand(const BuffCommandList& list, int buffID,
                                                                    bool isTransBuff) {
    static const std::shared_ptr<BuffCommand> kNone;
    for (const auto& command : list) {
        const BuffCommandData* data = command->buffCommandData().get();
        if (data != nullptr && data->buffID == buffID && data->isTransferBuff == isTransBuff) return command;
    }
    return kNone;
}

std::shared_ptr<BuffCommandData> BuffController::GetBuffCommandData(int buffID, bool isTransBuff) {
    const std::shared_ptr<BuffCommand> command = GetBuffCommand(buffID, isTransBuff);
    return command != nullptr ? command->buffCommandData() : nullptr;
}

// Asks for the normal form only; a buff present just in its transferred form gives false.
bool BuffController::ContainsBuff(int buffID) { return GetBuffCommand(buffID, false) != nullptr; }

// The result is a copy, positive buffs first, so callers can walk it while the real lists change.
BuffController::BuffCommandList BuffController::GetAllBuffCommand() const {
    BuffCommandList all = m_posBuffCommandList;
    all.insert(all.end(), m_negBuffCommandList.begin(), m_negBuffCommandList.end());
    return all;
}

std::shared_ptr<BuffCommand> BuffController::GetBuffCommandByHighPriority(int highPriority, EBuffType type) {
    BuffCommandList* list = GetBuffCommandList(type);
    if (list == nullptr) return nullptr;
    // Searched from the back, so the latest added member of the group is the one found.
    for (auto it = list->rbegin(); it != list->rend(); ++it) {
        const BuffCommandData* data = (*it)->buffCommandData().get();
        if (data != nullptr && data->highPriority == highPriority) return *it;
    }
    return nullptr;
}

std::shared_ptr<BuffCommand> BuffController::GroupHolder(const BuffQueryRow* row, bool isTransBuff) {
    if (row == nullptr) return nullptr;
    const int group = isTransBuff ? row->m_TransHigh : row->m_HighQuaity;
    // Group 0 means no group: such buffs neither push others out nor are refused because of them.
    if (group == 0) return nullptr;
    std::shared_ptr<BuffCommand> holder =
        GetBuffCommandByHighPriority(group, isTransBuff ? row->m_BuffTransType : row->m_BuffType);
    if (holder == nullptr) return nullptr;
    const BuffCommandData& data = *holder->buffCommandData();
    // The same buff in the same form is no rival to itself. Its other form is one, if it shares
    // the group and the type.
    if (data.buffID == row->m_BuffID && data.isTransferBuff == isTransBuff) return nullptr;
    return holder;
}

bool BuffController::HasSameHighPriorityDiffBuff(const BuffQueryRow* row, bool isTransBuff) {
    return GroupHolder(row, isTransBuff) != nullptr;
}

bool BuffController::PriorityAdmits(const BuffQueryRow* row, bool isTransBuff, const BuffCommand& holder) const {
    const int rank = isTransBuff ? row->m_TransLow : row->m_LowQuaity;
    // With a holder of rank 5, a new rank of 3 is refused while 5 and 6 are admitted. A new rank
    // of 0 skips the comparison and is admitted as well.
    if (rank != 0 && rank < holder.buffCommandData()->lowPriority) {
        UDebug::Log("Add Buff Failed!! New buff priority is lower than origin buff!");
        return false;
    }
    return true;
}

// Not a pure test: when the new buff is admitted, the current holder is removed and rolled back
// before this returns. The removal ignores eBF_CantRemove.
bool BuffController::HighPriorityBuffCheckAndRemove(const BuffQueryRow* row, bool isTransBuff) {
    const std::shared_ptr<BuffCommand> holder = GroupHolder(row, isTransBuff);
    if (holder == nullptr) return true;
    if (!PriorityAdmits(row, isTransBuff, *holder)) return false;
    RemoveBuffCommand(holder, eRIT_CoverRemove, false);
    return true;
}

bool BuffController::CanAddBuff(const BuffQueryRow* row, bool isTransBuff) {
    if (row == nullptr) return false;
    bool result = true;
    // The group's holder leaves here already, before the boss rule is asked:
    // a buff the boss rule refuses may still have pushed it out.
    if (HasSameHighPriorityDiffBuff(row, isTransBuff) && !HighPriorityBuffCheckAndRemove(row, isTransBuff)) {
        UDebug::LogWarning("高權位Buff影響不能上Buff");
        result = false;
    }
    const int flags = static_cast<int>(isTransBuff ? row->m_BuffTransFlag : row->m_BuffFlag);
    IBaseAttr* attr = m_buffControllerOwner != nullptr ? m_buffControllerOwner->GetAttrData() : nullptr;
    // An owner without attribute data skips the boss rule; one with attributes but no bio data is
    // refused.
    if (Has(flags, eBF_BossNoEffect) && attr != nullptr) {
        IBioData* bio = nullptr;
        if (!attr->TryGetBioData(bio) || bio == nullptr) {
            engine::Log::Error("Can't Add Buff On No BioData Actor");
            result = false;
        } else if (bio->BioType == EBioType::eBT_Boss) {
            UDebug::LogFormat("Add buff failed!! Buff({0}) 不能上再Boss上", row->m_BuffID);
            result = false;
        }
    }
    return result;
}

bool BuffController::IsHigherPriority(const BuffCommand* candidate, const BuffCommand* best) {
    if (candidate == nullptr) return false;
    // The comparison is strict, so on equal values the earlier candidate stays: after 4, another 4
    // changes nothing and a 5 takes over.
    return best == nullptr || best->buffCommandData()->highPriority < candidate->buffCommandData()->highPriority;
}

std::shared_ptr<BuffCommand> BuffController::GenerateBuffCommand(IInstAble* giver, const BuffQuery* query,
                                                                 const BuffQueryRow* row) {
    // The order matters: the instruction build needs the record and hands the giver and executor
    // to each instruction. Nothing runs yet; AddBuff lists the command first and then starts it.
    auto command = MakePooled<BuffCommand>();
    command->SetInstGiver(giver);
    command->SetInstExecutor(m_buffControllerOwner);
    command->GenerateBuffCommandData(query, row);
    command->GetInstructionByBuffData(row);
    return command;
}

bool BuffController::AddBuff(const BuffQuery* query, IInstAble* giver) {
    if (query == nullptr) {
        engine::Log::Error("找不到BuffQuery");
        return false;
    }
    const int buffID = query->BuffID();
    const bool trans = query->m_isTransBuff;
    // The row is found once: its type, stack limit and flags are read from it.
    const BuffQueryRow* row = BuffHelper::GetBuffDataFromQueryRowAndTempData(buffID);
    const EBuffType type = GetBuffType(row, trans);
    if (type == eBFT_Positive && !PosBuffEnable) {
        UDebug::LogWarning("禁止上正性Buff");
        return false;
    }
    if (type == eBFT_Negative && !NegBuffEnable) {
        UDebug::LogWarning("禁止上負性Buff");
        return false;
    }
    BuffCommandList* list = GetBuffCommandList(type);
    if (list == nullptr) return false;
    if (row == nullptr) {
        engine::Log::Warning(engine::Format("找不到Buff:{0}", buffID));
        return false;
    }
    const bool battleOwner = AsBattleAttr(m_buffControllerOwner) != nullptr;

    // A copy of the shared pointer, because the runs below can change the list or remove this very
    // command.
    std::shared_ptr<BuffCommand> command = FindBuffCommand(*list, buffID, trans);
    if (command != nullptr) {
        const int maxStack = BuffCommand::GetBuffMaxStack(row, trans);
        // Without a stack limit a repeated add is a refresh. The count stays at 1, so Rollback
        // takes back exactly one set before the new one runs. The first giver is kept for the
        // rebuilt instructions.
        if (maxStack <= 0) {
            if (BuffCommand::CanBuffRefresh(row, trans)) {
                command->SetBuffCommandData(query, row);
                command->Rollback(eRIT_CoverRemove);
                // Rollback leaves the instruction list filled, and the rebuild does nothing until
                // it is emptied.
                command->ClearInstSetList();
                command->GetInstructionByBuffData(row);
            }
            // Also reached when the row forbids a refresh: the instructions run again, but the
            // remaining time and the rest of the state are left as they were.
            command->StartInstruction();
        } else if (command->buffCommandData()->buffStack >= maxStack) {
            // At the limit just the state is renewed, including the remaining time. Another run
            // would add a set that Rollback, which counts stacks, would not take back.
            command->SetBuffCommandData(query, row);
        } else {
            command->UpdateBuffCommand(query, row, giver);
            // With a limit of 3 and 1 stack present, the count is now 2 and this run adds the
            // second set, which Rollback later removes in its second round.
            command->StartInstruction();
        }
    } else {
        // The group and boss rules apply to new buffs only; a refresh or another stack of a buff
        // already held does not ask them.
        if (!CanAddBuff(row, trans)) return false;
        command = GenerateBuffCommand(giver, query, row);
        // Listed before it starts, so an instruction that looks up or removes this buff can
        // already find it.
        list->push_back(command);
        command->StartInstruction();
    }

    BuffCommandData& data = *command->buffCommandData();
    // Turns do not count down for an owner that is no battle combatant. This is set after the
    // branches because each state rewrite puts the requested time back.
    if (!battleOwner) data.buffRemainTime = static_cast<float>(BuffQuery::ETERNAL_TIME);
    // A time of 0 means the buff acts once: its instructions have run, and it is removed right
    // away. IsApplied guards against rolling it back twice if the run already removed it. The add
    // still counts as successful.
    if (std::fabs(data.buffRemainTime) < kTimeTolerance && IsApplied(command.get()))
        RemoveBuffCommand(command, eRIT_NormalRemove, false);
    NotifyAll();
    return true;
}

// Compares the command object, not the buff id, so a new command for the same buff does not stand
// in for one that was removed.
bool BuffController::IsApplied(const BuffCommand* command) const {
    auto has = [&](const BuffCommandList& list) {
        return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.get() == command; });
    };
    return has(m_posBuffCommandList) || has(m_negBuffCommandList);
}

bool BuffController::RemoveBuff(int buffID, ERemoveInstType removeInstType, bool isTransBuff, bool checkFlag) {
    const std::shared_ptr<BuffCommand> command = GetBuffCommand(buffID, isTransBuff);
    if (command == nullptr) {
        engine::Log::Warning(engine::Format("BuffCommand with BuffID {0} not found!!", buffID));
        return false;
    }
    return RemoveBuffCommand(command, removeInstType, checkFlag);
}

bool BuffController::RemoveBuffCommand(const std::shared_ptr<BuffCommand>& command, ERemoveInstType removeInstType,
                                       bool checkFlag) {
    if (command == nullptr || command->buffCommandData() == nullptr) return false;
    // The parameter may refer to the very list element erased below; this copy keeps the command
    // alive through its rollback.
    const std::shared_ptr<BuffCommand> keep = command;
    // The flag protects a buff only when the caller asks for the check. Turn end, hits, death and
    // group replacement pass false and remove it regardless.
    if (checkFlag && keep->buffCommandData()->HasFlag(eBF_CantRemove)) return false;
    // Out of its list first, so a removal reached again during the rollback
    // finds nothing to undo twice.
    if (BuffCommandList* list = GetBuffCommandList(keep->buffCommandData()->buffType)) {
        const auto it = std::find(list->begin(), list->end(), keep);
        if (it != list->end()) list->erase(it);
    }
    // Runs even if the command was in no list, so a caller holding a pointer from earlier must ask
    // IsApplied first, as BuffNextTurn does.
    keep->Rollback(removeInstType);
    // Comes after the command has left its list, so the lookup by icon id cannot choose the
    // removed buff again.
    RefreshBattleBuffPerform();
    NotifyAll();
    return true;
}

void BuffController::RefreshBattleBuffPerform() {
    auto* combatant = AsBattleAttr(m_buffControllerOwner);
    if (combatant == nullptr) return;
    std::shared_ptr<BuffCommand> best;
    const std::vector<int> iconIDs = combatant->BuffIconIDList();
    for (int buffID : iconIDs) {
        for (bool trans : {false, true}) {
            // Both forms are tried for each icon id, and a form that is not applied gives null,
            // which IsHigherPriority rejects.
            std::shared_ptr<BuffCommand> candidate = GetBuffCommand(buffID, trans);
            if (IsHigherPriority(candidate.get(), best.get())) best = std::move(candidate);
        }
    }
    if (best == nullptr) return;
    const BuffCommandData& data = *best->buffCommandData();
    const BuffQueryRow* row = BuffHelper::GetBuffDataFromQueryRowAndTempData(data.buffID);
    if (row == nullptr) return;
    // The transferred form stores its action as a number and the normal form as text, so both are
    // brought to a string here.
    const std::string action = data.isTransferBuff ? std::to_string(row->m_TransBuffAction) : std::string(row->m_BuffAction);
    BuffProcessStrategy::RefreshBuffPlayToAttrData(combatant, row, data.buffID, action, data.isTransferBuff);
}

void BuffController::BuffNextTurn() {
    const float twinkle = TwinkleTime();
    IBaseAttr* ownerAttr = m_buffControllerOwner != nullptr ? m_buffControllerOwner->GetAttrData() : nullptr;
    IBattleCommandProcess* process = ownerAttr != nullptr ? ownerAttr->GetBattleProcess() : nullptr;
    // Ended buffs are collected first and removed after both lists have been counted down, so
    // rollbacks cannot disturb the countdown.
    BuffCommandList ended;
    for (BuffCommandList* list : {&m_posBuffCommandList, &m_negBuffCommandList}) {
        for (int i = static_cast<int>(list->size()) - 1; i >= 0; --i) {
            if (i >= static_cast<int>(list->size())) continue;
            const std::shared_ptr<BuffCommand> command = (*list)[static_cast<std::size_t>(i)];
            BuffCommandData& data = *command->buffCommandData();
            // Counted before the eternal test, so eternal buffs recover their transition too. A
            // cooldown of 2 goes 1, 0, -1 and then rests; TransitionPass waits only while it is
            // above 0.
            if (data.buffTransRemainCD >= 0.0f) data.buffTransRemainCD -= 1.0f;
            if (IsEternal(data.buffRemainTime)) continue;
            data.buffRemainTime -= 1.0f;
            // Observers hear about a buff close to its end at once, in addition to the notice at
            // the end of the turn.
            if (data.buffRemainTime < twinkle) NotifyAll();
            IInstAble* executor = command->InstExecutor();
            BuffProcessStrategy::UpdateBuffPlay(process, executor != nullptr ? executor->GetInstAbleID() : 0, data.buffID,
                                                data.buffRemainTime);
            // A buff with 1 turn left reaches 0 here and ends in this same pass.
            if (data.buffRemainTime <= 0.0f) ended.push_back(command);
        }
    }
    for (const auto& command : ended)
        if (IsApplied(command.get())) RemoveBuffCommand(command, eRIT_NormalRemove, false);
    NotifyAll();
}

void BuffController::DissolveAfterAttack(BuffCommandList& list, const STurnDamageData& hit) {
    const EAttackDamageType type = hit.AttackDamgeType();
    const bool crit = hit.m_OutCirt;
    const bool spell = type == eADT_SpellAttack;
    const bool unique = type == eADT_UniqueSkillAttack;
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        // A removal can take out more than the current entry, so the index may lie beyond the
        // shortened list.
        if (i >= static_cast<int>(list.size())) continue;
        const std::shared_ptr<BuffCommand> command = list[static_cast<std::size_t>(i)];
        const int flags = static_cast<int>(command->buffCommandData()->buffFlag);
        // eBF_AttackFail ends the buff on any hit passed in. The combined flags need both
        // conditions: eBF_DissolveAfterSpellCritical keeps the buff after a plain spell or a
        // critical normal attack and ends it after a critical spell.
        const bool dissolve = Has(flags, eBF_AttackFail) || (Has(flags, eBF_CriticalFail) && crit) ||
                              (Has(flags, eBF_DissolveAfterSpell) && spell) ||
                              (Has(flags, eBF_DissolveAfterSpellCritical) && spell && crit) ||
                              (Has(flags, eBF_DissolveAfterUniquerSpell) && unique) ||
                              (Has(flags, eBF_DissolveAfterUniquerSpellCritical) && unique && crit);
        if (dissolve) RemoveBuffCommand(command, eRIT_TransRemove, false);
    }
}

void BuffController::DissolveAfterHurt(BuffCommandList& list, int damage, const STurnDamageData&) {
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(list.size())) continue;
        const std::shared_ptr<BuffCommand> command = list[static_cast<std::size_t>(i)];
        const int flags = static_cast<int>(command->buffCommandData()->buffFlag);
        // eBF_StrickenFail reacts to being hit even for 0 damage, while eBF_HurtFail needs damage
        // above 0.
        if (Has(flags, eBF_StrickenFail) || (Has(flags, eBF_HurtFail) && damage > 0))
            RemoveBuffCommand(command, eRIT_TransRemove, false);
    }
}

// Passes buffs of one side on when the hit matches their transition event. The owner acts as
// giver, whoever first gave it the buff.
void BuffController::TransitionPass(BuffCommandList& list, const STurnDamageData& hit, bool attackerSide) {
    IBaseAttr* giver = attackerSide ? hit.m_InAttacker : hit.m_InDefer;
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(list.size())) continue;
        const std::shared_ptr<BuffCommand> command = list[static_cast<std::size_t>(i)];
        // Holding the record itself lets the cooldown be written below even if adding the
        // transferred buffs removes this one.
        const std::shared_ptr<BuffCommandData> data = command->buffCommandData();
        // A transferred buff is not passed on again, which keeps two combatants from handing one
        // back and forth.
        if (data->isTransferBuff || data->buffTransRemainCD > 0.0f) continue;
        const BuffQueryRow* row = BuffHelper::GetBuffDataFromQueryRowAndTempData(data->buffID);
        if (row == nullptr) continue;
        std::vector<IBaseAttr*> recipients;
        if (!TransitionRecipients(data->buffTransMethod, hit, attackerSide, recipients)) continue;
        for (IBaseAttr* recipient : recipients) {
            // Probability is asked for each recipient separately, so one event can reach some
            // members of a side and miss others.
            if (BuffProcessStrategy::CheckCanAddTransBuffByProb(giver, recipient, row))
                BuffProcessStrategy::AddBuff(giver, recipient, data->buffID, 0, true, true);
        }
        // Starts once the event has matched, even if no recipient got the buff. A cooldown of 0
        // lets the next hit trigger it again.
        data->buffTransRemainCD = data->buffTransCD;
    }
}

void BuffController::AttackCheck(const STurnDamageData& hit) {
    // Buffs that this hit ends go first, so they are no longer listed when the transitions are
    // looked up and are not passed on.
    DissolveAfterAttack(m_posBuffCommandList, hit);
    DissolveAfterAttack(m_negBuffCommandList, hit);
    TransitionPass(m_posBuffCommandList, hit, true);
    TransitionPass(m_negBuffCommandList, hit, true);
}

void BuffController::SubDamageCheck(int damage, const STurnDamageData& hit) {
    IBaseAttr* defender = hit.m_InDefer;
    // Only logged; the checks below still run, and TransitionRecipients copes with a null
    // defender.
    if (defender == nullptr || defender->GetBattleProcess() == nullptr) engine::Log::Error("No Battle Process");
    // The same order as in AttackCheck: a buff ended by this hit no longer triggers its own
    // transition.
    DissolveAfterHurt(m_posBuffCommandList, damage, hit);
    DissolveAfterHurt(m_negBuffCommandList, damage, hit);
    TransitionPass(m_posBuffCommandList, hit, false);
    TransitionPass(m_negBuffCommandList, hit, false);
}

// For the same hit this belongs after SubDamageCheck: the kill transitions there need the dying
// owner's buffs still listed, and only those with eBF_DeadKeep outlast this pass.
void BuffController::DieCheck() {
    for (BuffCommandList* list : {&m_posBuffCommandList, &m_negBuffCommandList}) {
        for (int i = static_cast<int>(list->size()) - 1; i >= 0; --i) {
            if (i >= static_cast<int>(list->size())) continue;
            const std::shared_ptr<BuffCommand> command = (*list)[static_cast<std::size_t>(i)];
            if (!command->buffCommandData()->HasFlag(eBF_DeadKeep)) RemoveBuffCommand(command, eRIT_TransRemove, false);
        }
    }
}

void BuffController::AddBuffObserver(IDataObserver* observer) {
    if (observer == nullptr) return;
    AddObserver(observer);
    // Notified at once, so a new observer picks up the current buffs without waiting for the next
    // change.
    observer->Notify(this);
}

void BuffController::StartBuffCommandUpdate(BuffCommand* command) {
    // Runs the command again under the same gate rule as its first run, without touching its stack
    // count or remaining time.
    if (command != nullptr) command->StartInstruction();
}
