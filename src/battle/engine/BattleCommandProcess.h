#pragma once
// The command queue of one wave: the command now running, the commands
// waiting (the head is entered next) and the commands finished with their
// results (the command list of a battle record). It owns the wave's
// instruction controller, the buffs laid before the first turn and the two
// tables of the random record: every chance and random value of the battle
// is drawn through it, so a battle can be recorded and replayed exactly.
//
// A command hands the battle on by queueing what follows and calling
// EnterNextCommand; the queue itself enters a command only when none runs.
// Observers (the action bar) are notified each time a command is entered.
//
// Command objects are reused: an exited or dropped command goes back to a
// free list of its kind at the next per-frame step (never while a call of it
// may still be running), and the queue takes new commands from there.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/engine/BattleCommandProcessData.h"
#include "battle/engine/IBattleCommand.h"
#include "battle/engine/record/PVPPointResult.h"
#include "battle/rules/BattleInstControler.h"
#include "battle/rules/IBattleCommandProcess.h"
#include "battle/rules/PreBattleBuffData.h"
#include "core/EventKey.h"
#include "core/ISubject.h"
#include "engine/EnumNames.h"
#include "engine/Ref.h"

namespace TzTurnBattle {

class BattleAttrData;
class BattleCommandResult;
class BattleSpell;
class TurnBattleManager;

TZ_ENUM(EBattleCommandProcessMode, std::int32_t,
        (eBPM_NormalPlay, 0),   // computed on the device, frame by frame
        (eBPM_PreComputer, 1),  // computed at once without display, into a record
        (eBPM_Replay, 2))       // a recorded battle played back

// The output of a pre-computation.
class BattleProcessResult {
public:
    std::string m_Result;                    // the record text
    std::shared_ptr<PVPPointResult> m_Point;  // the arena points of the fight
};

class BattleCommandProcess : public ISubject, public IBattleCommandProcess {
public:
    static constexpr EventKey EVENT_NOVICE_BATTLE_END = "EVENT_NOVICE_BATTLE_END";
    // Most steps of a pre-computation.
    static constexpr int kPreComputerStepLimit = 500;

    BattleCommandProcess(TurnBattleManager* manager, EBattleCommandProcessMode processMode);
    // Disposes.
    ~BattleCommandProcess() override;
    BattleCommandProcess(const BattleCommandProcess&) = delete;
    BattleCommandProcess& operator=(const BattleCommandProcess&) = delete;

    // ---- state ----
    EBattleCommandProcessMode ProcessMode() const { return m_ProcessMode; }
    void SetProcessMode(EBattleCommandProcessMode mode) { m_ProcessMode = mode; }
    TurnBattleManager* GetManager() const;
    BattleInstControler& GetBattleInstControler() { return m_BattleInstControler; }
    const BattleProcessResult& GetProcessesResult() const { return m_BattleResult; }
    // The current command; none between commands and after the queue closed.
    IBattleCommand* GetNowBattleCommand() const { return m_NowProcessCommand.m_BattleCommand.get(); }
    EBattleCommandName GetNowBattleCommandName() const { return m_NowProcessCommand.m_BattleCommandName; }
    bool IsCrashing() const;
    bool IsDispose() const { return m_IsDispose; }

    // ---- IBattleCommandProcess ----
    // 0..99 below prob (recorded when needRecord); in a replay every draw is
    // the next recorded outcome (the crash path past the end of the record).
    bool Lottery(int prob, bool needRecord) override;
    // low <= value < high (recorded when isInstRand); in a replay every draw
    // is the next recorded value (0 past the end, "Random Table Sync Faild"),
    // an unrecorded one reporting "Sync Not Correct" first.
    int RandomRange(int low, int high, bool isInstRand) override;
    BattleInstControler* GetInstControler() override { return &m_BattleInstControler; }
    int GetEnterAttackCount() override { return EnterAttackCount; }
    ITurnBattleManager* Manger() override;

    // ---- driving ----
    // The per-frame step: the current command's Execute (ended through its
    // guard when it has outlived it), or the next command when none runs.
    // Nothing in a pre-computation.
    void Update(float delateTime);
    void EnterNextCommand();
    void ExitNowProcessCommand();
    // Closes the wave's queue: observers, current and waiting commands gone,
    // the stage's in-battle flag cleared.
    void FinalCommandProcess();
    void ClearBattleCommand();

    // ---- queueing ----
    // In a replay an entry is dropped while recorded commands wait.
    void AddCommand(BattleCommandProcessData battleCommand, bool insertToFirst);
    // A fresh command object for the entry's kind ("Erro Battle Command
    // Name:" and none for a kind without a class).
    void SetExeCommand(BattleCommandProcessData& commandData);
    // A normal attack without spell, a unique skill for a unique-skill spell,
    // a spell attack for any other.
    void AddAttackCommand(BattleAttrData* attacker, BattleSpell* spell, bool insert);
    void InsertEnterMoveCommand();
    void InsertIdleCommand();
    void InsertGameFinalCommand();
    void InsertChAbilityCommand();
    void InsertBattleNextCommand();
    void InsertCutSceneCommand(std::string cutsceneName, bool isFinal);
    void InsertNoviceTechCommand();
    void InsertTipCommand();
    void InsertExitMoveCommand();
    void InsertGameCrashCommand();
    // The crash command goes to the head in every mode and is entered at once.
    void AddCrashCommand(BattleCommandProcessData crashCommand);
    void EnterNoviceBattleEndCommand();

    // ---- queries over the waiting commands ----
    bool HasAttacker(BattleAttrData* attr) const;
    bool HasAttacker() const;
    bool HasUniqueSpellCommand() const;
    bool HasDeadAttrProcess(TurnBattleManager* manager) const;
    std::size_t WaitingCount() const { return m_BattleCommandList.size(); }
    // The waiting kinds, head first.
    std::vector<EBattleCommandName> WaitingNames() const;
    // The waiting entries, the head last (the arena action bar lists the
    // next attacks of a replay from them).
    const std::vector<BattleCommandProcessData>& WaitingCommands() const { return m_BattleCommandList; }

    // ---- modes ----
    // Takes over the record's draws, pre-battle buffs and commands (behind
    // what is queued) and enters the next command.
    void RePlayer(BattleCommandResult& commandResult);
    // Runs the whole wave at once in steps of 0.1 s (at most 500).
    void PreComputer();
    bool DoPreComputer();

    // ---- failure ----
    // "(CrashProcess)" and the text to the battle log, then the crash
    // command at the head, entered at once.
    void CrashProcess(std::string_view crashLog);

    // Once: reports a replay record not read to its end, unsubscribes.
    void Dispose();

    // ---- record ----
    const std::vector<BattleCommandProcessData>& CommandResultList() const { return m_CommandResultList; }
    const std::vector<bool>& ProbTable() const { return m_ProbTable; }
    const std::vector<int>& RandRangeTable() const { return m_RandRangeTable; }
    // The next entry of each table a replay reads (as many as were read).
    int NowProbIndex() const { return m_NowProbIndex; }
    int RandomRangeIndex() const { return m_RandomRangeIndex; }

    // The idle command's decision wait (parameter 308), read on the queue's
    // first idle and kept: the tables stay as loaded while a queue lives.
    float IdleMinTimer();

    std::vector<PreBattleBuffData> m_PreBattleBuffData;
    int m_TotalTurn = 0;
    int EnterAttackCount = 0;

private:
    void Insert(EBattleCommandName name, BattleCommandInitData initData);
    // A waiting attack of that attacker (of any attacker for none).
    bool WaitingAttack(const BattleAttrData* attr) const;
    // An entry of the kind with general init data, at the head.
    void InsertGener(EBattleCommandName name);
    void Retire(BattleCommandProcessData& entry);
    void RecycleRetired();
    void EnterCommand();

    engine::Ref<TurnBattleManager> m_Manager;
    EBattleCommandProcessMode m_ProcessMode = eBPM_NormalPlay;
    BattleCommandProcessData m_NowProcessCommand;
    // The waiting commands, the head last (entries go in and out at the back).
    std::vector<BattleCommandProcessData> m_BattleCommandList;
    std::vector<BattleCommandProcessData> m_CommandResultList;
    BattleProcessResult m_BattleResult;
    std::vector<int> m_RandRangeTable;
    std::vector<bool> m_ProbTable;
    int m_NowProbIndex = 0;
    int m_RandomRangeIndex = 0;
    BattleInstControler m_BattleInstControler{this};
    float m_NowCommandTime = 0.0f;  // scaled seconds the current command has run
    bool m_IsDispose = false;
    bool m_HasIdleMinTimer = false;
    float m_IdleMinTimer = 0.0f;

    std::array<std::vector<std::unique_ptr<IBattleCommand>>, kBattleCommandNameCount> m_FreeCommands;
    struct RetiredCommand {
        EBattleCommandName name;
        std::unique_ptr<IBattleCommand> command;
    };
    std::vector<RetiredCommand> m_RetiredCommands;
};

}  // namespace TzTurnBattle
