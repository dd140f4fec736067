/*
 * Builds one map's stage screen from table rows and then keeps a single stage marked as the
 * current one. Init turns the transport row for ID into m_listMapData, makes one ElementStage node
 * per entry, and adds three crew rows as pages. Taps, page changes and Refresh all work on that
 * shared state: m_nowElementStage, and m_sceneID, which MarkOnly keeps equal to the marked node's
 * ID. ID, Name and MapType must be set before loading starts, because OnPreLoad already reads ID.
 * Windows load through callbacks, so those hold a Ref to the screen and test it before use.
 */
#include "ui/screens/adventure/MapStageUI.h"

#include <memory>

#include "assets/IAsyncRequestLoad.h"
#include "core/UtilScene.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/DB.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/ActivitiesQueryTable.h"
#include "data/tables/EParamIndex.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "data/tables/TransportQueryTable.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/MainUI.h"
#include "ui/lists/ScrollSnapRect.h"
#include "ui/screens/adventure/AdventureNodes.h"
#include "ui/screens/adventure/WindowGo.h"
#include "ui/screens/adventure/WindowStar.h"
#include "ui/screens/hero/ElementCrew.h"
#include "ui/screens/hero/TriggerCrew.h"
#include "world/MissionManager.h"
#include "world/scene/SceneController.h"

namespace TzUI {

using adventure::Find;
using adventure::Show;

namespace {

// Id 0 counts as "no scene", so callers get null for it just as they do for a missing table.
const SceneQueryRow* SceneRow(int id) {
    const SceneQueryTable* scenes = QueryDB::Scene();
    return scenes != nullptr && id != 0 ? scenes->GetDataByID(id) : nullptr;
}

const TransportQueryRow* TransportRow(int id) {
    const TransportQueryTable* transports = QueryDB::Transport();
    return transports != nullptr ? transports->GetDataByID(id) : nullptr;
}

TeamDB* Teams() { return DB::IsValid() ? DB::instance()->TeamDB() : nullptr; }

}  // namespace

void MapStageUI::Awake() {
    MainMenu::Awake();
    GetChilds();
    SetMenuShow(true, false, false, true, false);
}

// Lookups that fail leave their Ref empty; the later steps test these Refs and skip their part
// instead of stopping the screen.
void MapStageUI::GetChilds() {
    engine::SceneObject* root = gameObject();
    m_TextSceneName = Find<engine::Text>(root, "title/txt_title");
    m_Map = root->FindChild("scene");
    m_MapIcon = Find<engine::Image>(root, "scene/img_map");
    m_BtnStar = Find<engine::Button>(root, "scene/btn_star");
    if (m_BtnStar) m_BtnStar->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &MapStageUI::ClickStarButton));
    if (engine::Ref<engine::SceneObject> pages = root->FindChild("bottom/area_team/scroll_team"))
        m_ScrollTeam = adventure::Ensure<ScrollSnapRect>(*pages);
    if (m_ScrollTeam) {
        engine::Ref<MapStageUI> self(this);
        // The page shown is the hero team a stage starts with.
        m_ScrollTeam->m_EventPageChange.Append(engine::DelegateChain<void(int)>::Handler::FromCallable([self](int) {
            // The screen is taken from the Ref at call time, since the handler is stored in the
            // scroll list. CurrentPage() serves directly as the team number, which works because
            // SetTeamList adds the rows in the order 0, 1, 2.
            MapStageUI* screen = self.get();
            TeamDB* teams = Teams();
            if (screen != nullptr && teams != nullptr && screen->m_ScrollTeam)
                teams->SetNowSelectTeam(screen->m_ScrollTeam->CurrentPage());
        }));
    }
    m_Container = root->FindChild("bottom/area_team/scroll_team/container");
    m_StageTemplate = root->FindChild("clone_gameobj/element_stage");
    m_CrewTemplate = root->FindChild("clone_gameobj/element_crew");
    m_AvatarTemplate = Util::GetNowGameObject(root->transform(), "clone_gameobj/element_avatar", true);
}

// Asks for the same icon that SetMapStage later puts on the map picture. An ID without a transport
// row requests nothing.
void MapStageUI::OnPreLoad(IAsyncRequestLoad& request) {
    if (const TransportQueryRow* row = TransportRow(ID)) request.AddIcon(row->m_areaMapIcon.view());
}

void MapStageUI::OnTop() { AudioMgr::PlayUIAudio("bgm_004", true); }

// The order matters. The node scale must be read and m_listMapData filled before SetStageData uses
// them, and SetData must run earlier too: it resets m_sceneID to 0, which would wipe the selection
// SetStageData makes at its end.
bool MapStageUI::Init(IRequestAsset& request) {
    (void)request;
    m_stageDefaultSize = Util::FloatParameter(EParamIndex::e136_StageDefaultSize);
    SetMapStage();
    SetData();
    SetStageData();
    SetTeamList();
    return true;
}

// Rebuilds the list from empty, so a repeated call does not add entries twice. An unknown ID
// leaves it empty, and the screen then has no stage nodes.
void MapStageUI::SetMapStage() {
    m_listMapData.clear();
    const TransportQueryRow* row = TransportRow(ID);
    if (row == nullptr) return;
    if (m_MapIcon && IALoader != nullptr) IALoader->RequestIcon(row->m_areaMapIcon.view(), m_MapIcon);
    // The scene id is passed apart from the sub-scene data because activity maps take the two from
    // different tables. An id without a scene row is skipped, so unused slots holding 0 make no
    // node.
    auto add = [this](int scene, const SubSceneData& sub) {
        const SceneQueryRow* sceneRow = SceneRow(scene);
        if (sceneRow == nullptr) return;
        m_listMapData.push_back({scene, MapType, sceneRow->m_sceneName.str(), sub.subsceneButton.str(),
                                 sub.subsceneTypeIcon.str(), sub.position});
    };
    if (MapType == ETransportSceneType::eTST_Normal || MapType == ETransportSceneType::eTST_Explore) {
        ShowOf(m_BtnStar, true);
        for (const SubSceneData& sub : row->m_subSceneData) add(sub.subsceneNo, sub);
    } else if (MapType == ETransportSceneType::eTST_Activity) {
        ShowOf(m_BtnStar, false);
        const ActivitiesQueryTable* activities = QueryDB::Activities();
        // On an activity map the first entry's subsceneNo is the key of an activity row, not a
        // scene id. The scenes come from that row, while buttons, icons and positions still come
        // from the transport row.
        const ActivitiesQueryRow* activity = activities != nullptr && !row->m_subSceneData.empty()
                                                 ? activities->GetDataByID(row->m_subSceneData[0].subsceneNo)
                                                 : nullptr;
        if (activity == nullptr) return;
        const int scenes[4] = {activity->m_SceneID1, activity->m_SceneID2, activity->m_SceneID3, activity->m_SceneID4};
        // Scenes and places pair up by index, and the shorter side sets the limit: with three
        // sub-scene entries, m_SceneID1 to m_SceneID3 are added and m_SceneID4 is ignored.
        for (std::size_t k = 0; k < 4 && k < row->m_subSceneData.size(); ++k) add(scenes[k], row->m_subSceneData[k]);
    }
}

void MapStageUI::SetData() {
    m_sceneID = 0;
    if (m_TextSceneName) m_TextSceneName->SetText(Name);
}

void MapStageUI::SetStageData() {
    if (!m_StageTemplate || !m_Map) return;
    for (const StageMapData& data : m_listMapData) {
        engine::Ref<engine::SceneObject> node = engine::Object::Instantiate(m_StageTemplate.get(), m_Map->transform());
        if (!node) continue;
        node->SetActive(true);
        engine::Ref<ElementStage> stage = adventure::Ensure<ElementStage>(*node);
        // Multiplies the template's own scale instead of replacing it: a template at 0.5 with a
        // default size of 1.2 ends at 0.6.
        node->transform()->SetLocalScale(node->transform()->localScale() * m_stageDefaultSize);
        node->SetName(std::to_string(data.m_ID));
        stage->ID = data.m_ID;
        stage->MapType = data.m_MapType;
        stage->Name = data.m_Name;
        stage->ButtonIconName = data.m_ButtonIcon;
        stage->AreaIconName = data.m_AreaIcon;
        stage->Pos = data.m_Pos;
        stage->Type = SlotStage::EMaker::MapStageUI;
        stage->IsMap = false;
        stage->Init(IALoader);
        EventTriggerListener::Get(node.get())->onClick.Append(EventTriggerListener::VoidDelegate::FromCallable(
            [self = engine::Ref<MapStageUI>(this)](engine::SceneObject* go) {
                if (MapStageUI* screen = self.get()) screen->ClickUpSceneButton(go);
            }));
        // Nodes are kept in m_listMapData order, which SetNowStage relies on when several stages
        // qualify.
        m_sceneGameObj.push_back(stage);
    }
    // Has to wait until the loop is done, since it searches the finished node list.
    SetNowStage();
    if (CharacterManager* manager = CharacterManager::instance()) manager->ClearPkTreasureDrop();
}

// Expects a non-null stage. The marks are cleared first because the stage is normally in the same
// list, and clearing afterwards would remove its new mark.
void MapStageUI::MarkOnly(ElementStage* stage) {
    for (const engine::Ref<ElementStage>& node : m_sceneGameObj)
        if (node) node->SetTarget(false);
    m_sceneID = stage->ID;
    stage->SetTarget(true);
}

// The loop has no early exit, so the last node that is complete or holds the mission wins: with
// 101 and 102 complete and 103 the mission, 103 is marked. If none qualifies, the earlier choice
// is kept and marked again; without an earlier choice nothing is marked and m_sceneID is left
// alone.
void MapStageUI::SetNowStage() {
    for (const engine::Ref<ElementStage>& node : m_sceneGameObj)
        if (node && node->ID >= 1 && (node->IsComplete || node->IsMission)) m_nowElementStage = node;
    if (ElementStage* now = m_nowElementStage.get()) MarkOnly(now);
}

void MapStageUI::SetTeamList() {
    if (m_ScrollTeam)
        if (GlobalPlayerSetting* settings = GlobalPlayerSetting::instance())
            m_ScrollTeam->startingPage = settings->BattleTeamIndex();
    m_allTeam.clear();
    if (!m_CrewTemplate || !m_Container) return;
    // The loop index is both the TeamID and the page position, and the page-change handler depends
    // on the two being equal.
    for (int team = 0; team < 3; ++team) {
        engine::Ref<engine::SceneObject> row = engine::Object::Instantiate(m_CrewTemplate.get(), m_Container->transform());
        if (!row) continue;
        row->SetActive(true);
        engine::Ref<ElementCrewNew> crew = adventure::Ensure<ElementCrewNew>(*row);
        crew->TeamID = team;
        crew->ElementAvatarPrefab = m_AvatarTemplate;
        crew->AvatarShowType = EAvatarShowType::eAST_None;
        crew->TeamShowType = ETeamShowType::eTST_Self;
        crew->Init();
        engine::Ref<TriggerCrew> trigger = adventure::Ensure<TriggerCrew>(*row);
        trigger->TriggerObj = row;
        trigger->TeamType = ETeamType::eTT_MainOne;
        m_allTeam.push_back(crew);
    }
}

void MapStageUI::MoveTeam() {
    if (!m_ScrollTeam) return;
    if (GlobalPlayerSetting* settings = GlobalPlayerSetting::instance())
        m_ScrollTeam->startingPage = settings->BattleTeamIndex();
    m_ScrollTeam->GoNowPage();
}

// m_nowElementStage is set before ClickBattleScene runs, because the lock state handed to the
// entry window is read from it.
void MapStageUI::ClickUpSceneButton(engine::SceneObject* node) {
    engine::Ref<ElementStage> stage = node != nullptr ? node->GetComponent<ElementStage>() : engine::Ref<ElementStage>();
    if (!stage) return;
    m_nowElementStage = stage;
    MarkOnly(stage.get());
    ClickBattleScene();
}

// Returns silently while scenes are not ready, without a selected team, or when the hub's check
// refuses. A missing scene id or an empty team ends in the warning at the bottom instead.
void MapStageUI::ClickBattleScene() {
    if (!SceneController::IsLoadReady()) return;
    TeamDB* teams = Teams();
    std::shared_ptr<TeamData> team = teams != nullptr ? teams->NowSelectTeamData() : nullptr;
    if (!team) return;
    bool member = false;
    // One id above 0 is enough: {0, 0, 7} passes, {0, 0, 0} does not.
    for (int id : team->GetTeamInfo()) member = member || id > 0;
    if (m_sceneID < 1) engine::Log::Warning("MapStageUI: Scene ID = " + std::to_string(m_sceneID));
    if (m_sceneID >= 1 && member) {
        MainMenu* hub = MainMenu::Hub();
            if (hub != nullptr && !hub->_CheckMainKey(m_sceneID)) return;
        engine::Ref<MapStageUI> self(this);
        // Scene, lock state and type are copied now, so another tap before the window has loaded
        // cannot change what it shows.
        const int scene = m_sceneID;
        const bool locked = m_nowElementStage && m_nowElementStage->IsLock;
        const ETransportSceneType type = MapType;
        MainUI::LoadWindowUI<WindowGo>(UIName::EUI::window_go, [self, scene, locked, type](WindowGo* window) {
            if (window == nullptr) return;
            // If the screen is gone by the time the window arrives, the window is removed, as it
            // would otherwise stay open without its opener.
            if (!self) {
                MainUI::OnDestroyWindowUI(window->gameObject());
                return;
            }
            window->SceneID = scene;
            window->IsLock = locked;
            window->MapType = type;
            window->Init();
        });
        return;
    }
    engine::Log::Warning("MapStageUI: " + (m_TextSceneName ? m_TextSceneName->text() : std::string()) +
                         " ClickBattleScene Check false.");
}

void MapStageUI::ClickStarButton() {
    engine::Ref<MapStageUI> self(this);
    const int map = ID;
    MainUI::LoadWindowUI<WindowStar>(UIName::EUI::window_star, [self, map](WindowStar* window) {
        if (window == nullptr) return;
        if (!self) {
            MainUI::OnDestroyWindowUI(window->gameObject());
            return;
        }
        window->TransportID = map;
        window->Init();
    });
}

// A next transport id of 1 or more means the mission continues on another map, so the top screen
// is closed.
void MapStageUI::CheckEndStage() {
    CharacterManager* manager = CharacterManager::instance();
    if (manager != nullptr && manager->MissionManager() && manager->MissionManager()->GetNextTransportID() >= 1)
        MainUI::OnDestroyTopUI(true, true);
}

// Other refresh types are ignored. Nodes are reset before SetNowStage, which reads their flags.
// Coming back then moves the team pages to the stored battle team, while a return from the main
// scene passes the newly marked scene id to the hub.
void MapStageUI::Refresh(ERefresh refreshType) {
    const bool back = refreshType == ERefresh::eER_BackRefresh || refreshType == ERefresh::eER_MapStage_Change;
    const bool home = refreshType == ERefresh::eER_BackMainScene;
    if (!back && !home) return;
    if (home) CheckEndStage();
    for (const engine::Ref<ElementStage>& node : m_sceneGameObj)
        if (node) node->ReSetData();
    for (const engine::Ref<ElementCrewNew>& crew : m_allTeam)
        if (crew) crew->RefreshElement();
    SetNowStage();
    if (back) MoveTeam();
    else if (MainMenu* hub = MainMenu::Hub()) hub->ReKey(m_sceneID);
}

void MapStageUI::OnDestroy() {
    m_nowElementStage = nullptr;
    m_allTeam.clear();
    m_sceneGameObj.clear();
    MainMenu::OnDestroy();
}

}  // namespace TzUI
