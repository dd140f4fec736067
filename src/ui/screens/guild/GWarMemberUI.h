#pragma once
// TzUI::GWarMemberUI: the guild war participants "ui_gwar_member", on the
// hub's menu bar: how many members take part out of the guild's capacity,
// and every member's war team in the member list's participant mode, shown
// as the attack teams (switch on) or the defence teams (off). A member
// update redraws the war hub below it as well.
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/screens/guild/GuildMemberTableViewController.h"
#include "ui/screens/mainmenu/MainMenu.h"

namespace TzUI {

class GWarMemberUI : public MainMenu {
public:
    GWarMemberUI() = default;
    GWarMemberUI(const GWarMemberUI& other) : MainMenu(other) {}

    engine::Ref<engine::Text> m_NumMeber;
    engine::Ref<engine::Toggle> m_BtnSwitch;
    engine::Ref<GuildMemberTableViewController> m_List;

    void OnPreLoad(IAsyncRequestLoad& request) override { (void)request; }
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

    void SetData();
    void SetBtnSwitch();

protected:
    void Awake() override;
};

}  // namespace TzUI
