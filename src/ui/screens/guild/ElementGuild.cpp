/*
 * Fills a guild's row and turns its taps into a join request or the detail panel. SetData works
 * out the icon names, ties the row to the join screen's list if it stands in it, then writes texts
 * and buttons; the pictures wait for LoadData. Which row is unfolded is kept in the list as
 * ClickListID, shared by its rows, and each row compares it with its own GuildID.
 */
#include "ui/screens/guild/ElementGuild.h"

#include <string>
#include <utility>

#include "assets/ILoadAdapter.h"
#include "data/player/GuildBaseData.h"
#include "data/player/GuildDB.h"
#include "data/tables/LevelQueryTable.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "net/bridge/SendData.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/guild/GuildCommon.h"
#include "ui/screens/guild/GuildItemTableViewController.h"
#include "ui/screens/guild/GuildJoinUI.h"
#include "ui/screens/guild/WindowGuild.h"
#include "ui/screens/mall/MallCommon.h"

namespace TzUI {

// ---------------------------------------------------------------- slot

bool SlotGuild::SetData() {
    // Cleared first, because GetIconName returns early without a guild and the row would otherwise
    // keep the emblem of the guild it showed before.
    Clear();
    GetIconName();
    return true;
}

void SlotGuild::Clear() { BackGroundIconName.clear(), FrameIconName.clear(), IconIconName.clear(), IconLevelIconName.clear(); }

std::string SlotGuild::CrownName(int warPoint) {
    // Tested from the highest score down, and the first match wins: 2700 misses 3000 but reaches
    // 2500 and gives "icon_crown02", while 1499 falls through to "icon_crown05". The four scores
    // can be changed at run time and must stay in falling order.
    if (warPoint >= Crown1Score) return "icon_crown01";
    if (warPoint >= Crown2Score) return "icon_crown02";
    if (warPoint >= Crown3Score) return "icon_crown03";
    if (warPoint >= Crown4Score) return "icon_crown04";
    return "icon_crown05";
}

void SlotGuild::GetIconName() {
    if (!TempGuildData) return;
    BackGroundIconName = TempGuildData->GetFlagImgName(EGuildFlag::EGF_BackPlane);
    FrameIconName = TempGuildData->GetFlagImgName(EGuildFlag::EGF_Frame);
    IconIconName = TempGuildData->GetFlagImgName(EGuildFlag::EGF_Pattern);
    IconLevelIconName = CrownName(TempGuildData->WarPoint());
}

// ---------------------------------------------------------------- row

void ElementGuild::Awake() { FindChilds(); }

// Runs once from Awake. Until then the widget references are null, which is why later code tests
// them.
void ElementGuild::FindChilds() {
    engine::SceneObject* root = gameObject();
    m_BackGround = mall::Find<engine::Image>(root, "element_badge/backgroud");
    m_Frame = mall::Find<engine::Image>(root, "element_badge/frame");
    m_Icon = mall::Find<engine::Image>(root, "element_badge/icon");
    m_TxtLevel = mall::Find<engine::Text>(root, "txt_level");
    m_NumLevel = mall::Find<engine::Text>(root, "num_level");
    m_IconLevel = mall::Find<engine::Image>(root, "icon_level");
    m_NumPeople = mall::Find<engine::Text>(root, "num_people");
    m_NumForce = mall::Find<engine::Text>(root, "force/num_force");
    m_TxtGuild = mall::Find<engine::Text>(root, "txt_guild");
    m_BtnApply = mall::Find<engine::Button>(root, "btn_apply");
    m_TxtApply = mall::Find<engine::Text>(root, "btn_apply/txt_apply");
    m_BtnJoin = mall::Find<engine::Button>(root, "btn_join");
    m_Expansion = mall::Find<engine::Toggle>(root, "expansion");
    m_Unlock = mall::Node(root, "expansion/unlock");
    m_Locked = mall::Node(root, "expansion/unlock/locked");
    using L = engine::UIEvent<void()>::Listener;
    // Both buttons share one handler, as the request is the same for either way of joining.
    for (const engine::Ref<engine::Button>& b : {m_BtnApply, m_BtnJoin})
        if (b) b->onClick.AddListener(L(this, &ElementGuild::ApplyJoin));
    if (m_Expansion)
        m_Expansion->onValueChanged.AddListener(engine::UIEvent<void(bool)>::Listener(this, &ElementGuild::ShowWindowGuild));
}

bool ElementGuild::SetData() {
    SlotGuild::SetData();
    // A row of the join list drives the list's panel; the search result its own.
    GuildJoinUI* screen = MainUI::GetUI<GuildJoinUI>(UIName::EUI::ui_guild_join);
    // The row belongs to the list if it has the same parent as the list's template cell. Any other
    // row keeps the list and panel it already had, null unless set from outside.
    engine::SceneObject* cell = screen != nullptr && screen->m_GuildList ? screen->m_GuildList->cellBase.get() : nullptr;
    if (cell != nullptr)
        if (engine::Transform* content = cell->transform()->parent().get(); content != nullptr && transform()->parent().get() == content) {
            m_GuildItemTableViewController = screen->m_GuildList;
            m_WindowGuild = screen->m_WindowGuild;
        }
    SetGuild();
    return true;
}

void ElementGuild::LoadData(ILoadAdapter* loader) {
    SlotGuild::LoadData(loader);
    if (loader == nullptr) return;
    // Pairs of pointers to the members, so neither names nor image references are copied. A pair
    // with an empty name or a missing image is skipped, and the other icons still load.
    const std::pair<const std::string*, engine::Ref<engine::Image>*> icons[] = {
        {&BackGroundIconName, &m_BackGround}, {&FrameIconName, &m_Frame}, {&IconIconName, &m_Icon}, {&IconLevelIconName, &m_IconLevel}};
    for (const auto& [name, image] : icons)
        if (*image && !name->empty()) loader->RequestIcon(*name, *image);
}

void ElementGuild::SetGuild() {
    if (!TempGuildData) return;
    const GuildBaseData& g = *TempGuildData;
    mall::SetText(m_TxtLevel.get(), guild::Text(ETextIndex::eTI_383_Lv));
    mall::SetText(m_NumLevel.get(), engine::Format(guild::Text(ETextIndex::eTI_1_CurlyBrackets), g.Lv()));
    const LevelQueryRow* level = guild::LevelRow(g.Lv());
    // The cap comes from the level table. Without a row for the guild's level it reads 0, so 12
    // members would show as 12 and 0.
    mall::SetText(m_NumPeople.get(), engine::Format(guild::Text(ETextIndex::eTI_205_TwoTxt), g.MemberNum(),
                                                    level != nullptr ? level->m_FamilyNumber : 0));
    mall::SetText(m_TxtGuild.get(), guild::Plain(g.Name()));
    mall::SetText(m_NumForce.get(), std::to_string(g.Force()));
    m_JoinType = g.FreeApply() ? EGuildJoinType::EGJ_Join : EGuildJoinType::EGJ_Apply;
    Show(m_BtnApply, !g.FreeApply());
    Show(m_BtnJoin, g.FreeApply());
    GuildDB* store = guild::Store();
    // A free guild never counts as pending, even if ApplyGuildID still holds its id.
    const bool pending = !g.FreeApply() && store != nullptr && g.ID() == store->ApplyGuildID;
    if (m_TxtApply) m_TxtApply->color = pending ? engine::Color(1.0f, 0.0f, 0.0f, 1.0f) : engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    // When the join screen is not open, the buttons keep the state they had.
    if (const GuildJoinUI* screen = MainUI::GetUI<GuildJoinUI>(UIName::EUI::ui_guild_join))
        for (const engine::Ref<engine::Button>& b : {m_BtnApply, m_BtnJoin})
            if (b) b->SetInteractable(screen->m_AllowJoin);
    SetImageState();
}

void ElementGuild::ApplyJoin() {
    if (TempGuildData) SendData::luaJoinFamily(TempGuildData->ID());
}

void ElementGuild::ShowWindowGuild(bool isOn) {
    (void)isOn;
    // Without a list only the toggle's picture changes here; the unfolding is then left to a
    // handler added by SetExpansionCallBack.
    if (GuildItemTableViewController* list = m_GuildItemTableViewController.get()) {
        WindowGuild* panel = m_WindowGuild.get();
        // The list's state decides, not isOn. If ClickListID is 3 and the panel is active, a tap
        // on row 3 sets -1 and a tap on row 5 sets 5. If the panel is hidden, a tap on row 3 opens
        // it again.
        if (list->ClickListID() == GuildID && panel != nullptr && panel->gameObject()->activeSelf()) {
            list->SetClickListID(-1);
        } else {
            list->SetClickListID(GuildID);
            if (panel != nullptr) {
                // The panel gets its guild before the list is updated, so it does not appear with
                // the previous row's guild.
                panel->BaseGuildData = TempGuildData;
                panel->SetData();
            }
        }
        list->UpdateContents(false);
    }
    SetImageState();
}

void ElementGuild::SetImageState() {
    const bool on = m_Expansion && m_Expansion->isOn();
    Show(m_Unlock, !on);
    Show(m_Locked, on);
}

void ElementGuild::SetExpansionCallBack(std::function<void(bool)> action) {
    // Added beside ShowWindowGuild, not in its place, and each call adds one more. The toggle is
    // found in Awake, so an earlier call has no effect, nor does an empty function.
    if (m_Expansion && action) m_Expansion->onValueChanged.AddListener(engine::UIEvent<void(bool)>::Listener::FromCallable(std::move(action)));
}

}  // namespace TzUI
