/*
 * Drives the tower screen around one piece of state, m_SceneID, the selected floor. Init turns the
 * parameter and transport tables into a layer list, hands it to the carousel, adds the team row,
 * requests the ranking and jumps to the floor GetCanGoMaxTower returns. The list must exist before
 * the carousel is set up, and the carousel before the jump. A new floor is drawn through
 * SetNodeState; a new layer goes through SetData, which also redraws title and ranks. Starting a
 * battle locks the start button and back key, which later refreshes and OnTop release.
 */
#include "ui/screens/adventure/MapTowerUI.h"

#include <cmath>
#include <memory>
#include <string>

#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "core/UtilScene.h"
#include "data/local/CharacterManager.h"
#include "data/local/RankManager.h"
#include "data/player/CharData.h"
#include "data/player/TeamData.h"
#include "data/player/UtilMonsterTeam.h"
#include "data/player/UtilParameter.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/MonsterTeamQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "data/tables/TransportQueryTable.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/bridge/SendData.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/ReadTextIndex.h"
#include "ui/screens/adventure/ActivityKeys.h"
#include "ui/screens/adventure/AdventureNodes.h"
#include "ui/screens/adventure/ElementMapTower.h"
#include "ui/screens/adventure/TowerRankUI.h"
#include "ui/screens/adventure/WindowStage.h"
#include "ui/screens/hero/ElementCrew.h"
#include "ui/screens/social/ElementFloor.h"
#include "ui/screens/social/PvpScreens.h"

namespace TzUI {

using adventure::Find;
using EUI = UIName::EUI;

namespace {

// Null stands for a table that is not loaded as well as for an id without a row, so callers need a
// single check before they read the row.
const SceneQueryRow* SceneRow(int id) {
    const SceneQueryTable* scenes = QueryDB::Scene();
    return scenes != nullptr ? scenes->GetDataByID(id) : nullptr;
}

// Null when there is no CharacterManager; Init and Refresh then skip the ranking step.
RankManager* Ranks() {
    CharacterManager* manager = CharacterManager::instance();
    return manager != nullptr ? manager->RankMgr() : nullptr;
}

}  // namespace

void MapTowerUI::Awake() {
    MainMenu::Awake();
    FindChilds();
    FindButtonEvent();
    SetBtnCD(1.0f);
    SetMenuShow(true, false, false, true, false);
}

// Can run again after Awake: the lookups overwrite the stored references, and the binding removes
// each listener before it adds it.
void MapTowerUI::GetChilds() {
    FindChilds();
    FindButtonEvent();
}

void MapTowerUI::FindChilds() {
    engine::SceneObject* root = gameObject();
    m_TextSceneName = Find<engine::Text>(root, "title/txt_title");
    // Without scroll_map the controller is never set here, which is why the later uses of
    // m_MapTowerLoop test it first.
    if (engine::Ref<engine::SceneObject> map = root->FindChild("scene/scroll_map")) {
        m_MapTowerLoop = adventure::Ensure<MapTowerLoopTableViewController>(*map);
        m_Map = root->FindChild("scene/scroll_map/container");
        m_MapTowerLoopCell = root->FindChild("scene/scroll_map/container/cell");
        if (m_MapTowerLoopCell) {
            // The cell receives its layer view and its table cell component before it is handed to
            // the controller, so the controller gets a complete pattern.
            adventure::Ensure<ElementMapTower>(*m_MapTowerLoopCell);
            adventure::Ensure<MapTowerLoopTableViewCell>(*m_MapTowerLoopCell);
            m_MapTowerLoop->m_CellBase = m_MapTowerLoopCell;
        }
    }
    m_TextMonster01 = Find<engine::Text>(root, "scene/area_info/area_monster01/num_monster01");
    m_TextMonster02 = Find<engine::Text>(root, "scene/area_info/area_monster02/num_monster02");
    m_TextMonster03 = Find<engine::Text>(root, "scene/area_info/area_monster03/num_monster03");
    m_Reward = Find<engine::Text>(root, "scene/area_info/area_reward/txt_reward");
    m_RewardIcon = Find<engine::Image>(root, "scene/area_info/area_reward/icon_reward");
    m_Container = root->FindChild("bottom/area_team");
    m_CostAP = Find<engine::Text>(root, "bottom/txt_key");
    m_BtnStart = Find<engine::Button>(root, "bottom/btn_start");
    m_ElementTowerTemplate = root->FindChild("clone_gameobj/element_tower");
    m_ElementCrewTemplate = root->FindChild("clone_gameobj/element_crew");
    m_ElementAvatarTemplate = Util::GetNowGameObject(root->transform(), "clone_gameobj/element_avatar", true);
    m_ElementUserTemplate = root->FindChild("clone_gameobj/element_user");
}

void MapTowerUI::FindButtonEvent() {
    engine::SceneObject* root = gameObject();
    using L = engine::UIEvent<void()>::Listener;
    const auto bind = [&](const char* path, void (MapTowerUI::*click)()) {
        if (engine::Ref<engine::Button> b = Find<engine::Button>(root, path)) {
            // Awake and GetChilds both come through here. Without the removal a second pass would
            // leave two listeners on a button, and one press would run the handler twice.
            b->onClick.RemoveListener(L(this, click));
            b->onClick.AddListener(L(this, click));
        }
    };
    bind("bottom/btn_start", &MapTowerUI::ClickBattleScene);
    bind("bottom/btn_info", &MapTowerUI::ClickInfoButton);
    bind("scene/btn_spot", &MapTowerUI::ClickSpotButton);
    bind("scene/btn_rank", &MapTowerUI::ClickRankButton);
}

void MapTowerUI::OnTop() {
    AudioMgr::PlayUIAudio("bgm_006", true);
    if (MainUI::IsExistUI(EUI::ui_menu))
        if (MainMenu* hub = MainMenu::Hub()) hub->SelectKey(MainMenu::eST_Tower);
    // Lifts the lock that ClickBattleScene puts on the back key, so the player can leave again
    // once the screen is back on top.
    m_BackKeyEnable = true;
}

void MapTowerUI::OnBackKey() {
    if (!m_BackKeyEnable) return;
    // A start cannot be pressed while the screen closes.
    if (m_BtnStart) m_BtnStart->onClick.RemoveAllListeners();
    MainMenu::OnBackKey();
}

bool MapTowerUI::Init(IRequestAsset& request) {
    (void)request;
    m_BackKeyEnable = true;
    InitLayers();
    InitNodes();
    SetTeamList();
    GetTowerRank();
    // Runs without waiting for the ranking just requested; the eER_MapTower_RankUpdate refresh
    // repeats this step and redraws the layer.
    if (RankManager* ranks = Ranks()) ranks->SetShowTowerRank();
    SetNowProcess();
    return true;
}

// Both ends count as floors. Floors 1 to 23 are 23 floors, 23 / 5 = 4.6, rounded up to 5 layers; 1
// to 25 gives exactly 5. The cast to float comes before the division, since integer division would
// drop the partial layer before ceil sees it.
int MapTowerUI::CountLayers(int start, int end) {
    return static_cast<int>(std::ceil(static_cast<float>(end - start + 1) / kFloorsPerLayer));
}

// The value of the start parameter serves twice: as the first floor in the layer count and as the
// id of the first transport row. With 1001 and 1012 there are 12 floors, so 3 layers, read from
// rows 1001, 1002 and 1003.
void MapTowerUI::InitLayers() {
    const int start = Util::IntParameter(EParamIndex::e225_TowerStart);
    const int end = Util::IntParameter(EParamIndex::e226_TowerEnd);
    m_layerAllCount = CountLayers(start, end);
    m_listMapData.clear();
    const TransportQueryTable* transports = QueryDB::Transport();
    for (int id = start; id < start + m_layerAllCount; ++id) {
        const TransportQueryRow* row = transports != nullptr ? transports->GetDataByID(id) : nullptr;
        // A missing row leaves no gap in the list, so a layer's index can be smaller than its id
        // minus start. Code that moves the carousel must use the list index, not the id.
        if (row == nullptr) continue;
        std::vector<NodeMapData> nodes;
        for (const SubSceneData& sub : row->m_subSceneData) {
            // Sub-scene slots without a positive number hold no floor and get no node.
            if (sub.subsceneNo <= 0) continue;
            nodes.emplace_back(sub.subsceneNo, sub.subsceneButton.str(), sub.subsceneTypeIcon.str(), sub.position.x,
                               sub.position.y);
        }
        m_listMapData.emplace_back(row->m_ID, row->m_areaName.str(), row->m_areaMapIcon.str(), std::move(nodes));
    }
}

// The templates and the layer list have to be assigned before the controller's Init is called. If
// InitLayers runs again, the controller needs this step again too.
void MapTowerUI::InitNodes() {
    if (!m_MapTowerLoop) return;
    m_MapTowerLoop->m_ElementTowerTemplate = m_ElementTowerTemplate;
    m_MapTowerLoop->m_ElementUserTemplate = m_ElementUserTemplate;
    m_MapTowerLoop->m_ListMapData = m_listMapData;
    m_MapTowerLoop->Init();
}

// The list holds one row at most, for the tower team. It is kept so that the eER_BackRefresh case
// can redraw the row after the team has been changed elsewhere.
void MapTowerUI::SetTeamList() {
    m_allTeam.clear();
    engine::Ref<ElementCrewNew> crew = pvp::AddOwnTeamRow(m_ElementCrewTemplate.get(), m_Container.get(),
                                                         m_ElementAvatarTemplate, ETeamType::eTT_Tower,
                                                         EAvatarShowType::eAST_None);
    if (crew) m_allTeam.push_back(crew);
}

// Selects the floor and searches the layers for the one that holds it. If no layer does, m_SceneID
// still changes, but the carousel and the texts stay as they are.
void MapTowerUI::SetNowProcess() {
    m_SceneID = CharacterManager::GetCanGoMaxTower();
    for (std::size_t i = 0; i < m_listMapData.size(); ++i) {
        for (const NodeMapData& node : m_listMapData[i].NodeMaps) {
            if (node.m_SceneID != m_SceneID) continue;
            // The move comes before SetData, because SetData reads whichever layer the carousel
            // reports as current.
            if (m_MapTowerLoop) m_MapTowerLoop->MoveToIndex(static_cast<int>(i));
            SetData();
            return;
        }
    }
}

// Redraws everything that depends on the visible layer. The selected floor is not changed, so
// after a swipe the cost and reward still belong to m_SceneID, even if that floor stands in
// another layer.
void MapTowerUI::SetData() {
    ElementMapTower* layer = m_MapTowerLoop ? m_MapTowerLoop->GetNowData() : nullptr;
    if (layer == nullptr) return;
    adventure::SetText(m_TextSceneName.get(), layer->m_LayerMapData.m_Name);
    SetTowerRank();
    SetNodeState();
}

void MapTowerUI::SetTowerRank() {
    if (ElementMapTower* layer = m_MapTowerLoop ? m_MapTowerLoop->GetNowData() : nullptr) layer->SetTowerRank();
}

void MapTowerUI::SetNodeState() {
    if (ElementMapTower* layer = m_MapTowerLoop ? m_MapTowerLoop->GetNowData() : nullptr) layer->SetState(m_SceneID);
    const SceneQueryRow* scene = SceneRow(m_SceneID);
    int cost = 0;
    std::string rewardName, rewardIcon;
    if (scene != nullptr) {
        cost = scene->m_CostAP;
        // GetMonsterNumOfTeam adds to these counters, so they must be zeroed first or the counts
        // of the floor selected before would be included.
        m_bossNum = m_eliteNum = m_monsterNum = 0;
        const MonsterTeamQueryTable* teams = QueryDB::MonsterTeam();
        if (const MonsterTeamQueryRow* team = teams != nullptr ? teams->GetDataByID(scene->m_monsterTeam) : nullptr) {
            GetMonsterNumOfTeam(team->m_ID);
            // The floor's total covers its first team and the teams that follow it. A first team
            // of 1 boss and 2 normal monsters followed by one of 3 elites and 4 normal ones shows
            // 1, 3 and 6.
            for (int next : team->m_NextTeams) GetMonsterNumOfTeam(next);
        }
        // A reward is shown when the list has exactly one entry, read as an item id. With none or
        // several, the name stays empty and no icon is requested.
        if (scene->m_Variable1.size() == 1) {
            const ItemQueryTable* items = QueryDB::Item();
            const ItemQueryRow* item = items != nullptr ? items->GetDataByID(engine::ParseInt(scene->m_Variable1[0])) : nullptr;
            if (item != nullptr) {
                rewardName = item->m_Name.str();
                rewardIcon = item->m_Icon.str();
            }
        }
    }
    Util::SetReadTextIndexWithFormatText(m_CostAP.get(), cost);
    Util::SetReadTextIndexWithFormatText(m_TextMonster01.get(), m_bossNum);
    Util::SetReadTextIndexWithFormatText(m_TextMonster02.get(), m_eliteNum);
    Util::SetReadTextIndexWithFormatText(m_TextMonster03.get(), m_monsterNum);
    Util::SetReadTextIndexWithFormatText(m_Reward.get(), rewardName);
    if (!rewardIcon.empty() && m_RewardIcon)
        if (ILoadAdapter* loader = IALoader != nullptr ? IALoader : MainUI::CommonLoader())
            loader->RequestIcon(rewardIcon, m_RewardIcon);
    SetBtnState();
}

void MapTowerUI::GetMonsterNumOfTeam(int monsterTeamID) {
    const MonsterTeamQueryTable* teams = QueryDB::MonsterTeam();
    if (teams == nullptr || teams->GetDataByID(monsterTeamID) == nullptr) return;
    // Fresh locals keep the running totals out of the helper's reach; an unknown team has already
    // returned and adds nothing.
    int boss = 0, elite = 0, normal = 0;
    Util::GetMonsterNum(monsterTeamID, boss, elite, normal);
    m_bossNum += boss;
    m_eliteNum += elite;
    m_monsterNum += normal;
}

void MapTowerUI::SetBtnState() {
    if (m_BtnStart) m_BtnStart->SetInteractable(CheckBtnStart());
}

// Decides both whether the button can be pressed and whether a press is carried out. An empty team
// is tested first, so that ordinary case returns before the error log for a floor id of zero or
// less.
bool MapTowerUI::CheckBtnStart() const {
    std::shared_ptr<TeamData> team = CharacterManager::GetTeamData(kTowerTeam);
    if (!team || team->GetTeamBioLsit().empty()) return false;
    if (m_SceneID <= 0) {
        engine::Log::Error(engine::Format("MapTowerUI SceneID:{0} Error", m_SceneID));
        return false;
    }
    return CharacterManager::CheckCanGo(m_SceneID);
}

void MapTowerUI::GetTowerRank() { SendData::luaGetTowerRank(); }

void MapTowerUI::ClickBattleScene() {
    // The conditions are tested again at the press, because team or progress may have changed
    // since the button was last updated.
    if (!UIBtnReaction() || !CheckBtnStart()) return;
    const SceneQueryRow* scene = SceneRow(m_SceneID);
    if (scene == nullptr) {
        engine::Log::Error(engine::Format("TowerUI Query SceneID:{0} Error", m_SceneID));
        return;
    }
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    // Holding exactly the cost is enough: with a cost of 6, 6 keys start the battle and 5 lead to
    // the shortage message. Missing character data also ends there.
    if (me && me->ActivitiesKey() >= scene->m_CostAP) {
        // Both locks are set before the request goes out, so neither a second start nor the back
        // key can act while it is under way. SetBtnState later sets the button by the current
        // conditions.
        if (m_BtnStart) m_BtnStart->SetInteractable(false);
        m_BackKeyEnable = false;
        SendData::luaEnterNode(m_SceneID, kTowerTeam, 0, 0, 0, 0);
        return;
    }
    adventure::ShowKeysShort();
}

void MapTowerUI::ClickInfoButton() {
    if (!UIBtnReaction()) return;
    if (SceneRow(m_SceneID) == nullptr) {
        engine::Log::Info(engine::Format("MapTowerUI Query SceneID:{0} failed!", m_SceneID));
        return;
    }
    WindowStage::Open(engine::Ref<engine::Component>(this), m_SceneID, 0);
}

void MapTowerUI::ClickSpotButton() {
    if (UIBtnReaction()) SetNowProcess();
}

void MapTowerUI::ClickRankButton() {
    if (UIBtnReaction()) MainUI::LoadUI<TowerRankUI>(EUI::ui_tower_rank, true);
}

// Picks a floor inside the layer already shown, so SetNodeState is enough and the title and ranks
// are left alone.
void MapTowerUI::ClickUpSceneButton(engine::SceneObject* obj) {
    engine::Ref<ElementFloor> floor = obj != nullptr ? obj->GetComponent<ElementFloor>() : nullptr;
    if (!floor) {
        engine::Log::Warning("ClickUpSceneButton: elementFloor is null");
        return;
    }
    m_SceneID = floor->ID;
    SetNodeState();
}

void MapTowerUI::Refresh(ERefresh refreshType) {
    switch (refreshType) {
        case ERefresh::eER_BackRefresh:
            // The selected floor is kept here. The team rows are redrawn and the start button is
            // checked again, since an emptied team must disable it.
            for (const engine::Ref<ElementCrewNew>& crew : m_allTeam)
                if (crew) crew->RefreshElement();
            SetBtnState();
            return;
        case ERefresh::eER_BackMainScene:
            // Unlike the case above, this drops the player's selection and jumps to the current
            // goal, as progress may have moved on.
            SetNowProcess();
            GetTowerRank();
            if (MainMenu* hub = MainMenu::Hub()) hub->ReKey(0);
            return;
        case ERefresh::eER_MapTower_RankUpdate:
            // The rank manager prepares its data before the layer draws from it; an open ranking
            // window then gets the same refresh.
            if (RankManager* ranks = Ranks()) ranks->SetShowTowerRank();
            SetTowerRank();
            if (TowerRankUI* rank = MainUI::GetUI<TowerRankUI>(EUI::ui_tower_rank)) rank->Refresh(refreshType);
            return;
        // The carousel has come to rest, so the current layer may be a different one and its
        // title, ranks and floor states need drawing.
        case ERefresh::eER_LoopEnd: SetData(); return;
        default: return;
    }
}

void MapTowerUI::OnDestroy() {
    // The row references are dropped before the screen's resources are released, and the base
    // class is torn down last.
    m_allTeam.clear();
    ResourceLoader::ReleaseResource(LoadingType::UI, UIName::GetUIName(EUI::ui_map_tower), true);
    ResourceLoader::Recycle();
    MainMenu::OnDestroy();
}

}  // namespace TzUI
