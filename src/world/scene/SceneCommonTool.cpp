/*
 * Holds the shared steps of the scene flow: sorting scene types into map types, collecting monster
 * ids, starting a dialog and choosing the screen that ends a stage. The methods keep no state;
 * they read the query tables and the running stage and pass the work on to services. The reward
 * path is the longest: it takes the first screen that fits the stage's scene and uses the map type
 * only for the ordinary reward screen. Missing tables or rows end a call early with an empty list,
 * false or nothing shown.
 */
#include "world/scene/SceneCommonTool.h"

#include <algorithm>
#include <string>

#include "engine/text/Numbers.h"

#include "battle/engine/EStageState.h"
#include "core/DataRepository.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "data/player/SceneTransferData.h"
#include "data/tables/DialogQueryTable.h"
#include "data/tables/MonsterTeamQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Log.h"
#include "data/local/IBattleEndWindow.h"
#include "data/local/IBattleStage.h"
#include "data/tables/SceneQueryTable.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "world/IDialogPreload.h"
#include "world/scene/ISceneScreens.h"

EMapType SceneCommonTool::GetMapType(ESceneType sceneType) {
    // The repository key wins over the scene type, so while it is present even a scene type
    // unknown to the switch gives the fake battle type without an error.
    if (DataRepository::ContainsKey(eDRT_FakeBattleMode)) return eEMT_FakeBattle;
    switch (sceneType) {
        case ESceneType::eST_Normal:
        case ESceneType::eST_MainCity:
        case ESceneType::eST_ActivityMap:
        case ESceneType::eST_MazeMap:
        case ESceneType::eST_Explore: return eEMT_Scene;
        case ESceneType::eST_BattleScene:
        case ESceneType::eST_FamilysWar:
        case ESceneType::eST_InfinityTower:
        case ESceneType::eST_ActivityBattle:
        case ESceneType::eST_MazeBattle:
        case ESceneType::eST_FriendBattle:
        case ESceneType::eST_FamilysBattle:
        case ESceneType::eST_Abyss: return eEMT_Battle;
        case ESceneType::eST_Colosseum: return eEMT_PVP;
        default:
            engine::Log::Error("Trans Scene Faild By Error SceneType:" + engine::EnumName(sceneType));
            return eEMT_None;
    }
}

// Collects ids from the biology teams only, in the order of the details: first a team's list, then
// its elite, then its boss. Ids of 0 or below are left out and duplicates stay. A list of 11, 0,
// 11 with elite 20 and boss 0 gives 11, 11, 20.
std::vector<int> SceneCommonTool::GetBiologyMonsterIds(const std::vector<SceneTransferDataDetail>& details) {
    std::vector<int> ids;
    const MonsterTeamQueryTable* teams = QueryDB::MonsterTeam();
    if (teams == nullptr) return ids;
    for (const SceneTransferDataDetail& detail : details) {
        if (detail.m_MonsterTeamType != eMTT_Biology) continue;
        const MonsterTeamQueryRow* team = teams->GetDataByID(detail.m_MonsterTeamID);
        if (team == nullptr) continue;
        for (int id : team->MonsterIDList())
            if (id > 0) ids.push_back(id);
        if (team->m_EliteID > 0) ids.push_back(team->m_EliteID);
        if (team->m_BossID > 0) ids.push_back(team->m_BossID);
    }
    return ids;
}

bool SceneCommonTool::ShowDialogUI(int dialogNo, std::function<void()> onEnd) {
    const DialogQueryTable* dialogs = QueryDB::Dialog();
    // The group is looked up before the state changes, so a missing dialog does not put the stage
    // into the show state. In that case onEnd is not called, and a caller that gets false must
    // carry on by itself.
    if (dialogs == nullptr || dialogs->GetDataByGroup(dialogNo) == nullptr) return false;
    EventNote::Invoke(EventKeys::CHANGE_STATE, eSS_InShow);
    Service<IDialogPreload>::Get().ShowDialog(dialogNo, std::move(onEnd));
    return true;
}

void SceneCommonTool::ShowRewardUI() {
    IBattleStage& stage = Service<IBattleStage>::Get();
    if (!stage.IsActive()) return;
    const SceneQueryTable* scenes = QueryDB::Scene();
    const SceneQueryRow* row = scenes != nullptr ? scenes->GetDataByID(stage.StageSceneID()) : nullptr;
    if (row == nullptr) return;
    ISceneScreens& screens = Service<ISceneScreens>::Get();
    // The coin screen is tested before the scene type, so a scene flagged for it shows that screen
    // even if it is a raid.
    if (row->IsCoinUI()) {
        screens.ShowRewardSpecial();
        return;
    }
    const ESceneType type = stage.StageSceneType();
    if (type == ESceneType::eST_FamilysBattle || type == ESceneType::eST_FriendBattle) {
        // Both raid kinds share one end screen; the flag is true for the guild raid and false for
        // the friend raid.
        screens.ShowRaidEnd(type == ESceneType::eST_FamilysBattle);
        return;
    }
    // The coin and raid screens have returned by now, so this audio belongs to the ordinary reward
    // and to the friend raid notice that may replace it.
    AudioMgr::PlayUIAudio("bgm_011", true);
    AudioMgr::StatusChange(EAudioMgrStatusName::UI, false, kRewardAudioSeconds);
    // The notice is triggered only if the hub is open. When nothing is pending the call answers
    // false and the map reward is shown after all.
    if (screens.MainMenuOpen() && screens.TriggerFriendBattle()) return;
    screens.ShowMapReward(GetMapType(type));
}

void SceneCommonTool::ShowAbyssFaildWindow() { Service<IBattleEndWindow>::Get().OpenEndWindow(EWindowEndType::eET_ExpedtiionFaild); }

void SceneCommonTool::ShowExpedtitionFaildWindow() {
    Service<IBattleEndWindow>::Get().OpenEndWindow(EWindowEndType::eET_ExpedtiionFaild);
}

void SceneCommonTool::ShowDeadWindow() { Service<IBattleEndWindow>::Get().OpenEndWindow(EWindowEndType::eET_Dead); }

bool SceneCommonTool::GetExploreResultLevel(const SceneQueryRow* scene, int count, int& level) {
    // Set before any check, so the caller has a defined level even when the result is false.
    level = 0;
    if (scene == nullptr) {
        engine::Log::Error("SceneData is null while getting explore result level!");
        return false;
    }
    // A count of at least 1 is also what the clamp below needs, since its upper bound must not lie
    // under its lower one.
    if (count <= 0) {
        engine::Log::Error("TriggerVarCount is 0 while getting explore result level!");
        return false;
    }
    const std::string first = scene->m_Variable2.empty() ? std::string() : scene->m_Variable2.front();
    int value = 1;
    if (!first.empty() && !engine::TryParseInt(first, value)) return false;
    // The text counts from 1 and the level from 0. With a count of 5, "3" gives 2, "9" is held at
    // 4 and "0" is raised to 0. An empty or absent text keeps the default 1 and gives level 0,
    // while text that is not a number has already returned false.
    level = std::clamp(value - 1, 0, count - 1);
    return true;
}
