/*
 * Keeps what the battle modes share, read from the scene row, and gives the default steps of the
 * stage flow; a mode overrides those it needs different. The scene row is optional throughout, so
 * each use of it has a fallback.
 */
#include "battle/engine/IBattleSceneStrategy.h"

#include "battle/engine/stage/BattleStageSubject.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/local/CharacterManager.h"
#include "data/player/GuildData.h"
#include "data/player/GuildDB.h"
#include "data/tables/SceneQueryTable.h"
#include "net/bridge/SendData.h"
#include "engine/Log.h"
#include "world/scene/SceneCommonTool.h"
#include "world/scene/SceneLoader.h"

// Without a row the members keep their declared defaults: scene type eST_None, no player team and
// a null buff list, not an empty one.
IBattleSceneStrategy::IBattleSceneStrategy(const SceneQueryRow* sceneRow) {
    if (sceneRow == nullptr) {
        engine::Log::Error("SceneRow Null");
        return;
    }
    m_Scene = sceneRow;
    m_SceneType = sceneRow->m_sceneType;
    m_PlayerTeam = eBBTT_HomeTeam;
    m_ExtraBuffs = std::make_shared<std::vector<int>>();
}

engine::Routine IBattleSceneStrategy::PreLoadScene(SceneLoader& sceneLoader) {
    (void)sceneLoader;
    co_return;
}

engine::Routine IBattleSceneStrategy::PreLoadOthers(SceneLoader& sceneLoader) {
    // Scene id 0 stands in for a missing row. The buffs are loaded only after the awaited
    // cutscenes are done.
    co_await sceneLoader.LoadSceneCutscenes(m_Scene != nullptr ? m_Scene->m_ID : 0);
    sceneLoader.LoadSceneBuffs(*this);
}

bool IBattleSceneStrategy::StartBattle(TzTurnBattle::BattleStageSubject& stageSubject) {
    return stageSubject.StartBattle(*this);
}

std::string IBattleSceneStrategy::BGM() const { return m_Scene != nullptr ? m_Scene->m_sceneBGM : std::string(); }

EMapType IBattleSceneStrategy::MapType() const { return SceneCommonTool::GetMapType(m_SceneType); }

void IBattleSceneStrategy::EndStageAtOnce() { EventNote::Invoke(EventKeys::STAGE_END, 0.0f); }

// Asks only when the player's guild has a non-zero war id.
void IBattleSceneStrategy::AskGuildWarData() {
    GuildDB* guilds = CharacterManager::GetGuildDB();
    if (guilds != nullptr && guilds->GuildData() && guilds->GuildData()->WarID() != 0) SendData::luaGetFamilyWarData();
}
