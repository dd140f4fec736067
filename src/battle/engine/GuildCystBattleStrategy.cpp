/*
 * Builds the crystal battle's stage data while constructing. The attacker is replaced by an empty
 * one when null, before the body dereferences the member; the parameter may be moved from by then.
 */
#include "battle/engine/GuildCystBattleStrategy.h"

#include "battle/engine/record/SBattleStagePrePareData.h"
#include "data/player/BioHeroPlayerData.h"

GuildCystBattleStrategy::GuildCystBattleStrategy(const SceneQueryRow* sceneRow, const std::string& prePareStr,
                                                 std::shared_ptr<BioHeroPlayerData> attacker)
    : IBattleSceneStrategy(sceneRow),
      m_Attacker(attacker ? std::move(attacker) : std::make_shared<BioHeroPlayerData>()) {
    m_BattleStagePrePareData = TzTurnBattle::SBattleStagePrePareData::GuildCrystalStage(sceneRow, prePareStr, *m_Attacker);
}
