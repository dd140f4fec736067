#pragma once
// TzUI::GuildMainUI: the own guild's home page "ui_guild_main", on the hub's
// menu bar (back and menu buttons): name, level and experience, leader,
// members of the level's cap, funds, power, war rank badge, announcement,
// the emblem twice, the log (ElementText rows made from "element_text",
// reused by place), the activity banners, and the members, technology,
// management and donation buttons; members, technology and donation clear
// their notice points (13; 14 to 16; 17) and let the menus redraw.
//
// PointShowType is set by the opener before Init; the hub's donation entry
// sets 17 (eHT_GuildDonate), which opens the donation window right after the
// page is drawn. Refresh 46 redraws; the return to the top (refresh 0) asks
// the server for fresh guild data, members and log, then redraws.
#include <string>
#include <vector>

#include "assets/RequestItem.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/screens/guild/ElementText.h"
#include "ui/screens/guild/GuildBannerLoopTableViewController.h"
#include "ui/screens/mainmenu/MainMenu.h"

namespace TzUI {

class GuildMainUI : public MainMenu {
public:
    GuildMainUI() = default;
    GuildMainUI(const GuildMainUI& other) : MainMenu(other) {}

    bool bInit = false;
    int PointShowType = 0;
    std::string BackPlaneName, FrameName, PatternName, RankName;
    std::vector<engine::Ref<ElementText>> m_Messages;
    engine::Ref<GuildBannerLoopTableViewController> m_GuildBannerLoop;

    // The opener's field, set on the arriving screen before its Init.
    static void SetPointShowType(UI& screen, int linkPos);

    void OnPreLoad(IAsyncRequestLoad& request) override;
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

    void SetGuildData();
    void RefreshMainData();
    void GetIcon();
    void LoadGuildMessage();
    void GuildMember();
    void GuildTechnology();
    void GuildManagement();
    void GuildDonate();
    // The raid and war openers the template may bind: the raid as its banner
    // opens it; the war's result when the member is to see it, else the hub.
    void OpenGuildRaidUI();
    void OpenGuildWarUI();

protected:
    void Awake() override;

private:
    engine::Ref<engine::Text> m_TxtName, m_NumLevel, m_NumPercent, m_TxtLeader, m_TxtMember, m_NumCoin, m_NumForce,
        m_TxtAnnounce;
    engine::Ref<engine::Slider> m_ProgressExp;
    engine::Ref<engine::Image> m_IconRank;
    std::vector<engine::Ref<engine::Image>> m_Emblem;  // back plane, frame, pattern; twice
    engine::Ref<engine::SceneObject> m_ScrollviewContent;
    engine::Ref<engine::Button> m_BtnMember, m_BtnTechnology, m_BtnManagement, m_BtnDonate;
    ObjectTemplatePtr m_ElementMessageText;
};

}  // namespace TzUI
