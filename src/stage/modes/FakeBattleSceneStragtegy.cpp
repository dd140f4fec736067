/*
 * Builds the opening stage from a home line-up and an away side that is either handed over or made
 * from a monster team row. Both constructors finish in OpeningStage, whose record PreLoadActor
 * later gives to the loader. Switching and results are passed straight to the stage.
 */
#include "stage/modes/FakeBattleSceneStragtegy.h"

#include <string>

#include "battle/engine/record/SBattleStagePrePareData.h"
#include "stage/BattleStageSubject.h"
#include "data/player/TeamData.h"
#include "data/player/UtilMonsterTeam.h"
#include "data/tables/MonsterTeamQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Log.h"
#include "world/scene/SceneLoader.h"

namespace TzTurnBattle {

FakeBattleSceneStragtegy::FakeBattleSceneStragtegy(std::shared_ptr<SceneTransferData> transData,
                                                   const SceneQueryRow* sceneRow, const BioList& home,
                                                   const BioList& away)
    : IBattleSceneStrategy(sceneRow) {
    m_TransData = std::move(transData);
    // The two empty strings are the cutscene and the music; only the monster team constructor can
    // fill them.
    m_BattleStagePrePareData = SBattleStagePrePareData::OpeningStage(sceneRow, std::string(), std::string(), home, away);
}

FakeBattleSceneStragtegy::FakeBattleSceneStragtegy(std::shared_ptr<SceneTransferData> transData,
                                                   const SceneQueryRow* sceneRow, int monsterTeamID,
                                                   const BioList& home)
    : IBattleSceneStrategy(sceneRow) {
    m_TransData = std::move(transData);
    const MonsterTeamQueryTable* teams = QueryDB::MonsterTeam();
    const MonsterTeamQueryRow* row = teams != nullptr ? teams->GetDataByID(monsterTeamID) : nullptr;
    std::string cutscene;
    std::string music;
    BioList away;
    // An unknown team id is logged but does not stop construction: the stage record is still
    // built, with nobody on the away side. A row that yields no line-up ends the same way, without
    // a log entry.
    if (row == nullptr) {
        engine::Log::Error("怪物隊伍編號錯誤:" + std::to_string(monsterTeamID));
    } else if (std::shared_ptr<TeamData> lineUp = Util::ProceMonsterTeamData(*row, cutscene, music, 0, 0)) {
        away = lineUp->GetTeamStandLsit();
    }
    m_BattleStagePrePareData = SBattleStagePrePareData::OpeningStage(sceneRow, cutscene, music, home, away);
}

engine::Routine FakeBattleSceneStragtegy::PreLoadScene(SceneLoader& sceneLoader) {
    // The preload follows the map type, which comes from the scene type the base constructor
    // copied from the row, so the same mode can run on either kind of scene.
    if (MapType() == eEMT_Scene) co_await sceneLoader.MapScenePreload(*this);
    else co_await sceneLoader.BattleScenePreload(*this);
}

void FakeBattleSceneStragtegy::PreLoadActor(SceneLoader& sceneLoader) {
    sceneLoader.LoadCurrentBattleActors(m_BattleStagePrePareData.get());
}

void FakeBattleSceneStragtegy::SwitchScene(BattleStageSubject& stageSubject, bool isEnterBattle) {
    stageSubject.AvatarSwitchBattle(isEnterBattle);
}

void FakeBattleSceneStragtegy::BattleResult(BattleStageSubject& stageSubject, EBattleResult battleResult) {
    stageSubject.CommonBattleResult(battleResult);
}

}  // namespace TzTurnBattle
