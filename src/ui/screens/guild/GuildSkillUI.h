#pragma once
// TzUI::GuildSkillUI: the guild's skills "ui_guild_skill", on the hub's menu
// bar: the orders on the PvE page, the technologies on the PvP page, each a
// GuildSkillTableViewController with its own WindowTech pop-up. Refresh 51
// rebuilds both lists; an open pop-up stays under its row.
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "ui/screens/guild/GuildSkillTableViewController.h"
#include "ui/screens/guild/WindowTech.h"
#include "ui/screens/mainmenu/MainMenu.h"

namespace TzUI {

class GuildSkillUI : public MainMenu {
public:
    enum class EGuildSkillPage : int { EGSP_Order = 0, EGSP_Technology = 1 };

    GuildSkillUI() = default;
    GuildSkillUI(const GuildSkillUI& other) : MainMenu(other) {}

    engine::Ref<engine::SceneObject> m_Pages[2];
    engine::Ref<engine::Toggle> m_TogglePages[2];
    engine::Ref<GuildSkillTableViewController> PveSkillPage, PvpSkillPage;
    engine::Ref<WindowTech> PveWindowTech, PvpWindowTech;

    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

protected:
    void Awake() override;
};

}  // namespace TzUI
