#pragma once
// TzUI::GuildRaidUI: the guild raid "ui_guild_raid", on the hub's menu bar.
// Each weekday has its boss; the raid day rolls over at the time of day of
// parameter e318 (HHMM), the roll-over moment itself still the day before.
// The screen shows the day's boss, the countdown to the roll-over (stopping
// at 0), the guild's damage of the day on a bar of five tiers (F, C, B, A,
// S), the mode, the member's own status and, on the second page, the
// members' damage ranking (the partner list's raid kind). From it the member
// attacks with the guild raid team (9), unlocks a harder mode for gems
// (asked first; analytics once the server has answered), and opens the
// weekly boss overview and the reward and rules texts.
#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/player/GuildMemberData.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/screens/mainmenu/MainMenu.h"

namespace TzUI {

class ElementCrewNew;

class GuildRaidUI : public MainMenu {
public:
    static constexpr int kRaidTeam = 9;

    GuildRaidUI() = default;
    GuildRaidUI(const GuildRaidUI& other) : MainMenu(other) {}

    std::vector<int> m_TableBossSceneID;  // Monday first
    std::vector<int> m_RaidDamageRange;   // the five tier thresholds
    int m_ReWardTimeSecondOfDay = 0;
    std::shared_ptr<GuildMemberData> m_CharGuildMemberData;
    bool m_bDataInit = false;
    std::string m_RaidMonsterImg;

    void OnPreLoad(IAsyncRequestLoad& request) override;
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

    int GetRaidDayOfWeek() const;
    int GetServerSecondOfDay() const;
    int GetRemainTime() const;
    void InitPage();
    void InitMonsterPage();
    void InitRankPage();
    void UpdateUI();
    void UpdateProgressBoss();
    void ClickBtnStage();
    void ClickBtnGuild();
    void ClickBtnReward();
    void ClickBtnMore();
    void ClickBtnStart();
    void Unlock(int index);
    void UnlockOk(std::any carrier);
    // The unlock asked for and not yet seen in the guild's data (0 none).
    int m_PendingUnlock = 0;

    // The raid day (0 Monday) of a server day of week (0 Sunday) at a second
    // of day (seconds past midnight of that day, a day or more past it
    // counting the days gone), with the roll-over at `rollover`.
    static int RaidDay(int serverDayOfWeek, int secondOfDay, int rollover);
    // Seconds from a second of day to the next roll-over; 0 at it.
    static int SecondsToRollOver(int secondOfDay, int rollover);
    // The bar's value and the tier mark of a damage over the thresholds.
    static std::pair<float, std::string> Progress(int damage, const std::vector<int>& range);
    // Parameter e318 (HHMM) as a second of day.
    static int SecondOfDayOf(int hhmm) { return hhmm / 100 * 3600 + hhmm % 100 * 60; }

protected:
    void Awake() override;

private:
    void ReportUnlock();
    // The display window with the raid's text of that kind.
    void OpenDisplay(int textType);

    engine::Ref<engine::SceneObject> m_Pages[2], m_Container, m_ElementCrew, m_ElementAvatar, m_RankList;
    engine::Ref<engine::Toggle> m_Tabs[2];
    engine::Ref<engine::Text> m_TxtMode, m_NumTime, m_TxtGoal, m_RankGoal, m_TxtKey, m_TxtTimeTip;
    engine::Ref<engine::Text> m_TxtStage[5];
    engine::Ref<engine::Image> m_ImgBoss, m_IconStage;
    engine::Ref<engine::Slider> m_ProgressBoss;
    engine::Ref<engine::Button> m_BtnStart;
    engine::Ref<engine::SceneObject> m_TxtTip;
    engine::Ref<ElementCrewNew> m_allTeam;
};

}  // namespace TzUI
