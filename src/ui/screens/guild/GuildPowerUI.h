#pragma once
// TzUI::GuildPowerUI: the rank permission table "ui_guild_power", on the
// hub's menu bar (back and menu buttons). The template draws the table (the
// one permission grid of GuildDB::CheckPrivilige); the screen colours the
// five rank headings ("bottom/area_heading/txt_r" and the rank's enum name),
// the player's own rank highlighted.
#include <map>

#include "data/player/GuildMemberData.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/screens/mainmenu/MainMenu.h"

namespace TzUI {

class GuildPowerUI : public MainMenu {
public:
    static constexpr engine::Color kOwnRank{0.8f, 0.4f, 0.5f, 1.0f};
    static constexpr engine::Color kOtherRank{0.6f, 0.8f, 0.8f, 1.0f};

    GuildPowerUI() = default;
    GuildPowerUI(const GuildPowerUI& other) : MainMenu(other) {}

    std::map<EGuildMemberRank, engine::Ref<engine::Text>> m_Text;

    void OnPreLoad(IAsyncRequestLoad& request) override { (void)request; }
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override { (void)refreshType; }

protected:
    void Awake() override;
};

}  // namespace TzUI
