/*
 * Runs a wave as a chain of commands: an entry is queued, given a command object, entered,
 * stepped, and exited into the result list when the next one takes over. Update drives the chain
 * frame by frame, while PreComputer loops through it in one call. The mode decides whether random
 * draws are made and recorded or read back from the record. Exited commands pass through the
 * retired list before they can be reused, since a command usually hands over from inside one of
 * its own calls.
 */
#include "battle/engine/BattleCommandProcess.h"

#include <algorithm>
#include <utility>

#include "battle/engine/BattleCommandFactory.h"
#include "battle/engine/BattleParams.h"
#include "battle/engine/IBattleUI.h"
#include "battle/engine/IBattleViewer.h"
#include "battle/engine/ITurnBattleStage.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/record/BattleCommandResult.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/BattleSpell.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "battle/rules/SpareList.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "core/UDebug.h"
#include "data/tables/SpellQueryTable.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/text/Format.h"

namespace TzTurnBattle {

namespace {

constexpr std::size_t kCommandListReserve = 256;
constexpr std::size_t kRecordReserve = 512;

// Null for an entry whose init data is of another kind. The pointer leads into the entry itself,
// so it is good only until that entry is moved or its init data replaced.
const BattleAttackInitData* AttackData(const BattleCommandProcessData& entry) {
    return std::get_if<BattleAttackInitData>(&entry.m_BattleCommandInitData);
}

}  // namespace

BattleCommandProcess::BattleCommandProcess(TurnBattleManager* manager, EBattleCommandProcessMode processMode)
    : m_Manager(manager), m_ProcessMode(processMode) {
    m_BattleCommandList.reserve(16);
    // The lists take the room of a queue gone when there is one (see the
    // destructor).
    m_CommandResultList = SpareList<BattleCommandProcessData>::Take();
    m_ProbTable = SpareList<bool>::Take();
    m_RandRangeTable = SpareList<int>::Take();
    m_RetiredCommands = SpareList<RetiredCommand>::Take();
    m_CommandResultList.reserve(kCommandListReserve);
    m_ProbTable.reserve(kRecordReserve);
    m_RandRangeTable.reserve(kRecordReserve);
    m_RetiredCommands.reserve(8);
    // Room for the commands of the kinds every wave recycles, so their first
    // recycling in the wave takes none.
    for (EBattleCommandName kind : {eBCN_BattleIdle, eBCN_BattleNormalAttack, eBCN_BattleSpellAttack,
                                    eBCN_BattleUniqueSkill}) {
        std::vector<std::unique_ptr<IBattleCommand>>& free = m_FreeCommands[static_cast<std::size_t>(kind)];
        free = SpareList<std::unique_ptr<IBattleCommand>>::Take();
        free.reserve(4);
    }
    // Registered with this object's address, so Dispose has to remove the same object and method
    // pair before the queue is gone.
    EventNote::Add(EVENT_NOVICE_BATTLE_END, EventNote::Message<>(this, &BattleCommandProcess::EnterNoviceBattleEndCommand));
}

BattleCommandProcess::~BattleCommandProcess() {
    // Comes first, so the event can no longer call into the queue while its lists are being
    // emptied and given away.
    Dispose();
    // The commands go in the order the members' destruction takes them (the
    // retired ones, then the free lists from the last kind to the first); the
    // lists' room and that of the record lists (plain values) are kept for the
    // next wave's queue.
    m_RetiredCommands.clear();
    for (std::size_t kind = m_FreeCommands.size(); kind-- > 0;) m_FreeCommands[kind].clear();
    SpareList<RetiredCommand>::Give(m_RetiredCommands);
    for (std::size_t kind = m_FreeCommands.size(); kind-- > 0;)
        SpareList<std::unique_ptr<IBattleCommand>>::Give(m_FreeCommands[kind]);
    SpareList<BattleCommandProcessData>::Give(m_CommandResultList);
    SpareList<bool>::Give(m_ProbTable);
    SpareList<int>::Give(m_RandRangeTable);
}

ITurnBattleManager* BattleCommandProcess::Manger() { return m_Manager.get(); }

TurnBattleManager* BattleCommandProcess::GetManager() const { return m_Manager.get(); }

bool BattleCommandProcess::IsCrashing() const {
    return m_NowProcessCommand.m_BattleCommand != nullptr &&
           m_NowProcessCommand.m_BattleCommandName == eBCN_BattleCrash;
}

// ---- random source ----

bool BattleCommandProcess::Lottery(int prob, bool needRecord) {
    // A replay reads every outcome from the record, whether the call asks to
    // record or not (every caller asks to).
    if (m_ProcessMode == eBPM_Replay) {
        // The index moves on by one per outcome read, so draws must come in the same order as when
        // they were recorded; one draw more or less shifts all later ones.
        if (m_NowProbIndex >= 0 && m_NowProbIndex < static_cast<int>(m_ProbTable.size())) {
            const bool outcome = m_ProbTable[static_cast<std::size_t>(m_NowProbIndex)];
            UDebug::LogFormat("[Lottery]Lottery index:{0} result:{1}", m_NowProbIndex, outcome);
            ++m_NowProbIndex;
            return outcome;
        }
        // Enters the crash command before returning, so the command that asked for the draw has
        // usually been exited by the time it gets this false.
        CrashProcess(engine::Format(
            "[BattleCommandProcess], Lottery: Now probIndex({0}) is out of range of ProbTable({1})!!", m_NowProbIndex,
            static_cast<int>(m_ProbTable.size())));
        return false;
    }
    // With prob 30 the draws 0 to 29 succeed and 30 to 99 fail; 0 or less cannot succeed and 100
    // or more cannot fail.
    const bool outcome = engine::Random::Range(0, 100) < prob;
    if (needRecord) m_ProbTable.push_back(outcome);
    return outcome;
}

int BattleCommandProcess::RandomRange(int low, int high, bool isInstRand) {
    if (m_ProcessMode == eBPM_Replay) {
        // The unrecorded draws (target and monster-spell choices) are not
        // made in a replay, whose recorded commands carry their choices; one
        // that is made anyway is out of step and still takes the next value.
        if (!isInstRand) engine::Log::Error("Sync Not Correct");
        if (m_RandomRangeIndex >= 0 && m_RandomRangeIndex < static_cast<int>(m_RandRangeTable.size()))
            return m_RandRangeTable[static_cast<std::size_t>(m_RandomRangeIndex++)];
        // Unlike Lottery, running out of recorded values here is only logged: the battle goes on
        // with 0, whatever low and high are.
        UDebug::LogError("Random Table Sync Faild");
        return 0;
    }
    const int value = engine::Random::Range(low, high);
    if (isInstRand) m_RandRangeTable.push_back(value);
    return value;
}

float BattleCommandProcess::IdleMinTimer() {
    if (!m_HasIdleMinTimer) {
        m_IdleMinTimer = FloatParam(e308_BattleIdleTimer);
        m_HasIdleMinTimer = true;
    }
    return m_IdleMinTimer;
}

// ---- driving ----

void BattleCommandProcess::Update(float delateTime) {
    // Done before Execute, when the commands retired in the last frame have returned from their
    // calls, so their objects are free for whatever this frame queues.
    RecycleRetired();
    if (m_ProcessMode == eBPM_PreComputer) return;
    IBattleCommand* command = m_NowProcessCommand.m_BattleCommand.get();
    if (command == nullptr) {
        EnterNextCommand();
        return;
    }
    command->Execute(delateTime);
    // Comparing addresses is reliable because a command exited during Execute waits in the retired
    // list: it is neither destroyed nor handed out again before the next recycling. The time of
    // this frame is then not charged to the new command.
    if (m_NowProcessCommand.m_BattleCommand.get() != command) return;  // it handed over
    m_NowCommandTime += delateTime;
    const float guard = command->GuardTime();
    // A guard of 0 or less means no limit. The test is strict: with a guard of 10 and frames of
    // 0.5, the command survives the frame that reaches 10.0 and is ended at 10.5.
    if (guard > 0.0f && m_NowCommandTime > guard) {
        engine::Log::Error(engine::Format("[BattleCommandProcess], Update: {0} did not end within {1} s; it is ended",
                                          engine::EnumName(m_NowProcessCommand.m_BattleCommandName), guard));
        // Gives a command whose GuardTimeOut does not hand over a full guard period before it is
        // timed out again.
        m_NowCommandTime = 0.0f;
        // A timed-out attack ends its attacker's turn, so another combatant
        // acts next; then the command hands on.
        if (const BattleAttackInitData* attack = AttackData(m_NowProcessCommand))
            if (attack->m_Attacker != nullptr) {
                // Must precede GuardTimeOut, which by default exits this entry and so clears the
                // init data that attack points into.
                attack->m_Attacker->EndTurn();
                attack->m_Attacker->ResetAction();
            }
        command->GuardTimeOut(*this);
    }
}

void BattleCommandProcess::EnterNextCommand() {
    // With nothing waiting, the current command is left running and is not exited.
    if (m_BattleCommandList.empty()) return;
    // Once the crash command is current, later calls cannot replace it; what they queued stays
    // waiting.
    if (IsCrashing()) return;
    // Exits before the head is read, so the next command is chosen from the list as Exit leaves
    // it.
    ExitNowProcessCommand();
    m_NowProcessCommand = std::move(m_BattleCommandList.back());
    m_BattleCommandList.pop_back();
    EnterCommand();
}

void BattleCommandProcess::EnterCommand() {
    m_NowCommandTime = 0.0f;
    // An entry without init data in a replay is one known by its recorded result, so its command
    // object rebuilds the init data from that result. Entries queued during the replay bring their
    // own and skip this.
    if (m_ProcessMode == eBPM_Replay && !HasInitData(m_NowProcessCommand.m_BattleCommandInitData) &&
        m_NowProcessCommand.m_BattleCommand != nullptr) {
        m_NowProcessCommand.m_BattleCommandInitData = m_NowProcessCommand.m_BattleCommand->FillResult(
            m_Manager.get(), this, m_NowProcessCommand.m_BattleCommandResultData);
        if (!HasInitData(m_NowProcessCommand.m_BattleCommandInitData)) {
            CrashProcess("[BattleCommandProcess], EnterNextCommand: BattleCommandInitData is null!!");
            // CrashProcess has already entered the crash command through a nested call, so going
            // on would enter that command a second time.
            return;
        }
    }
    if (m_NowProcessCommand.m_BattleCommand == nullptr) {
        CrashProcess("[BattleCommandProcess], EnterNextCommand: Now process command is null!!");
        return;
    }
    m_NowProcessCommand.m_BattleCommand->Enter(m_NowProcessCommand.m_BattleCommandInitData);
    // Follows Enter, so observers look at a command that has already been set up.
    NotifyAll();
}

void BattleCommandProcess::ExitNowProcessCommand() {
    BattleCommandProcessData& now = m_NowProcessCommand;
    // A default entry has no object, init data or result, which means that nothing was entered and
    // there is nothing to record.
    const bool hasEntry = now.m_BattleCommand != nullptr || HasInitData(now.m_BattleCommandInitData) ||
                          !std::holds_alternative<std::monostate>(now.m_BattleCommandResultData);
    if (!hasEntry) return;
    if (now.m_BattleCommand == nullptr) {
        UDebug::Log("Faild Null");
        // An entry without a command object has no Exit to call, so it gives no result. It stays
        // in place until EnterNextCommand overwrites it.
        return;
    }
    // The result is taken while the object is still held by the entry; Retire below moves the
    // object away.
    now.m_BattleCommandResultData = now.m_BattleCommand->Exit();
    // The finished entry keeps its kind and result; its objects are gone.
    now.m_BattleCommandInitData = std::monostate{};
    Retire(now);
    m_CommandResultList.push_back(std::move(now));
    // The move leaves the old fields in an unspecified state. A fresh entry makes sure that
    // GetNowBattleCommand returns none and that a second exit does nothing.
    m_NowProcessCommand = BattleCommandProcessData{};
}

void BattleCommandProcess::FinalCommandProcess() {
    // Observers go first, so they are no longer attached while the last command exits. That
    // command still adds its result to the list; the waiting ones are dropped without one.
    RemoveAllObserver();
    ExitNowProcessCommand();
    ClearBattleCommand();
    Service<ITurnBattleStage>::Get().SetIsBattle(false);
}

void BattleCommandProcess::ClearBattleCommand() {
    // Waiting commands were not entered, so they are retired without Exit and leave no result.
    for (BattleCommandProcessData& entry : m_BattleCommandList) Retire(entry);
    m_BattleCommandList.clear();
}

// ---- queueing ----

void BattleCommandProcess::SetExeCommand(BattleCommandProcessData& commandData) {
    const EBattleCommandName name = commandData.m_BattleCommandName;
    const int kind = static_cast<int>(name);
    // The kind is checked against the bounds because it indexes the free lists. An object found
    // there has been through Recycle and can be handed out as it is.
    if (kind >= 0 && kind < kBattleCommandNameCount && !m_FreeCommands[static_cast<std::size_t>(kind)].empty()) {
        auto& free = m_FreeCommands[static_cast<std::size_t>(kind)];
        commandData.m_BattleCommand = std::move(free.back());
        free.pop_back();
        return;
    }
    commandData.m_BattleCommand = BattleCommandFactory::CreateCommand(name);
    // The entry is still queued without an object; EnterCommand takes the crash path when its turn
    // comes.
    if (commandData.m_BattleCommand == nullptr) UDebug::LogErrorFormat("Erro Battle Command Name:{0}", engine::EnumName(name));
}

void BattleCommandProcess::AddCommand(BattleCommandProcessData battleCommand, bool insertToFirst) {
    // While recorded entries wait, what running commands try to queue is ignored, so the record
    // alone decides the order. Once the list is empty, new entries are accepted again.
    if (m_ProcessMode == eBPM_Replay && !m_BattleCommandList.empty()) return;
    SetExeCommand(battleCommand);
    // The back of the list is the head. With A next and B after it, the list is B, A: putting C
    // first gives B, A, C and C runs next, while adding C last gives C, B, A.
    if (insertToFirst) m_BattleCommandList.push_back(std::move(battleCommand));
    else m_BattleCommandList.insert(m_BattleCommandList.begin(), std::move(battleCommand));
}

void BattleCommandProcess::Insert(EBattleCommandName name, BattleCommandInitData initData) {
    AddCommand(BattleCommandProcessData(name, std::move(initData)), true);
}

void BattleCommandProcess::InsertGener(EBattleCommandName name) {
    Insert(name, BattleGenerCommandInitData(m_Manager.get(), this));
}

void BattleCommandProcess::InsertEnterMoveCommand() { InsertGener(eBCN_EnterMove); }
void BattleCommandProcess::InsertIdleCommand() { Insert(eBCN_BattleIdle, BattleIdleInitData(m_Manager.get(), this)); }
void BattleCommandProcess::InsertGameFinalCommand() { InsertGener(eBCN_BattleFinal); }
void BattleCommandProcess::InsertChAbilityCommand() { InsertGener(eBCN_BattleAbility); }
void BattleCommandProcess::InsertBattleNextCommand() { InsertGener(eBCN_NextBattle); }
void BattleCommandProcess::InsertCutSceneCommand(std::string cutsceneName, bool isFinal) {
    Insert(eBCN_CutScene, CutsceneInitData(m_Manager.get(), this, std::move(cutsceneName), isFinal));
}
void BattleCommandProcess::InsertNoviceTechCommand() { InsertGener(eBCN_TechBattleEnd); }
void BattleCommandProcess::InsertTipCommand() { InsertGener(eBCN_Tip); }
void BattleCommandProcess::InsertExitMoveCommand() { InsertGener(eBCN_ExitMove); }

void BattleCommandProcess::InsertGameCrashCommand() {
    AddCrashCommand(BattleCommandProcessData(eBCN_BattleCrash, BattleGenerCommandInitData(m_Manager.get(), this)));
}

void BattleCommandProcess::AddCrashCommand(BattleCommandProcessData crashCommand) {
    SetExeCommand(crashCommand);
    // Pushed directly instead of through AddCommand, which would drop it in a replay with entries
    // still waiting.
    m_BattleCommandList.push_back(std::move(crashCommand));
    EnterNextCommand();
}

void BattleCommandProcess::EnterNoviceBattleEndCommand() {
    // In a replay with entries waiting this insertion is dropped, and the call below enters the
    // next recorded command instead.
    InsertNoviceTechCommand();
    EnterNextCommand();
}

void BattleCommandProcess::AddAttackCommand(BattleAttrData* attacker, BattleSpell* spell, bool insert) {
    if (attacker == nullptr) {
        UDebug::LogError("Attack Command Must has Attack");
        return;
    }
    EBattleCommandName name = eBCN_BattleNormalAttack;
    if (spell != nullptr) {
        const SpellQueryRow* row = spell->SPellQueryData();
        // A spell without a table row falls through to the spell attack, as does a spell of
        // another type.
        if (row != nullptr && row->m_SpellType == ESpellType::eST_UniqueSkill) {
            name = eBCN_BattleUniqueSkill;
            // The lookups are checked one by one, so the attack is queued even without a manager,
            // viewer or battle UI. The damage display is cleared when the skill is queued, not
            // when it is entered.
            if (TurnBattleManager* manager = Service<ITurnBattleStage>::Get().TurnManager())
                if (IBattleViewer* viewer = manager->Viewer())
                    if (IBattleUI* ui = viewer->BattleUI()) ui->ClearSkillDamage();
        } else {
            name = eBCN_BattleSpellAttack;
        }
    }
    BattleCommandProcessData entry(name, BattleAttackInitData(m_Manager.get(), this, attacker, spell));
    // Gives the entry an attack result from the start; Exit replaces it when the attack has run.
    entry.m_BattleCommandResultData = BattleAttackResultData{};
    AddCommand(std::move(entry), insert);
}

// ---- queries ----

bool BattleCommandProcess::WaitingAttack(const BattleAttrData* attr) const {
    for (auto it = m_BattleCommandList.rbegin(); it != m_BattleCommandList.rend(); ++it) {
        const BattleAttackInitData* attack = AttackData(*it);
        if (attack == nullptr) continue;
        if (attack->m_Attacker == nullptr) {
            UDebug::LogError("Battle Command Attack Is Null");
            continue;
        }
        // Attackers are matched by UId, so two objects with the same id count as one. The running
        // command is not in this list and is not considered.
        if (attr == nullptr || attack->m_Attacker->UId == attr->UId) return true;
    }
    return false;
}

// The null test keeps a missing combatant from being read as "any attacker", which is what null
// means to WaitingAttack.
bool BattleCommandProcess::HasAttacker(BattleAttrData* attr) const { return attr != nullptr && WaitingAttack(attr); }

bool BattleCommandProcess::HasAttacker() const { return WaitingAttack(nullptr); }

bool BattleCommandProcess::HasUniqueSpellCommand() const {
    for (const BattleCommandProcessData& entry : m_BattleCommandList)
        if (entry.m_BattleCommand != nullptr && entry.m_BattleCommandName == eBCN_BattleUniqueSkill) return true;
    return false;
}

bool BattleCommandProcess::HasDeadAttrProcess(TurnBattleManager* manager) const {
    IBattleViewer* viewer = manager != nullptr ? manager->Viewer() : nullptr;
    return viewer != nullptr && viewer->HasDeadProcess();
}

std::vector<EBattleCommandName> BattleCommandProcess::WaitingNames() const {
    std::vector<EBattleCommandName> names;
    names.reserve(m_BattleCommandList.size());
    // Walks backwards because the head is stored last: a list of idle, normal attack is returned
    // as normal attack, idle.
    for (auto it = m_BattleCommandList.rbegin(); it != m_BattleCommandList.rend(); ++it)
        names.push_back(it->m_BattleCommandName);
    return names;
}

// ---- modes ----

void BattleCommandProcess::RePlayer(BattleCommandResult& commandResult) {
    // The tables are moved, not copied, so the record passed in has given up its contents after
    // this call and cannot be played a second time.
    m_ProbTable = std::move(commandResult.m_ProbTable);
    m_RandRangeTable = std::move(commandResult.m_RandTable);
    m_PreBattleBuffData = std::move(commandResult.m_PreBattleBuffData);
    m_NowProbIndex = 0;
    m_RandomRangeIndex = 0;
    // Set before the first command is entered, because EnterCommand, AddCommand and the draws all
    // depend on it.
    m_ProcessMode = eBPM_Replay;
    m_CommandResultList.clear();
    // Recorded commands go behind what is queued, in recorded order.
    std::vector<BattleCommandProcessData>& recorded = commandResult.m_CommandResultList;
    // The list runs from last to first, so the record is inserted reversed at the front. With q1,
    // q2 queued and r1, r2 recorded, it becomes r2, r1, q2, q1 and plays q1, q2, r1, r2.
    m_BattleCommandList.insert(m_BattleCommandList.begin(), std::make_move_iterator(recorded.rbegin()),
                               std::make_move_iterator(recorded.rend()));
    recorded.clear();
    EnterNextCommand();
}

void BattleCommandProcess::PreComputer() {
    m_ProcessMode = eBPM_PreComputer;
    // The idle command starts the chain; DoPreComputer would stop at once if nothing were running
    // or waiting.
    InsertIdleCommand();
    int steps = 0;
    while (DoPreComputer()) {
        // Bounds a battle that does not come to an end: after the 500th step the loop stops and
        // the record is built from the commands finished so far.
        if (++steps >= kPreComputerStepLimit) {
            UDebug::LogError("To Many Time Command Process");
            break;
        }
    }
    TurnBattleManager* manager = m_Manager.get();
    BattleCommandResult record;
    if (TurnBattleDataBase* database = manager != nullptr ? manager->DataBase() : nullptr) {
        // The home team's ids come first, followed by the away team's.
        std::vector<int> uids = database->HomeTeam().GetIDList();
        const std::vector<int> away = database->AwayTeam().GetIDList();
        uids.insert(uids.end(), away.begin(), away.end());
        record.SerResult(uids, m_PreBattleBuffData, m_CommandResultList, m_ProbTable, m_RandRangeTable);
    }
    // m_BattleResult is filled for the eBET_PVP end type alone; otherwise the call returns here
    // and leaves it untouched.
    if (manager == nullptr || manager->BattleEndType() != eBET_PVP) {
        UDebug::LogError("Precomputer Mode Error");
        return;
    }
    TurnBattleDataBase* database = manager->DataBase();
    // Losses are counted as player against non-player team, not as home against away as in the id
    // list above.
    const int myDead = database != nullptr ? database->GetPlayerTeam().GetDeadCount() : 0;
    const int enemyDead = database != nullptr ? database->GetNonPlayerTeam().GetDeadCount() : 0;
    auto point = std::make_shared<PVPPointResult>(manager->WinnerTeam, myDead, enemyDead, m_TotalTurn);
    FinalCommandProcess();
    m_BattleResult.m_Result = std::move(record.m_ResultStr);
    m_BattleResult.m_Point = std::move(point);
}

bool BattleCommandProcess::DoPreComputer() {
    if (m_BattleCommandList.empty() && m_NowProcessCommand.m_BattleCommand == nullptr) return false;
    // Entering and stepping happen in the same call, so one step may both start a command and
    // compute it. The check is repeated below because entering can leave no current command.
    if (m_NowProcessCommand.m_BattleCommand == nullptr) EnterNextCommand();
    if (m_NowProcessCommand.m_BattleCommand == nullptr) return false;
    m_NowProcessCommand.m_BattleCommand->PreComputer();
    // The loop runs without frames in between, so exited commands are recycled here, after
    // PreComputer has returned.
    RecycleRetired();
    return true;
}

// ---- failure and end ----

void BattleCommandProcess::CrashProcess(std::string_view crashLog) {
    UDebug::LogError(std::string("(CrashProcess)") + std::string(crashLog));
    // The crash command is current on return unless one already was; a caller inside a command
    // should expect to have been exited.
    InsertGameCrashCommand();
}

void BattleCommandProcess::Dispose() {
    // Makes a second call harmless, such as the destructor's after an explicit Dispose.
    if (m_IsDispose) return;
    m_IsDispose = true;
    if (m_ProcessMode == eBPM_Replay) {
        // A replay that kept in step has read exactly as many entries as were recorded; 12
        // outcomes with an index of 10 means that two were not asked for.
        if (m_NowProbIndex != static_cast<int>(m_ProbTable.size()))
            UDebug::LogWarningFormat("Prob Table:{0} Now Prob Index:{1} Table Not Sync",
                                     static_cast<int>(m_ProbTable.size()), m_NowProbIndex);
        if (m_RandomRangeIndex != static_cast<int>(m_RandRangeTable.size()))
            UDebug::LogWarningFormat("Rand Table:{0} Rand Index :{1} Not Sync",
                                     static_cast<int>(m_RandRangeTable.size()), m_RandomRangeIndex);
    }
    EventNote::Remove(EVENT_NOVICE_BATTLE_END,
                      EventNote::Message<>(this, &BattleCommandProcess::EnterNoviceBattleEndCommand));
}

// ---- reuse of command objects ----

void BattleCommandProcess::Retire(BattleCommandProcessData& entry) {
    // Takes the object out of the entry but keeps it alive, since it may be the very command whose
    // call led here.
    if (entry.m_BattleCommand != nullptr)
        m_RetiredCommands.push_back({entry.m_BattleCommandName, std::move(entry.m_BattleCommand)});
}

void BattleCommandProcess::RecycleRetired() {
    for (RetiredCommand& retired : m_RetiredCommands) {
        const int kind = static_cast<int>(retired.name);
        // An object of a kind outside the table has no free list; it is destroyed when the retired
        // list is cleared below.
        if (kind < 0 || kind >= kBattleCommandNameCount) continue;
        // Called before the object joins the free list, because SetExeCommand hands it out without
        // resetting it.
        retired.command->Recycle();
        std::vector<std::unique_ptr<IBattleCommand>>& free = m_FreeCommands[static_cast<std::size_t>(kind)];
        // A kind recycled first in this queue takes the room of a queue gone.
        if (free.capacity() == 0) {
            free = SpareList<std::unique_ptr<IBattleCommand>>::Take();
            free.reserve(4);
        }
        free.push_back(std::move(retired.command));
    }
    m_RetiredCommands.clear();
}

// ---- the default end of a command past its guard time ----

void IBattleCommand::GuardTimeOut(BattleCommandProcess& process) {
    // The idle command goes to the head, so it runs before whatever was waiting. In a replay with
    // entries waiting it is dropped, and the next recorded command follows.
    process.InsertIdleCommand();
    process.EnterNextCommand();
}

}  // namespace TzTurnBattle
