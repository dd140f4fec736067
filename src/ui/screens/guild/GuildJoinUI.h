#pragma once
// TzUI::GuildJoinUI: the guild list screen "ui_guild_join", on the hub's menu
// bar (back and menu buttons). The guilds the server offered (the guild
// list with its unfolding detail panel), the search by name (the input
// window in guild search), the sort and filter (the sort window's guild
// page), and the create button that leads to guild creation.
//
// m_AllowJoin is set by the opener before Init: true from the hub, false
// when the management screen opens it for browsing; it shows the create
// button and makes the rows' apply and join buttons usable. The list shows
// the guilds of the show filter ShowSequenceType, which is the one the sort
// window stored (the third part of "SETTING_GUILD_SORT"), taken at Init and
// at every confirmed sort. Refresh 48 (a new list, an application) redraws
// the list.
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "ui/framework/ISortedScreen.h"
#include "ui/screens/guild/GuildItemTableViewController.h"
#include "ui/screens/guild/WindowGuild.h"
#include "ui/screens/mainmenu/MainMenu.h"

namespace TzUI {

class GuildJoinUI : public MainMenu, public ISortedScreen {
public:
    GuildJoinUI() = default;
    GuildJoinUI(const GuildJoinUI& other) : MainMenu(other), ISortedScreen() {}

    bool m_AllowJoin = false;
    int ShowSequenceType = static_cast<int>(EGuildShowType::eGUST_AllShow);
    engine::Ref<GuildItemTableViewController> m_GuildList;
    engine::Ref<WindowGuild> m_WindowGuild;

    // The opener's field, set on the arriving screen before its Init.
    static void SetAllowJoin(UI& screen, bool allowJoin);
    // Asks for the guild list ("UIGetFamilyJoin"("", 1, 0)) and opens the
    // screen for browsing, on behalf of `owner`.
    static void OpenToBrowse(engine::Ref<engine::Component> owner);

    void OnPreLoad(IAsyncRequestLoad& request) override { (void)request; }
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

    void LoadGuildSearchUI();
    void LoadGuildSortUI();
    void UpdateSort() override;
    void CreateGuildBtnClick();

protected:
    void Awake() override;

private:
    void TakeShowFilter();

    engine::Ref<engine::Button> m_BtnSearch, m_BtnOrganize, m_BtnCreate;
};

}  // namespace TzUI
