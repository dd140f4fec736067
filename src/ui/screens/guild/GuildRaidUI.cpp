/*
 * Drives the raid screen from table parameters, the guild store and the player's server clock.
 * OnPreLoad loads the damage thresholds and the roll-over time that the day, countdown and bar
 * calculations need; Awake binds the template nodes and starts a one-second tick of UpdateUI. Init
 * requests guild data and draws both pages, and Refresh redraws them. The store carries state
 * between steps: the raid day set while drawing is the one ClickBtnStart attacks, and an unlock is
 * logged once the store names the player.
 */
#include "ui/screens/guild/GuildRaidUI.h"

#include <algorithm>

#include "assets/IAsyncRequestLoad.h"
#include "assets/ILoadAdapter.h"
#include "core/Service.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/GuildData.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/text/Format.h"
#include "net/bridge/SendData.h"
#include "platform/sdk/CvSDKCall.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/ReadTextIndex.h"
#include "ui/framework/Show.h"
#include "ui/lists/IFriendListScreens.h"
#include "ui/lists/WindowDisplay.h"
#include "ui/screens/guild/GuildCommon.h"
#include "ui/screens/guild/WindowRaid.h"
#include "ui/screens/hero/ElementCrew.h"
#include "ui/screens/hero/TriggerCrew.h"
#include "ui/screens/mall/MallCommon.h"

namespace TzUI {

using EUI = UIName::EUI;
using T = ETextIndex;
using W = WindowCheck;

namespace {

constexpr int kDay = 86400;

std::shared_ptr<TeamData> RaidTeam() {
    TeamDB* teams = DB::instance() != nullptr ? DB::instance()->TeamDB() : nullptr;
    return teams != nullptr ? teams->GetTeamData(GuildRaidUI::kRaidTeam) : nullptr;
}

std::string ModeName(int mode) { return guild::Text(static_cast<ETextIndex>(901 + mode)); }

std::string CostText(int mode) { return WindowRaidUnlock::CostText(mode); }

}  // namespace

// ---------------------------------------------------------------- the day

int GuildRaidUI::RaidDay(int serverDayOfWeek, int secondOfDay, int rollover) {
    // A second of day past midnight belongs to the days after.
    const int days = secondOfDay >= 0 ? secondOfDay / kDay : 0;
    const int second = secondOfDay >= 0 ? secondOfDay % kDay : 0;
    // Shifts from Sunday first to Monday first; the next line steps back a day until the roll-over
    // has passed. With the roll-over at 18000, Wednesday (3) at second 90000 gives days 1 and
    // second 3600; d is 3, Thursday, but 3600 is not past 18000, so the result is 2, Wednesday.
    const int d = ((serverDayOfWeek + days) % 7 + 6) % 7;
    // Adding 6 in place of subtracting 1 keeps the step back from going negative: Monday's 0
    // becomes 6, Sunday.
    return second > rollover ? d : (d + 6) % 7;
}

int GuildRaidUI::SecondsToRollOver(int secondOfDay, int rollover) {
    const int second = secondOfDay >= 0 ? secondOfDay % kDay : 0;
    // A roll-over already passed today moves to tomorrow: at 20000 with the roll-over at 18000 the
    // result is -2000 + 86400 = 84400. At exactly 18000 it is 0, and one second later 86399.
    const int r = rollover - second + (rollover < second ? kDay : 0);
    return std::max(r, 0);
}

// Each tier fills a quarter of the bar, whatever its width in damage. With thresholds 0, 100, 200,
// 300 and 400, a damage of 250 passes the third and gives 0.5 + 0.25 * 50 / 100 = 0.625 and B. The
// tests run from the top tier down, so the thresholds must ascend.
std::pair<float, std::string> GuildRaidUI::Progress(int damage, const std::vector<int>& r) {
    // Until OnPreLoad has filled the range it is empty; the bar then stays at 0 with no mark.
    if (r.size() < 5) return {0.0f, std::string()};
    const float d = static_cast<float>(std::clamp(damage, 0, std::max(r[4], 0)));
    const auto f = [](int v) { return static_cast<float>(v); };
    // A tier of no width counts as filled.
    const auto part = [&](int lo, int hi) { return hi > lo ? (d - f(lo)) / (f(hi) - f(lo)) : 1.0f; };
    if (d >= f(r[4])) return {1.0f, "<color=#CF6D86FF>S</color>"};
    if (d >= f(r[3])) return {0.75f + 0.25f * part(r[3], r[4]), "<color=#9BDBD7FF>A</color>"};
    if (d >= f(r[2])) return {0.5f + 0.25f * part(r[2], r[3]), "<color=#F9C893FF>B</color>"};
    if (d >= f(r[1])) return {0.25f + 0.25f * part(r[1], r[2]), "<color=#89A6DEFF>C</color>"};
    return {0.25f * part(r[0], r[1]), "<color=#FFFFFFFF>F</color>"};
}

// The sum can exceed 86400 when the clock runs on past midnight. It is left unwrapped because
// RaidDay needs the excess to count the days gone.
int GuildRaidUI::GetServerSecondOfDay() const {
    std::shared_ptr<CharData> me = guild::Me();
    return me ? me->ServerSecondOfDay() + me->ElapsedSecond() : 0;
}

int GuildRaidUI::GetRaidDayOfWeek() const {
    std::shared_ptr<CharData> me = guild::Me();
    return RaidDay(me ? me->ServerDayOfWeek() : 0, GetServerSecondOfDay(), m_ReWardTimeSecondOfDay);
}

int GuildRaidUI::GetRemainTime() const { return SecondsToRollOver(GetServerSecondOfDay(), m_ReWardTimeSecondOfDay); }

// ---------------------------------------------------------------- screen

void GuildRaidUI::Awake() {
    MainMenu::Awake();
    engine::SceneObject* root = gameObject();
    m_Pages[0] = mall::Node(root, "page_monster");
    m_Pages[1] = mall::Node(root, "page_rank");
    m_Tabs[0] = mall::Find<engine::Toggle>(root, "top/area_tabs/tab_monster");
    m_Tabs[1] = mall::Find<engine::Toggle>(root, "top/area_tabs/tab_rank");
    for (int k = 0; k < 2; ++k)
        if (m_Tabs[k]) {
            // The listener holds a Ref and tests it, so a toggle firing after the screen is gone
            // does nothing.
            engine::Ref<GuildRaidUI> self(this);
            m_Tabs[k]->onValueChanged.AddListener([self, k](bool on) {
                if (self) Show(self->m_Pages[k], on);
            });
        }
    m_TxtMode = mall::Find<engine::Text>(root, "top/area_tabs/tab_monster/txt_monster");
    const std::string area = "page_monster/area_monster/";
    m_NumTime = mall::Find<engine::Text>(root, area + "num_time");
    m_ImgBoss = mall::Find<engine::Image>(root, area + "img_boss");
    m_ProgressBoss = mall::Find<engine::Slider>(root, area + "boss/progress_boss");
    m_TxtGoal = mall::Find<engine::Text>(root, area + "boss/txt_goal");
    for (int k = 0; k < 5; ++k)
        m_TxtStage[k] = mall::Find<engine::Text>(root, engine::Format("{0}boss/txt_stage0{1}", area, k + 1));
    m_IconStage = mall::Find<engine::Image>(root, area + "area_buttons/btn_stage/icon_stage");
    using L = engine::UIEvent<void()>::Listener;
    const auto button = [&](const std::string& path, void (GuildRaidUI::*click)()) {
        engine::Ref<engine::Button> b = mall::Find<engine::Button>(root, path);
        if (b) b->onClick.AddListener(L(this, click));
        return b;
    };
    button(area + "area_buttons/btn_stage", &GuildRaidUI::ClickBtnStage);
    button(area + "area_buttons/btn_guide", &GuildRaidUI::ClickBtnGuild);
    button(area + "area_buttons/btn_reward", &GuildRaidUI::ClickBtnReward);
    button(area + "area_buttons/btn_more", &GuildRaidUI::ClickBtnMore);
    m_BtnStart = button("bottom/btn_start", &GuildRaidUI::ClickBtnStart);
    m_TxtKey = mall::Find<engine::Text>(root, "bottom/btn_start/txt_key");
    m_TxtTip = mall::Node(root, "bottom/txt_tip");
    Show(m_TxtTip, true);
    m_TxtTimeTip = mall::Find<engine::Text>(root, "bottom/txt_timetip");
    m_Container = mall::Node(root, "bottom/area_team/scroll_team/container");
    m_RankGoal = mall::Find<engine::Text>(root, "page_rank/panel_title/txt_goal");
    m_RankList = mall::Node(root, "page_rank/scrollview");
    m_ElementCrew = mall::Node(root, "clone_gameobj/element_crew");
    m_ElementAvatar = mall::Node(root, "clone_gameobj/element_avatar_v2");
    if (!m_ElementAvatar) m_ElementAvatar = mall::Node(root, "clone_gameobj/element_avatar");
    // InvokeRepeating below names UpdateUI by this string, so the two must match and the
    // registration comes first.
    RegisterMethod("UpdateUI", &GuildRaidUI::UpdateUI);
    SetMenuShow(false, false, false, true, true);
    m_CharGuildMemberData = guild::MyMember();
    // Clearing first keeps the table at seven entries if this runs again. ClickBtnStart indexes it
    // by raid day, so parameter 323 is Monday's scene and 329 Sunday's.
    m_TableBossSceneID.clear();
    for (int k = 0; k < 7; ++k)
        m_TableBossSceneID.push_back(Util::IntParameter(static_cast<EParamIndex>(323 + k)));
    UpdateUI();
    InvokeRepeating("UpdateUI", 1.0f, 1.0f);
}

void GuildRaidUI::OnPreLoad(IAsyncRequestLoad& request) {
    (void)request;
    // Starts from a fixed 0 and adds parameters 314 to 317, which makes the five thresholds
    // Progress requires. Assigning a new list keeps a second load from growing it.
    m_RaidDamageRange = {0};
    for (int k = 0; k < 4; ++k) m_RaidDamageRange.push_back(Util::IntParameter(static_cast<EParamIndex>(314 + k)));
    // Must come before SetRaidMonster, because GetRaidDayOfWeek compares against this time. A
    // parameter of 530 becomes 5 * 3600 + 30 * 60 = 19800.
    m_ReWardTimeSecondOfDay = SecondOfDayOf(Util::IntParameter(EParamIndex::e318_GuildRaid_ReWardTime));
    if (GuildDB* store = guild::Store()) store->SetRaidMonster(GetRaidDayOfWeek());
}

bool GuildRaidUI::Init(IRequestAsset& request) {
    (void)request;
    m_bDataInit = true;
    std::shared_ptr<::GuildData> own = guild::Own();
    if (own && own->GetMembers() != 0) SendData::luaGetUpdateFamilyMember();
    else SendData::luaGetFamilyMember();
    InitPage();
    return true;
}

void GuildRaidUI::Refresh(ERefresh refreshType) {
    if (!m_bDataInit) return;
    if (refreshType != ERefresh::eER_BackRefresh && refreshType != ERefresh::eER_GuildRaid_Change) return;
    ReportUnlock();
    InitPage();
}

// Waits until the store names this player as the unlocker of the next mode, so a request that is
// unanswered, or a mode unlocked by another member, logs no spending.
void GuildRaidUI::ReportUnlock() {
    GuildDB* store = guild::Store();
    std::shared_ptr<CharData> me = guild::Me();
    if (m_PendingUnlock < 1 || store == nullptr || !me || store->GuildRaidBossNextRankUnlockID != me->ID()) return;
    bool found = false;
    const int cost = Util::IntParameter(static_cast<EParamIndex>(320 + m_PendingUnlock), &found);
    // Cleared before the log call, and even when no price was found, so one request is logged at
    // most once.
    m_PendingUnlock = 0;
    if (found) CvSDKCall::API_EventLog_SpentCredits(cost, "eCI_FreeGem", "eBSL_FamilyRaidUnlock");
}

void GuildRaidUI::InitPage() {
    InitMonsterPage();
    InitRankPage();
    // Visibility follows the toggles, so a redraw keeps the tab the player is on; a page whose
    // toggle is missing is hidden.
    for (int k = 0; k < 2; ++k) Show(m_Pages[k], m_Tabs[k] && m_Tabs[k]->isOn());
    UpdateUI();
}

void GuildRaidUI::InitMonsterPage() {
    GuildDB* store = guild::Store();
    // A placeholder until UpdateUI, called at the end of InitPage, writes the real countdown.
    mall::SetText(m_NumTime.get(), "99:99:99");
    const int day = GetRaidDayOfWeek();
    if (store != nullptr) store->SetRaidMonster(day);
    // Image names count from 1: Monday, day 0, is imgm001 and Sunday is imgm007.
    m_RaidMonsterImg = engine::Format("imgm00{0}", day + 1);
    if (ILoadAdapter* loader = MainUI::CommonLoader(); loader != nullptr && m_ImgBoss)
        loader->RequestIcon(m_RaidMonsterImg, m_ImgBoss);
    // The team row is made once and only refreshed on later draws; otherwise each InitPage would
    // add another copy to the container.
    if (m_allTeam) {
        m_allTeam->RefreshElement();
    } else if (m_ElementCrew && m_Container) {
        engine::Ref<engine::SceneObject> row = engine::Object::Instantiate(m_ElementCrew.get(), m_Container->transform());
        if (row) {
            row->SetActive(true);
            m_allTeam = mall::Ensure<ElementCrewNew>(row);
            m_allTeam->TeamID = kRaidTeam;
            m_allTeam->ElementAvatarPrefab = m_ElementAvatar;
            m_allTeam->AvatarShowType = EAvatarShowType::eAST_None;
            m_allTeam->TeamShowType = ETeamShowType::eTST_Self;
            m_allTeam->Init();
            engine::Ref<TriggerCrew> trigger = mall::Ensure<TriggerCrew>(row);
            trigger->TeamType = ETeamType::eTT_FamilyBattle;
            trigger->TriggerObj = row;
        }
    }
    for (std::size_t k = 0; k < 5 && k < m_RaidDamageRange.size(); ++k) {
        const int threshold = m_RaidDamageRange[k];
        // Thresholds print in whole ten-thousands with the rest cut off: 250000 and 258000 both
        // read 25w.
        mall::SetText(m_TxtStage[k].get(), threshold == 0 ? "0" : engine::Format("{0}w", threshold / 10000));
    }
    const int mode = store != nullptr ? store->GuildRaidBossRank : 0;
    mall::SetText(m_TxtMode.get(), ModeName(mode));
    // The icon follows the next mode while the text above names the current one; next rank 0 loads
    // icon_mob01.
    if (ILoadAdapter* loader = MainUI::CommonLoader(); loader != nullptr && m_IconStage && store != nullptr)
        loader->RequestIcon(engine::Format("icon_mob0{0}", store->GuildRaidBossNextRank + 1), m_IconStage);
}

void GuildRaidUI::UpdateProgressBoss() {
    GuildDB* store = guild::Store();
    if (!m_ProgressBoss || !m_TxtGoal || store == nullptr) return;
    const auto [value, mark] = Progress(store->GuildRaidDamage, m_RaidDamageRange);
    m_ProgressBoss->SetValue(value);
    mall::SetText(m_TxtGoal.get(), mark);
    mall::SetText(m_RankGoal.get(), mark);
}

void GuildRaidUI::InitRankPage() {
    UpdateProgressBoss();
    GuildDB* store = guild::Store();
    std::shared_ptr<::GuildData> own = guild::Own();
    if (store == nullptr) return;
    // The ranking is written through this reference into the store's own vector, and the list call
    // below passes only a kind. The vector therefore has to be cleared, filled and sorted before
    // PartnerListInit.
    std::vector<Pair<int, int>>& pairs = store->MemberRaidValue();
    pairs.clear();
    // Only members whose flag is eFGRT_WaitReward are ranked; without a guild the ranking stays
    // empty.
    if (own)
        for (int rank = EGM_R1; rank <= EGM_Owner; ++rank)
            if (const ::GuildData::MemberMap* members = own->MemberDic().get(static_cast<EGuildMemberRank>(rank)))
                for (const auto& [id, m] : *members)
                    if (m && m->RewardFlag() == eFGRT_WaitReward) pairs.push_back({id, m->GuildRaidDamage()});
    // Highest first; equal damage by character id, so the ranking reads the same every time.
    std::stable_sort(pairs.begin(), pairs.end(), [](const Pair<int, int>& a, const Pair<int, int>& b) {
        return a.Second != b.Second ? a.Second > b.Second : a.First < b.First;
    });
    if (m_RankList)
        Service<IFriendListScreens>::Get().PartnerListInit(*m_RankList, IFriendListScreens::EPartnerList::EPST_Raid, 0);
}

void GuildRaidUI::UpdateUI() {
    if (m_NumTime) {
        const int r = GetRemainTime();
        // For 3725 seconds h is 1, the minutes are 125 / 60 = 2 and the seconds 125 % 60 = 5,
        // shown as 01:02:05.
        const int h = r / 3600;
        mall::SetText(m_NumTime.get(), engine::Format("{0:00}:{1:00}:{2:00}", h, (r - h * 3600) / 60, (r - h * 3600) % 60));
    }
    UpdateProgressBoss();
    if (!m_CharGuildMemberData) return;
    // Each handled status sets the button and both tips together, so nothing from an earlier
    // status stays visible. Any other value leaves them as they are.
    switch (m_CharGuildMemberData->RewardFlag()) {
        case eFGRT_CanFight: {
            ShowOf(m_BtnStart, true);
            std::shared_ptr<TeamData> team = RaidTeam();
            if (team && m_BtnStart) m_BtnStart->SetInteractable(!team->IsEmpty());
            Show(m_TxtTip, false);
            ShowOf(m_TxtTimeTip, false);
            mall::SetText(m_TxtKey.get(), engine::Format("x{0}", 99));
            break;
        }
        case eFGRT_Fighting:
        case eFGRT_WaitReward:
            ShowOf(m_BtnStart, false);
            Show(m_TxtTip, true);
            ShowOf(m_TxtTimeTip, false);
            break;
        case eFGRT_Giveup: {
            ShowOf(m_BtnStart, false);
            Show(m_TxtTip, false);
            ShowOf(m_TxtTimeTip, true);
            // The format comes from the label's text index and not from its current text, which
            // the first pass replaces with the finished sentence. Without that component the bare
            // number is shown.
            engine::Ref<ReadTextIndex> index = m_TxtTimeTip ? m_TxtTimeTip->GetComponent<ReadTextIndex>() : nullptr;
            const std::string format = index ? guild::Text(static_cast<ETextIndex>(index->id)) : std::string("{0}");
            mall::SetText(m_TxtTimeTip.get(),
                          engine::Format(format, std::to_string(Util::IntParameter(EParamIndex::e152_JoinRaidCDTime))));
            break;
        }
        default: break;
    }
}

// ---------------------------------------------------------------- buttons

void GuildRaidUI::ClickBtnStage() {
    if (!UIBtnReaction()) return;
    engine::Ref<GuildRaidUI> self(this);
    mall::OpenWindowFor(self, EUI::window_guild_raid, [self](WindowUI& window) {
        auto* unlock = dynamic_cast<WindowRaidUnlock*>(&window);
        GuildDB* store = guild::Store();
        std::shared_ptr<::GuildData> own = guild::Own();
        if (unlock == nullptr || store == nullptr) return;
        // Id 0 stands for nobody having unlocked the next mode. The window then gets an empty
        // name, as it does when the guild data has no member with that id.
        std::shared_ptr<GuildMemberData> who =
            own && store->GuildRaidBossNextRankUnlockID != 0 ? own->GetMemberData(store->GuildRaidBossNextRankUnlockID) : nullptr;
        unlock->m_UnlockUserName = who ? who->Name : std::string();
        unlock->m_UnlockStage = store->GuildRaidBossNextRank;
        // The chosen index goes on to Unlock, which asks before anything is sent; the Ref covers a
        // window that outlives the screen.
        unlock->m_EventTriggerUnlock = [self](int index) {
            if (GuildRaidUI* s = self.get()) s->Unlock(index);
        };
        unlock->Init();
    });
}

void GuildRaidUI::ClickBtnGuild() {
    if (!UIBtnReaction()) return;
    mall::OpenWindowFor(engine::Ref<engine::Component>(this), EUI::window_raid, [](WindowUI& window) { window.Init(); });
}

void GuildRaidUI::OpenDisplay(int textType) {
    if (!UIBtnReaction()) return;
    mall::OpenWindowFor(engine::Ref<engine::Component>(this), EUI::window_display, [textType](WindowUI& window) {
        if (auto* display = dynamic_cast<WindowDisplay*>(&window)) {
            display->ContenType = WindowDisplay::EDisplayCotentType::eDCT_Text;
            display->TextContenType = static_cast<WindowDisplay::EDisplayTextType>(textType);
            display->Init();
        }
    });
}

void GuildRaidUI::ClickBtnReward() { OpenDisplay(static_cast<int>(WindowDisplay::EDisplayTextType::eDTT_GuildRaidGift)); }

void GuildRaidUI::ClickBtnMore() { OpenDisplay(static_cast<int>(WindowDisplay::EDisplayTextType::eDTT_GuildRaidMore)); }

void GuildRaidUI::ClickBtnStart() {
    if (!UIBtnReaction()) return;
    std::shared_ptr<TeamData> team = RaidTeam();
    if (!team || team->IsEmpty() || team->GetTeamBioLsit().empty()) return;
    GuildDB* store = guild::Store();
    std::shared_ptr<CharData> me = guild::Me();
    if (store == nullptr || !me) return;
    // The day is the one stored by the last draw and is not worked out again, so the fight matches
    // the boss on screen. The range check guards the table lookup.
    const int day = store->RaidMonster();
    if (day < 0 || day >= static_cast<int>(m_TableBossSceneID.size())) return;
    // The scene ids of one boss run consecutively by mode: with a base of 5000, mode 1 is scene
    // 5001.
    const int scene = m_TableBossSceneID[static_cast<std::size_t>(day)] + store->GuildRaidBossRank;
    const SceneQueryTable* scenes = QueryDB::Scene();
    const SceneQueryRow* row = scenes != nullptr ? scenes->GetDataByID(scene) : nullptr;
    if (row == nullptr) return;
    store->GuildRaidBossID = row->m_monsterTeam;
    SendData::luaFamilyGuildRaid(me->ID(), store->GuildRaidBossRank, scene);
}

void GuildRaidUI::Unlock(int index) {
    // Parameters 321 and 322 hold the two prices. An index of 3 would read 323, which is the first
    // boss scene and not a price.
    if (index < 1 || index > 2) return;
    bool found = false;
    const int cost = Util::IntParameter(static_cast<EParamIndex>(320 + index), &found);
    std::shared_ptr<CharData> me = guild::Me();
    engine::Ref<GuildRaidUI> self(this);
    if (!me || !me->CheckCurrency(eCI_PayGem, found ? cost : 0)) {
        guild::Open(guild::Box(guild::Text(T::eTI_3001_DiamondNotEnough))
                        .Type(W::EWindowType::eWT_CostGem)
                        .Cost(W::ECostType::eCT_Diamond, std::to_string(cost))
                        .Yes([self] { if (GuildRaidUI* s = self.get()) s->OpenCurrencyShopUI(); }),
                    self);
        return;
    }
    // Nothing is sent yet: only Yes leads to UnlockOk, where the index arrives wrapped in a
    // std::any.
    guild::Open(guild::Box(engine::Format(guild::Text(T::eTI_3125_UnlockRaidMode), CostText(index), ModeName(index)))
                    .Type(W::EWindowType::eWT_CostGem)
                    .Cost(W::ECostType::eCT_Diamond, CostText(index))
                    .Yes([self, index] { if (GuildRaidUI* s = self.get()) s->UnlockOk(index); }),
                self);
}

void GuildRaidUI::UnlockOk(std::any carrier) {
    if (!UIBtnReaction()) return;
    // The pointer form of any_cast gives null for an empty carrier or one that holds no int, where
    // the value form would throw.
    const int* index = std::any_cast<int>(&carrier);
    std::shared_ptr<CharData> me = guild::Me();
    if (index == nullptr || !me) return;
    SendData::luaFamilyRaidUnlock(me->ID(), *index);
    // The spending reaches analytics once the guild's data names the player as the unlocker.
    m_PendingUnlock = *index;
}

}  // namespace TzUI
