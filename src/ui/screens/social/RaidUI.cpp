/*
 * Drives the friend raid screen: two tabbed lists, the team line and the start of the selected
 * raid. Awake finds the nodes and wires tabs and button, then Init fills everything. Refresh
 * events either refill the lists or only redraw them. The selection, m_SelectFriendBattle, is
 * shared state: it decides the cost line and the start button, and it is looked up again whenever
 * the lists are refilled. Starting a raid goes through a confirm window, whose answer leads to
 * ServerStartRaid and the request to the server.
 */
#include "ui/screens/social/RaidUI.h"

#include <algorithm>
#include <string>

#include "core/UtilScene.h"
#include "data/local/CharacterManager.h"
#include "data/player/FriendBattle.h"
#include "data/player/FriendDB.h"
#include "data/player/UtilParameter.h"
#include "data/tables/ActivitiesQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/text/Format.h"
#include "net/bridge/SendData.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/ReadTextIndex.h"
#include "ui/framework/UIText.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/hero/ElementCrew.h"
#include "ui/screens/hero/TriggerCrew.h"
#include "ui/screens/social/ElementRaid.h"
#include "ui/screens/social/SocialNodes.h"

namespace TzUI {

using EUI = UIName::EUI;

namespace {

// Index 0 is the running page and 1 the past page; Awake pairs a tab with its page by this index.
constexpr const char* kPages[2] = {"page_now", "page_past"};
constexpr const char* kTabs[2] = {"tab_now", "tab_past"};

const ActivitiesQueryRow* ActivityOf(const FriendBattle& raid) {
    const ActivitiesQueryTable* activities = QueryDB::Activities();
    return activities != nullptr ? activities->GetDataByID(raid.ActivityID) : nullptr;
}

const SceneQueryRow* SceneOf(int id) {
    const SceneQueryTable* scenes = QueryDB::Scene();
    return scenes != nullptr ? scenes->GetDataByID(id) : nullptr;
}

// Gives an empty reference when the page has no scroll view, so callers test the list before use.
// The template cell gets both components because RaidTableViewCell::UpdateContent does nothing
// without an ElementRaid beside it.
engine::Ref<RaidTableViewController> ListOn(engine::SceneObject* root, const std::string& page) {
    engine::Ref<engine::SceneObject> list = root->FindChild(page + "/scrollview");
    if (!list) return {};
    engine::Ref<RaidTableViewController> raids = social::Ensure<RaidTableViewController>(*list);
    if (engine::Ref<engine::SceneObject> cell = list->FindChild("viewport/content/element_raid")) {
        social::Ensure<RaidTableViewCell>(*cell);
        social::Ensure<ElementRaid>(*cell);
        raids->cellBase = cell;
    }
    return raids;
}

}  // namespace

void RaidUI::Awake() {
    MainMenu::Awake();
    engine::SceneObject* root = gameObject();
    for (int k = 0; k < 2; ++k) {
        m_Pages[k] = root->FindChild(kPages[k]);
        m_TogglePages[k] = social::Find<engine::Toggle>(root, std::string("top/area_tabs/") + kTabs[k]);
        // Each tab shows its page (the templates carry no page switch of their own).
        if (m_TogglePages[k]) {
            engine::Ref<RaidUI> self(this);
            // The lists are assigned only after this loop. That works because the listener reads
            // them from the screen when it fires, not when it is added. Switching off hides the
            // page and redraws nothing.
            m_TogglePages[k]->onValueChanged.AddListener([self, k](bool on) {
                if (!self) return;
                social::Show(self->m_Pages[k].get(), on);
                // Rows made while their page was hidden draw once it shows.
                if (RaidTableViewController* list = (k == 0 ? self->m_NowList : self->m_PastList).get(); list && on)
                    list->UpdateTime();
            });
        }
    }
    m_NowList = ListOn(root, "page_now");
    m_PastList = ListOn(root, "page_past");
    m_EmptyArea = root->FindChild("page_now/scrollview/area_empty");
    m_BtnStart = social::Find<engine::Button>(root, "page_now/bottom/btn_start");
    if (m_BtnStart) m_BtnStart->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &RaidUI::StartRaid));
    m_TxtKey = social::Find<engine::Text>(root, "page_now/bottom/txt_key");
    m_Container = root->FindChild("page_now/bottom/area_team/scroll_team/container");
    m_TxtHint = social::Find<engine::Text>(root, "page_past/panel_title/txt_hint");
    m_ElementCrewPrefab = root->FindChild("clone_gameobj/element_crew");
    m_ElementAvatarPrefab = Util::GetNowGameObject(root->transform(), "clone_gameobj/element_avatar", true);
    SetMenuShow(false, false, false, true, false);
}

bool RaidUI::Init(IRequestAsset& request) {
    (void)request;
    Init();
    return true;
}

void RaidUI::Init() {
    if (m_NowList) {
        // The page type goes in before Init, because the list's SetData chooses between running
        // and ended raids by it.
        m_NowList->m_PageType = eRP_Now;
        m_NowList->Init();
    }
    SetTeamList();
    SetKeyLine();
    // Needs the running list filled first, as it goes by the row count.
    SetEmptyHint();
    if (m_PastList) {
        m_PastList->m_PageType = eRP_Past;
        m_PastList->Init();
    }
    SetRewardHint();
    // Sets the first visibility straight from the toggles, without waiting for a change event. A
    // page whose toggle is missing is hidden.
    for (int k = 0; k < 2; ++k) social::Show(m_Pages[k].get(), m_TogglePages[k] && m_TogglePages[k]->isOn());
    if (FriendDB* store = CharacterManager::GetFriendDB()) store->ClearFriendBattleNotify();
}

void RaidUI::Refresh(ERefresh refreshType) {
    switch (refreshType) {
        case ERefresh::eER_FriendBattle_Update:
            if (m_NowList) m_NowList->Init();
            if (m_PastList) m_PastList->Init();
            // The selection is searched for in the new rows, so both lists are refilled before
            // this call.
            DropVanishedSelection();
            SetRewardHint();
            SetEmptyHint();
            break;
        // Only times have moved on, so the rows are redrawn in place and the selection stays as it
        // is.
        case ERefresh::eER_FriendBattle_UpdateTime:
            if (m_NowList) m_NowList->UpdateTime();
            if (m_PastList) m_PastList->UpdateTime();
            SetEmptyHint();
            break;
        case ERefresh::eER_BackRefresh:
            for (const engine::Ref<ElementCrewNew>& crew : m_allTeam)
                if (crew) crew->RefreshElement();
            SendData::luaGetFriendBattleList();
            break;
        default: break;
    }
}

// Takes null as "nothing selected"; SetKeyLine then hides the cost and disables the start button.
void RaidUI::SetSelectFriendBattle(std::shared_ptr<FriendBattle> raid) {
    m_SelectFriendBattle = std::move(raid);
    SetKeyLine();
}

void RaidUI::DropVanishedSelection() {
    if (!m_SelectFriendBattle || !m_NowList) return;
    // A raid is its finder's of its end time; a report may file it anew.
    const auto& rows = m_NowList->TableData();
    // Compares finder and end time instead of pointers, so a raid that is now a new object is
    // still found, and the selection moves to that object. Only running rows are searched: a
    // selected raid that has ended is dropped.
    const auto held = std::find_if(rows.begin(), rows.end(), [&](const ElementRaidData& r) {
        return r.m_FriendBattle && r.m_FriendBattle->CharID == m_SelectFriendBattle->CharID &&
               r.m_FriendBattle->EndTime == m_SelectFriendBattle->EndTime;
    });
    SetSelectFriendBattle(held != rows.end() ? held->m_FriendBattle : nullptr);
}

void RaidUI::SetKeyLine() {
    if (!m_SelectFriendBattle) {
        if (m_TxtKey) social::Show(m_TxtKey->gameObject(), false);
        if (m_BtnStart) m_BtnStart->SetInteractable(false);
        return;
    }
    const ActivitiesQueryRow* activity = ActivityOf(*m_SelectFriendBattle);
    if (activity == nullptr) return;
    const SceneQueryRow* scene = SceneOf(activity->m_SceneID1);
    if (scene == nullptr) {
        engine::Log::Error("activityData.m_SceneID1 " + std::to_string(activity->m_SceneID1));
        return;
    }
    engine::Log::Info(engine::Format("scene id : {0}  CostAP : {1}", activity->m_SceneID1, scene->m_CostAP));
    if (m_TxtKey) {
        engine::Ref<ReadTextIndex> format = m_TxtKey->GetComponent<ReadTextIndex>();
        // With a ReadTextIndex component its text is the format and the cost fills {0}. Without
        // one the bare number is shown, so a cost of 10 reads "10".
        m_TxtKey->SetText(format ? engine::Format(format->GetTextIndex(), scene->m_CostAP) : std::to_string(scene->m_CostAP));
        if (scene->m_CostAP > 0) social::Show(m_TxtKey->gameObject(), true);
    }
    if (m_BtnStart) m_BtnStart->SetInteractable(true);
}

// Builds the single team row once; later calls only refresh it. If the row could not be made,
// m_allTeam stays empty and the next call tries again.
void RaidUI::SetTeamList() {
    if (!m_allTeam.empty()) {
        for (const engine::Ref<ElementCrewNew>& crew : m_allTeam)
            if (crew) crew->RefreshElement();
        return;
    }
    if (!m_ElementCrewPrefab || !m_Container) return;
    engine::Ref<engine::SceneObject> row = engine::Object::Instantiate(m_ElementCrewPrefab.get(), m_Container->transform());
    if (!row) return;
    row->SetActive(true);
    engine::Ref<ElementCrewNew> crew = social::Ensure<ElementCrewNew>(*row);
    // The same team number goes to the server in ServerStartRaid, so the team shown here is the
    // one that fights.
    crew->TeamID = kRaidTeam;
    crew->ElementAvatarPrefab = m_ElementAvatarPrefab;
    crew->AvatarShowType = EAvatarShowType::eAST_None;
    crew->TeamShowType = ETeamShowType::eTST_Self;
    crew->Init();
    engine::Ref<TriggerCrew> trigger = social::Ensure<TriggerCrew>(*row);
    trigger->TeamType = ETeamType::eTT_FriendBattle;
    trigger->TriggerObj = row;
    m_allTeam.push_back(crew);
}

// Counts ended raids with a RewardTime above 0: values of 0, 50 and 80 give 2. The count fills the
// first place in the text and the parameter the second. Without a store the count is 0.
void RaidUI::SetRewardHint() {
    int count = 0;
    if (FriendDB* store = CharacterManager::GetFriendDB())
        for (const auto& [finder, raids] : store->RaidEndDic())
            for (const auto& [endTime, raid] : raids)
                if (raid && raid->RewardTime > 0) ++count;
    social::SetText(m_TxtHint.get(), engine::Format(UIText::Get(ETextIndex::eTI_509_RaidGetReward), count,
                                                    Util::IntParameter(EParamIndex::e301_RaidGetReward)));
}

// A missing list counts as empty, so the hint is shown then too.
void RaidUI::SetEmptyHint() {
    social::Show(m_EmptyArea.get(), !m_NowList || m_NowList->GetTableDataCount() == 0);
}

// Checks everything it can before asking: selection, activity, scene row and key. A failed check
// ends here without opening the confirm window.
void RaidUI::StartRaid() {
    if (!UIBtnReaction() || !m_SelectFriendBattle) return;
    const ActivitiesQueryRow* activity = ActivityOf(*m_SelectFriendBattle);
    if (activity == nullptr) return;
    const int sceneID = activity->m_SceneID1;
    if (SceneOf(sceneID) == nullptr || !_CheckMainKey(sceneID)) return;
    engine::Ref<RaidUI> self(this);
    // The window loads later, so the screen is tested again when it arrives, and once more inside
    // the answer callback, which runs later still.
    MainUI::LoadWindowUI<WindowCheck>(EUI::window_default, [self, sceneID](WindowCheck* box) {
        if (box == nullptr) return;
        if (!self) {
            MainUI::OnDestroyWindowUI(box->gameObject());
            return;
        }
        box->WindowType = WindowCheck::EWindowType::eWT_None;
        box->m_EventTriggerCheck = WindowCheck::EventTriggerCheck::FromCallable([self](std::any carrier) {
            if (RaidUI* screen = self.get()) screen->ServerStartRaid(std::move(carrier));
        });
        box->InitWindow(UIText::Get(ETextIndex::eTI_3000_SystemTitle), WindowCheck::ETextType::eTT_MidText,
                        UIText::Get(ETextIndex::eTI_3069_GoRaid), WindowCheck::ECostType::eCT_None, std::string(),
                        WindowCheck::EBtnType::eBT_YesOrNo);
        // The scene number travels with the window and comes back to ServerStartRaid as the
        // carrier.
        box->SetCarrierObject(sceneID);
    });
}

void RaidUI::ServerStartRaid(std::any carrier_obj) {
    // std::any_cast needs the exact type. A carrier that holds something other than an int gives a
    // null pointer here, and the scene number becomes 0.
    const int* boxed = std::any_cast<int>(&carrier_obj);
    const int sceneID = boxed != nullptr ? *boxed : 0;
    // Checked a second time because a refresh can drop the selection while the confirm window is
    // open.
    if (!m_SelectFriendBattle) return;
    // The activity is noted in the store before the enter request goes out.
    if (FriendDB* store = CharacterManager::GetFriendDB()) store->SetFriendBattleActivityID(m_SelectFriendBattle->ActivityID);
    SendData::luaEnterNode(sceneID, kRaidTeam, 0, 0, m_SelectFriendBattle->CharID, 0);
}

}  // namespace TzUI
