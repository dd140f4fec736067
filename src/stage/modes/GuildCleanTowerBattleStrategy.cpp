/*
 * Sets up a stronghold attack from the preparation text, the attacker and the list of defenders,
 * and hands the resulting stage record to the scene loader. The battle result is not looked at:
 * every outcome asks for the war data and ends the stage.
 */
#include "stage/modes/GuildCleanTowerBattleStrategy.h"

#include "stage/BattleStageSubject.h"
#include "world/scene/SceneLoader.h"
#include "battle/engine/record/SBattleStagePrePareData.h"
#include "data/player/BioHeroPlayerData.h"

GuildCleanTowerBattleStrategy::GuildCleanTowerBattleStrategy(const SceneQueryRow* sceneRow,
                                                             const std::string& prePareStr,
                                                             std::shared_ptr<BioHeroPlayerData> attacker,
                                                             std::vector<std::shared_ptr<BioHeroPlayerData>> defList)
    : IBattleSceneStrategy(sceneRow),
      m_Attacker(attacker ? std::move(attacker) : std::make_shared<BioHeroPlayerData>()),
      m_DefList(std::move(defList)) {
    // Nulls are replaced in place, so the list keeps its length and order: A, null, C stays three
    // long with an empty record at index 1. This must run before the stage record is built from
    // the list.
    for (auto& defender : m_DefList)
        if (!defender) defender = std::make_shared<BioHeroPlayerData>();
    m_BattleStagePrePareData =
        TzTurnBattle::SBattleStagePrePareData::GuildStrongholdStage(sceneRow, prePareStr, *m_Attacker, m_DefList);
}

engine::Routine GuildCleanTowerBattleStrategy::PreLoadScene(SceneLoader& sceneLoader) { co_await sceneLoader.BattleScenePreload(*this); }

void GuildCleanTowerBattleStrategy::PreLoadActor(SceneLoader& sceneLoader) { sceneLoader.LoadAllBattleActors(m_BattleStagePrePareData.get()); }

void GuildCleanTowerBattleStrategy::SwitchScene(TzTurnBattle::BattleStageSubject& stageSubject, bool isEnterBattle) {
    stageSubject.BattleSceneSwitchBattle(isEnterBattle);
}

void GuildCleanTowerBattleStrategy::BattleResult(TzTurnBattle::BattleStageSubject& stageSubject,
                                                 TzTurnBattle::EBattleResult battleResult) {
    (void)stageSubject;
    (void)battleResult;
    // Asked for before the stage end is raised, so the request does not depend on what that
    // event's listeners do.
    AskGuildWarData();
    EndStageAtOnce();
}
