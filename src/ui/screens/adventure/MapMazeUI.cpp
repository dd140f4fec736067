/*
 * Runs a two-page maze screen: one page enters a maze scene with a fixed team, the other sends
 * hero groups away with map items and follows their timers. Picks arrive in MazeGoItemUID and
 * MazeSendItemUID; a redraw moves them into m_goItemUID or a group's ItemUID, after which
 * ClearAllItem resets them. Button handlers send requests through SendData, and the resulting
 * state comes back through Refresh, which rebuilds m_treasureTeamData from the assignment records
 * before redrawing. Awake must have collected the child nodes before Init builds the crew row and
 * avatars. Callbacks that may outlive the screen hold a Ref and test it first.
 */
#include "ui/screens/adventure/MapMazeUI.h"

#include <algorithm>
#include <any>
#include <memory>

#include "core/UtilScene.h"
#include "data/local/CharacterManager.h"
#include "data/local/PointManager.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/HeroAssignedData.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "data/player/SystemLockData.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/DropQueryTable.h"
#include "data/tables/EParamIndex.h"
#include "data/tables/ETextIndex.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/bridge/SendData.h"
#include "platform/sdk/CvSDKCall.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/ReadTextIndex.h"
#include "ui/framework/WindowCheck.h"
#include "ui/lists/ElementItem.h"
#include "ui/lists/ItemListContent.h"
#include "ui/lists/ItemUI.h"
#include "ui/screens/adventure/AdventureNodes.h"
#include "ui/screens/hero/ElementAvatar.h"
#include "ui/screens/hero/ElementCrew.h"
#include "ui/screens/hero/TriggerAvaterTeam.h"
#include "ui/screens/hero/TriggerCrew.h"

namespace TzUI {

using adventure::Ensure;
using adventure::Find;

// The ids are not contiguous, so they are listed instead of computed: star 5 reads parameter 61
// and star 6 reads 512. ExpectedSeconds admits only stars 1 to 10, which keeps the index within 0
// to 9.
const int MapMazeUI::heroStarSubTimeIndex[10] = {57, 58, 59, 60, 61, 512, 513, 514, 515, 516};

namespace {

constexpr auto kMazeRewardShow = static_cast<EItemShowType>(4);  // eIT_MazeRewardItem
constexpr auto kBagContainer = static_cast<EItemContainerType>(1);

// A negative uid means no pick and gives null, so callers can pass a pick or a group's ItemUID
// without testing for -1 first.
std::shared_ptr<ItemData> BagItem(int uid) {
    DB* db = DB::instance();
    if (db == nullptr || db->ItemDB() == nullptr || uid < 0) return nullptr;
    return db->ItemDB()->GetItem(kBagContainer, uid);
}

// Ids of 0 or below give null. SetSendItem relies on this to turn its -1 and 0 results into the
// empty look.
const ItemQueryRow* ItemRow(int itemID) {
    const ItemQueryTable* items = QueryDB::Item();
    return items != nullptr && itemID > 0 ? items->GetDataByID(itemID) : nullptr;
}

// A non-null result is the test for whether a map item can be entered in person: SetData and
// SetMazeMapData pass the item's m_ExtVar1 here.
const SceneQueryRow* SceneRow(int sceneID) {
    const SceneQueryTable* scenes = QueryDB::Scene();
    return scenes != nullptr && sceneID > 0 ? scenes->GetDataByID(sceneID) : nullptr;
}

// The item table row of the bag item at that slot; null when either is missing.
const ItemQueryRow* BagItemRow(int uid) {
    std::shared_ptr<ItemData> item = BagItem(uid);
    return item ? ItemRow(item->ItemID()) : nullptr;
}

// Hours (whole days counted in), minutes and seconds of a time in seconds.
struct Hms {
    int h, m, s;
};
// Hours are not wrapped at 24: 93784 seconds gives 26 h, 3 m, 4 s.
Hms Split(int seconds) {
    // The expected time of a hunt can fall below zero once the heroes' minutes are taken off; it
    // is then shown as 0.
    seconds = std::max(0, seconds);
    return {seconds / 3600, seconds / 60 % 60, seconds % 60};
}

// Zero entries are dropped and the rest close up, so {12, 0, 7, 0} becomes {12, 7}. An avatar's
// position therefore follows the order of the heroes, not their position in the record.
std::vector<int> HeroesOf(const AssignData& record) {
    std::vector<int> heroes;
    for (int id : record.Heros)
        if (id != 0) heroes.push_back(id);
    return heroes;
}

}  // namespace

// GetChilds has to run before Init, which indexes m_AvatarPos up to HeroSlotMax without checking
// its size.
void MapMazeUI::Awake() {
    MainMenu::Awake();
    GetChilds();
    SetBtnCD(kBtnCD);
    SetMenuShow(false, false, false, true, false);
}

void MapMazeUI::GetChilds() {
    engine::SceneObject* root = gameObject();
    using L = engine::UIEvent<void()>::Listener;
    // Both lists follow the values of EMapMazePageType, go at 0 and send at 1. SyncPages and
    // ShowTab pair a page with its toggle by that index.
    m_Pages = {root->FindChild("page_go"), root->FindChild("page_send")};
    m_TogglePages = {Find<engine::Toggle>(root, "top/area_tabs/tab_go"), Find<engine::Toggle>(root, "top/area_tabs/tab_send")};
    for (std::size_t k = 0; k < m_TogglePages.size(); ++k)
        if (m_TogglePages[k]) {
            engine::Ref<MapMazeUI> self(this);
            // The new toggle value is ignored because SyncPages reads the state of both toggles
            // itself.
            m_TogglePages[k]->onValueChanged.AddListener(engine::UIEvent<void(bool)>::Listener::FromCallable([self](bool) {
                if (MapMazeUI* screen = self.get()) screen->SyncPages();
            }));
        }
    m_CrewTemplate = root->FindChild("clone_gameobj/element_crew");
    m_AvatarTemplate = Util::GetNowGameObject(root->transform(), "clone_gameobj/element_avatar", true);
    m_ItemTemplate = root->FindChild("clone_gameobj/element_item");

    const std::string go = "page_go/area_go/";
    m_GoTitle = Find<engine::Text>(root, go + "txt_title02");
    m_GoTip = Find<engine::Text>(root, go + "txt_tip");
    m_GoHints = root->FindChild(go + "area_hints");
    m_GoIcon = Find<engine::Image>(root, go + "btn_maze/icon_maze");
    // Node names count from 1 while the vector counts from 0. The lookup result is stored even if
    // null, so an index keeps meaning the same slot.
    for (int k = 1; k <= RewardSlotNum; ++k)
        m_GoRewardSlots.push_back(root->FindChild(engine::Format(go + "area_reward/content_itemlist1/area_item/pos{0:D2}", k)));
    m_GoCrewContainer = root->FindChild("page_go/bottom/area_team/scroll_team/container");
    m_GoPickup = Find<engine::Button>(root, go + "btn_pickup");
    m_GoStart = Find<engine::Button>(root, "page_go/bottom/btn_start");
    if (m_GoPickup) m_GoPickup->onClick.AddListener(L(this, &MapMazeUI::OpenBag));
    if (m_GoStart) m_GoStart->onClick.AddListener(L(this, &MapMazeUI::GoBtnStartClick));

    const std::string send = "page_send/area_set/";
    m_SendTitle = Find<engine::Text>(root, send + "area_send/txt_title02");
    m_SendTip = Find<engine::Text>(root, send + "area_send/txt_tip");
    m_SendHints = root->FindChild(send + "area_send/area_hints");
    m_SendIcon = Find<engine::Image>(root, send + "area_send/btn_maze/icon_maze");
    for (int k = 1; k <= RewardSlotNum; ++k)
        m_SendRewardSlots.push_back(
            root->FindChild(engine::Format(send + "area_send/area_reward/content_itemlist1/area_item/pos{0:D2}", k)));
    for (int k = 1; k <= HeroSlotMax; ++k)
        m_AvatarPos.push_back(root->FindChild(engine::Format(send + "bottom/area_team/team_pos/plane/pos{0:D2}", k)));
    // HeroSlotMax also serves as the number of group tabs here, besides the number of avatar
    // positions above.
    for (int k = 1; k <= HeroSlotMax; ++k) {
        engine::Ref<engine::Toggle> tab =
            Find<engine::Toggle>(root, engine::Format(send + "area_group/tab_group{0:D2}", k));
        // Stored before the null test, so a tab's index stays equal to its group number even when
        // an earlier tab is absent.
        m_GroupToggles.push_back(tab);
        if (!tab) continue;
        engine::Ref<MapMazeUI> self(this);
        const int index = k - 1;
        // Selection listens for clicks, not for value changes, so the SetIsOn calls in SetGroupTab
        // and GetCanUseGroupTab do not lead back into SetGroupTab. The index is captured by value
        // because k moves on.
        EventTriggerListener::Get(tab->gameObject())->onClick.Append(
            EventTriggerListener::VoidDelegate::FromCallable([self, index](engine::SceneObject*) {
                if (MapMazeUI* screen = self.get()) screen->SetGroupTab(index);
            }));
    }
    m_TxtTime = Find<engine::Text>(root, send + "area_send/area_time/area_timing/txt_time");
    m_BtnQuick = Find<engine::Button>(root, send + "area_send/area_time/btn_quicktime");
    m_SendPickup = Find<engine::Button>(root, send + "area_send/btn_pickup");
    m_BtnStart = Find<engine::Button>(root, send + "bottom/btn_start");
    m_TxtStart = Find<engine::Text>(root, send + "bottom/btn_start/txt_start");
    m_BtnStop = Find<engine::Button>(root, send + "bottom/btn_stop");
    m_SendBottom = root->FindChild(send + "bottom");
    if (m_BtnQuick) m_BtnQuick->onClick.AddListener(L(this, &MapMazeUI::BtnQuickTimeClick));
    if (m_SendPickup) m_SendPickup->onClick.AddListener(L(this, &MapMazeUI::OpenBag));
    if (m_BtnStart) m_BtnStart->onClick.AddListener(L(this, &MapMazeUI::MazeSendBtnStartClick));
    if (m_BtnStop) m_BtnStop->onClick.AddListener(L(this, &MapMazeUI::BtnStopClick));
}

void MapMazeUI::OpenBag() {
    engine::Ref<MapMazeUI> self(this);
    MainUI::LoadUI<ItemUI>(UIName::EUI::ui_item, false, [self](ItemUI* bag) {
        if (bag == nullptr) return;
        // The bag is handed over through a callback, and this screen may be gone by then. The
        // loaded bag is destroyed in that case instead of being shown with nobody to receive the
        // pick.
        if (!self) {
            engine::Object::Destroy(bag->gameObject());
            return;
        }
        bag->ItemTabType = ItemUI::EItemTabType::eITT_Map;
        MainUI::SetUI(bag);
    });
}

void MapMazeUI::OnTop() {
    AudioMgr::PlayUIAudio("bgm_006", true);
    if (MainMenu* hub = MainMenu::Hub()) hub->SelectKey(eST_Tower);
}

// The crew row and the send page are built once, while the go page and the tab choice are redone
// on each call. ClearAllItem must stay last: SetMazeMapData, SetGroupTab and SetData all read the
// pending picks.
bool MapMazeUI::Init(IRequestAsset& request) {
    (void)request;
    // Go page.
    if (m_GoIcon) m_GoEmptySprite = m_GoIcon->sprite();
    if (!m_crew && m_CrewTemplate && m_GoCrewContainer) {
        engine::Ref<engine::SceneObject> row =
            engine::Object::Instantiate(m_CrewTemplate.get(), m_GoCrewContainer->transform());
        if (row) {
            row->SetActive(true);
            m_crew = Ensure<ElementCrewNew>(*row);
            m_crew->TeamID = kMazeTeam;
            m_crew->ElementAvatarPrefab = m_AvatarTemplate;
            m_crew->AvatarShowType = EAvatarShowType::eAST_None;
            m_crew->TeamShowType = ETeamShowType::eTST_Self;
            m_crew->Init();
            engine::Ref<TriggerCrew> trigger = Ensure<TriggerCrew>(*row);
            trigger->TriggerObj = row;
            trigger->TeamType = ETeamType::eTT_Maze;
        }
    }
    // Comes after the crew row is created, because the redraw ends by refreshing that row and
    // enabling the start button for its team.
    SetMazeMapData();
    // Send page, once.
    if (!m_bInit) {
        // An inactive copy keeps the icon's empty look for SetSendItem. It has to be taken before
        // SetGroupTab below, whose redraw may request an item's picture into the original.
        if (m_SendIcon) {
            m_tampleIcon = engine::Object::Instantiate(m_SendIcon->gameObject(), transform());
            if (m_tampleIcon) m_tampleIcon->SetActive(false);
        }
        m_avatars.clear();
        for (int k = 0; k < HeroSlotMax; ++k) {
            engine::Ref<engine::SceneObject> pos = m_AvatarPos[static_cast<std::size_t>(k)];
            engine::Ref<engine::SceneObject> copy =
                m_AvatarTemplate && pos ? engine::Object::Instantiate(m_AvatarTemplate.get(), pos->transform()) : nullptr;
            if (!copy) {
                // A null entry holds the place, so m_avatars[k] still belongs to position k; the
                // loops over m_avatars test for null.
                m_avatars.push_back(nullptr);
                continue;
            }
            copy->SetName(engine::Format("member{0:00}", k + 1));
            copy->SetActive(true);
            if (engine::Ref<engine::Button> button = copy->GetComponent<engine::Button>())
                engine::Object::Destroy(button.get());
            engine::Ref<ElementAvatarNew> avatar = Ensure<ElementAvatarNew>(*copy);
            avatar->HeroTampleID = 0;
            avatar->Init(IALoader);
            m_avatars.push_back(avatar);
        }
        if (m_SendBottom) Ensure<TriggerAvaterTeam>(*m_SendBottom);
        // There are no earlier choices to keep on the first build. The groups must exist before
        // SetGroupTab, whose redraw indexes them.
        GroupTabInit(false);
        // SetGroupTab returns early on a tab that is not interactable, which would leave
        // m_groupIndex at -1, so the tabs are enabled first.
        for (const engine::Ref<engine::Toggle>& tab : m_GroupToggles)
            if (tab) tab->SetInteractable(true);
        // With m_groupIndex still -1 the search starts at group 0. If group 0 is out, group 1 is
        // free and an item is pending, this selects 1, and the redraw inside SetGroupTab stores
        // the item in group 1.
        SetGroupTab(static_cast<int>(GetCanUseGroupTab()));
        m_bInit = true;
    }
    SetData();
    ClearAllItem();
    return true;
}

// ---- pages ----

MapMazeUI::EMapMazePageType MapMazeUI::GetNowTab() const {
    // The answer comes from which page object is active, not from the toggles; the go page wins if
    // both are active.
    if (m_Pages.size() > 0 && m_Pages[0] && m_Pages[0]->activeSelf()) return EMapMazePageType::eMMPT_Go;
    if (m_Pages.size() > 1 && m_Pages[1] && m_Pages[1]->activeSelf()) return EMapMazePageType::eMMPT_Send;
    return EMapMazePageType::eMMPT_None;
}

void MapMazeUI::SyncPages() {
    for (std::size_t k = 0; k < m_Pages.size() && k < m_TogglePages.size(); ++k)
        if (m_Pages[k] && m_TogglePages[k]) m_Pages[k]->SetActive(m_TogglePages[k]->isOn());
}

// A tab that is switched off also stops being interactable, so the player cannot switch back to
// it. Passing eMMPT_None does nothing to the toggles, since -1 becomes a huge unsigned index and
// fails the bound check.
void MapMazeUI::ShowTab(EMapMazePageType type, bool show) {
    const auto k = static_cast<std::size_t>(type);
    if (k < m_TogglePages.size() && m_TogglePages[k]) {
        m_TogglePages[k]->SetIsOn(show);
        m_TogglePages[k]->SetInteractable(show);
    }
    SyncPages();
}

// Chooses the opening page. A picked item that names a scene opens the go page; otherwise a send
// pick opens the send page and disables the go tab. With no pick still in the bag, or with
// in-person entry locked, the send page opens and both tabs stay usable.
void MapMazeUI::SetData() {
    std::shared_ptr<SystemLockData> locks = CharacterManager::GetSystemLockData();
    const bool inPersonLocked = locks && locks->IsLock(ESystemType::eST_MazeInPerson);
    auto setTabs = [this](bool go) {
        for (std::size_t k = 0; k < m_TogglePages.size(); ++k)
            if (m_TogglePages[k]) {
                // With go true this gives on for index 0 and off for index 1; with go false it
                // gives the reverse, so exactly one toggle is asked to be on.
                m_TogglePages[k]->SetIsOn(go == (k == 0));
                m_TogglePages[k]->SetInteractable(true);
            }
        SyncPages();
    };
    const bool picked = BagItem(MazeGoItemUID) || BagItem(MazeSendItemUID);
    if (!inPersonLocked && picked) {
        const ItemQueryRow* goRow = BagItemRow(MazeGoItemUID);
        if (goRow != nullptr && SceneRow(goRow->m_ExtVar1) != nullptr) {
            setTabs(true);
        } else if (BagItem(MazeSendItemUID)) {
            ShowTab(EMapMazePageType::eMMPT_Go, false);
            ShowTab(EMapMazePageType::eMMPT_Send, true);
        }
        return;
    }
    setTabs(false);
}

// Resets only the pending picks. An item already taken over lives on in m_goItemUID or in a
// group's ItemUID, so later redraws still show it.
void MapMazeUI::ClearAllItem() {
    MazeGoItemUID = -1;
    MazeSendItemUID = -1;
}

void MapMazeUI::RedrawActivePage() {
    // Having no active page counts as the send page. Only the page drawn here takes its pending
    // pick, and Refresh then clears both picks.
    if (GetNowTab() == EMapMazePageType::eMMPT_Go) SetMazeMapData();
    else SetMazeSendData();
}

// ---- rewards ----

void MapMazeUI::BuildRewards(int dropID, std::vector<engine::Ref<ElementItem>>& icons,
                             const std::vector<engine::Ref<engine::SceneObject>>& slots) {
    // Expects icons to be empty on entry, which the callers ensure with DestroyIcons, and slots to
    // hold at least RewardSlotNum entries. An unknown drop id leaves the list empty.
    const DropQueryTable* drops = QueryDB::Drop();
    const DropQueryRow* row = drops != nullptr && dropID > 0 ? drops->GetDataByID(dropID) : nullptr;
    if (row == nullptr || !m_ItemTemplate) return;
    auto add = [&](const DropData& entry) {
        // The number of icons made so far is also the next slot, so an entry without an item row
        // leaves no gap: a good, an unknown and another good entry fill slots 0 and 1. Entries
        // past the third icon are ignored.
        if (static_cast<int>(icons.size()) >= RewardSlotNum || ItemRow(entry.m_ID) == nullptr) return;
        engine::Ref<engine::SceneObject> slot = slots[icons.size()];
        if (!slot) return;
        engine::Ref<engine::SceneObject> copy = engine::Object::Instantiate(m_ItemTemplate.get(), slot->transform());
        if (!copy) return;
        copy->SetActive(true);
        engine::Ref<ElementItem> item = Ensure<ElementItem>(*copy);
        item->InitItem(IALoader, 0, 0, entry.m_ID, -1, kMazeRewardShow, entry.m_Count, ESlotItemContentType::eSICT_Item,
                       static_cast<uint32_t>(-1));
        icons.push_back(item);
    };
    // The order sets the priority: m_ExtDrop entries get only the slots that m_Scrop1Drop left
    // over. Two valid entries in the first list leave room for one from the second.
    for (const DropData& entry : row->m_Scrop1Drop) add(entry);
    for (const DropData& entry : row->m_ExtDrop) add(entry);
}

// Clearing the vector matters as much as destroying the objects, because BuildRewards takes its
// size as the next free slot.
static void DestroyIcons(std::vector<engine::Ref<ElementItem>>& icons) {
    for (const engine::Ref<ElementItem>& icon : icons)
        if (icon) engine::Object::Destroy(icon->gameObject());
    icons.clear();
}

// ---- go page ----

void MapMazeUI::SetMazeMapData() {
    // A pick of -1 means nothing new was chosen, so the item already on the page is kept. This
    // lets redraws after ClearAllItem show the same item.
    if (MazeGoItemUID != -1) m_goItemUID = MazeGoItemUID;
    std::shared_ptr<ItemData> item = BagItem(m_goItemUID);
    if (!item) {
        if (m_GoTitle) m_GoTitle->SetText("");
        if (m_GoTip) m_GoTip->SetText("");
        Show(m_GoHints, true);
    }
    DestroyIcons(m_goRewards);
    // Put back first, so the previous item's picture does not remain when the new state has no
    // item row to request an icon for.
    if (m_GoIcon) m_GoIcon->SetSprite(m_GoEmptySprite);
    if (const ItemQueryRow* row = item ? ItemRow(item->ItemID()) : nullptr) {
        if (m_GoIcon && IALoader != nullptr) IALoader->RequestIcon(row->m_Icon.view(), m_GoIcon);
        // For a maze item, m_ExtVar1 is the scene id and m_ExtVar3 the drop id its reward icons
        // come from.
        if (const SceneQueryRow* scene = SceneRow(row->m_ExtVar1)) {
            Util::SetReadTextIndexWithFormatText(m_GoTitle.get(), scene->m_sceneName.str());
            Util::SetReadTextIndexWithFormatText(m_GoTip.get(), row->m_Tip.str());
            Show(m_GoHints, false);
            BuildRewards(row->m_ExtVar3, m_goRewards, m_GoRewardSlots);
        }
    }
    if (m_GoStart) {
        TeamDB* teams = DB::IsValid() ? DB::instance()->TeamDB() : nullptr;
        std::shared_ptr<TeamData> team = teams != nullptr ? teams->GetTeamData(kMazeTeam) : nullptr;
        // Needs an item in the bag and blocks a team known to be empty. If the team's data cannot
        // be found, the team does not block the button.
        m_GoStart->SetInteractable(item != nullptr && (!team || !team->IsEmpty()));
    }
    if (m_crew) m_crew->RefreshElement();
}

void MapMazeUI::GoBtnStartClick() {
    if (!UIBtnReaction()) return;
    std::shared_ptr<ItemData> item = BagItem(m_goItemUID);
    const ItemQueryRow* row = item ? ItemRow(item->ItemID()) : nullptr;
    if (row == nullptr) return;
    SendData::luaEnterNode(row->m_ExtVar1, kMazeTeam, 0, 0, 0, 0);
    // The entered item is forgotten at once, so another tap finds no bag item and sends nothing.
    m_goItemUID = -1;
    // The pending pick is set aside because SetMazeMapData would take it over at once. With both
    // values at -1 the page is drawn empty, and the pick is then restored for the next redraw.
    const int pending = MazeGoItemUID;
    MazeGoItemUID = -1;
    SetMazeMapData();
    MazeGoItemUID = pending;
}

// ---- send page ----

void MapMazeUI::GroupTabInit(bool keepChoices) {
    // The old groups are moved out before the rebuild, since unsent picks exist only there and not
    // in the assignment records.
    std::vector<TreasureTeamData> old = std::move(m_treasureTeamData);
    m_treasureTeamData.clear();
    std::shared_ptr<HeroAssignedData> assigned = CharacterManager::GetHeroAssignedData();
    for (int k = 0; k < HeroAssignedData::ASSIGN_COUNT; ++k) {
        std::shared_ptr<AssignData> record = assigned ? assigned->GetHeroAssigned(k) : nullptr;
        if (!record) {
            // A missing record still adds a free group, so the vector ends with ASSIGN_COUNT
            // entries and its index equals the group number.
            m_treasureTeamData.emplace_back(k, std::vector<int>{}, 0.0f, 0);
            continue;
        }
        TreasureTeamData group(k, HeroesOf(*record), static_cast<float>(record->LeftTime), record->ItemID);
        // A free group keeps the item and heroes picked but not sent yet, as
        // long as the item is still in the bag and the heroes are still free.
        const std::size_t i = static_cast<std::size_t>(k);
        // The group must be free both before and after. One that has just come back from a hunt
        // starts empty, because its old heroes were those of the hunt and not an unsent choice.
        if (keepChoices && !group.IsAssigned() && i < old.size() && !old[i].IsAssigned()) {
            if (BagItem(old[i].ItemUID)) group.ItemUID = old[i].ItemUID;
            HeroDB* heroes = CharacterManager::GetHeroDB();
            std::vector<int> kept;
            // Heroes are dropped one by one: if {11, 12, 13} was picked and 12 has left with
            // another group, {11, 13} remains in the same order.
            for (int hero : old[i].HerosAssigneds)
                if (heroes != nullptr && heroes->GetHeroDataByID(hero) && !CharacterManager::CheckHeroIsAssigned(hero))
                    kept.push_back(hero);
            group.HerosAssigneds = std::move(kept);
        }
        m_treasureTeamData.push_back(std::move(group));
    }
}

// m_groupIndex stays -1 until SetGroupTab first succeeds, so methods that index m_treasureTeamData
// with it test this first.
bool MapMazeUI::ValidGroup() const {
    return m_groupIndex >= 0 && m_groupIndex < static_cast<int>(m_treasureTeamData.size());
}

// Finds the group that should receive the pending send item: the selected one if it is free,
// otherwise the first free one. With groups 0 and 2 out and 2 selected, it returns 1. It may
// switch the tab toggles but does not change m_groupIndex.
MapMazeUI::EMazePageSendType MapMazeUI::GetCanUseGroupTab() {
    if (!BagItem(MazeSendItemUID)) return EMazePageSendType::eMPST_Group1;
    const int i = m_groupIndex < 0 ? 0 : m_groupIndex;
    if (i >= static_cast<int>(m_treasureTeamData.size())) {
        engine::Log::Error(engine::Format("GetCanUseGroupTab: index out range({0})", i));
        return EMazePageSendType::eMPST_None;
    }
    if (i <= 3 && !m_treasureTeamData[static_cast<std::size_t>(i)].IsAssigned()) return static_cast<EMazePageSendType>(i);
    for (const engine::Ref<engine::Toggle>& tab : m_GroupToggles)
        if (tab) tab->SetIsOn(false);
    // Remains 0 when no group is free, so a result of 0 does not prove that group 0 can take an
    // item; SetMazeSendData tests that again.
    int free = 0;
    for (int k = 0; k < static_cast<int>(m_treasureTeamData.size()) && k < 4; ++k)
        if (!m_treasureTeamData[static_cast<std::size_t>(k)].IsAssigned()) {
            free = k;
            break;
        }
    if (free < static_cast<int>(m_GroupToggles.size()) && m_GroupToggles[static_cast<std::size_t>(free)])
        m_GroupToggles[static_cast<std::size_t>(free)]->SetIsOn(true);
    return static_cast<EMazePageSendType>(free);
}

void MapMazeUI::SetGroupTab(int tabIndex) {
    // Choosing the current tab again does nothing, so SetGroupTab cannot be used to force a
    // redraw.
    if (tabIndex == m_groupIndex || tabIndex < 0 || tabIndex >= static_cast<int>(m_GroupToggles.size())) return;
    const engine::Ref<engine::Toggle>& tab = m_GroupToggles[static_cast<std::size_t>(tabIndex)];
    if (tab && !tab->interactable()) return;
    // Set before the redraw, because SetMazeSendData and the methods it calls read the group from
    // this field.
    m_groupIndex = tabIndex;
    if (tab) tab->SetIsOn(true);
    SetMazeSendData();
}

void MapMazeUI::SetMazeSendData() {
    if (MazeSendItemUID != -1) {
        const int target = static_cast<int>(GetCanUseGroupTab());
        // All of this is checked again because GetCanUseGroupTab can return -1, and returns 0 both
        // when the pick is not in the bag and when no group is free. Without it a group that is
        // out could be given a new item.
        if (target >= 0 && target < static_cast<int>(m_treasureTeamData.size()) &&
            !m_treasureTeamData[static_cast<std::size_t>(target)].IsAssigned() && BagItem(MazeSendItemUID))
            m_treasureTeamData[static_cast<std::size_t>(target)].ItemUID = MazeSendItemUID;
    }
    // The item and heroes are drawn from the group after the pick is stored, so a new item shows
    // in this same pass with its rewards and expected time.
    SetSendItem();
    SetHeroAssigned();
    SetBtnState();
}

void MapMazeUI::SetSendItem() {
    DestroyIcons(m_sendRewards);
    int itemID = -1;
    if (ValidGroup()) {
        const TreasureTeamData& group = m_treasureTeamData[static_cast<std::size_t>(m_groupIndex)];
        std::shared_ptr<ItemData> item = BagItem(group.ItemUID);
        // A group that is out has ItemUID -1 after a rebuild, so its item comes from the record's
        // ItemID. A free group has only a bag slot, and an empty or vanished slot gives 0.
        itemID = group.IsAssigned() ? group.ItemID : (item ? item->ItemID() : 0);
    }
    if (const ItemQueryRow* row = ItemRow(itemID)) {
        Show(m_SendHints, false);
        if (m_SendIcon && IALoader != nullptr) IALoader->RequestIcon(row->m_Icon.view(), m_SendIcon);
        Util::SetReadTextIndexWithFormatText(m_SendTitle.get(), row->m_Name.str());
        Util::SetReadTextIndexWithFormatText(m_SendTip.get(), row->m_Tip.str());
        BuildRewards(row->m_ExtVar3, m_sendRewards, m_SendRewardSlots);
        return;
    }
    if (m_SendIcon && m_tampleIcon)
        if (engine::Ref<engine::Image> empty = m_tampleIcon->GetComponent<engine::Image>())
            m_SendIcon->SetSprite(empty->sprite());
    if (m_SendTitle) m_SendTitle->SetText("");
    if (m_SendTip) m_SendTip->SetText("");
    Show(m_SendHints, true);
}

bool MapMazeUI::GetNowGroupIsAssigned() const {
    return ValidGroup() && m_treasureTeamData[static_cast<std::size_t>(m_groupIndex)].IsAssigned();
}

// The reference points into m_treasureTeamData, so it must not be kept across a Refresh that
// rebuilds the groups. The scratch list is emptied on each call, so edits made to it with no group
// selected do not carry over.
std::vector<int>& MapMazeUI::GetHeroAssigned() {
    if (!ValidGroup()) {
        m_noHeroes.clear();
        return m_noHeroes;
    }
    return m_treasureTeamData[static_cast<std::size_t>(m_groupIndex)].HerosAssigneds;
}

void MapMazeUI::SetHeroAssigned() {
    const std::vector<int>& heroes = GetHeroAssigned();
    for (std::size_t k = 0; k < m_avatars.size(); ++k) {
        ElementAvatarNew* avatar = m_avatars[k].get();
        if (avatar == nullptr) continue;
        // Positions beyond the list get 0: heroes {11, 12} set the avatars to 11, 12, 0, 0.
        avatar->HeroTampleID = k < heroes.size() ? heroes[k] : 0;
        avatar->Init(IALoader);
        avatar->HasHero(avatar->HeroTampleID != 0);
    }
    // Must follow the loop, because for a free group the time is worked out from the avatars'
    // HeroTampleID values.
    SetLeftTime(m_groupIndex);
    SetBtnState();
}

int MapMazeUI::ExpectedSeconds(int itemID, const std::vector<int>& heroes) {
    const ItemQueryRow* row = ItemRow(itemID);
    if (row == nullptr) return 0;
    // m_ExtVar2 holds minutes. For example, 120 minutes give 7200 seconds, and two heroes taking
    // off 10 and 5 minutes leave 6300. The result is not clamped here and can be negative.
    int seconds = row->m_ExtVar2 * 60;
    HeroDB* owned = CharacterManager::GetHeroDB();
    for (std::size_t k = 0; k < heroes.size() && k < static_cast<std::size_t>(HeroSlotMax); ++k) {
        std::shared_ptr<HeroData> hero = owned != nullptr ? owned->GetHeroDataByID(heroes[k]) : nullptr;
        // An unknown hero or a star outside 1 to 10 takes nothing off; the range test also
        // protects the table lookup below.
        if (!hero || hero->Star() < 1 || hero->Star() > 10) continue;
        bool found = false;
        const int minutes =
            Util::IntParameter(static_cast<EParamIndex>(heroStarSubTimeIndex[hero->Star() - 1]), &found);
        if (found) seconds -= 60 * minutes;
    }
    return seconds;
}

void MapMazeUI::SetLeftTime(int groupIndex) {
    if (!m_TxtTime) return;
    // Dashes are written first, so the early returns below leave them standing when there is no
    // valid group or no item to time.
    Util::SetReadTextIndexWithFormatText(m_TxtTime.get(), "-", "-", "-");
    if (groupIndex < 0 || groupIndex >= static_cast<int>(m_treasureTeamData.size())) return;
    TreasureTeamData& group = m_treasureTeamData[static_cast<std::size_t>(groupIndex)];
    int seconds = 0;
    if (group.IsAssigned()) {
        // A leftover below zero is stored as exactly 0, so a finished hunt shows zero time.
        if (group.IsDone()) group.LeftTime = 0.0f;
        seconds = static_cast<int>(group.LeftTime);
    } else {
        std::shared_ptr<ItemData> item = BagItem(group.ItemUID);
        if (!item || ItemRow(item->ItemID()) == nullptr) return;
        std::vector<int> shown;
        // The expected time follows the avatars on screen, with 0 standing for an empty position,
        // so they must already match the group.
        for (const engine::Ref<ElementAvatarNew>& avatar : m_avatars)
            shown.push_back(avatar ? avatar->HeroTampleID : 0);
        seconds = ExpectedSeconds(item->ItemID(), shown);
    }
    const Hms t = Split(seconds);
    Util::SetReadTextIndexWithFormatText(m_TxtTime.get(), t.h, t.m, t.s);
}

void MapMazeUI::SetBtnState() {
    if (!ValidGroup()) return;
    const TreasureTeamData& group = m_treasureTeamData[static_cast<std::size_t>(m_groupIndex)];
    auto set = [](const engine::Ref<engine::Button>& button, bool shown, bool interactable) {
        if (!button) return;
        button->gameObject()->SetActive(shown);
        button->SetInteractable(interactable);
    };
    // Being assigned is tested before being done, because a free group without a record has
    // LeftTime 0 and so also counts as done. A free group can start only with both an item and a
    // hero.
    if (!group.IsAssigned()) {
        set(m_BtnStart, true, group.HasItem() && group.HasHeros());
        if (m_TxtStart) m_TxtStart->SetText(Util::GetTextIndex(eTI_83_MazeSend));
        set(m_BtnStop, false, true);
        if (m_SendPickup) m_SendPickup->SetInteractable(true);
        if (m_BtnQuick) m_BtnQuick->SetInteractable(false);
    } else if (!group.IsDone()) {
        set(m_BtnStart, false, true);
        set(m_BtnStop, true, true);
        if (m_SendPickup) m_SendPickup->SetInteractable(false);
        if (m_BtnQuick) m_BtnQuick->SetInteractable(true);
    } else {
        set(m_BtnStart, true, true);
        // For a finished hunt the start button comes back with another label and collects the
        // result; MazeSendBtnStartClick tells the two uses apart by the same group state.
        if (m_TxtStart) m_TxtStart->SetText(Util::GetTextIndex(eTI_354_AssignFinish));
        set(m_BtnStop, false, true);
        if (m_SendPickup) m_SendPickup->SetInteractable(false);
        if (m_BtnQuick) m_BtnQuick->SetInteractable(false);
    }
}

void MapMazeUI::MazeSendBtnStartClick() {
    if (!ValidGroup() || !UIBtnReaction()) return;
    const TreasureTeamData& group = m_treasureTeamData[static_cast<std::size_t>(m_groupIndex)];
    if (group.IsAssigned() && group.IsDone()) {
        SendData::luaFinishTreasure(m_groupIndex);
        return;
    }
    std::shared_ptr<ItemData> item = BagItem(group.ItemUID);
    // This also stops a tap for a group still out: after a rebuild its ItemUID is -1, so no bag
    // item is found.
    if (!item) return;
    // Checked again at send time, because a hero picked here earlier may since have left with
    // another group. One such hero cancels the whole send instead of being left out.
    for (int hero : group.HerosAssigneds)
        if (CharacterManager::CheckHeroIsAssigned(hero)) {
            engine::Log::Warning(engine::Format(
                "MapMazeUI: hero {0} of group {1} is away on another treasure hunt; nothing is sent", hero, m_groupIndex));
            return;
        }
    // The request carries the item id, not the bag slot. Nothing is marked as sent here; the group
    // changes when Refresh rebuilds it from the records.
    SendData::luaFindTreasure(m_groupIndex, item->ItemID(), group.HerosAssigneds);
}

void MapMazeUI::BtnStopClick() {
    if (!ValidGroup() || !UIBtnReaction()) return;
    engine::Ref<MapMazeUI> self(this);
    // The group is fixed when the box opens, so choosing another tab before answering does not
    // change which hunt is stopped.
    const int group = m_groupIndex;
    MainUI::ShowMessageCheckBox(Util::GetTextIndex(eTI_3000_SystemTitle), Util::GetTextIndex(eTI_3136_StopMapMaze),
                                WindowCheck::EBtnType::eBT_YesOrNo,
                                WindowCheck::EventTriggerCheck::FromCallable([self, group](std::any) {
                                    if (self) SendData::luaStopTreasure(group);
                                }));
}

int MapMazeUI::QuickenCost(int leftSeconds) {
    bool found = false;
    const int perHour = Util::IntParameter(EParamIndex::e222_QuickTimePerGem, &found);
    if (!found) return 0;
    const Hms t = Split(leftSeconds);
    int hours = t.h;
    // A started hour counts as a full one: 3601 seconds splits into 1 h, 0 m, 1 s and is charged
    // as 2 hours, while exactly 7200 is also 2. At 10 gems per hour both cost 20.
    if (t.m > 0 || t.s >= 1) ++hours;
    return hours * perHour;
}

void MapMazeUI::BtnQuickTimeClick() {
    if (!ValidGroup()) return;
    const TreasureTeamData& group = m_treasureTeamData[static_cast<std::size_t>(m_groupIndex)];
    // Only a running hunt can be quickened, and a default window that is already open blocks a
    // second one.
    if (!group.IsAssigned() || group.IsDone() || MainUI::IsExistWindowUI(UIName::EUI::window_default)) return;
    // The price is fixed at the tap and captured by the callback, so the amount shown and the
    // amount carried to QuickTimeOk agree even if the timer moves on.
    const int cost = QuickenCost(static_cast<int>(group.LeftTime));
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    const int gems = me ? me->Diamond() : 0;
    engine::Ref<MapMazeUI> self(this);
    MainUI::LoadWindowUI<WindowCheck>(UIName::EUI::window_default, [self, cost, gems](WindowCheck* box) {
        if (box == nullptr) return;
        // The window may finish loading after this screen is gone; it is then closed, as its
        // confirm handler would have no screen to call.
        if (!self) {
            MainUI::OnDestroyWindowUI(box->gameObject());
            return;
        }
        using W = WindowCheck;
        box->WindowType = W::EWindowType::eWT_CostGem;
        // The confirm handler is attached only when the gems cover the cost. Otherwise the window
        // just gets the GemNotEnough flag, and QuickTimeOk is not bound.
        if (gems >= cost) {
            box->m_EventTriggerCheck = W::EventTriggerCheck(self.get(), &MapMazeUI::QuickTimeOk);
            box->GemNotEnough = false;
        } else {
            box->GemNotEnough = true;
        }
        box->SetCarrierObject(cost);
        box->InitWindow(Util::GetTextIndex(eTI_3000_SystemTitle), W::ETextType::eTT_MidText,
                        Util::GetTextIndex(eTI_3086_QuickTimeCostGem), W::ECostType::eCT_Diamond,
                        std::to_string(cost), W::EBtnType::eBT_YesOrNo);
    });
}

void MapMazeUI::QuickTimeOk(std::any carrier) {
    if (!ValidGroup()) return;
    SendData::luaQuickTreasure(m_groupIndex);
    // The pointer form of any_cast gives null for a carrier that is not an int instead of
    // throwing. A cost of 0 still sends the request but logs no spending.
    if (const int* amount = std::any_cast<int>(&carrier); amount != nullptr && *amount >= 1)
        CvSDKCall::API_EventLog_SpentCredits(*amount, "eCI_FreeGem", "eBSL_HeroAssigned");
}

// ---- refresh ----

void MapMazeUI::Refresh(ERefresh refreshType) {
    switch (refreshType) {
        case ERefresh::eER_MapMaze_Change:
        case ERefresh::eER_MapMaze_AssignUpdate:
            // The order matters: the rebuild carries unsent choices over, the redraw then stores a
            // pending pick in the fresh groups, and only after that are the picks cleared.
            GroupTabInit(true);
            RedrawActivePage();
            ClearAllItem();
            break;
        case ERefresh::eER_MapMaze_AssignUpdateLeftTime: {
            // An assigned selected group also means that m_groupIndex is valid, so the indexing
            // below needs no test of its own.
            if (!m_bInit || !GetNowGroupIsAssigned()) break;
            std::shared_ptr<HeroAssignedData> assigned = CharacterManager::GetHeroAssignedData();
            std::shared_ptr<AssignData> record = assigned ? assigned->GetHeroAssigned(m_groupIndex) : nullptr;
            // Only the selected group's time is copied on this code, which avoids rebuilding the
            // groups and redrawing icons and avatars for each update.
            if (record) m_treasureTeamData[static_cast<std::size_t>(m_groupIndex)].LeftTime = static_cast<float>(record->LeftTime);
            SetLeftTime(m_groupIndex);
            // When the copied time reaches 0, this swaps the stop button for the finish button
            // without a full redraw.
            SetBtnState();
            break;
        }
        // Returning to the screen redraws with the groups as they stand, taking in a pick made
        // meanwhile, without rereading the records.
        case ERefresh::eER_BackRefresh:
            RedrawActivePage();
            ClearAllItem();
            break;
        default: break;
    }
}

void MapMazeUI::OnDestroy() {
    CharacterManager* manager = CharacterManager::instance();
    // The points are removed before the update is announced, so listeners reacting to it already
    // find them gone. The manager may be null at this stage.
    if (PointManager* points = manager != nullptr ? manager->PointMgr() : nullptr) points->RemovePoints(eHT_FindTreasure);
    MainUI::OnRefresh(ERefresh::eER_Point_Update);
    // The references to child elements are released before the base class runs its own teardown.
    m_avatars.clear();
    m_goRewards.clear();
    m_sendRewards.clear();
    m_crew = nullptr;
    MainMenu::OnDestroy();
}

}  // namespace TzUI
