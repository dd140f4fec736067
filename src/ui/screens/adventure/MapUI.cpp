/*
 * Shows the world map as a pool of tappable nodes, one difficulty at a time. Init sorts the
 * transport table by link group and difficulty, and SetMapState then fills the nodes for one
 * level, starts a pending unlock animation and scrolls to the remembered map. The difficulty
 * buttons and Refresh lead back into SetMapState, so m_MapLevel and the node pool are the shared
 * state. A tap goes either to the stage list or, for the main city, through a confirmation. The
 * last map is remembered per character and difficulty.
 */
#include "ui/screens/adventure/MapUI.h"

#include <algorithm>
#include <memory>

#include "assets/IAsyncRequestLoad.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/local/PointManager.h"
#include "data/player/CharData.h"
#include "data/player/MissionDB.h"
#include "data/player/UtilParameter.h"
#include "data/tables/EParamIndex.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "data/tables/TransportQueryTable.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/bridge/SendData.h"
#include "presentation/actors/EffectManager.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/PromptData.h"
#include "ui/framework/UtilWindow.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/adventure/AdventureNodes.h"
#include "ui/screens/adventure/MapStageUI.h"
#include "world/MissionManager.h"

namespace TzUI {

using adventure::Find;
using adventure::Show;

namespace {

constexpr int kEverywhereGroup = 99;  // link group of the maps shown on every difficulty

MissionManager* Missions() {
    CharacterManager* manager = CharacterManager::instance();
    return manager != nullptr ? manager->MissionManager().get() : nullptr;
}

// Without character data the id is 0, and the remembered map is then read and written under that
// id.
int CharacterID() {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    return me ? me->ID() : 0;
}

// Level 1 and any unexpected value take the story title.
ETextIndex LevelTitle(int level) {
    switch (level) {
        case eDT_Level2: return ETextIndex::eTI_78_ExploreStage;
        case eDT_Level3: return ETextIndex::eTI_79_Challenge;
        case eDT_Level4: return ETextIndex::eTI_1552_TwoDayMap;
        default: return ETextIndex::eTI_77_StoryLineStage;
    }
}

// The area's Capital sub-scene, and a node's tap handler.
void OnNodeClick(engine::Ref<MapUI> self, engine::SceneObject* node) {
    if (MapUI* map = self.get()) map->ClickSceneButton(node);
}

}  // namespace

void MapUI::Awake() {
    MainMenu::Awake();
    GetChilds();
    SetMenuShow(true, true, false, true, false);
}

void MapUI::GetChilds() {
    engine::SceneObject* root = gameObject();
    m_TxtTitle = Find<engine::Text>(root, "title/txt_title");
    m_Map = root->FindChild("world/map");
    m_WorldMap = root->FindChild("world/map/world_map01");
    m_NodeTemplate = root->FindChild("clone_gameobj/element_stage");
    // Cleared so that a repeated call does not append a second set of buttons; other methods find
    // a level's button at index level - 1.
    m_LevelBtn.clear();
    for (int level = eDT_Level1; level <= eDT_Level4; ++level) {
        engine::Ref<engine::SceneObject> button = root->FindChild(engine::Format("area_select/btn_level{0:D2}", level));
        if (!button) continue;
        m_LevelBtn.push_back({button, button->GetComponent<engine::Toggle>()});
        engine::Ref<MapUI> self(this);
        EventTriggerListener::Get(button.get())->onClick.Append(
            EventTriggerListener::VoidDelegate::FromCallable([self, level](engine::SceneObject*) {
                if (MapUI* map = self.get()) map->SetMapState(level);
            }));
    }
}

// Requests the effect in advance under the same name that SetMapState uses to remove it.
void MapUI::OnPreLoad(IAsyncRequestLoad& request) { request.AddEffect(m_StageOpenEffectName); }

void MapUI::OnTop() {
    if (MainMenu* hub = MainMenu::Hub()) hub->SelectKey(MainMenu::eST_Main);
    AudioMgr::PlayUIAudio("bgm_004", true);
}

bool MapUI::Init(IRequestAsset& request) {
    (void)request;
    // The table is read once per screen. A second pass would rebuild the lists and redraw for
    // nothing; later changes come in through Refresh.
    if (m_init) return true;
    if (const TransportQueryTable* transports = QueryDB::Transport()) {
        for (int i = 0; i < transports->GetDataCount(); ++i) {
            const TransportQueryRow* row = transports->GetDataByIndex(i);
            // Tower and abyss areas are left out of the world map, so they never get a node here.
            if (row->m_areaType == ETransportSceneType::eTST_InfinityTower ||
                row->m_areaType == ETransportSceneType::eTST_Abyss)
                continue;
            MapData map{row->m_ID, row->m_areaType, row->m_areaName.str(), row->m_buttonIcon.str(), row->m_worldMapPos};
            // The first row of a link group and difficulty wins.
            m_mapSceneData[row->m_linkGroup].try_emplace(static_cast<int>(row->m_difficulty), std::move(map));
        }
    }
    for (std::size_t i = 0; i < m_LevelBtn.size(); ++i)
        if (m_LevelBtn[i].m_Toggle) m_LevelBtn[i].m_Toggle->SetIsOn(static_cast<int>(i) + 1 == m_MapLevel);
    SetMapData();
    m_init = true;
    return true;
}

void MapUI::Refresh(ERefresh refreshType) {
    // Drawing the current level again also updates the locks, the two-day button and a pending
    // animation.
    if (refreshType == ERefresh::eER_BackRefresh || refreshType == ERefresh::eER_Map_Change) SetMapState(m_MapLevel);
}

// Regroups the maps by level for drawing. The two-day scene id has to be read before SetMapState,
// since an id of 0 keeps the fourth button hidden.
void MapUI::SetMapData() {
    m_twoDaySceneID = Util::IntParameter(EParamIndex::e509_TwoDayMap);
    m_mapListScene.clear();
    for (const auto& [group, levels] : m_mapSceneData) {
        // These maps are drawn from m_mapSceneData on every level; listing them here as well would
        // show them twice.
        if (group == kEverywhereGroup) continue;
        for (const auto& [level, map] : levels) m_mapListScene[level].push_back(map);
    }
    SetMapState(m_MapLevel);
}

// A level counts as open when its toggle can be pressed, so the button itself holds the state. The
// range test comes first, which keeps level - 1 from going below zero.
bool MapUI::GetLevelState(int level) const {
    if (level < eDT_Level1 || level > eDT_Level4) return false;
    const std::size_t i = static_cast<std::size_t>(level - 1);
    return i < m_LevelBtn.size() && m_LevelBtn[i].m_Toggle && m_LevelBtn[i].m_Toggle->interactable();
}

void MapUI::SetMapState(int level) {
    // Must come before the check below: it sets the fourth toggle's state, which GetLevelState
    // reads. A closed level then returns with the old level and its nodes still in place.
    SetTwoDayButton();
    if (!GetLevelState(level)) return;
    m_MapLevel = static_cast<EDifficultType>(level);
    // Opening the challenge level counts as having seen it, so its activity marker is removed.
    if (level == eDT_Level3)
        if (CharacterManager* manager = CharacterManager::instance(); manager != nullptr && manager->PointMgr() != nullptr)
            manager->PointMgr()->RemovePoints(eHT_ActivityChallenge);
    if (m_TxtTitle) m_TxtTitle->SetText(Util::GetTextIndex(LevelTitle(level)));
    if (EffectManager* effects = EffectManager::instance()) effects->DestroyTargerEffect(m_StageOpenEffectName);
    // Slots are handed out in ascending order, shared maps first. With 2 shared maps and 5 of the
    // level, slots 0 to 6 are filled, and in a pool of 9 nodes the last two are hidden.
    std::size_t slot = 0;
    if (auto everywhere = m_mapSceneData.find(kEverywhereGroup); everywhere != m_mapSceneData.end())
        for (const auto& [difficulty, map] : everywhere->second) SetElementStage(slot++, map);
    if (auto maps = m_mapListScene.find(level); maps != m_mapListScene.end())
        for (const MapData& map : maps->second) SetElementStage(slot++, map);
    // Only the nodes left over are hidden: a node that shows a map of the new
    // difficulty stays active instead of going off and on again.
    for (std::size_t i = slot; i < m_mapList.size(); ++i) Show(m_mapList[i].m_Obj, false);
    // The order matters: starting an animation may store its map as the remembered one, and
    // SetMapPos then reads that value and scrolls to the newly opened map.
    SetNodeAnimation();
    SetMapPos();
}

// Reuses the node at this slot or adds one at the end of the pool. Callers must pass slots in
// ascending order without gaps, or the new node's index would not match its slot.
void MapUI::SetElementStage(std::size_t slot, const MapData& map) {
    if (slot < m_mapList.size()) {
        StageComponent& entry = m_mapList[slot];
        Show(entry.m_Obj, true);
        if (entry.m_ElementStage) SetStageData(*entry.m_ElementStage, map);
        return;
    }
    if (!m_NodeTemplate || !m_Map) return;
    engine::Ref<engine::SceneObject> node = engine::Object::Instantiate(m_NodeTemplate.get(), m_Map->transform());
    if (!node) return;
    node->SetActive(true);
    engine::Ref<ElementStage> stage = adventure::Ensure<ElementStage>(*node);
    SetStageData(*stage, map);
    // Attached once, when the node is created. The handler reads the stage data at the moment of
    // the tap, so a reused node opens the map it shows now and gathers no extra handlers.
    EventTriggerListener::Get(node.get())->onClick.Append(EventTriggerListener::VoidDelegate::FromCallable(
        [self = engine::Ref<MapUI>(this)](engine::SceneObject* go) { OnNodeClick(self, go); }));
    m_mapList.push_back({node, node->GetComponent<NodeAnimation>(), stage});
}

// Init comes last, once all fields hold the new map. MapLevel takes the level on display, so a
// shared map gets the current one and not the difficulty of its own row.
void MapUI::SetStageData(ElementStage& node, const MapData& map) {
    node.gameObject()->SetName(std::to_string(map.m_ID));
    node.IsMap = true;
    node.ID = map.m_ID;
    node.MapType = map.m_MapType;
    node.Name = map.m_Name;
    node.ButtonIconName = map.m_ButtonIcon;
    node.Pos = map.m_Pos;
    node.IsShowAreaLock = true;
    node.MapLevel = m_MapLevel;
    node.Init(nullptr);
}

// Hidden pool nodes keep the id of the map they showed last, so without the activity test this
// could return a node of another difficulty.
ElementStage* MapUI::NodeOf(int transportID) const {
    for (const StageComponent& entry : m_mapList)
        if (entry.m_ElementStage && entry.m_Obj && entry.m_Obj->activeSelf() && entry.m_ElementStage->ID == transportID)
            return entry.m_ElementStage.get();
    return nullptr;
}

// Stores the level and map without drawing anything; the values take effect when Init or a later
// refresh reads them.
void MapUI::SetOpening(UI& screen, int level, int transportID) {
    auto* map = dynamic_cast<MapUI*>(&screen);
    if (map == nullptr) return;
    map->m_MapLevel = static_cast<EDifficultType>(level);
    map->SetNowMap(transportID);
}

void MapUI::SetNowMap(int transferID) {
    if (GlobalPlayerSetting* settings = GlobalPlayerSetting::instance())
        settings->SetNowMapTransfer(CharacterID(), m_MapLevel, transferID);
}

void MapUI::SetTwoDayButton() {
    // The two-day level is the fourth button, index 3; with fewer buttons there is nothing to set.
    if (m_LevelBtn.size() < 4) return;
    LevelComponent& button = m_LevelBtn[3];
    if (!button.m_Obj || !button.m_Toggle) {
        engine::Log::Error(engine::Format("SetTwoDayButton TwoDayButtonIndex {0} LevelComponent NULL!", 3));
        return;
    }
    // Hidden and locked is the starting point, so a missing scene row, a missing mission manager
    // or an unfinished mission leaves it closed. Only a completed mission opens it again.
    button.m_Obj->SetActive(false);
    button.m_Toggle->SetInteractable(false);
    const SceneQueryTable* scenes = QueryDB::Scene();
    const SceneQueryRow* scene = scenes != nullptr && m_twoDaySceneID != 0 ? scenes->GetDataByID(m_twoDaySceneID) : nullptr;
    MissionManager* missions = Missions();
    if (scene != nullptr && missions != nullptr &&
        missions->GetMissionState(scene->m_missionNo) == static_cast<int>(EMissionStatus::eMS_Complete)) {
        button.m_Obj->SetActive(true);
        button.m_Toggle->SetInteractable(true);
    }
}

void MapUI::SetMapPos() {
    if (!m_Map || !m_WorldMap) return;
    auto* map = dynamic_cast<engine::RectTransform*>(m_Map->transform());
    auto* world = dynamic_cast<engine::RectTransform*>(m_WorldMap->transform());
    if (map == nullptr || world == nullptr) return;
    const float hm = map->rect().height;
    const float w = world->rect().width, h = world->rect().height;
    int t = 0;
    GlobalPlayerSetting* settings = GlobalPlayerSetting::instance();
    if (settings != nullptr) t = settings->GetNowMapTransfer(CharacterID(), m_MapLevel);
    // Nothing is remembered yet, so the level's starting map is taken and stored. Level 2 has
    // none: t stays 0 and 0 is not saved.
    if (t == 0) {
        if (m_MapLevel == eDT_Level1) t = 101;
        else if (m_MapLevel == eDT_Level3) t = 301;
        else if (m_MapLevel == eDT_Level4) t = 201;
        if (t != 0) SetNowMap(t);
    }
    auto clamp = [](float a, float lo, float hi) { return a < lo ? lo : (a > hi ? hi : a); };
    for (const StageComponent& entry : m_mapList) {
        if (!entry.m_ElementStage || entry.m_ElementStage->ID != t) continue;
        const engine::Vector2 p = entry.m_ElementStage->Pos;
        // The map moves against the node's position to bring the node towards the centre, at most
        // half the world's width to either side.
        const float x = clamp(-p.x, -w / 2.0f, w / 2.0f);
        // Unclamped, the half heights cancel out and y is -p.y. With h = 1000, hm = 1200 and p.y =
        // -400, the inner value is 900, limited to 600, and y becomes 100 instead of 400; the
        // lower limit of the inner value is 600 - 2000 = -1400.
        const float y = clamp(h / 2.0f - p.y, hm / 2.0f - 2.0f * h, hm / 2.0f) - h / 2.0f;
        m_Map->transform()->SetLocalPosition(engine::Vector3(x, y, 0.0f));
    }
}

void MapUI::SetNodeAnimation() {
    for (StageComponent& entry : m_mapList) {
        if (entry.m_NodeAnim) engine::Object::Destroy(entry.m_NodeAnim.get());
        // The empty reference tells SetNodeAnimationButtonState that this node is no longer
        // animating.
        entry.m_NodeAnim = nullptr;
    }
    CharacterManager* manager = CharacterManager::instance();
    // While a novice unlock is waiting, the pending map is left untouched and is picked up by a
    // later SetMapState.
    if (manager != nullptr && !manager->CurrentUnlockNoviceList().empty()) return;
    MissionManager* missions = Missions();
    const int t = missions != nullptr ? missions->GetNextTransportID() : 0;
    if (t <= 0) return;
    // A map of another difficulty the player can open stays pending until
    // that difficulty shows; one that no openable difficulty holds is
    // reported and cleared at once, as a shown one is.
    bool shown = false;
    for (StageComponent& entry : m_mapList) {
        if (!entry.m_ElementStage || !entry.m_Obj || !entry.m_Obj->activeSelf() || entry.m_ElementStage->ID != t) continue;
        entry.m_NodeAnim = adventure::Ensure<NodeAnimation>(*entry.m_Obj);
        entry.m_NodeAnim->InitAnimation(entry.m_Obj.get());
        shown = true;
    }
    // If the pending map belongs to level 2 while level 1 is shown and level 2 is open, the id is
    // kept and the animation plays when the player switches.
    if (!shown && OpenDifficultyHolds(t)) return;
    SetNowMap(t);
    SendData::luaNodeAnimation(t);
    // Cleared last, after the id has been stored and reported. If it stayed set, each further
    // SetMapState would play and report the same map again.
    missions->SetNextTransportID(0);
}

// The level on display is skipped because the caller has already searched its nodes, and closed
// levels are skipped because the player could not switch to them.
bool MapUI::OpenDifficultyHolds(int transportID) const {
    const auto holds = [transportID](const std::vector<MapData>& maps) {
        return std::any_of(maps.begin(), maps.end(), [transportID](const MapData& m) { return m.m_ID == transportID; });
    };
    for (int level = eDT_Level1; level <= eDT_Level4; ++level) {
        if (level == m_MapLevel || !GetLevelState(level)) continue;
        if (auto maps = m_mapListScene.find(level); maps != m_mapListScene.end() && holds(maps->second)) return true;
    }
    return false;
}

void MapUI::Update() {
    MainMenu::Update();
    SetNodeAnimationButtonState();
}

// Runs every frame, so it returns at once unless a map is pending.
void MapUI::SetNodeAnimationButtonState() {
    MissionManager* missions = Missions();
    if (missions == nullptr || missions->GetNextTransportID() < 1) return;
    const bool animating = std::any_of(m_mapList.begin(), m_mapList.end(),
                                       [](const StageComponent& entry) { return static_cast<bool>(entry.m_NodeAnim); });
    for (LevelComponent& button : m_LevelBtn) Show(button.m_Obj, !animating);
    // The loop treats all buttons alike and may have shown the two-day button, so its own
    // condition must be applied afterwards.
    SetTwoDayButton();
}

void MapUI::ClickSceneButton(engine::SceneObject* node) {
    engine::Ref<ElementStage> stage = node != nullptr ? node->GetComponent<ElementStage>() : engine::Ref<ElementStage>();
    // A locked or invalid node ignores the tap and does not become the remembered map.
    if (!stage || !stage->IsValid() || stage->IsLock) return;
    const int id = stage->ID;
    if (id == KingCityID) {
        PromptData box(Util::GetTextIndex(ETextIndex::eTI_3000_SystemTitle),
                       Util::GetTextIndex(ETextIndex::eTI_886_EnterMainCity), WindowCheck::EBtnType::eBT_YesOrNo,
                       WindowCheck::EWindowType::eWT_EnterMainCity);
        // The stage travels with the prompt as its carrier, and EnterMainCity takes it out again
        // when the answer arrives.
        box.SetEventTrigger(WindowCheck::EventTriggerCheck::FromCallable(&MapUI::EnterMainCity), stage);
        Util::OpenCheckWindow(box, engine::Ref<engine::SceneObject>(gameObject()));
    } else {
        EnterScene(node);
    }
    // Applies to both branches and does not depend on the answer, so a tapped city is remembered
    // even if the player declines.
    SetNowMap(id);
}

// Expects a node that carries a stage, which ClickSceneButton has checked.
void MapUI::EnterScene(engine::SceneObject* node) {
    engine::Ref<ElementStage> stage = node->GetComponent<ElementStage>();
    engine::Ref<MapUI> self(this);
    // The values are copied now because the list loads later, and by then the pooled node may show
    // a different map.
    const int id = stage->ID;
    const std::string name = stage->Name;
    const ETransportSceneType type = stage->MapType;
    MainUI::LoadUI<MapStageUI>(UIName::EUI::ui_map_stage, false, [self, id, name, type](MapStageUI* list) {
        if (list == nullptr) return;
        // If the map screen is gone when the list arrives, nobody would take the list over, so it
        // is destroyed here.
        if (!self) {
            engine::Object::Destroy(list->gameObject());
            return;
        }
        list->ID = id;
        list->Name = name;
        list->MapType = type;
        // The list is shown after its id, name and type are set, so it does not open with empty
        // values.
        MainUI::SetUI(list);
    });
}

void MapUI::EnterMainCity(std::any carrier) {
    // The pointer form of any_cast gives null for a carrier of another type instead of throwing.
    // It matches the exact type, so ClickSceneButton has to pass an engine::Ref<ElementStage>.
    const engine::Ref<ElementStage>* stage = std::any_cast<engine::Ref<ElementStage>>(&carrier);
    // Tested again because the node may have been destroyed or locked while the prompt was open.
    if (stage == nullptr || !*stage || !(*stage)->IsValid() || (*stage)->IsLock) return;
    const TransportQueryTable* transports = QueryDB::Transport();
    const TransportQueryRow* row = transports != nullptr ? transports->GetDataByID((*stage)->ID) : nullptr;
    if (row == nullptr || row->m_subSceneData.empty()) return;
    // The city is entered through the first sub-scene of its row, which the check above has shown
    // to exist.
    SendData::luaEnterNode(row->m_subSceneData[0].subsceneNo, 0, 0, 0, 0, 0);
}

}  // namespace TzUI
