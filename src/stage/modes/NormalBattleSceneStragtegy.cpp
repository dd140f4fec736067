/*
 * Turns a node entry record into a battle stage: the constructor keeps the record and prepares the
 * battles from it. The preload steps then queue the scene, the player's team and the monsters
 * named in the record's details. Switching and results are handed straight to the stage
 * controller, so no battle state is kept here.
 */
#include "stage/modes/NormalBattleSceneStragtegy.h"

#include <set>

#include "battle/engine/record/SBattleStagePrePareData.h"
#include "stage/BattleStageSubject.h"
#include "data/player/BioDB.h"
#include "data/player/DB.h"
#include "data/player/SceneTransferData.h"
#include "data/tables/MonsterTeamQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/Log.h"
#include "world/DataResourcePreLoader.h"
#include "world/scene/SceneCommonTool.h"
#include "world/scene/SceneLoader.h"

NormalBattleSceneStragtegy::NormalBattleSceneStragtegy(std::shared_ptr<SceneTransferData> transData)
    : IBattleSceneStrategy(transData ? transData->ScnenData() : nullptr) {
    // The base class reads the scene row from transData before this body runs, so the pointer may
    // be moved only here; later lines must use m_TransData.
    m_TransData = std::move(transData);
    // The record's own list, kept alive by the record.
    if (m_TransData && m_TransData->m_ExtraBuffs)
        m_ExtraBuffs = std::shared_ptr<std::vector<int>>(m_TransData, &*m_TransData->m_ExtraBuffs);
    if (m_TransData) m_BattleStagePrePareData = TzTurnBattle::SBattleStagePrePareData::NodeStage(*m_TransData);
}

engine::Routine NormalBattleSceneStragtegy::PreLoadScene(SceneLoader& sceneLoader) {
    if (SceneCommonTool::GetMapType(m_SceneType) == eEMT_Scene) co_await sceneLoader.MapScenePreload(*this);
    else co_await sceneLoader.BattleScenePreload(*this);
}

void NormalBattleSceneStragtegy::PreLoadActor(SceneLoader& sceneLoader) {
    (void)sceneLoader;
    // Must come before PreLoadTeam, because it can replace the selected team whose models are
    // requested next.
    if (m_Scene != nullptr) DataResourcePreLoader::CheckSwitchTeam(m_Scene->m_ID);
    DataResourcePreLoader::PreLoadTeam();
    PreloadBattleActors();
}

void NormalBattleSceneStragtegy::PreloadBattleActors() {
    if (!m_TransData || !m_TransData->m_Detail) return;
    const MonsterTeamQueryTable* teams = QueryDB::MonsterTeam();
    BioDB* bios = DB::instance() != nullptr ? DB::instance()->BioDB() : nullptr;
    // The set drops duplicates across waves: ids 101, 0, 101 with elite 0 and boss 205 leave 101
    // and 205.
    std::set<int> ids;
    for (const auto& [generator, details] : *m_TransData->m_Detail) {
        (void)generator;
        for (const SceneTransferDataDetail& detail : details) {
            // Hero teams are skipped before the lookup, so their ids never reach the monster team
            // table.
            if (detail.m_MonsterTeamType == eMTT_BioHero) continue;
            const MonsterTeamQueryRow* team = teams != nullptr ? teams->GetDataByID(detail.m_MonsterTeamID) : nullptr;
            if (team == nullptr) {
                // A missing team costs only its own entry; the other waves still load.
                engine::Log::Error("No Monster Team");
                continue;
            }
            for (int id : team->MonsterIDList())
                if (id > 0) ids.insert(id);
            if (team->m_EliteID > 0) ids.insert(team->m_EliteID);
            if (team->m_BossID > 0) ids.insert(team->m_BossID);
        }
    }
    if (bios != nullptr)
        for (int id : ids) bios->AddUniqueBio(id);
    // Models are requested even when there is no biology store to register the ids in.
    DataResourcePreLoader::PreLoadActorModel(std::vector<int>(ids.begin(), ids.end()));
}

void NormalBattleSceneStragtegy::SwitchScene(TzTurnBattle::BattleStageSubject& stageSubject, bool isEnterBattle) {
    stageSubject.AvatarSwitchBattle(isEnterBattle);
}

void NormalBattleSceneStragtegy::BattleResult(TzTurnBattle::BattleStageSubject& stageSubject,
                                              TzTurnBattle::EBattleResult battleResult) {
    stageSubject.CommonBattleResult(battleResult);
}
