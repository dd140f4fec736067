/*
 * Explains where one puzzle piece is won and takes the player there. The opener sets m_ID, m_Group
 * and m_Index before Init, which joins three rows: the piece combination, its item and the board
 * slot. The combination's type then drives two switches that have to stay in step: CheckGuide
 * decides in Init whether the button is usable, and Guide opens the place on a click. A new type
 * needs a case in Guide, and one in CheckGuide too if its place can be locked.
 */
#include "ui/screens/collection/WindowPuzzleGuide.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "assets/ILoadAdapter.h"
#include "data/local/CharacterManager.h"
#include "data/player/ActiviesData.h"
#include "data/player/SystemLockData.h"
#include "data/tables/ActivitiesQueryTable.h"
#include "data/tables/ESystemType.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/PuzzleComboQueryTable.h"
#include "data/tables/PuzzleQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/TransportQueryTable.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/adventure/MapEventUI.h"
#include "ui/screens/adventure/MapUI.h"
#include "ui/screens/collection/CollectionGuides.h"
#include "ui/screens/collection/CollectionNodes.h"
#include "ui/screens/collection/PuzzleRows.h"
#include "ui/screens/mainmenu/MainMenu.h"
#include "world/MissionManager.h"

namespace TzUI {

namespace {

using EUI = UIName::EUI;
using collection::OpenPrepared;
using collection::OpenScreen;

const PuzzleComboQueryRow* Combo(int id) {
    const PuzzleComboQueryTable* table = QueryDB::PuzzleCombo();
    return table != nullptr ? table->GetDataByID(id) : nullptr;
}

// Without lock data nothing counts as locked, so the places checked through here stay reachable.
bool Locked(ESystemType type) {
    std::shared_ptr<SystemLockData> locks = CharacterManager::GetSystemLockData();
    return locks && locks->IsLock(type);
}

// Unlike Locked, missing data answers no here: without the manager or its missions the stage
// counts as not reachable.
bool StageMissionsShown(int scene) {
    CharacterManager* manager = CharacterManager::instance();
    const std::shared_ptr<MissionManager> missions = manager != nullptr ? manager->MissionManager() : nullptr;
    return missions && missions->CheckStageMission(scene);
}

// An event counts as running when the event feature is unlocked, the id is positive and in the
// table, and the player's current event list holds it. The cheap checks come first, and a missing
// table or list gives false.
bool ActivityRunning(int id) {
    if (Locked(ESystemType::eST_EventActivity) || id <= 0) return false;
    const ActivitiesQueryTable* table = QueryDB::Activities();
    if (table == nullptr || table->GetDataByID(id) == nullptr) return false;
    std::shared_ptr<ActiviesData> activities = CharacterManager::GetActiviesData();
    if (!activities) return false;
    const std::vector<int>& running = activities->GetNowEventList();
    return std::find(running.begin(), running.end(), id) != running.end();
}

// A stage of the transport, or else the world map on that difficulty.
void StageOrMap(int transportID, ETransportSceneType mapType, EDifficultType level) {
    // 0 stands for no transport: Guide passes it when the transport table is missing, and a lookup
    // may give it too. The player then lands on the map instead of nowhere.
    if (transportID != 0) {
        collection::OpenStage(transportID, mapType);
        return;
    }
    OpenPrepared(EUI::ui_map, [level](UI& screen) {
        if (auto* map = dynamic_cast<MapUI*>(&screen)) map->m_MapLevel = level;
    });
}

}  // namespace

engine::Button* WindowPuzzleGuide::GuideButton() const { return m_BtnGuide.get(); }

void WindowPuzzleGuide::GetChilds() {
    engine::SceneObject* root = gameObject();
    using collection::Find;
    m_Title = Find<engine::Text>(root, "window/txt_title");
    m_HintTip = Find<engine::Text>(root, "window/area_tip/txt_tip");
    m_Target = Find<engine::Text>(root, "window/area_target/txt_target");
    m_Icon = Find<engine::Image>(root, "window/area_action/icon_piece");
    m_Number = Find<engine::Text>(root, "window/area_action/num_finish");
    m_BtnGuide = Find<engine::Button>(root, "window/btn_guide");
    if (m_BtnGuide) m_BtnGuide->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &WindowPuzzleGuide::Guide));
}

void WindowPuzzleGuide::Init() {
    const PuzzleComboQueryRow* row = Combo(m_ID);
    const ItemQueryTable* items = QueryDB::Item();
    // The combination row is tested before its item id is read, so a missing row leads to a null
    // item and the return below.
    const ItemQueryRow* item = row != nullptr && items != nullptr ? items->GetDataByID(row->m_ItemID) : nullptr;
    const PuzzleQueryTable* puzzles = QueryDB::Puzzle();
    const PuzzleQueryRow* slot = puzzles != nullptr ? puzzles->GetPuzzle(m_Group, m_Index) : nullptr;
    // All three rows are needed. If one is missing, the texts, the icon and the button stay as
    // they were.
    if (row == nullptr || item == nullptr || slot == nullptr) return;
    collection::SetText(m_Title.get(), item->m_Name.str());
    collection::SetText(m_HintTip.get(), row->m_Tip.str());
    // With a guide type the tip is a format string that takes the piece's name as {0}. Without one
    // it is used as it stands, and the button is switched off here because CheckGuide would answer
    // true for that type.
    if (row->m_Type != ePCGT_None) {
        collection::SetText(m_Target.get(), engine::Format(row->m_GuildTip.str(), item->m_Name.str()));
        if (m_BtnGuide) m_BtnGuide->SetInteractable(CheckGuide());
    } else {
        collection::SetText(m_Target.get(), row->m_GuildTip.str());
        if (m_BtnGuide) m_BtnGuide->SetInteractable(false);
    }
    // Falls back on the shared loader when the window was given none, so the icon can still be
    // requested.
    ILoadAdapter* loader = IALoader != nullptr ? IALoader : MainUI::CommonLoader();
    if (loader != nullptr && m_Icon) loader->RequestIcon(item->m_Icon.view(), m_Icon);
    const int count = PuzzlePieceCount(item->m_ID);
    // When the call above returns false, the plain form is written instead: 3 pieces held for a
    // slot that asks for 5 give "3/5".
    if (!collection::FormatByTextIndex(m_Number.get(), count, slot->m_Number))
        collection::SetText(m_Number.get(), engine::Format("{0}/{1}", count, slot->m_Number));
}

// Answers from the current locks, missions and events, but Init is what applies it to the button,
// so a lock that changes while the window is open shows at the next Init.
bool WindowPuzzleGuide::CheckGuide() const {
    const PuzzleComboQueryRow* row = Combo(m_ID);
    if (row == nullptr) return false;
    switch (row->m_Type) {
        case ePCGT_NormalNode:
        case ePCGT_ExploreNode: return StageMissionsShown(row->m_Var);
        case ePCGT_ActivityNode: return ActivityRunning(row->m_Var);
        // Challenge stages share the lock of the event feature, but no running event is asked for,
        // unlike the activity case above.
        case ePCGT_ChallengeNode: return !Locked(ESystemType::eST_EventActivity);
        case ePCGT_MapMaze: return !Locked(ESystemType::eST_Maze);
        case ePCGT_Tower: return !Locked(ESystemType::eST_Tower);
        case ePCGT_PVP: return !Locked(ESystemType::eST_Colosseum);
        case ePCGT_Family:
        case ePCGT_FamilyBattle: return collection::InGuild();
        case ePCGT_FriendBattle: return !Locked(ESystemType::eST_FriendRaid);
        // The shop and the gacha end up here: they have no lock check, so their button is usable.
        default: return true;
    }
}

// The menu screen is fetched first for all types, though just the guild, guild battle, shop and
// gacha cases use it. Without it, or without the row, nothing opens and the window stays.
void WindowPuzzleGuide::Guide() {
    MainMenu* hub = MainUI::GetUI<MainMenu>(EUI::ui_menu);
    if (hub == nullptr) return;
    const PuzzleComboQueryRow* row = Combo(m_ID);
    if (row == nullptr) return;
    const TransportQueryTable* transports = QueryDB::Transport();
    const int v = row->m_Var;
    switch (row->m_Type) {
        case ePCGT_NormalNode:
            // The row's value is a scene, not a transport, so it is looked up first. The lookup,
            // the scene type and the fallback difficulty belong together: normal goes with level
            // 1, explore with level 2 and activity with level 3.
            StageOrMap(transports != nullptr ? transports->GetTransportIDByNormal(v) : 0, ETransportSceneType::eTST_Normal,
                       eDT_Level1);
            break;
        case ePCGT_ActivityNode:
            if (v != 0) OpenPrepared(EUI::ui_map_event, [v](UI& screen) { MapEventUI::SetOpening(screen, v); });
            else OpenScreen(EUI::ui_map_event);
            break;
        case ePCGT_ChallengeNode:
            StageOrMap(transports != nullptr ? transports->GetTransportIDByActivity(v) : 0, ETransportSceneType::eTST_Activity,
                       eDT_Level3);
            break;
        case ePCGT_ExploreNode:
            StageOrMap(transports != nullptr ? transports->GetTransportIDByExplore(v) : 0, ETransportSceneType::eTST_Explore,
                       eDT_Level2);
            break;
        case ePCGT_MapMaze: OpenScreen(EUI::ui_map_maze); break;
        case ePCGT_Tower: OpenScreen(EUI::ui_map_tower); break;
        case ePCGT_PVP: OpenScreen(EUI::ui_pvp_main); break;
        // Goes through the menu's own button handler, so whatever that does on a press happens
        // here as well.
        case ePCGT_Family: hub->GuildBtnClick(); break;
        case ePCGT_FriendBattle: OpenScreen(EUI::ui_raid); break;
        case ePCGT_FamilyBattle: hub->GuildBattleBtnClick(); break;
        case ePCGT_Shop: hub->ShopBtnClick(); break;
        case ePCGT_Gacha: hub->GachaBtnClick(); break;
        default: break;
    }
    CloseBtnClick();
}

}  // namespace TzUI
