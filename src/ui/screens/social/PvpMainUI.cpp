/*
 * Runs the arena's main screen: season clock, the player's standing, the arena team and the start
 * of a fight. OnPreLoad asks the server for the rankings, Init paints what the store holds and
 * starts a repeating update, and Refresh repaints or moves on when events arrive. Starting a fight
 * spans several calls: StartRaid sets m_bClickPvpStart and sends the request, the fight event
 * opens the transition, and the result event clears the flag. While that flag is set,
 * CheckPvpStartBtn keeps the start button off.
 */
#include "ui/screens/social/PvpMainUI.h"

#include <memory>
#include <string>

#include "assets/ILoadAdapter.h"
#include "core/UtilScene.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/PvPRankingData.h"
#include "data/player/PvpDB.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/PvpQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "net/bridge/EServerQueryPvpType.h"
#include "net/bridge/SendData.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "ui/framework/MainUI.h"
#include "ui/lists/WindowDisplay.h"
#include "ui/screens/hero/ElementCrew.h"
#include "ui/screens/hero/TriggerCrew.h"
#include "ui/screens/social/PvpTransitionUI.h"
#include "ui/screens/social/PvpScreens.h"
#include "ui/screens/social/SocialNodes.h"

namespace TzUI {

namespace {

using EUI = UIName::EUI;

PvpDB* Pvp() { return pvp::Store(); }

// Null when the store or the team is missing; the callers treat that case differently.
std::shared_ptr<TeamData> ArenaTeam() {
    TeamDB* teams = DB::instance() != nullptr ? DB::instance()->TeamDB() : nullptr;
    return teams != nullptr ? teams->GetTeamData(PvpMainUI::kArenaTeam) : nullptr;
}

void Set(const engine::Ref<engine::Text>& text, const std::string& value) { social::SetText(text.get(), value); }

}  // namespace

// The registered name is the one Init passes to CancelInvoke and InvokeRepeating, so the strings
// must stay the same.
PvpMainUI::PvpMainUI() { RegisterMethod("UpdatePvpUI", &PvpMainUI::UpdatePvpUI); }

void PvpMainUI::Awake() {
    MainMenu::Awake();
    GetChilds();
    SetBtnCD(0.8f);
    SetMenuShow(true, false, false, true, false);
    // This is the format for days, hours and minutes, not the label: UpdatePvpUI fills it in and
    // writes the result to m_TimeTxt.
    m_TimeText = Util::GetTextIndex(ETextIndex::eTI_805_Time);
}

void PvpMainUI::GetChilds() {
    engine::SceneObject* root = gameObject();
    using L = engine::UIEvent<void()>::Listener;
    // Finds a button and wires its click in one step. A wrong path gives a null reference and no
    // listener, which is why later uses test the button first.
    const auto button = [&](const char* path, void (PvpMainUI::*click)()) {
        engine::Ref<engine::Button> b = social::Find<engine::Button>(root, path);
        if (b) b->onClick.AddListener(L(this, click));
        return b;
    };
    m_TimeSlider = social::Find<engine::Slider>(root, "top/area_info/slider_time");
    m_TimeTxt = social::Find<engine::Text>(root, "top/area_info/slider_time/txt_time");
    m_TimeHint = root->FindChild("top/area_info/slider_time/txt_hint");
    m_ClassIcon = social::Find<engine::Image>(root, "top/area_info/class/icon_class");
    m_Points = social::Find<engine::Text>(root, "top/area_info/class/num_class");
    m_ClassName = social::Find<engine::Text>(root, "top/area_info/class/txt_class");
    m_Rank = social::Find<engine::Text>(root, "top/area_info/area_txt/area_rank/num_rank");
    m_Rate = social::Find<engine::Text>(root, "top/area_info/area_txt/area_rate/num_rate");
    m_Win = social::Find<engine::Text>(root, "top/area_info/area_txt/area_win/num_win");
    m_Lose = social::Find<engine::Text>(root, "top/area_info/area_txt/area_lose/num_lose");
    m_Winning = social::Find<engine::Text>(root, "top/area_info/area_txt/area_winning/num_winning");
    m_BtnRank = button("top/btn_rank", &PvpMainUI::RankBtnClick);
    m_BtnReview = button("top/btn_review", &PvpMainUI::ReviewBtnClick);
    m_BtnExplain = button("top/btn_explain", &PvpMainUI::ExplainBtnClick);
    m_BtnClass = button("top/btn_class", &PvpMainUI::ClassBtnClick);
    m_TeamContainer = root->FindChild("bottom/area_team/scroll_team/container");
    m_BtnStart = button("bottom/btn_start", &PvpMainUI::StartRaid);
    // Stays off until UpdatePvpUI has a store and a character to judge by.
    if (m_BtnStart) m_BtnStart->SetInteractable(false);
    m_KeyTxt = social::Find<engine::Text>(root, "bottom/txt_key");
    m_BonusTxt = social::Find<engine::Text>(root, "bottom/area_tip/txt_tip/txt_key");
    m_ElementCrewPrefab = root->FindChild("clone_gameobj/element_crew");
    m_ElementAvatarPrefab = Util::GetNowGameObject(root->transform(), "clone_gameobj/element_avatar", true);
}

// Sent while the screen loads, so the first paint may still show older standings;
// eER_PvpMain_Change paints them again. Without a character the queries go out with id 0.
void PvpMainUI::OnPreLoad(IAsyncRequestLoad& request) {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    const int id = me ? me->ID() : 0;
    SendData::luaQueryPvp(EServerQueryPvpType::eNSPQ_QueryRanking, id, 0);
    SendData::luaQueryPvp(EServerQueryPvpType::eNSPQ_QueryRankingTop, id, 0);
    request.AddUI(EUI::element_crew);
    request.AddUI(EUI::element_avatar);
}

bool PvpMainUI::Init(IRequestAsset& request) {
    (void)request;
    // Must come before the first update, because CheckPvpStartBtn compares the player's keys with
    // the m_NeedKey read here.
    SetInitData();
    // Drops a timer left from an earlier Init, so that updates do not pile up when the screen is
    // set up again.
    CancelInvoke("UpdatePvpUI");
    InvokeRepeating("UpdatePvpUI", 0.0f, kMinute);
    // Paints at once, within Init, rather than waiting for the timer's first turn.
    UpdatePvpUI();
    SetTeamList();
    return true;
}

void PvpMainUI::OnTop() {
    AudioMgr::PlayUIAudio("bgm_007", true);
    if (MainMenu* hub = MainMenu::Hub()) hub->SelectKey(eST_PVP);
}

void PvpMainUI::Refresh(ERefresh refreshType) {
    switch (refreshType) {
        case ERefresh::eER_BackRefresh:
            UpdatePvpUI();
            SetTeamList();
            return;
        case ERefresh::eER_Menu_Key: RefreshKey(); return;
        case ERefresh::eER_PvpMain_Change: UpdatePvpUI(); return;
        case ERefresh::eER_PvpMain_Fight: PvpStart(); return;
        // Ends the pending state that StartRaid began; the button itself follows at the next
        // UpdatePvpUI or RefreshKey.
        case ERefresh::eER_PvpMain_Fight_Result:
            engine::Log::Warning("eER_PvpMain_Fight_Result");
            m_bClickPvpStart = false;
            return;
        // Answers the query sent by ReviewBtnClick: the replay screen is opened here, once the
        // history has come.
        case ERefresh::eER_PvpHistory_Updated: MainUI::LoadUI<UI>(EUI::ui_pvp_review, true); return;
        default: return;
    }
}

void PvpMainUI::SetInitData() {
    m_NeedKey = Util::IntParameter(EParamIndex::e52_PVPNeedKey);
    const std::string format = Util::GetTextIndex(ETextIndex::eTI_5_SpecialTxt);
    Set(m_KeyTxt, engine::Format(format, m_NeedKey));
    Set(m_BonusTxt, engine::Format(format, Util::IntParameter(EParamIndex::e266_PvpExtrabonus)));
}

// True when no fight is pending, the player has enough keys and the team is not empty. The season
// is not looked at here; UpdatePvpUI does that itself.
bool PvpMainUI::CheckPvpStartBtn() const {
    if (m_bClickPvpStart) return false;
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    if (!me || me->PVPKey() < m_NeedKey) return false;
    std::shared_ptr<TeamData> team = ArenaTeam();
    // A missing team leaves the button usable, and so does a partly filled one; StartRaid then
    // refuses and tells the player why.
    if (!team) return true;
    return !team->IsEmpty();
}

void PvpMainUI::SetStartInteractable(bool on) {
    if (m_BtnStart) m_BtnStart->SetInteractable(on);
}

void PvpMainUI::RefreshKey() {
    if (m_bClickPvpStart) return;
    SetStartInteractable(CheckPvpStartBtn());
}

// Repaints the clock and the standing from the store; without a store or a character the screen is
// left as it was.
void PvpMainUI::UpdatePvpUI() {
    PvpDB* pvp = Pvp();
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    if (pvp == nullptr || !me) return;
    SetStartInteractable(CheckPvpStartBtn());
    const int now = static_cast<int>(me->CurrentServerTime());
    engine::Log::Warning(engine::Format("PvpEndTime {0} ServerTime {1}", pvp->PvpEndTime(), now));
    const int remaining = pvp->PvpEndTime() - now;
    // The closed season is handled after the general button check above, because its switch-off
    // has to win over that result.
    if (pvp->PvpState() != 0 || remaining < 1) {
        social::Show(m_TimeHint.get(), true);
        if (m_TimeTxt) social::Show(m_TimeTxt->gameObject(), false);
        if (m_TimeSlider) m_TimeSlider->SetValue(0.0f);
        SetStartInteractable(false);
    } else {
        social::Show(m_TimeHint.get(), false);
        if (m_TimeTxt) social::Show(m_TimeTxt->gameObject(), true);
        // Whole days, hours and minutes, with the seconds dropped: 93784 seconds left give 1, 2
        // and 3.
        Set(m_TimeTxt, engine::Format(m_TimeText, remaining / 86400, remaining % 86400 / 3600, remaining % 86400 % 3600 / 60));
        // The slider shows the share of the season still to run: with 30 days, 1296000 seconds
        // left give 0.5. A duration of 0 would divide by zero, so it shows an empty slider.
        const double season = static_cast<double>(Util::IntParameter(EParamIndex::e264_PvPSeasonDurationDays)) * 86400.0;
        if (m_TimeSlider) m_TimeSlider->SetValue(season > 0.0 ? static_cast<float>(remaining / season) : 0.0f);
    }
    const std::shared_ptr<PvPRankingData>& own = pvp->PvPRankingData();
    // Ranking 0 counts as unranked, like a missing record: the class is hidden, the numbers are
    // zeroed and the history button is off.
    if (!own || own->m_Ranking == 0) {
        Set(m_ClassName, std::string());
        if (m_ClassIcon) social::Show(m_ClassIcon->gameObject(), false);
        for (const auto* text : {&m_Points, &m_Rank, &m_Win, &m_Lose, &m_Winning}) Set(*text, "0");
        Set(m_Rate, engine::Format("{0}%", 0));
        if (m_BtnReview) m_BtnReview->SetInteractable(false);
        return;
    }
    std::string icon;
    int textIndex = 0;
    const PvpQueryTable* table = QueryDB::Pvp();
    if (table != nullptr && table->GetRankIcon(static_cast<EPvpRankType>(own->m_Group), own->m_Star, icon, textIndex)) {
        Set(m_ClassName, Util::GetTextIndex(static_cast<ETextIndex>(textIndex)));
        if (m_ClassIcon) {
            social::Show(m_ClassIcon->gameObject(), true);
            if (IALoader != nullptr) IALoader->RequestIcon(icon, m_ClassIcon);
        }
    }
    Set(m_Points, std::to_string(own->m_Point));
    Set(m_Rank, std::to_string(own->m_Ranking));
    const int fights = own->m_WinCount + own->m_LoseCount;
    // Whole percent, rounded down: 2 wins and 1 loss give 200 / 3 = 66. The test for no fights
    // prevents a division by zero.
    Set(m_Rate, engine::Format("{0}%", fights == 0 ? 0 : own->m_WinCount * 100 / fights));
    Set(m_Win, std::to_string(own->m_WinCount));
    Set(m_Lose, std::to_string(own->m_LoseCount));
    Set(m_Winning, std::to_string(own->m_Consecutive));
    if (m_BtnReview) m_BtnReview->SetInteractable(true);
}

// Builds the single team row the first time and only refreshes it afterwards, so coming back to
// the screen does not add a second one.
void PvpMainUI::SetTeamList() {
    if (!m_allTeam.empty()) {
        for (const engine::Ref<ElementCrewNew>& row : m_allTeam)
            if (row) row->RefreshElement();
        return;
    }
    engine::Ref<ElementCrewNew> crew = pvp::AddOwnTeamRow(m_ElementCrewPrefab.get(), m_TeamContainer.get(),
                                                         m_ElementAvatarPrefab, ETeamType::eTT_PVP,
                                                         EAvatarShowType::eAST_None);
    // The list stays empty on failure, so the next call tries to build the row again.
    if (!crew) return;
    m_allTeam.reserve(1);
    m_allTeam.push_back(crew);
}

void PvpMainUI::StartRaid() {
    if (m_bClickPvpStart) return;
    // Set before the team check so that a second click is ignored while the first is handled or
    // its fight is pending.
    m_bClickPvpStart = true;
    SetStartInteractable(false);
    std::shared_ptr<TeamData> team = ArenaTeam();
    bool complete = team != nullptr;
    if (complete) {
        // The fight needs all four slots filled, and an id below 1 counts as an empty slot: 5, 8,
        // 0, 3 is refused.
        const auto ids = team->GetTeamInfo();
        for (int slot = 0; slot < 4; ++slot)
            if (ids[static_cast<std::size_t>(slot)] < 1) complete = false;
    }
    if (!complete) {
        // Nothing is sent: the guard lets go and the player is told why.
        m_bClickPvpStart = false;
        // Works only after the flag is cleared, since CheckPvpStartBtn answers false while it is
        // set.
        SetStartInteractable(CheckPvpStartBtn());
        MainUI::ShowMessageCheckBox(Util::GetTextIndex(ETextIndex::eTI_3000_SystemTitle),
                                    Util::GetTextIndex(ETextIndex::eTI_3095_ErrorTeam), WindowCheck::EBtnType::eBT_Yes);
        return;
    }
    // Makes the arena team the current one before the battle request is sent.
    CharacterManager::SetNowTeamIndex(kArenaTeam);
    SendData::luaQueryPvp(EServerQueryPvpType::eNSPQ_BattleRun, 0, 0);
}

void PvpMainUI::PvpStart() {
    PvpTransitionUI::Open(engine::Ref<engine::Component>(this), PvpTransitionUI::EPVPTransitionType::ePVPTT_Start);
}

void PvpMainUI::RankBtnClick() {
    if (UIBtnReaction()) MainUI::LoadUI<UI>(EUI::ui_pvp_rank, true);
}

// Only sends the query; the replay screen opens when Refresh receives eER_PvpHistory_Updated.
void PvpMainUI::ReviewBtnClick() {
    if (UIBtnReaction()) SendData::luaQueryPvp(EServerQueryPvpType::eNSPQ_QueryHistory, 0, 0);
}

void PvpMainUI::ExplainBtnClick() {
    if (!UIBtnReaction()) return;
    pvp::OpenExplanation(engine::Ref<engine::Component>(this),
                         static_cast<int>(WindowDisplay::EDisplayTextType::eDTT_Pvp));
}

void PvpMainUI::ClassBtnClick() {
    if (UIBtnReaction()) MainUI::LoadUI<UI>(EUI::ui_pvp_reward, true);
}

}  // namespace TzUI
