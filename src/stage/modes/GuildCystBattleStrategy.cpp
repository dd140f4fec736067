/*
 * Sets up a crystal attack from the preparation text and the attacker's team, then leaves loading
 * and switching to the scene loader and the stage. As the outcome is ignored, a win, a defeat and
 * a leave all end the same way.
 */
#include "stage/modes/GuildCystBattleStrategy.h"

#include "stage/BattleStageSubject.h"
#include "world/scene/SceneLoader.h"
#include "battle/engine/record/SBattleStagePrePareData.h"
#include "data/player/BioHeroPlayerData.h"

GuildCystBattleStrategy::GuildCystBattleStrategy(const SceneQueryRow* sceneRow, const std::string& prePareStr,
                                                 std::shared_ptr<BioHeroPlayerData> attacker)
    : IBattleSceneStrategy(sceneRow),
      m_Attacker(attacker ? std::move(attacker) : std::make_shared<BioHeroPlayerData>()) {
    // No defender records are passed, so the text is the only source for the other side. The
    // attacker is dereferenced, hence the empty record made for a null one.
    m_BattleStagePrePareData = TzTurnBattle::SBattleStagePrePareData::GuildCrystalStage(sceneRow, prePareStr, *m_Attacker);
}

engine::Routine GuildCystBattleStrategy::PreLoadScene(SceneLoader& sceneLoader) { co_await sceneLoader.BattleScenePreload(*this); }

void GuildCystBattleStrategy::PreLoadActor(SceneLoader& sceneLoader) { sceneLoader.LoadAllBattleActors(m_BattleStagePrePareData.get()); }

void GuildCystBattleStrategy::SwitchScene(TzTurnBattle::BattleStageSubject& stageSubject, bool isEnterBattle) {
    stageSubject.BattleSceneSwitchBattle(isEnterBattle);
}

void GuildCystBattleStrategy::BattleResult(TzTurnBattle::BattleStageSubject& stageSubject,
                                           TzTurnBattle::EBattleResult battleResult) {
    (void)stageSubject;
    (void)battleResult;
    // The request comes first because the next call raises the end of the stage.
    AskGuildWarData();
    EndStageAtOnce();
}
