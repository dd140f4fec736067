/*
 * Runs the abyss screen: a carousel of layers, the details of one selected stage and the player's
 * abyss team. Init builds the layers from the tables, hands them to the carousel, adds the team
 * row and then jumps to the furthest stage the player can enter. m_SceneID is the shared state:
 * cost, reward, rival, start button and both the battle and info clicks read it, while the title
 * comes from the layer in the middle cell. Refresh events lead back into SetData, which redraws
 * from these two.
 */
#include "ui/screens/social/AbyssUI.h"

#include <cmath>
#include <memory>
#include <string>

#include "assets/ILoadAdapter.h"
#include "core/UtilScene.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/ExpeditionDB.h"
#include "data/player/ExpeditionData.h"
#include "data/player/ExpeditionRival.h"
#include "data/player/IBioData.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "data/tables/TransportQueryTable.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/bridge/SendData.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/ReadTextIndex.h"
#include "ui/framework/UIText.h"
#include "ui/lists/WindowDisplay.h"
#include "ui/screens/hero/ElementCrew.h"
#include "ui/screens/hero/TriggerCrew.h"
#include "ui/screens/profile/ElementUser.h"
#include "ui/screens/social/AbyssLoopTableViewController.h"
#include "ui/screens/social/ElementAbyss.h"
#include "ui/screens/social/PvpScreens.h"
#include "ui/screens/social/SocialNodes.h"
#include "ui/screens/social/WindowAbyss.h"

namespace TzUI {

namespace {

using EUI = UIName::EUI;

// Null when the database, the team store or the team itself is missing; the checks below treat
// that as a team that cannot fight.
std::shared_ptr<TeamData> AbyssTeam() {
    TeamDB* teams = DB::instance() != nullptr ? DB::instance()->TeamDB() : nullptr;
    return teams != nullptr ? teams->GetTeamData(AbyssUI::kAbyssTeam) : nullptr;
}

ExpeditionData* Expedition() {
    ExpeditionDB* store = DB::instance() != nullptr ? DB::instance()->ExpeditionDB() : nullptr;
    return store != nullptr ? store->ExpedIdionData.get() : nullptr;
}

const SceneQueryRow* SceneRow(int sceneID) {
    const SceneQueryTable* scenes = QueryDB::Scene();
    return scenes != nullptr ? scenes->GetDataByID(sceneID) : nullptr;
}

}  // namespace

void AbyssUI::Awake() {
    // The base is set up first, then the widgets are looked up, so that the menu and the
    // references exist before Init fills them.
    MainMenu::Awake();
    GetChilds();
    SetMenuShow(true, false, false, true, false);
}

void AbyssUI::GetChilds() {
    engine::SceneObject* root = gameObject();
    using L = engine::UIEvent<void()>::Listener;
    // Looks up a button and connects its click in one step. A missing button gives an empty Ref
    // with no listener, so each later use tests it.
    const auto button = [&](const char* path, void (AbyssUI::*click)()) {
        engine::Ref<engine::Button> b = social::Find<engine::Button>(root, path);
        if (b) b->onClick.AddListener(L(this, click));
        return b;
    };
    m_Title = social::Find<engine::Text>(root, "title/txt_title");
    if (engine::Ref<engine::SceneObject> map = root->FindChild("scene/scroll_map")) {
        m_AbyssLoop = social::Ensure<AbyssLoopTableViewController>(*map);
        m_AbyssLoopCell = root->FindChild("scene/scroll_map/container/cell");
        // The template cell needs both components: the cell class receives the record, and its
        // UpdateContent does nothing without an ElementAbyss beside it. They are put on before the
        // template is given to the loop as its base cell.
        if (m_AbyssLoopCell) {
            social::Ensure<ElementAbyss>(*m_AbyssLoopCell);
            social::Ensure<AbyssLoopTableViewCell>(*m_AbyssLoopCell);
            m_AbyssLoop->m_CellBase = m_AbyssLoopCell;
        }
    }
    m_ElementAbyssPrefab = root->FindChild("clone_gameobj/element_tower");
    m_ElementCrewPrefab = root->FindChild("clone_gameobj/element_crew");
    m_ElementAvatarPrefab = Util::GetNowGameObject(root->transform(), "clone_gameobj/element_avatar", true);
    if (engine::Ref<engine::SceneObject> user = root->FindChild("scene/area_info/user_info/element_user"))
        m_ElementUser = social::Ensure<ElementUser>(*user);
    m_EnemyName = social::Find<engine::Text>(root, "scene/area_info/user_info/name/txt_name");
    m_EnemyForce = social::Find<engine::Text>(root, "scene/area_info/user_info/force/num_force");
    m_RewardText = social::Find<engine::Text>(root, "scene/area_info/area_reward/txt_reward");
    m_RewardIcon = social::Find<engine::Image>(root, "scene/area_info/area_reward/icon_reward");
    m_TeamParent = root->FindChild("bottom/area_team");
    m_KeyText = social::Find<engine::Text>(root, "bottom/txt_key");
    m_BtnStart = button("bottom/btn_start", &AbyssUI::ClickBattleScene);
    m_BtnInfo = button("bottom/btn_info", &AbyssUI::ClickInfoButton);
    m_BtnSpot = button("scene/btn_spot", &AbyssUI::ClickSpotButton);
    m_BtnMore = button("bottom/btn_more", &AbyssUI::ClickMoreButton);
}

bool AbyssUI::Init(IRequestAsset& request) {
    (void)request;
    // The order matters: the carousel needs the layers, and SetNowProcess can move only to a cell
    // that the carousel already has.
    InitLayers();
    InitNodes();
    SetTeamList();
    SetNowProcess();
    return true;
}

void AbyssUI::Refresh(ERefresh refreshType) {
    switch (refreshType) {
        // The team may have changed while another screen was open. SetBtnState is called here as
        // well because SetData returns early when there is no middle cell, and because the button
        // depends on the team.
        case ERefresh::eER_BackRefresh:
            SetData();
            RefreshTeam();
            SetBtnState();
            return;
        case ERefresh::eER_BackMainScene: SetNowProcess(); return;
        case ERefresh::eER_Team_Change:
            RefreshTeam();
            SetBtnState();
            return;
        // When scrolling ends another layer may be in the middle, so the title and node marks are
        // drawn again; the selected stage stays as it is.
        case ERefresh::eER_LoopEnd:
        case ERefresh::eER_AbyssRefreshData: SetData(); return;
        default: return;
    }
}

void AbyssUI::InitLayers() {
    const int start = Util::IntParameter(EParamIndex::e523_AbyssStart);
    const int end = Util::IntParameter(EParamIndex::e524_AbyssEnd);
    // Both ends count, hence the + 1, and the cast to float keeps the fraction so that a partly
    // filled layer gets a page. If a layer held 5 stages, start 1 and end 12 would give 12 / 5 =
    // 2.4, rounded up to 3 layers.
    m_layerAllCount = static_cast<int>(std::ceil(static_cast<float>(end - start + 1) / kStagesPerLayer));
    m_listMapData.clear();
    m_listMapData.reserve(20);
    const TransportQueryTable* transports = QueryDB::Transport();
    for (int id = kFirstLayerRow; id < kFirstLayerRow + m_layerAllCount; ++id) {
        const TransportQueryRow* row = transports != nullptr ? transports->GetDataByID(id) : nullptr;
        // A missing row is skipped, so a layer's place in m_listMapData may differ from its row ID
        // minus kFirstLayerRow. Code that moves the carousel has to use the list index.
        if (row == nullptr) continue;
        std::vector<NodeMapData> nodes;
        nodes.reserve(kStagesPerLayer);
        for (const SubSceneData& sub : row->m_subSceneData) {
            // Sub-scene slots with a number of 0 or less are empty and get no node.
            if (sub.subsceneNo <= 0) continue;
            nodes.emplace_back(sub.subsceneNo, sub.subsceneButton.str(), sub.subsceneTypeIcon.str(), sub.position.x,
                               sub.position.y);
        }
        m_listMapData.emplace_back(row->m_ID, row->m_areaName.str(), row->m_areaMapIcon.str(), std::move(nodes));
    }
}

void AbyssUI::InitNodes() {
    if (!m_AbyssLoop) return;
    m_AbyssLoop->m_ElementAbyssPrefab = m_ElementAbyssPrefab;
    // The carousel works on its own copy of the list; a later change to m_listMapData shows only
    // after InitNodes runs again.
    m_AbyssLoop->m_ListMapData = m_listMapData;
    m_AbyssLoop->Init();
}

void AbyssUI::SetTeamList() {
    // Emptied before the row is requested, so if no row can be made the list stays empty and
    // RefreshTeam has nothing to do.
    m_allTeam.clear();
    engine::Ref<ElementCrewNew> crew = pvp::AddOwnTeamRow(m_ElementCrewPrefab.get(), m_TeamParent.get(),
                                                         m_ElementAvatarPrefab, ETeamType::eTT_Abyss,
                                                         EAvatarShowType::eAST_Hp);
    if (!crew) return;
    m_allTeam.reserve(3);
    m_allTeam.push_back(crew);
}

void AbyssUI::RefreshTeam() {
    for (const engine::Ref<ElementCrewNew>& row : m_allTeam)
        if (row) row->RefreshElement();
}

// Selects the furthest stage the player may enter and moves to its layer. If a node of the third
// list entry carries that ID, the carousel goes to index 2. When no layer contains the ID,
// m_SceneID has still changed, but the carousel does not move and nothing is redrawn.
void AbyssUI::SetNowProcess() {
    m_SceneID = CharacterManager::GetCanGoMaxAbyss();
    for (std::size_t i = 0; i < m_listMapData.size(); ++i) {
        for (const NodeMapData& node : m_listMapData[i].NodeMaps) {
            if (node.m_SceneID != m_SceneID) continue;
            if (m_AbyssLoop) m_AbyssLoop->MoveToIndex(static_cast<int>(i));
            // Called after the move, because SetData reads the title from the cell that is then in
            // the middle.
            SetData();
            return;
        }
    }
}

void AbyssUI::SetData() {
    ElementAbyss* layer = m_AbyssLoop ? m_AbyssLoop->GetNowData() : nullptr;
    // Without a middle cell nothing is drawn, neither the stage details nor the start button's
    // state.
    if (layer == nullptr) return;
    social::SetText(m_Title.get(), layer->m_LayerMapData.m_Name);
    SetNodeState();
}

void AbyssUI::SetNodeState() {
    // The middle layer gets the selected stage's ID to set its nodes by, even if that stage lies
    // in another layer.
    if (ElementAbyss* layer = m_AbyssLoop ? m_AbyssLoop->GetNowData() : nullptr) layer->SetState(m_SceneID);
    const SceneQueryRow* scene = SceneRow(m_SceneID);
    // A stage without a table row shows cost 0 and an empty reward name.
    const int cost = scene != nullptr ? scene->m_CostAP : 0;
    std::string rewardName, rewardIcon;
    if (scene != nullptr && !scene->m_Variable1.empty()) {
        const ItemQueryTable* items = QueryDB::Item();
        // The first entry of m_Variable1 holds the reward's item ID as text; the empty test above
        // must come before the [0] access.
        const ItemQueryRow* item = items != nullptr ? items->GetDataByID(engine::ParseInt(scene->m_Variable1[0])) : nullptr;
        if (item != nullptr) {
            rewardName = item->m_Name.str();
            rewardIcon = item->m_Icon.str();
        }
    }
    Util::SetReadTextIndexWithFormatText(m_KeyText.get(), cost);
    Util::SetReadTextIndexWithFormatText(m_RewardText.get(), rewardName);
    // With no icon name the image is not touched, so it keeps the picture it had.
    if (!rewardIcon.empty() && m_RewardIcon) {
        if (ILoadAdapter* loader = IALoader != nullptr ? IALoader : MainUI::CommonLoader())
            loader->RequestIcon(rewardIcon, m_RewardIcon);
    }
    SetEnemyData();
    SetBtnState();
}

void AbyssUI::SetEnemyData() {
    ExpeditionData* data = Expedition();
    std::shared_ptr<ExpeditionRival> rival = data != nullptr ? data->GetRivalBySceneID(m_SceneID) : nullptr;
    // Without a rival for the stage, the user element, name and force keep what they showed
    // before.
    if (!rival) return;
    if (m_ElementUser) {
        // The rival's fields are set before Init, which draws the element from them.
        m_ElementUser->UserType = SlotUser::EUserType::eET_Normal;
        m_ElementUser->Gender = rival->m_Gender;
        m_ElementUser->Icon = rival->m_PlayerIcon;
        m_ElementUser->Lv = rival->m_PlayerLevel;
        m_ElementUser->Init(IALoader);
    }
    social::SetText(m_EnemyName.get(), UIText::Plain(rival->m_Name));
    social::SetText(m_EnemyForce.get(), std::to_string(rival->m_TeamPower));
}

// Looks up the screen through MainUI instead of using a this pointer, so code outside the screen
// can ask for the rival. Null if the screen, the expedition data or the rival is missing.
std::shared_ptr<ExpeditionRival> AbyssUI::SelectedRival() {
    AbyssUI* screen = MainUI::GetUI<AbyssUI>(EUI::ui_abyss);
    ExpeditionData* data = Expedition();
    return screen != nullptr && data != nullptr ? data->GetRivalBySceneID(screen->m_SceneID) : nullptr;
}

void AbyssUI::SetBtnState() {
    if (m_BtnStart) m_BtnStart->SetInteractable(CheckBtnStart());
}

bool AbyssUI::CheckBtnStart() const {
    std::shared_ptr<TeamData> team = AbyssTeam();
    // The empty test is needed on its own, since CheckTeamAlive finds no fallen hero in an empty
    // team and returns true.
    if (!team || team->GetTeamBioLsit().empty()) return false;
    if (!CheckTeamAlive()) return false;
    // Stage IDs start above 0; any other value means no stage was selected, and it is logged
    // because a team was ready to go.
    if (m_SceneID <= 0) {
        engine::Log::Error(engine::Format("AbyssUI SceneID:{0} Error", m_SceneID));
        return false;
    }
    return CharacterManager::CheckCanGoAbyss(m_SceneID);
}

// Every hero of the team must have at least 1 expedition hit point: with 500, 0 and 300 the result
// is false. Empty slots are skipped, and missing data counts as not alive.
bool AbyssUI::CheckTeamAlive() {
    std::shared_ptr<TeamData> team = AbyssTeam();
    ExpeditionDB* store = DB::instance() != nullptr ? DB::instance()->ExpeditionDB() : nullptr;
    if (!team || store == nullptr) return false;
    for (const std::shared_ptr<IBioData>& hero : team->GetTeamBioLsit())
        if (hero && store->GetExpedNowHp(*hero) < 1) return false;
    return true;
}

void AbyssUI::ClickBattleScene() {
    // The conditions are checked again at the press, as the team or progress may have changed
    // since the button was last set.
    if (!UIBtnReaction() || !CheckBtnStart() || !CheckTeamAlive()) return;
    const SceneQueryRow* scene = SceneRow(m_SceneID);
    if (scene == nullptr) {
        engine::Log::Error(engine::Format("AbyssUI Query SceneID:{0} Error", m_SceneID));
        return;
    }
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    // The price is the stage's m_CostAP, paid in PVPKey: with a cost of 2, holding 2 is enough and
    // 1 is not.
    if (me && me->PVPKey() >= scene->m_CostAP) {
        // Disabled before sending, so a second press cannot send the fight request again; the next
        // SetBtnState decides its state anew.
        if (m_BtnStart) m_BtnStart->SetInteractable(false);
        SendData::luaFightExpedition(m_SceneID);
        return;
    }
    // The message gives the activity keys' recovery time (parameter 49),
    // though the stage spends the arena keys.
    bool found = false;
    const float seconds = Util::FloatParameter(EParamIndex::e49_ActivitiesKeyRecoverPerSec, &found);
    // Without the parameter there is no time to name, so no message appears.
    if (!found) return;
    MainUI::ShowMessageCheckBox(Util::GetTextIndex(ETextIndex::eTI_3000_SystemTitle),
                                engine::Format(Util::GetTextIndex(ETextIndex::eTI_3139_APNotEnough),
                                               static_cast<int>(seconds / 3600.0f)),
                                WindowCheck::EBtnType::eBT_Yes);
}

void AbyssUI::ClickInfoButton() {
    if (SceneRow(m_SceneID) == nullptr) {
        engine::Log::Info(engine::Format("AbyssUI Query SceneID:{0} failed!", m_SceneID));
        return;
    }
    ExpeditionData* data = Expedition();
    // The window describes the rival, so it is not opened for a stage that has none; the player
    // sees nothing and only the log records it.
    if (data == nullptr || !data->GetRivalBySceneID(m_SceneID)) {
        engine::Log::Info(engine::Format("AbyssUI No {0} EnemyData", m_SceneID));
        return;
    }
    engine::Ref<AbyssUI> self(this);
    // The stage is fixed at the press, because m_SceneID may change while the window loads.
    const int scene = m_SceneID;
    MainUI::LoadWindowUI<WindowAbyss>(EUI::window_abyss, [self, scene](WindowAbyss* window) {
        if (window == nullptr) return;
        if (!self) {
            MainUI::OnDestroyWindowUI(window->gameObject());
            return;
        }
        // The stage has to be set before Init, which fills the window for it.
        window->m_SceneID = scene;
        window->Init();
    });
}

void AbyssUI::ClickSpotButton() { SetNowProcess(); }

void AbyssUI::ClickMoreButton() {
    pvp::OpenExplanation(engine::Ref<engine::Component>(this),
                         static_cast<int>(WindowDisplay::EDisplayTextType::eDTT_AbyssMore));
}

}  // namespace TzUI
