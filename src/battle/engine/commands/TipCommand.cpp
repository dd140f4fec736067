/*
 * Chooses at most one tip event at enter, by group type first, then wave count, then battle type,
 * and holds the queue until a timer runs out. Execute and the guard time-out end in the same
 * hand-on, the latter without regard to the time left.
 */
#include "battle/engine/commands/TipCommand.h"

#include "battle/engine/ITurnBattleStage.h"
#include "battle/engine/commands/BattleFlowCommand_Impl.h"
#include "battle/engine/record/SBattlePrePareData.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"

namespace TzTurnBattle {

void TipCommand::Enter(const BattleCommandInitData& initData) {
    if (!TakeInitData(initData, "TipCommand Init Failed!")) return;
    const std::shared_ptr<BattleGroupData>& group = Manager()->GroupData();
    if (group && group->m_battleGroupType == eMTT_BioHero) {
        EventNote::Invoke(EventKeys::TIP_OFFLINE_BATTLE_ENTER);
        // The return that follows keeps this longer time from being overwritten by TIP_SHOW_TIME
        // below.
        m_tipTimer = kOfflineTipTime;
        return;
    }
    const SBattlePrePareData* battle = Service<ITurnBattleStage>::Get().CurrentBattle();
    // No current battle counts as zero waves and takes the single-wave branch.
    const int waves = battle != nullptr ? battle->TotalRound() : 0;
    if (waves <= 1) {
        const EBattleType type = DataBase() != nullptr ? DataBase()->BattleType : eBAT_Normal;
        // Other battle types raise no event, yet the timer still runs.
        if (type == eBAT_Normal || type == eBAT_Elite || type == eBAT_Boss)
            EventNote::Invoke(EventKeys::TIP_BATTLE_ENTER, type);
    } else {
        EventNote::Invoke(EventKeys::TIP_CONTINUE_BATTLE);
    }
    m_tipTimer = TIP_SHOW_TIME;
}

void TipCommand::Execute(float deltaTime) {
    if (!HasData()) return;
    // From 1.5 with frames of 0.5 the timer reads 1.0, 0.5, 0.0; the third call hands on.
    m_tipTimer -= deltaTime;
    if (m_tipTimer > 0.0f) return;
    Process().InsertIdleCommand();
    Process().EnterNextCommand();
}

void TipCommand::GuardTimeOut(BattleCommandProcess& process) {
    AdoptInitData(process);
    if (!HasData()) return;
    Process().InsertIdleCommand();
    Process().EnterNextCommand();
}

}  // namespace TzTurnBattle
