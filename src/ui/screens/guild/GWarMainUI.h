#pragma once
// TzUI::GWarMainUI: the guild war hub "ui_gwar_main", on the hub's menu bar.
// It shows the own guild with its war record and participation, the
// player's two war teams (attack 7, defence 8), the season countdown (the
// server clock read as a wall clock eight hours ahead of UTC, seasons from
// the start day's 05:00 every cycle) and, by the guild's war state, the
// sign-up area, the waiting area or the matched enemy with the countdown of
// the current phase. Signing up and withdrawing share one 2.0 s debounce for
// the whole run; the server decides who may sign up (the screen shows the
// button to the leader and the R4s). From it the player opens the
// participants, the war map, the result (when the opener asks) and the
// reward and rules texts.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/player/GuildData.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/lists/ScrollSnapRect.h"
#include "ui/screens/hero/ElementCrew.h"
#include "ui/screens/mainmenu/MainMenu.h"

namespace TzUI {

class GWarMainUI : public MainMenu {
public:
    GWarMainUI() = default;
    GWarMainUI(const GWarMainUI& other) : MainMenu(other) {}

    std::shared_ptr<::GuildData> m_GuildData;
    int GwarState = eFWS_None;
    bool IsShowResult = false;
    std::string BackPlaneName, FrameName, PatternName, RankIconName;
    std::int64_t m_SeasonLeftTime = 0;  // seconds
    std::vector<engine::Ref<ElementCrewNew>> m_allTeam;
    engine::Ref<engine::SceneObject> m_ElementCrewPrefab, m_ElementAvatarPrefab;

    void OnPreLoad(IAsyncRequestLoad& request) override;
    void OnTop() override;
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

    void ApplyGuildWar();
    void CancelGuildWar();
    void OpenMember();
    void OpenGift();
    void OpenMore();
    void OpenMap();
    // The sign-up and withdrawal debounce: true (and the time kept) when more
    // than 2.0 s of real time passed since the last accepted click.
    static bool ButtonReactionTime();
    void TeamPageChange(int PageDir);

    void SetGwarState();
    void SetOwnGuildData();
    void SetMemberUIData();
    void SetEnemyGuildData();
    void SetTime();
    void SetSeasonTimeLeft();
    void SetSeasonLeftTimePerSecond();
    // Whether the player may sign the guild up: its leader or an R4.
    bool HasSignUpRight() const;
    // Seconds from a server time (as the UTC+8 wall clock) to the end of its
    // season, seasons starting at the start day (yyyymmdd) 05:00 every
    // `cycleHours`; 0 for a start day that is no date.
    static std::int64_t SeasonLeft(int startDay, int cycleHours, std::int64_t serverTime);
    // The season text (days, hours, minutes of the time left) and bar.
    void DrawSeason();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OpenDisplay(int textType);

    engine::Ref<engine::Text> m_TxtName, m_NumLevel, m_NumPercent, m_NumRank, m_TxtRecord, m_NumMember, m_NumForce,
        m_NumRanking, m_NumAttack, m_NumDefense, m_TxtSeason;
    engine::Ref<engine::Slider> m_Exp, m_SliderSeason;
    engine::Ref<engine::SceneObject> m_TxtNon, m_TxtJoin, m_AreaApply, m_AreaApproval, m_AreaGuild, m_HintApply,
        m_HintApproval, m_BtnApply, m_BtnCancel, m_BtnStart, m_Container;
    engine::Ref<engine::Text> m_EnemyLevel, m_EnemyName, m_EnemyRecord, m_EnemyMember, m_EnemyRank, m_EnemyForce,
        m_PhaseLabel, m_PhaseTime, m_TimeTip;
    std::array<engine::Ref<engine::Image>, 3> m_EnemyFlag, m_OwnFlag;
    engine::Ref<engine::Image> m_RankIcon;
    engine::Ref<engine::SceneObject> m_Pages[2];
    engine::Ref<ScrollSnapRect> m_Pager;
    bool m_SeasonTicking = false;
};

}  // namespace TzUI
