/*
 * Fills the ranking screen from the rank manager and limits how often a new ranking is requested.
 * Init and the rank update both set the player's own rank and rebuild the list. The list
 * controller turns each ranked player into table data; a cell copies that into its
 * ElementTowerRank, whose SetData prepares texts and image names and whose LoadData requests the
 * images. The refresh button only sends a request: the list changes when the rank update reaches
 * Refresh.
 */
#include "ui/screens/adventure/TowerRankUI.h"

#include <algorithm>
#include <vector>

#include "assets/ILoadAdapter.h"
#include "core/UtilScene.h"
#include "data/local/CharacterManager.h"
#include "data/local/RankManager.h"
#include "data/player/CharData.h"
#include "data/player/HeroData.h"
#include "data/player/SimpleGuildData.h"
#include "data/player/SimpleRankData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "data/tables/UtilTableText.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/bridge/SendData.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIText.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/adventure/AdventureNodes.h"
#include "ui/screens/profile/ElementUser.h"

namespace TzUI {

using adventure::Find;
using adventure::Show;

namespace {

// Null while there is no character manager, so callers check the result.
RankManager* Ranks() {
    CharacterManager* manager = CharacterManager::instance();
    return manager != nullptr ? manager->RankMgr() : nullptr;
}

}  // namespace

// ---- a row ----

bool SlotTowerRank::SetData() {
    // A row without a player still counts as set. So does one without a known main hero, after its
    // portrait and frame have been chosen.
    if (!TowerFriendData) return true;
    UserImageName = CharacterManager::GetCharIcon(TowerFriendData->Icon, TowerFriendData->Gender);
    UserFrameName = ElementUser::FrameOfRank(Rank);
    TowerHeroData = TowerFriendData->MainHero;
    const HeroQueryTable* heroes = QueryDB::Hero();
    if (!TowerHeroData || heroes == nullptr || heroes->GetDataByID(TowerHeroData->GetHeroID()) == nullptr) return true;
    HeroImageName = TowerHeroData->HeroIcon;
    const int job = static_cast<int>(TowerHeroData->JobType);
    // The job number is padded to two digits: job 3 gives edge_role03 and frame_role03.
    EdgeImageName = engine::Format("edge_role{0:00}", job);
    FrameImageName = engine::Format("frame_role{0:00}", job);
    return true;
}

void ElementTowerRank::Awake() {
    engine::SceneObject* root = gameObject();
    m_User = Find<engine::Image>(root, "element_user/icon_hero");
    m_UserFrame = Find<engine::Image>(root, "element_user/frame");
    m_UserLv = Find<engine::Text>(root, "element_user/level/num_level");
    m_NumForce = Find<engine::Text>(root, "force/num_force");
    m_TxtRank = Find<engine::Text>(root, "rank/num_rank");
    m_TxtName = Find<engine::Text>(root, "txt_name");
    m_TxtGuild = Find<engine::Text>(root, "txt_guild");
    m_TxtStage = Find<engine::Text>(root, "stage/num_stage");
    engine::Ref<engine::SceneObject> avatar = Util::GetNowGameObject(root->transform(), "element_avatar", true);
    // Without the avatar node the hero images stay empty, and LoadData skips them.
    if (!avatar) return;
    engine::SceneObject* a = avatar.get();
    m_Avatar = Find<engine::Image>(a, "avatar");
    m_HeroEdge = Find<engine::Image>(a, "edge");
    m_HeroFrame = Find<engine::Image>(a, "frame");
    m_HeroLv = Find<engine::Text>(a, "level/num_level");
    for (int i = 0; i < kStars; ++i) {
        // Node names count from 1 and the arrays from 0: index 0 holds star01, index 4 star05.
        m_HeroStars[i] = a->FindChild(engine::Format("stars/star{0:D2}", i + 1));
        m_HeroAWakeStars[i] = a->FindChild(engine::Format("awake_stars/star{0:D2}", i + 1));
    }
}

bool ElementTowerRank::SetData() {
    SlotTowerRank::SetData();
    if (!TowerFriendData) return true;
    const FriendData& player = *TowerFriendData;
    adventure::SetText(m_UserLv.get(), engine::Format("Lv.{0}", player.LV));
    if (TowerHeroData) {
        adventure::SetText(m_HeroLv.get(),
                           engine::Format(Util::GetTextIndex(ETextIndex::eTI_529_LV_SIZE_35), TowerHeroData->GetNowLv()));
        // Both star sets are hidden first, because the row may have shown another player with more
        // stars or with the other set.
        for (int i = 0; i < kStars; ++i) {
            Show(m_HeroStars[i], false);
            Show(m_HeroAWakeStars[i], false);
        }
        const bool awake = TowerHeroData->IsAwake();
        // Awakened heroes count their stars from 6 on: Star() 7 shows two awake stars, while an
        // ordinary hero with 4 shows four normal ones. The minimum keeps the index within the five
        // nodes, and a result of 0 or less shows none.
        const int shown = std::min(kStars, awake ? TowerHeroData->Star() - 5 : TowerHeroData->Star());
        for (int i = 0; i < shown; ++i) Show(awake ? m_HeroAWakeStars[i] : m_HeroStars[i], true);
    }
    // A player without rank data is shown with rank 0 and tower level 0. The list fills Rank,
    // which picks the frame, from the same TowerRank, so number and frame agree.
    const int towerRank = player.AllRank ? player.AllRank->TowerRank() : 0;
    const int towerLevel = player.AllRank ? player.AllRank->TowerLevel() : 0;
    adventure::SetText(m_NumForce.get(), std::to_string(player.Force));
    adventure::SetText(m_TxtRank.get(), std::to_string(towerRank));
    // Names come from other players: shown as typed, never as tags.
    adventure::SetText(m_TxtName.get(), UIText::Plain(player.Name));
    adventure::SetText(m_TxtGuild.get(), player.Guild ? UIText::Plain(player.Guild->Name()) : std::string());
    const SceneQueryTable* scenes = QueryDB::Scene();
    // Floors are consecutive scene ids counted from the start parameter: with a start of 5000,
    // level 12 reads scene 5012 and level 0 reads 5000 itself. An id without a scene leaves the
    // text empty.
    const SceneQueryRow* floor =
        scenes != nullptr ? scenes->GetDataByID(Util::IntParameter(EParamIndex::e225_TowerStart) + towerLevel) : nullptr;
    adventure::SetText(m_TxtStage.get(), floor != nullptr ? floor->m_sceneName.str() : std::string());
    return true;
}

void ElementTowerRank::LoadData(ILoadAdapter* loader) {
    SlotTowerRank::LoadData(loader);
    if (loader == nullptr) return;
    // Nodes that Awake did not find are left out. The names come from SetData, which therefore has
    // to run before this.
    const auto request = [loader](const std::string& name, const engine::Ref<engine::Image>& image) {
        if (image) loader->RequestIcon(name, image);
    };
    request(UserImageName, m_User);
    request(UserFrameName, m_UserFrame);
    request(HeroImageName, m_Avatar);
    request(EdgeImageName, m_HeroEdge);
    request(FrameImageName, m_HeroFrame);
}

void TowerRankTableViewCell::UpdateContent(ElementTowerRankData itemData) {
    engine::Ref<ElementTowerRank> element = GetComponent<ElementTowerRank>();
    if (!element) return;
    // itemData is this call's own copy, so moving from it leaves the table's entry intact. SetData
    // reads both the player and the rank, so they are set before Init.
    element->TowerFriendData = std::move(itemData.m_FriendData);
    element->Rank = itemData.Rank;
    element->Init(MainUI::CommonLoader());
}

// ---- the list ----

void TowerRankTableViewController::Init() {
    bInit = true;
    SetData();
}

void TowerRankTableViewController::SetData() {
    m_tableData.clear();
    RankManager::RankList top;
    if (RankManager* ranks = Ranks()) ranks->GetShowTopRank(top);
    // Empty entries get no row, and a player without rank data gets rank 0. Without a rank manager
    // the table is still updated, with no rows.
    for (const std::shared_ptr<FriendData>& entry : top)
        if (entry) m_tableData.push_back({entry, entry->AllRank ? entry->AllRank->TowerRank() : 0});
    UpdateContents(true);
}

// ---- the screen ----

void TowerRankUI::Awake() {
    MainMenu::Awake();
    GetChilds();
    SetMenuShow(false, false, false, true, false);
}

void TowerRankUI::GetChilds() {
    FindChilds();
    FindButtonEvent();
}

void TowerRankUI::FindChilds() {
    engine::SceneObject* root = gameObject();
    m_TextSelfRank = Find<engine::Text>(root, "top/num_selfrank");
    m_TextRefreshHint = Find<engine::Text>(root, "top/txt_hint");
    if (engine::Ref<engine::SceneObject> list = root->FindChild("bottom/scorllview")) {
        m_TowerRankList = adventure::Ensure<TowerRankTableViewController>(*list);
        if (engine::Ref<engine::SceneObject> row = list->FindChild("viewport/content/element_rank")) {
            // The cell's UpdateContent looks for ElementTowerRank on its own object and does
            // nothing without it, so the row template needs both components.
            adventure::Ensure<ElementTowerRank>(*row);
            adventure::Ensure<TowerRankTableViewCell>(*row);
            m_TowerRankList->cellBase = row;
        }
    }
}

void TowerRankUI::FindButtonEvent() {
    // The listener captures nothing and calls a static method, so it does not depend on this
    // screen object.
    if (engine::Ref<engine::Button> refresh = Find<engine::Button>(gameObject(), "top/btn_frash"))
        refresh->onClick.AddListener([] { TowerRankUI::RefreshRank(); });
}

bool TowerRankUI::Init(IRequestAsset& request) {
    (void)request;
    SetTopData();
    if (m_TowerRankList) m_TowerRankList->Init();
    return true;
}

void TowerRankUI::Refresh(ERefresh refreshType) {
    // Other refresh kinds change nothing shown here and would only rebuild the list for nothing.
    if (refreshType != ERefresh::eER_MapTower_RankUpdate) return;
    SetTopData();
    if (m_TowerRankList) m_TowerRankList->Init();
}

void TowerRankUI::SetTopData() {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    RankManager* ranks = Ranks();
    // A missing character or rank manager gives 0, which is shown as a dash like any rank below 1.
    const int rank = me && ranks != nullptr ? ranks->GetCharacterRank(me->ID()) : 0;
    adventure::SetText(m_TextSelfRank.get(),
                       rank < 1 ? Util::GetTextIndex(ETextIndex::eTI_946_Dash) : std::to_string(rank));
}

void TowerRankUI::RefreshRank() {
    // CheckRefresh is more than a test: when it passes, it also starts the next waiting time, so
    // call it only when a request follows.
    if (CheckRefresh()) SendData::luaGetTowerRank();
}

bool TowerRankUI::CheckRefresh() {
    const int minutes = Util::IntParameter(EParamIndex::e84_TowerRefreshTime);
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    RankManager* ranks = Ranks();
    if (!me || ranks == nullptr) return false;
    const int now = me->CurrentServerTime();
    // The parameter is in minutes and the server time in seconds: with 5 minutes, 299 s after the
    // last refresh is refused and 300 s is allowed.
    if (now - ranks->RefreshTime() < minutes * 60) {
        MainUI::ShowMessageCheckBox(Util::GetTextIndex(ETextIndex::eTI_3000_SystemTitle),
                                    engine::Format(Util::GetTextIndex(ETextIndex::eTI_3142_MapTowerRefreshTime), minutes),
                                    WindowCheck::EBtnType::eBT_Yes);
        return false;
    }
    // Set before the request goes out, so a second tap is already held back while the answer is
    // pending.
    ranks->SetRefreshTime(now);
    return true;
}

}  // namespace TzUI
