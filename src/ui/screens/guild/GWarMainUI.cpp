/*
 * Drives the guild war hub from three inputs: Init on opening, Refresh for later changes and a
 * repeating one-second tick for the season countdown. Awake has to run first, because it binds the
 * widgets and registers the tick under the name by which it is later started. Init puts the own
 * guild in m_GuildData, and the methods that draw guild figures return early while it is null.
 * SetGwarState copies the guild's war state into GwarState and picks the area to show;
 * SetEnemyGuildData and SetTime then rely on that copy. Button clicks only send requests or open
 * other screens, so the areas change when a Refresh arrives, not on the click.
 */
#include "ui/screens/guild/GWarMainUI.h"

#include <algorithm>

#include "assets/IAsyncRequestLoad.h"
#include "assets/ILoadAdapter.h"
#include "core/UtilScene.h"
#include "data/local/CharacterManager.h"
#include "data/local/CountdownManager.h"
#include "data/player/BioHeroData.h"
#include "data/player/CharData.h"
#include "data/player/HeroData.h"
#include "data/player/TeamData.h"
#include "data/player/UtilParameter.h"
#include "engine/App.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "net/bridge/SendData.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/Show.h"
#include "ui/framework/UtilWindow.h"
#include "ui/lists/ScrollSnapRect.h"
#include "ui/lists/WindowDisplay.h"
#include "ui/screens/guild/GWarCommon.h"
#include "ui/screens/guild/GWarGameUI.h"
#include "ui/screens/guild/GWarMemberUI.h"
#include "ui/screens/guild/GWarResultUI.h"
#include "ui/screens/guild/GuildCommon.h"
#include "ui/screens/hero/ElementCrew.h"
#include "ui/screens/hero/TriggerCrew.h"
#include "ui/screens/mall/MallCommon.h"

namespace TzUI {

using EUI = UIName::EUI;
using T = ETextIndex;

namespace {

// Seconds of real time that must be exceeded between two accepted clicks; ButtonReactionTime
// compares with <=, so a gap of exactly 2.0 is still refused.
constexpr float kSignUpCD = 2.0f;

// The real time of the last accepted sign-up or withdrawal, shared by every hub.
float& BtnTime() {
    // The initializer runs once, on the first call, so the reset hook is registered a single time.
    // It sets the stored time back to 0 when the app runs its resets, and the pointer stays valid
    // because t is itself static.
    static float* time = [] {
        static float t = 0.0f;
        engine::App::RegisterReset([] { t = 0.0f; });
        return &t;
    }();
    return *time;
}

// Sums the power of the heroes in one team. A team without data gives 0 and empty hero slots are
// skipped, so callers can print the result without checks.
int TeamPower(int team) {
    int power = 0;
    if (std::shared_ptr<TeamData> data = CharacterManager::GetTeamData(team))
        for (const std::shared_ptr<HeroData>& hero : data->GetTeamMemberDatas())
            if (hero) power += hero->Power();
    return power;
}

// Days from 1970-01-01 of a calendar date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // The year is counted from March, which puts the leap day at the end: January and February
    // belong to the year before. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe
    // 135080, and 4 * 146097 + 135080 - 719468 gives 0.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. Subtracting 399 for negative years makes the division
    // round down, as C++ division alone would round toward zero.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year, from 0. The -3 is converted to unsigned and wraps, but the sum
    // with m wraps back, so March gives 0 and December 9, while January gives 10.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Changes only the alpha: the colour is read, altered and written back whole, so the tint set in
// the scene stays. A missing node or one without an Image is left alone.
void SetAlpha(const engine::Ref<engine::SceneObject>& node, float alpha) {
    if (!node) return;
    if (engine::Ref<engine::Image> image = node->GetComponent<engine::Image>()) {
        engine::Color c = image->color;
        c.a = alpha;
        image->color = c;
    }
}

}  // namespace

// Tests and records in one call, so call it once per click and only when the request will really
// be sent. After a click accepted at 10.0, one at 12.0 is refused and one at 12.1 passes. A
// refused click does not move the stored time, so repeated tapping cannot extend the wait.
bool GWarMainUI::ButtonReactionTime() {
    const float now = engine::Time::realtimeSinceStartup();
    if (now - BtnTime() <= kSignUpCD) return false;
    BtnTime() = now;
    return true;
}

// Both times are turned into seconds on the same eight-hours-ahead clock before they are compared.
// A start that still lies ahead is itself the end counted to. Without a positive cycle a start
// already past gives a negative result, which DrawSeason shows as 0.
std::int64_t GWarMainUI::SeasonLeft(int startDay, int cycleHours, std::int64_t serverTime) {
    // Splits the yyyymmdd number: 20240315 gives 2024, 3 and 15. The check below covers ranges
    // only, so a day 31 in a shorter month passes and counts on into the next month.
    const int y = startDay / 10000, m = startDay % 10000 / 100, d = startDay % 100;
    if (y < 1 || m < 1 || m > 12 || d < 1 || d > 31) return 0;
    std::int64_t end = DaysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d)) * 86400 + 5 * 3600;
    const std::int64_t now = serverTime + 8 * 3600;
    if (end < now && cycleHours > 0) {
        const std::int64_t cycle = static_cast<std::int64_t>(cycleHours) * 3600;
        // Rounds the elapsed time up to whole cycles. With a cycle of 168 hours and 10 hours gone
        // since the start, one cycle is added and 158 hours are left. Exactly on a boundary the
        // quotient is not raised further, so the result is 0 and not a full cycle.
        end += (now - end + cycle - 1) / cycle * cycle;
    }
    return end - now;
}

void GWarMainUI::Awake() {
    MainMenu::Awake();
    engine::SceneObject* root = gameObject();
    const std::string info = "bottom/area_info/";
    m_TxtName = mall::Find<engine::Text>(root, "top/guildname/txt_name");
    m_NumLevel = mall::Find<engine::Text>(root, info + "num_level");
    m_Exp = mall::Find<engine::Slider>(root, info + "exp");
    m_NumPercent = mall::Find<engine::Text>(root, info + "exp/num_percent");
    m_NumRank = mall::Find<engine::Text>(root, info + "num_rank");
    m_TxtRecord = mall::Find<engine::Text>(root, info + "txt_record");
    m_NumMember = mall::Find<engine::Text>(root, info + "num_member");
    m_NumForce = mall::Find<engine::Text>(root, info + "num_force");
    m_NumRanking = mall::Find<engine::Text>(root, info + "num_ranking");
    m_NumAttack = mall::Find<engine::Text>(root, info + "num_attack");
    m_NumDefense = mall::Find<engine::Text>(root, info + "num_defense");
    m_TxtNon = mall::Node(root, info + "txt_non");
    m_TxtJoin = mall::Node(root, info + "txt_join");
    m_SliderSeason = mall::Find<engine::Slider>(root, info + "slider_time");
    // The season text sits below the slider, so it is looked up only when the slider exists;
    // SetSeasonTimeLeft needs both and starts no countdown otherwise.
    if (m_SliderSeason) m_TxtSeason = mall::Find<engine::Text>(root, info + "slider_time/txt_time");
    const std::string battle = "bottom/area_battle/";
    m_AreaApply = mall::Node(root, battle + "area_apply");
    m_HintApply = mall::Node(root, battle + "area_apply/txt_hint");
    m_BtnApply = mall::Node(root, battle + "area_apply/btn_apply");
    m_AreaApproval = mall::Node(root, battle + "area_approval");
    m_HintApproval = mall::Node(root, battle + "area_approval/txt_hint");
    m_BtnCancel = mall::Node(root, battle + "area_approval/btn_cancel");
    m_AreaGuild = mall::Node(root, battle + "area_guild");
    const std::string enemy = battle + "area_guild/";
    // This order must match the array from gwar::FlagNames (back plane, frame, pattern), since
    // RequestFlag is given the names and the images as two parallel arrays.
    const char* parts[] = {"icon_backplane01", "icon_frame01", "icon_pattern01"};
    for (std::size_t k = 0; k < 3; ++k) m_EnemyFlag[k] = mall::Find<engine::Image>(root, enemy + "flag_enemy/" + parts[k]);
    m_EnemyLevel = mall::Find<engine::Text>(root, enemy + "num_level_enemy");
    m_EnemyName = mall::Find<engine::Text>(root, enemy + "txt_name_enemy");
    m_EnemyRecord = mall::Find<engine::Text>(root, enemy + "txt_record01");
    m_EnemyMember = mall::Find<engine::Text>(root, enemy + "num_member02");
    m_EnemyRank = mall::Find<engine::Text>(root, enemy + "num_rank03");
    m_EnemyForce = mall::Find<engine::Text>(root, enemy + "num_force04");
    m_PhaseLabel = mall::Find<engine::Text>(root, enemy + "time/txt_time");
    m_PhaseTime = mall::Find<engine::Text>(root, enemy + "time/num_time");
    m_TimeTip = mall::Find<engine::Text>(root, enemy + "time/txt_tip");
    for (std::size_t k = 0; k < 3; ++k) m_OwnFlag[k] = mall::Find<engine::Image>(root, std::string("flag01/") + parts[k]);
    m_RankIcon = mall::Find<engine::Image>(root, "flag02/icon_win");
    m_Pages[0] = mall::Node(root, "team/area_team/page/page01");
    m_Pages[1] = mall::Node(root, "team/area_team/page/page02");
    SetAlpha(m_Pages[0], 1.0f);
    SetAlpha(m_Pages[1], 0.5f);
    m_Pager = mall::Ensure<ScrollSnapRect>(mall::Node(root, "team/area_team/scroll_team"));
    if (m_Pager) {
        // The handler keeps a Ref and tests it before use, so a page change that arrives after the
        // hub is gone does nothing.
        engine::Ref<GWarMainUI> self(this);
        m_Pager->m_EventPageChange.Append(engine::DelegateChain<void(int)>::Handler::FromCallable([self](int dir) {
            if (self) self->TeamPageChange(dir);
        }));
    }
    m_Container = mall::Node(root, "team/area_team/scroll_team/container");
    m_ElementCrewPrefab = mall::Node(root, "clone_gameobj/element_crew");
    m_ElementAvatarPrefab = Util::GetNowGameObject(transform(), "clone_gameobj/element_avatar", true);
    // All three areas start hidden; SetGwarState opens the right one from Init. Without a guild
    // none is opened.
    Show(m_AreaApply, false);
    Show(m_AreaApproval, false);
    Show(m_AreaGuild, false);
    using L = engine::UIEvent<void()>::Listener;
    // Binds a click handler and returns the object that carries the button. If the path has no
    // Button component, the plain node is returned, so m_BtnStart can still be shown and hidden.
    const auto button = [&](const std::string& path, void (GWarMainUI::*click)()) {
        engine::Ref<engine::Button> b = mall::Find<engine::Button>(root, path);
        if (b) b->onClick.AddListener(L(this, click));
        return b ? engine::Ref<engine::SceneObject>(b->gameObject()) : mall::Node(root, path);
    };
    button(battle + "area_apply/btn_apply", &GWarMainUI::ApplyGuildWar);
    button(battle + "area_approval/btn_cancel", &GWarMainUI::CancelGuildWar);
    button("bottom/btn_member", &GWarMainUI::OpenMember);
    button("bottom/btn_gift", &GWarMainUI::OpenGift);
    button("bottom/btn_more", &GWarMainUI::OpenMore);
    m_BtnStart = button("team/btn_start", &GWarMainUI::OpenMap);
    // InvokeRepeating and CancelInvoke find the tick by this string, so it must stay the same
    // here, in SetSeasonTimeLeft and in SetSeasonLeftTimePerSecond.
    RegisterMethod("SetSeasonLeftTimePerSecond", &GWarMainUI::SetSeasonLeftTimePerSecond);
    SetMenuShow(false, false, false, true, true);
}

// Undoes what Init started: the guild war countdown sync is removed and every pending invoke, the
// season tick included, is cancelled before the base class tears down.
void GWarMainUI::OnDestroy() {
    if (CountdownManager* countdown = CharacterManager::GetCountdownMgr())
        countdown->RemoveSync(CountdownManager::eCDT_GuildWar);
    CancelInvoke();
    MainMenu::OnDestroy();
}

void GWarMainUI::OnPreLoad(IAsyncRequestLoad& request) {
    request.AddUI(EUI::element_stage);
    request.AddUI(EUI::element_crew);
    request.AddUI(EUI::element_avatar);
}

void GWarMainUI::OnTop() { AudioMgr::PlayUIAudio("bgm_006", true); }

// Draws what is already known first and asks the server afterwards, so the hub has content while
// the answers are under way. The season part needs no guild and therefore runs before the guild is
// looked up.
bool GWarMainUI::Init(IRequestAsset& request) {
    (void)request;
    SetSeasonTimeLeft();
    m_GuildData = guild::Own();
    if (m_GuildData) {
        SetOwnGuildData();
        SetGwarState();
    }
    // Builds one row for each war team, with ids 7 and 8, the same ids SetMemberUIData uses for
    // attack and defence power. No row is made if the prefab or the container is missing.
    for (int i = 0; i < 2 && m_ElementCrewPrefab && m_Container; ++i) {
        engine::Ref<engine::SceneObject> row =
            engine::Object::Instantiate(m_ElementCrewPrefab.get(), m_Container->transform());
        if (!row) continue;
        row->SetActive(true);
        engine::Ref<ElementCrewNew> crew = mall::Ensure<ElementCrewNew>(row);
        // The id, prefab and display modes are set before crew->Init(), so that they are in place
        // when the row sets itself up.
        crew->TeamID = 7 + i;
        crew->ElementAvatarPrefab = m_ElementAvatarPrefab;
        crew->AvatarShowType = EAvatarShowType::eAST_None;
        crew->TeamShowType = ETeamShowType::eTST_Self;
        crew->Init();
        engine::Ref<TriggerCrew> trigger = mall::Ensure<TriggerCrew>(row);
        trigger->TeamType = static_cast<ETeamType>(7 + i);
        trigger->TriggerObj = row;
        // Kept so that Refresh can redraw the rows when the player comes back to the hub, for
        // instance after changing a team.
        m_allTeam.push_back(crew);
    }
    if (CountdownManager* countdown = CharacterManager::GetCountdownMgr())
        countdown->Sync(CountdownManager::eCDT_GuildWar, 0);
    // The opener has to set IsShowResult before Init runs, because it is read only here. The
    // result path asks for the guild scores instead of the war data and opens the result screen on
    // top of the hub.
    if (IsShowResult) {
        SendData::luaGetFamilyWarScore();
        SendData::luaGetMemberWarTeam();
        MainUI::LoadUI<GWarResultUI>(EUI::ui_gwar_result, true);
    } else {
        SendData::luaGetMemberWarTeam();
        SendData::luaGetFamilyWarData();
    }
    return true;
}

// Each message redraws only the part it concerns. GWarMemberUI also calls this directly with
// eER_GWarMember_Change, so that case has to work while another screen lies on top.
void GWarMainUI::Refresh(ERefresh refreshType) {
    switch (refreshType) {
        case ERefresh::eER_BackRefresh:
            for (const engine::Ref<ElementCrewNew>& crew : m_allTeam)
                if (crew) crew->RefreshElement();
            SetGwarState();
            return;
        case ERefresh::eER_GuildMain_Change: SetGwarState(); return;
        case ERefresh::eER_GWarMember_Change:
            SetOwnGuildData();
            SetMemberUIData();
            return;
        case ERefresh::eER_GWar_UpdateTime: SetTime(); return;
        case ERefresh::eER_GWarUpdate_Data:
            // War data is requested only for a guild that has a war; an id of 0 counts as none.
            if (m_GuildData && m_GuildData->WarID() != 0) SendData::luaGetFamilyWarData();
            return;
        default: return;
    }
}

// The leader is recognised by comparing player ids, an R4 by the rank in the member record. If the
// guild, player or member data is missing, the answer falls to false and the hint is shown instead
// of the button.
bool GWarMainUI::HasSignUpRight() const {
    std::shared_ptr<CharData> me = guild::Me();
    if (m_GuildData && me && me->ID() == m_GuildData->LeaderID()) return true;
    std::shared_ptr<GuildMemberData> mine = guild::MyMember();
    return mine && mine->Rank() == EGM_R4;
}

void GWarMainUI::SetGwarState() {
    if (!m_GuildData) return;
    // Stored before the switch, because SetEnemyGuildData and the SetTime it calls read GwarState
    // and not the guild.
    GwarState = m_GuildData->WarState();
    const bool right = HasSignUpRight();
    switch (GwarState) {
        case eFWS_None:
            Show(m_AreaApply, true);
            Show(m_AreaApproval, false);
            Show(m_AreaGuild, false);
            Show(m_BtnStart, false);
            // The button and the hint exclude each other: a player with the right sees the button,
            // the others see the text in its place. The waiting area below follows the same rule.
            Show(m_BtnApply, right);
            Show(m_HintApply, !right);
            return;
        case eFWS_SignUp:
            Show(m_AreaApproval, true);
            Show(m_AreaApply, false);
            Show(m_AreaGuild, false);
            Show(m_BtnStart, false);
            Show(m_BtnCancel, right);
            Show(m_HintApproval, !right);
            return;
        case eFWS_Prepare:
        // Both matched phases share one layout. SetEnemyGuildData hides the waiting area and shows
        // the enemy, while the sign-up area is hidden by SetTime at its end.
        case eFWS_Fight: SetEnemyGuildData(); return;
        default: return;  // the end keeps what the areas showed
    }
}

// Redraws the own side, participation first. The flag and rank icon names are also kept in the
// public fields, and the images are requested through the common loader; without a loader the rank
// icon is not requested.
void GWarMainUI::SetOwnGuildData() {
    if (!m_GuildData) return;
    SetMemberUIData();
    Util::SetGuildInfoUI(*m_GuildData, m_TxtName.get(), m_NumLevel.get(), m_Exp.get(), m_NumPercent.get());
    mall::SetText(m_NumRank.get(), std::to_string(m_GuildData->WarRank()));
    mall::SetText(m_TxtRecord.get(), std::to_string(m_GuildData->WarPoint()));
    const std::array<std::string, 3> flag = gwar::FlagNames(*m_GuildData);
    BackPlaneName = flag[0], FrameName = flag[1], PatternName = flag[2];
    RankIconName = m_GuildData->GetGuildWarRankLevelImgName();
    mall::SetText(m_NumForce.get(), std::to_string(gwar::WarForce(*m_GuildData)));
    ILoadAdapter* loader = MainUI::CommonLoader();
    gwar::RequestFlag(loader, flag, m_OwnFlag);
    if (loader != nullptr && m_RankIcon) loader->RequestIcon(RankIconName, m_RankIcon);
}

// Splits off the figures that change when members join or change teams. A player without a member
// record counts as not joined, and the ranking field is set to a dash rather than a number.
void GWarMainUI::SetMemberUIData() {
    if (!m_GuildData) return;
    const int n = m_GuildData->GetJoinWarMembers();
    std::shared_ptr<GuildMemberData> mine = guild::MyMember();
    const bool joined = mine && mine->JoinWar();
    mall::SetText(m_NumRanking.get(), "-");
    Show(m_TxtNon, !joined);
    Show(m_TxtJoin, joined);
    mall::SetText(m_NumAttack.get(), std::to_string(TeamPower(7)));
    mall::SetText(m_NumDefense.get(), std::to_string(TeamPower(8)));
    // Participants over the capacity for the guild's level: 12 members in a guild with room for 50
    // read "12/50".
    mall::SetText(m_NumMember.get(), engine::Format("{0}/{1}", n, gwar::Capacity(m_GuildData->Lv())));
}

// The area and the start button are shown even when the store has no enemy yet; the enemy texts
// then keep their earlier content until a later call finds the data.
void GWarMainUI::SetEnemyGuildData() {
    if (!m_GuildData) return;
    Show(m_AreaApproval, false);
    Show(m_AreaGuild, true);
    GuildDB* store = guild::Store();
    const std::shared_ptr<::GuildData> enemy = store != nullptr ? store->GWarEnemyData() : nullptr;
    if (enemy) {
        gwar::RequestFlag(MainUI::CommonLoader(), gwar::FlagNames(*enemy), m_EnemyFlag);
        mall::SetText(m_EnemyLevel.get(), std::to_string(enemy->Lv()));
        mall::SetText(m_EnemyName.get(), guild::Plain(enemy->Name()));
        mall::SetText(m_EnemyRecord.get(), std::to_string(enemy->WarPoint()));
        // The enemy's participation over the own guild's capacity.
        mall::SetText(m_EnemyMember.get(),
                      engine::Format("{0}/{1}", enemy->GetJoinWarMembers(), gwar::Capacity(m_GuildData->Lv())));
        mall::SetText(m_EnemyRank.get(), std::to_string(enemy->WarRank()));
        mall::SetText(m_EnemyForce.get(), std::to_string(gwar::WarForce(*enemy)));
    }
    // Only the fight phase writes this label. During preparation it keeps the text it already has.
    if (GwarState == eFWS_Fight) mall::SetText(m_PhaseLabel.get(), guild::Text(T::eTI_1529_Fighting));
    SetTime();
    if (m_TimeTip)
        mall::SetText(m_TimeTip.get(), engine::Format(guild::Text(T::eTI_1548_GWarUpdateInfoTip),
                                                      Util::IntParameter(EParamIndex::e496_GWarDBUpdateTime)));
    Show(m_BtnStart, true);
}

void GWarMainUI::SetTime() {
    // Time updates can arrive in any state. Without this check one of them would hide the sign-up
    // area while the guild has not signed up yet.
    if (GwarState != eFWS_Prepare && GwarState != eFWS_Fight) return;
    mall::SetText(m_PhaseTime.get(), gwar::PhaseText(gwar::PhaseRemaining(GwarState)));
    Show(m_AreaApply, false);
}

// Works out the time left once and draws it; from then on the tick counts down by itself without
// reading the server clock again. If nothing is left, the tick is not started.
void GWarMainUI::SetSeasonTimeLeft() {
    if (!m_SliderSeason || !m_TxtSeason) return;
    std::shared_ptr<CharData> me = guild::Me();
    m_SeasonLeftTime = SeasonLeft(Util::IntParameter(EParamIndex::e144_FamilyWarStartDay),
                                  Util::IntParameter(EParamIndex::e145_FamilyWarCycle), me ? me->CurrentServerTime() : 0);
    DrawSeason();
    if (m_SeasonLeftTime <= 0) return;
    m_SeasonTicking = true;
    InvokeRepeating("SetSeasonLeftTimePerSecond", 0.0f, 1.0f);
}

void GWarMainUI::DrawSeason() {
    // The stored value can be negative, so it is clamped before it is split. 93784 seconds read as
    // 1 day, 2 hours and 3 minutes; the seconds are dropped.
    const std::int64_t left = std::max<std::int64_t>(m_SeasonLeftTime, 0);
    mall::SetText(m_TxtSeason.get(), engine::Format(guild::Text(T::eTI_805_Time), left / 86400, left % 86400 / 3600,
                                                    left % 3600 / 60));
    const int cycle = Util::IntParameter(EParamIndex::e145_FamilyWarCycle);
    if (m_SliderSeason)
        m_SliderSeason->SetValue(left > 0 && cycle > 0 ? static_cast<float>(left) / static_cast<float>(cycle * 3600.0)
                                                       : 0.0f);
}

// Draws 0 and stops on the tick after the count reached 0: from 2 the ticks give 1 and 0, and the
// third one cancels. It does not go on into the next season.
void GWarMainUI::SetSeasonLeftTimePerSecond() {
    if (m_SeasonLeftTime <= 0) {
        m_SeasonLeftTime = 0;
        DrawSeason();
        CancelInvoke("SetSeasonLeftTimePerSecond");
        m_SeasonTicking = false;
        return;
    }
    bool found = false;
    Util::IntParameter(EParamIndex::e145_FamilyWarCycle, &found);
    // While the cycle parameter cannot be found, the tick takes nothing off and keeps running, so
    // the count resumes once the table has it.
    if (!found) return;
    --m_SeasonLeftTime;
    DrawSeason();
}

// Only the sign matters: a negative value lights the second page mark, zero or a positive one the
// first.
void GWarMainUI::TeamPageChange(int PageDir) {
    SetAlpha(m_Pages[0], PageDir < 0 ? 0.5f : 1.0f);
    SetAlpha(m_Pages[1], PageDir < 0 ? 1.0f : 0.5f);
}

// Sends the request and leaves the screen as it is; the waiting area appears once the new war
// state comes in through Refresh. Because the debounce is shared, a withdrawal right after this is
// refused too.
void GWarMainUI::ApplyGuildWar() {
    if (ButtonReactionTime()) SendData::luaFamilyWarSignUp();
}

void GWarMainUI::CancelGuildWar() {
    if (ButtonReactionTime()) SendData::luaFamilyWarSignOut();
}

void GWarMainUI::OpenMember() {
    SendData::luaGetMemberWarTeam();
    MainUI::LoadUI<GWarMemberUI>(EUI::ui_gwar_member, true);
}

// textType carries a WindowDisplay::EDisplayTextType as an int and is cast back in the callback.
// The content kind and the text are set before Init, and a window of another type is left
// untouched.
void GWarMainUI::OpenDisplay(int textType) {
    mall::OpenWindowFor(engine::Ref<engine::Component>(this), EUI::window_display, [textType](WindowUI& window) {
        if (auto* display = dynamic_cast<WindowDisplay*>(&window)) {
            display->ContenType = WindowDisplay::EDisplayCotentType::eDCT_Text;
            display->TextContenType = static_cast<WindowDisplay::EDisplayTextType>(textType);
            display->Init();
        }
    });
}

void GWarMainUI::OpenGift() { OpenDisplay(static_cast<int>(WindowDisplay::EDisplayTextType::eDTT_GwarGift)); }

void GWarMainUI::OpenMore() {
    // R4s and the owner get the leaders' version of the rules text; other ranks get the general
    // one.
    const EGuildMemberRank rank = guild::MyRank();
    OpenDisplay(static_cast<int>(rank == EGM_R4 || rank == EGM_Owner ? WindowDisplay::EDisplayTextType::eDTT_GwarLeaderMore
                                                                     : WindowDisplay::EDisplayTextType::eDTT_GwarMore));
}

void GWarMainUI::OpenMap() {
    SendData::luaGetFamilyWarData();
    // Sends the skill version held locally, or 0 when there is no guild data.
    SendData::luaGetFamilySkill(m_GuildData ? m_GuildData->SkillVersion() : 0);
    MainUI::LoadUI<GWarGameUI>(EUI::ui_gwar_game, true);
}

}  // namespace TzUI
