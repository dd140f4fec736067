/*
 * Drives the arena ranking list one page at a time. Awake finds the nodes and wires the buttons,
 * then Init goes to the first season page and fills the list, page line and own ranking through
 * SetData. Tab and arrow clicks change m_PvpRankPage and m_NowPageIndex, and each accepted change
 * rebuilds the list and page line. The refresh button only sends a query once CheckTime agrees;
 * the screen redraws when eER_PvpRank_Change reaches Refresh.
 */
#include "ui/screens/social/PvpRankUI.h"

#include <algorithm>
#include <string>

#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/FriendDB.h"
#include "data/player/PvPRankingData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/bridge/EServerQueryPvpType.h"
#include "net/bridge/SendData.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/social/ElementPkRank.h"
#include "ui/screens/social/PvpTransitionUI.h"
#include "ui/screens/social/PvpScreens.h"
#include "ui/screens/social/SocialNodes.h"

namespace TzUI {

namespace {

PvpDB* Pvp() { return pvp::Store(); }

// The position in this array is cast to EPvpRankPage when a tab is clicked, so the order must
// follow that enum.
constexpr const char* kTabs[] = {"tab_season", "tab_friend", "tab_celebrity"};

}  // namespace

void PvpRankUI::Awake() {
    MainMenu::Awake();
    GetChilds();
    SetMenuShow(false, false, false, true, false);
}

void PvpRankUI::GetChilds() {
    engine::SceneObject* root = gameObject();
    using L = engine::UIEvent<void()>::Listener;
    m_OwnRank = social::Find<engine::Text>(root, "top/num_skillpoint");
    m_Hint = social::Find<engine::Text>(root, "top/txt_hint");
    social::SetText(m_Hint.get(), engine::Format(Util::GetTextIndex(ETextIndex::eTI_854_RankRefreshHint),
                                                 Util::IntParameter(EParamIndex::e287_PvpRefreshTime) / 3600));
    if (engine::Ref<engine::Button> b = social::Find<engine::Button>(root, "top/btn_reset"))
        b->onClick.AddListener(L(this, &PvpRankUI::RefreshPage));
    // The click handlers hold this Ref and test it before each call, so a click arriving after the
    // screen is gone does nothing.
    engine::Ref<PvpRankUI> self(this);
    const auto page = [&](const char* path, int delta) {
        if (engine::Ref<engine::Button> b = social::Find<engine::Button>(root, path))
            b->onClick.AddListener(L::FromCallable([self, delta] {
                if (PvpRankUI* screen = self.get()) screen->PageChange(delta);
            }));
    };
    page("bottom/page_season/area_info/btn_prev", -1);
    page("bottom/page_season/area_info/btn_next", 1);
    m_PageText = social::Find<engine::Text>(root, "bottom/page_season/area_info/num_page");
    if (engine::Ref<engine::SceneObject> list = root->FindChild("bottom/page_season")) {
        m_List = social::Ensure<PkRankTableViewController>(*list);
        if (engine::Ref<engine::SceneObject> cell = list->FindChild("viewport/content/element_pkrank")) {
            // The template gets its cell and row components before it is handed to the list as
            // cellBase.
            social::Ensure<PkRankTableViewCell>(*cell);
            social::Ensure<ElementPkRank>(*cell);
            m_List->cellBase = cell;
        }
    }
    m_TogglePages.clear();
    for (int tab = 0; tab < 3; ++tab) {
        engine::Ref<engine::SceneObject> node = root->FindChild(std::string("bottom/area_tabs/") + kTabs[tab]);
        // A missing tab still adds an empty entry, which keeps the index in m_TogglePages equal to
        // the tab number.
        m_TogglePages.push_back(node ? node->GetComponent<engine::Toggle>() : engine::Ref<engine::Toggle>());
        if (!node) continue;
        if (tab > 0) node->SetActive(false);
        EventTriggerListener::Get(node.get())->onClick.Append(
            EventTriggerListener::VoidDelegate::FromCallable([self, tab](engine::SceneObject*) {
                if (PvpRankUI* screen = self.get()) screen->SetTabType(static_cast<EPvpRankPage>(tab));
            }));
    }
}

bool PvpRankUI::Init(IRequestAsset& request) {
    (void)request;
    m_NowPageIndex = 0;
    // Must be set before SetData, whose page line prints m_NowMaxPage.
    m_NowMaxPage = GetPvpRankingPageCount();
    m_PvpRankPage = EPRP_ThisSeason;
    SetData();
    return true;
}

void PvpRankUI::Refresh(ERefresh refreshType) {
    if (refreshType == ERefresh::eER_PvpRank_Change) SetData();
    else if (refreshType == ERefresh::eER_PvpMain_Fight) DuelStart();
}

int PvpRankUI::GetPvpRankingPageCount() {
    PvpDB* pvp = Pvp();
    const int n = pvp != nullptr ? static_cast<int>(pvp->PvPRankingDataList().size()) : 0;
    // Subtracting one first keeps a full page from opening another: 20 entries give 19 / 20 + 1 =
    // 1 page, 21 give 20 / 20 + 1 = 2. An empty list or a missing store still counts as one page.
    return std::clamp(n - 1, 0, m_MaxPages * m_MaxContents) / m_MaxContents + 1;
}

void PvpRankUI::Refill() {
    if (m_List) m_List->Init();
}

void PvpRankUI::SetPageText() {
    // The index starts at zero and the display at one, so index 0 of 3 pages reads "1/3".
    const std::string line = engine::Format("{0}/{1}", m_NowPageIndex + 1, m_NowMaxPage);
    engine::Log::Warning(line);
    social::SetText(m_PageText.get(), line);
}

void PvpRankUI::SetData() {
    FriendDB* friends = CharacterManager::GetFriendDB();
    const int count = friends != nullptr ? friends->FriendCount() : 0;
    // Rounds up to whole pages: 40 friends make 2, 41 make 2 + 1 = 3. SetTabType and PageChange
    // use this stored count, so it is as fresh as the last SetData.
    FriendMaxPage = count / m_MaxContents + (count % m_MaxContents > 0 ? 1 : 0);
    Refill();
    SetPageText();
    PvpDB* pvp = Pvp();
    const std::shared_ptr<PvPRankingData> own = pvp != nullptr ? pvp->PvPRankingData() : nullptr;
    // A player without a ranking entry is shown as 0.
    social::SetText(m_OwnRank.get(), std::to_string(own ? own->m_Ranking : 0));
}

void PvpRankUI::SetTabType(EPvpRankPage kind) {
    m_PvpRankPage = kind;
    m_NowMaxPage = kind == EPRP_Famous   ? FamousMaxPage
                   : kind == EPRP_Friend ? FriendMaxPage
                                         : GetPvpRankingPageCount();
    // Page counts differ between the kinds, so the index goes back to the first page; a season
    // index of 4 would lie outside the 3 celebrity pages.
    m_NowPageIndex = 0;
    Refill();
    SetPageText();
}

void PvpRankUI::PageChange(int delta) {
    const int target = m_NowPageIndex + delta;
    if (target < 0) return;
    // The limit is worked out again on each click, so the season count follows the entries now in
    // the store. A step past either end returns before anything changes.
    const int pages = m_PvpRankPage == EPRP_Famous   ? FamousMaxPage
                      : m_PvpRankPage == EPRP_Friend ? FriendMaxPage
                                                     : GetPvpRankingPageCount();
    if (target >= pages) return;
    m_NowPageIndex = target;
    Refill();
    SetPageText();
}

// Answers whether a refresh may be sent and, if so, also records the current server time as the
// last refresh. Call it once per attempt: a second call straight after a success would be refused
// by the stamp the first one left. The stamp lives in PvpDB, so reopening the screen does not
// reset the wait.
bool PvpRankUI::CheckTime() {
    PvpDB* pvp = Pvp();
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    if (pvp == nullptr || !me) return false;
    const int minutes = Util::IntParameter(EParamIndex::e84_TowerRefreshTime);
    const int now = me->CurrentServerTime();
    // The parameter is in minutes and the clock in seconds: with 5 minutes, 299 elapsed seconds
    // are refused and 300 pass.
    if (now - pvp->RefreshTime() < minutes * 60) {
        MainUI::LoadWindowUI<WindowCheck>(UIName::EUI::window_default, [minutes](WindowCheck* box) {
            if (box == nullptr) return;
            box->WindowType = WindowCheck::EWindowType::eWT_None;
            box->InitWindow(Util::GetTextIndex(ETextIndex::eTI_3000_SystemTitle), WindowCheck::ETextType::eTT_MidText,
                            engine::Format(Util::GetTextIndex(ETextIndex::eTI_3142_MapTowerRefreshTime), minutes),
                            WindowCheck::ECostType::eCT_None, std::string(), WindowCheck::EBtnType::eBT_Yes);
        });
        return false;
    }
    pvp->SetRefreshTime(now);
    return true;
}

void PvpRankUI::RefreshPage() {
    if (!CheckTime()) return;
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    SendData::luaQueryPvp(EServerQueryPvpType::eNSPQ_QueryRankingTop, me ? me->ID() : 0, 0);
}

void PvpRankUI::DuelStart() {
    PvpTransitionUI::Open(engine::Ref<engine::Component>(this), PvpTransitionUI::EPVPTransitionType::ePVPTT_DuelStart);
}

}  // namespace TzUI
