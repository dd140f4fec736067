/*
 * Turns a decimal show order into the guild's looping activity banners and opens the raid or war
 * screen when one is pressed. SetData passes two parameters to Order, fills tableData with the
 * resulting types and has the list redraw. A cell receiving its data hands the type to the banner
 * component on its own object, whose Init then picks the icon and the feature lock. The press
 * handler reads that same stored type, so a cell given other data opens the matching screen.
 */
#include "ui/screens/guild/GuildBannerLoopTableViewController.h"

#include <algorithm>

#include "assets/ILoadAdapter.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/local/LockManager.h"
#include "data/local/PointManager.h"
#include "data/player/GuildMemberData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/ESystemType.h"
#include "engine/SceneObject.h"
#include "net/bridge/SendData.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/guild/GWarMainUI.h"
#include "ui/screens/guild/GuildCommon.h"
#include "ui/screens/mall/MallCommon.h"

namespace TzUI {

using EUI = UIName::EUI;

// The listener is added here and not in Init: Init runs at every content update, and adding it
// there would stack listeners, so that one press would open the screen several times.
void ElementGuildBanner::FindChilds() {
    m_Icon = GetComponent<engine::Image>();
    m_Button = GetComponent<engine::Button>();
    if (m_Button) m_Button->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &ElementGuildBanner::ClickBtnBanner));
}

// Runs again whenever the cell gets data. A type other than war or raid leaves early, so the icon
// and lock stay as they were.
bool ElementGuildBanner::Init() {
    const char* icon = nullptr;
    ESystemType lock{};
    switch (BannerType) {
        case EGuildBannerType::EBTY_GuildWar: icon = "guild001", lock = ESystemType::eST_FamilyWar; break;
        case EGuildBannerType::EBTY_GuildRaid: icon = "guild002", lock = ESystemType::eST_FamilyRaid; break;
        default: return true;
    }
    if (ILoadAdapter* loader = MainUI::CommonLoader(); loader != nullptr && m_Icon) loader->RequestIcon(icon, m_Icon);
    // Climbs to the topmost transform, because the lock note carries the root of the whole tree,
    // not the banner itself.
    engine::Transform* root = transform();
    while (root->parent()) root = root->parent().get();
    EventNote::Invoke(EventKeys::DYNAMIC_LOCK, DynamicLockData(engine::Ref<engine::Transform>(root), lock, m_Button));
    return true;
}

void ElementGuildBanner::ClickBtnBanner() {
    if (BannerType == EGuildBannerType::EBTY_GuildWar) OpenGuildWarUI();
    else if (BannerType == EGuildBannerType::EBTY_GuildRaid) OpenGuildRaidUI();
}

void ElementGuildBanner::OpenGuildRaidUI() { guild::OpenGuildRaid(); }

void ElementGuildBanner::OpenGuildWarUI() {
    std::shared_ptr<GuildMemberData> member = guild::MyMember();
    SendData::luaGetFamilyData();
    SendData::luaGetFamilyMember();
    SendData::luaGetFamilyWarData();
    // The war hub shows the last war's result first when the member is to see it.
    const bool showResult = member && member->ShowScore();
    // The flag is captured by value, since the callback may run after this function and its locals
    // are gone. It comes from the member record fetched above.
    MainUI::LoadUI<GWarMainUI>(EUI::ui_gwar_main, false, [showResult](GWarMainUI* hub) {
        if (hub == nullptr) return;
        hub->IsShowResult = showResult;
        MainUI::SetUI(hub);
    });
    // Stands outside the callback, so the points are cleared even when the hub arrives as null.
    guild::ClearPoints({eHT_GuildWar});
}

void GuildBannerLoopTableViewCell::UpdateContent(ElementGuildBannerData itemData) {
    if (ElementGuildBanner* banner = GetElement()) {
        banner->BannerType = itemData.m_Type;
        banner->Init();
    }
}

ElementGuildBanner* GuildBannerLoopTableViewCell::GetElement() const { return GetComponent<ElementGuildBanner>().get(); }

// Takes digits from the lowest up, hence the final reverse. With 21 and the war open, the loop
// pushes raid (1), then war (2), and the reverse gives war, raid; with the war closed only raid
// remains. A repeated digit repeats its banner: 11 gives two raids.
std::vector<EGuildBannerType> GuildBannerLoopTableViewController::Order(int showOrder, bool warOpen) {
    std::vector<EGuildBannerType> banners;
    for (int rest = showOrder; rest > 0; rest /= 10) {
        const int digit = rest % 10;
        if (digit == 1) banners.push_back(EGuildBannerType::EBTY_GuildRaid);
        else if (digit == 2 && warOpen) banners.push_back(EGuildBannerType::EBTY_GuildWar);
    }
    std::reverse(banners.begin(), banners.end());
    return banners;
}

void GuildBannerLoopTableViewController::SetData() {
    // Without the clear, a second call would append the banners to the earlier ones.
    tableData.clear();
    for (EGuildBannerType type : Order(Util::IntParameter(EParamIndex::e488_GuildBannerShowOrder),
                                       Util::IntParameter(EParamIndex::e493_GuildWarOpen) != 0))
        tableData.push_back({type});
    UpdateContents();
}

// Null both when there is no current cell and when the cell has no banner component, so callers
// must check the result.
ElementGuildBanner* GuildBannerLoopTableViewController::GetNowData() const {
    auto* cell = dynamic_cast<GuildBannerLoopTableViewCell*>(GetNowCell());
    return cell != nullptr ? cell->GetElement() : nullptr;
}

}  // namespace TzUI
