/*
 * Fills a pop-up from one daily activity's table row and leads the player to the place where that
 * activity is done. DailyActivityID has to be set before Init; Init and GotoFinishTarget each look
 * the row up again by it and do nothing when there is none. GetChilds must run first, as Init
 * writes into the nodes it found and then calls LoadData for the icon. GotoFinishTarget picks the
 * screen by the row's guide type, while the guide value chooses the stage, event or tab on it.
 */
#include "ui/screens/collection/WindowGuide.h"

#include <algorithm>
#include <functional>

#include "assets/ILoadAdapter.h"
#include "data/local/CharacterManager.h"
#include "data/local/LockManager.h"
#include "data/player/DailyActivityDB.h"
#include "data/tables/DailyActivityQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/bridge/SendData.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIText.h"
#include "ui/lists/ItemListContent.h"
#include "ui/lists/ItemUI.h"
#include "ui/screens/adventure/MapEventUI.h"
#include "ui/screens/adventure/MapUI.h"
#include "ui/screens/collection/CollectionGuides.h"
#include "ui/screens/collection/CollectionNodes.h"
#include "ui/screens/guild/GuildJoinUI.h"
#include "ui/screens/mainmenu/MainMenu.h"
#include "ui/screens/mall/GachaUI.h"
#include "ui/screens/mall/ShopUI.h"
#include "ui/screens/social/WindowChat.h"

namespace TzUI {

namespace {

using EUI = UIName::EUI;
using collection::InGuild;
using collection::OpenPrepared;
using collection::OpenScreen;
using collection::OpenStage;

// Null when the table is not there or has no such row, so callers check before they read it.
const DailyActivityQueryRow* Row(int id) {
    const DailyActivityQueryTable* table = QueryDB::DailyActivity();
    return table != nullptr ? table->GetDataByID(id) : nullptr;
}

}  // namespace

engine::Button* WindowGuide::GuideButton() const { return m_Btn.get(); }

void WindowGuide::GetChilds() {
    engine::SceneObject* root = gameObject();
    using collection::Find;
    m_TxtTitle = Find<engine::Text>(root, "window/txt_title");
    m_TextTip = Find<engine::Text>(root, "window/area_tip/txt_tip");
    m_TextTarget = Find<engine::Text>(root, "window/area_target/txt_target");
    m_IconAction = Find<engine::Image>(root, "window/area_action/icon_action");
    m_NumFinish = Find<engine::Text>(root, "window/area_action/num_finish");
    m_NumGet = Find<engine::Text>(root, "window/area_action/num_get");
    m_Btn = Find<engine::Button>(root, "window/btn_guide");
    if (m_Btn) m_Btn->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &WindowGuide::GotoFinishTarget));
}

void WindowGuide::Init() {
    const DailyActivityQueryRow* row = Row(DailyActivityID);
    if (row == nullptr) return;
    collection::SetText(m_TxtTitle.get(), row->m_activityName.str());
    collection::SetText(m_TextTip.get(), row->m_content.str());
    collection::SetText(m_TextTarget.get(), row->m_activitytarget.str());
    const DailyActivityDB* daily = CharacterManager::GetDailyActivityDB();
    // This is raw progress, not completions; without the player's activity data it counts as 0.
    const int progress = daily != nullptr ? daily->GetDailyActivityPoint(DailyActivityID) : 0;
    // Rows without a progress or points per completion give no completions.
    const int n = row->m_activityTypeValue2 > 0 ? progress / row->m_activityTypeValue2 : 0;
    // Integer division drops a last completion that would not fit whole: a limit of 50 at 20
    // points each gives 2 completions, so the points shown stop at 40 of 50.
    const int maxTimes = row->m_dailyValue > 0 ? row->m_dailyValueLimit / row->m_dailyValue : 0;
    // Progress may run past the daily cap. With 3 progress per completion and at most 5
    // completions, progress 7 counts as 2, while progress 21 would be 7 and is shown as 5.
    const int times = std::min(n, maxTimes);
    const std::string format = UIText::Get(ETextIndex::eTI_205_TwoTxt);
    collection::SetText(m_NumFinish.get(), engine::Format(format, times, maxTimes));
    collection::SetText(m_NumGet.get(), engine::Format(format, times * row->m_dailyValue, row->m_dailyValueLimit));
    // Kept in a member because LoadData takes no row; it has to be set before the call at the end
    // of Init.
    m_iconName = row->m_Icon.str();
    if (m_Btn) {
        // An activity without a guide hides the button and skips the lock check. The other branch
        // shows it again, so a second Init with another activity ends up right.
        if (row->m_guideType == eDAG_None) {
            ShowOf(m_Btn, false);
        } else {
            ShowOf(m_Btn, true);
            const bool locked =
                LockManager::CheckDailyActiveLock(DailyActivityID, engine::Ref<engine::Transform>(transform()), m_Btn);
            m_Btn->SetInteractable(!locked);
        }
    }
    LoadData();
}

// Does nothing without a loader, an icon node or a name, which leaves the image as it was.
void WindowGuide::LoadData() {
    if (IALoader != nullptr && m_IconAction && !m_iconName.empty()) IALoader->RequestIcon(m_iconName, m_IconAction);
}

// The lambdas below capture the guide value by copy, so they hold no reference to this window or
// to the row.
void WindowGuide::GotoFinishTarget() {
    const DailyActivityQueryRow* row = Row(DailyActivityID);
    if (row == nullptr) return;
    const int v = row->m_guideTypeValue;
    switch (row->m_guideType) {
        case eDAG_Level:
            // A value other than 0 names a stage; 0 means no particular stage and opens the map.
            if (v != 0) OpenStage(v);
            else OpenScreen(EUI::ui_map);
            break;
        case eDAG_TowerUI: OpenScreen(EUI::ui_map_tower); break;
        case eDAG_HeroUI: OpenScreen(EUI::ui_team); break;
        case eDAG_GemUI: OpenScreen(EUI::ui_gem); break;
        case eDAG_CollosseumUI: OpenScreen(EUI::ui_pvp_main); break;
        case eDAG_ActivityUI:
            if (v != 0)
                OpenPrepared(EUI::ui_map_event, [v](UI& screen) { MapEventUI::SetOpening(screen, v); });
            else OpenScreen(EUI::ui_map_event);
            break;
        case eDAG_FriendUI: OpenScreen(EUI::ui_friend); break;
        case eDAG_ItemUI:
            OpenPrepared(EUI::ui_item, [v](UI& screen) {
                // The value is cast straight to the tab type without a range check, so the table
                // has to hold a valid tab number. The cast of the screen skips the step if it is
                // not the bag.
                if (auto* bag = dynamic_cast<ItemUI*>(&screen)) bag->ItemTabType = static_cast<ItemUI::EItemTabType>(v);
            });
            break;
        case eDAG_ShopUI: OpenPrepared(EUI::ui_shop, [v](UI& screen) { ShopUI::SetShopSort(screen, v); }); break;
        // The table value is one below the tab number the gacha screen is given: value 0 asks for
        // tab 1.
        case eDAG_GachaUI: OpenPrepared(EUI::ui_gacha, [v](UI& screen) { GachaUI::SetGachaTab(screen, v + 1); }); break;
        case eDAG_FamilyUI:
            // A member has the guild data updated before the guild screen opens. Anyone else has
            // the two join requests sent first, then gets the join screen with joining allowed.
            if (InGuild()) {
                MainMenu::UpdateGuildData();
                OpenScreen(EUI::ui_guild_main);
            } else {
                SendData::luaGetFamilyJoin("", 1, 0);
                SendData::luaGetCharApply();
                OpenPrepared(EUI::ui_guild_join, [](UI& screen) { GuildJoinUI::SetAllowJoin(screen, true); });
            }
            break;
        case eDAG_Explore:
            // As with the level guide, 0 means no particular stage; here the map is also put on
            // its second difficulty.
            if (v != 0)
                OpenStage(v);
            else
                OpenPrepared(EUI::ui_map, [](UI& screen) {
                    if (auto* map = dynamic_cast<MapUI*>(&screen)) map->m_MapLevel = eDT_Level2;
                });
            break;
        case eDAG_RaidUI: OpenScreen(EUI::ui_raid); break;
        case eDAG_Chat: WindowChat::OpenGroup(); break;
        // A type without a case opens nothing, but the window still closes below.
        default: break;
    }
    CloseBtnClick();
}

}  // namespace TzUI
