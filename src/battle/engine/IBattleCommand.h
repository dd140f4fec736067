#pragma once
// One command of a wave's command queue (BattleCommandProcess): entered once
// when it comes to the head of the queue, stepped once per frame while it is
// current, exited when the queue leaves it. A command hands the battle on by
// queueing what follows and asking the queue to enter its next command; it
// does nothing more in that call.
#include <cstdint>

#include "battle/engine/BattleCommandData.h"
#include "engine/EnumNames.h"

namespace TzTurnBattle {

class BattleCommandProcess;
class TurnBattleManager;

// The command kinds; each has one command class (BattleCommandFactory).
TZ_ENUM(EBattleCommandName, std::int32_t,
        (eBCN_EnterMove, 0),
        (eBCN_BattleIdle, 1),
        (eBCN_BattleNormalAttack, 2),
        (eBCN_BattleSpellAttack, 3),
        (eBCN_BattleUniqueSkill, 4),
        (eBCN_BattleFinal, 5),
        (eBCN_BattleAbility, 6),
        (eBCN_NextBattle, 7),
        (eBCN_CutScene, 8),
        (eBCN_TechBattleEnd, 9),
        (eBCN_Tip, 10),
        (eBCN_ExitMove, 11),
        (eBCN_BattleCrash, 12))
inline constexpr int kBattleCommandNameCount = 13;

TZ_ENUM(EBattleCommandType, std::int32_t,
        (eBCT_Normal, 0),
        (eBCT_BattleAttack, 1))

class IBattleCommand {
public:
    // Scaled seconds a command may stay current before the queue ends it.
    static constexpr float kCommandGuardTime = 60.0f;

    virtual ~IBattleCommand() = default;

    // The command becomes current; init data of another kind is refused
    // (the command then holds none).
    virtual void Enter(const BattleCommandInitData& initData) = 0;
    // One frame while current (normal play and replay).
    virtual void Execute(float deltaTime) = 0;
    // The queue leaves the command; what it gives is stored with the entry.
    // Must tolerate an Enter that did not complete.
    virtual BattleCommandResultData Exit() = 0;
    virtual int GetID() = 0;
    virtual EBattleCommandType GetBattleCommandType() = 0;
    // One headless step of a pre-computation.
    virtual bool PreComputer() = 0;
    virtual EBattleCommandName GetBattleCommandName() = 0;
    // In a replay: the init data rebuilt from the recorded result, before
    // Enter; none for a kind that cannot be replayed.
    virtual BattleCommandInitData FillResult(TurnBattleManager* manager, BattleCommandProcess* process,
                                             const BattleCommandResultData& resultData) {
        (void)manager;
        (void)process;
        (void)resultData;
        return {};
    }

    // Scaled seconds the command may stay current before the queue ends it
    // through GuardTimeOut; 0 or less: no limit.
    virtual float GuardTime() { return kCommandGuardTime; }
    // Ends a command that outlived its guard time, so the battle goes on: by
    // default an idle command is queued at the head and entered. Before it
    // runs for an attack, the queue has ended the attacker's turn.
    virtual void GuardTimeOut(BattleCommandProcess& process);

    // Back to the state of a new command, for the queue's reuse of command
    // objects (BattleCommand<T> gives every command class its own).
    virtual void Recycle() = 0;

protected:
    IBattleCommand() = default;
    IBattleCommand(const IBattleCommand&) = default;
    IBattleCommand& operator=(const IBattleCommand&) = default;
};

// A command of class T as new, made once (never destroyed: commands are
// recycled until exit). A recycled T is assigned it, which keeps the
// capacity of its lists and makes no new command on the way.
template <class T>
const T& FreshCommand() {
    static const T* fresh = new T();
    return *fresh;
}

// The base of every command class T: a recycled command is assigned a new T.
template <class T>
class BattleCommand : public IBattleCommand {
public:
    void Recycle() final { static_cast<T&>(*this) = FreshCommand<T>(); }
};

}  // namespace TzTurnBattle
