#pragma once
// TzUI::GuildManageUI: the management page "ui_guild_manage", on the hub's
// menu bar (back and menu buttons). Seven entries: the rank permissions,
// the guild list to browse, the announcement, the join setting
// (WindowFunction), the recruitment text, leaving and dissolving. Entries
// 3, 4, 5 and 7 are usable as the permission grid allows the player's rank
// (taken at Init; 0 before the member record arrived): edit announcement,
// modify recruitment, edit recruitment, dissolve.
//
// Leaving: the owner only gets text 3117. A member entered for the guild
// war may leave during the sign-up (the confirmation adds text 3161) and is
// refused from the preparation on (3162); others confirm text 3118.
// Dissolving is refused from the preparation on (3162), open to the owner
// otherwise, and sent only when the confirmation's input is exactly
// "DELETE" (the message box explains a mismatch).
#include <array>

#include "engine/Ref.h"
#include "data/player/GuildMemberData.h"
#include "engine/ui/Button.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/mainmenu/MainMenu.h"

namespace TzUI {

class GuildManageUI : public MainMenu {
public:
    GuildManageUI() = default;
    GuildManageUI(const GuildManageUI& other) : MainMenu(other) {}

    EGuildMemberRank PlayerRank = EGM_WaitToJoin;
    engine::Ref<WindowCheck> windowCheck;
    std::array<engine::Ref<engine::Button>, 7> m_BtnMore;

    void OnPreLoad(IAsyncRequestLoad& request) override { (void)request; }
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override { (void)refreshType; }

    void SetButtons();
    void GuildPower();
    void GuildJoin();
    void GuildAnnounce();
    void GuildRecruitLimit();
    void GuildRecruitSetting();
    void GuildQuit();
    void GuildDelete();
    void QuitGuild();
    void DeleteGuild();

protected:
    void Awake() override;

private:
    void OpenInput(int inputType);
};

}  // namespace TzUI
