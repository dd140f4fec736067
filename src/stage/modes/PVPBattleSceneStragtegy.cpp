/*
 * Runs a fight between two given teams whose outcome is already decided. The constructor prepares
 * the battle from both teams, the preload steps load the battle scene and that battle's actors,
 * and any reported result just ends the stage.
 */
#include "stage/modes/PVPBattleSceneStragtegy.h"

#include "stage/BattleStageSubject.h"
#include "world/scene/SceneLoader.h"
#include "battle/engine/record/SBattleStagePrePareData.h"
#include "data/player/BioHeroPlayerData.h"

namespace {

// Replaces a null team with an empty one, so the constructor can dereference both members without
// a check.
std::shared_ptr<BioHeroPlayerData> OrEmpty(std::shared_ptr<BioHeroPlayerData> team) {
    return team ? std::move(team) : std::make_shared<BioHeroPlayerData>();
}

}  // namespace

PVPBattleSceneStragtegy::PVPBattleSceneStragtegy(const std::string& prePareStr,
                                                 std::shared_ptr<BioHeroPlayerData> SelfBioHeroPlayer,
                                                 std::shared_ptr<BioHeroPlayerData> EnemyBioHeroPlayer,
                                                 const SceneQueryRow* sceneRow)
    : IBattleSceneStrategy(sceneRow),
      m_SelfBioHeroPlayer(OrEmpty(std::move(SelfBioHeroPlayer))),
      m_EnemyBioHeroPlayer(OrEmpty(std::move(EnemyBioHeroPlayer))) {
    // Uses the members, not the parameters: those were moved from in the initialiser list, which
    // runs before this body.
    m_BattleStagePrePareData = TzTurnBattle::SBattleStagePrePareData::ArenaStage(
        prePareStr, sceneRow, *m_SelfBioHeroPlayer, *m_EnemyBioHeroPlayer);
}

engine::Routine PVPBattleSceneStragtegy::PreLoadScene(SceneLoader& sceneLoader) { co_await sceneLoader.BattleScenePreload(*this); }

void PVPBattleSceneStragtegy::PreLoadActor(SceneLoader& sceneLoader) { sceneLoader.LoadCurrentBattleActors(m_BattleStagePrePareData.get()); }

void PVPBattleSceneStragtegy::SwitchScene(TzTurnBattle::BattleStageSubject& stageSubject, bool isEnterBattle) {
    stageSubject.BattleSceneSwitchBattle(isEnterBattle);
}

void PVPBattleSceneStragtegy::BattleResult(TzTurnBattle::BattleStageSubject& stageSubject,
                                           TzTurnBattle::EBattleResult battleResult) {
    (void)stageSubject;
    (void)battleResult;
    // Both arguments are ignored, so a win and a loss end the stage the same way.
    EndStageAtOnce();
}
