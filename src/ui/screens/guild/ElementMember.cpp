/*
 * Fills and drives one guild member row in several layouts chosen by m_MemeberShowType. The base
 * SlotMember::SetData first derives display values from GuildMemberData; ElementMember::SetData
 * then calls SetGuildMember, which writes the shared fields and branches to the layout of the
 * current type. LoadData uses the portrait name derived there, so it has to run after SetData.
 * Awake looks up the nodes and binds the buttons to the Click methods and SetPlaySelect, which
 * open a window, toggle the job selection or send a request. None of these handlers edits the
 * member record itself.
 */
#include "ui/screens/guild/ElementMember.h"

#include <string>

#include "assets/ILoadAdapter.h"
#include "data/local/CharacterManager.h"
#include "data/player/BioHeroData.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/CharData.h"
#include "data/player/GuildData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/UtilTableText.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/text/Format.h"
#include "net/bridge/SendData.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/Show.h"
#include "ui/screens/guild/DragSlotPlayer.h"
#include "ui/screens/guild/GuildCommon.h"
#include "ui/screens/guild/GuildMemberUI.h"
#include "ui/screens/hero/ElementCrew.h"
#include "ui/screens/mall/MallCommon.h"
#include "ui/screens/social/SocialNodes.h"
#include "ui/screens/social/WindowMail.h"

namespace TzUI {

using EUI = UIName::EUI;
using T = ETextIndex;

namespace {

// Tints of the time icon and last-login text on the member screen, written as 0-255 channels
// scaled to the 0-1 range.
constexpr engine::Color kOnline(155 / 255.0f, 219 / 255.0f, 215 / 255.0f, 1.0f);
constexpr engine::Color kOffline(231 / 255.0f, 163 / 255.0f, 197 / 255.0f, 1.0f);

// Relies on the declared order of the war states: Prepare and every state with a higher value
// count as started.
bool WarStarted(int state) { return state >= eFWS_Prepare; }

// Having no guild reads as eFWS_None, so callers can compare states without checking for a guild
// first.
int WarState() {
    std::shared_ptr<::GuildData> g = guild::Own();
    return g ? g->WarState() : eFWS_None;
}

std::string Name(const GuildMemberData& m) { return guild::Plain(m.Name); }

// Accepts null, so a layout that lacks one of the buttons can still be filled.
void Clickable(engine::Button* b, bool on) {
    if (b != nullptr) b->SetInteractable(on);
}

// A team of four heroes, each bound to a row of the hero table.
bool FourHeroes(const std::vector<std::shared_ptr<IBioData>>& team) {
    // Exactly four entries are required; three heroes fail as surely as none.
    if (team.size() != 4) return false;
    const HeroQueryTable* heroes = QueryDB::Hero();
    for (const std::shared_ptr<IBioData>& bio : team) {
        // The cast gives null both for an empty slot and for an entry of another type, so the next
        // check rejects either.
        const auto* hero = dynamic_cast<const BioHeroData*>(bio.get());
        if (hero == nullptr || hero->m_HeroQueryRow == nullptr || hero->m_HeroQueryRow->m_Id == 0) return false;
        // The row held by the hero is not enough: its id must also be found in the hero table, and
        // a missing table fails the team.
        if (heroes == nullptr || heroes->GetDataByID(hero->m_HeroQueryRow->m_Id) == nullptr) return false;
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------- slot

std::string SlotMember::LoginAgo(int elapsed) {
    // Integer division drops the remainder, so the text rounds down: 3599 seconds gives 59
    // minutes, 7199 gives 1 hour and 90000 gives 1 day.
    if (elapsed < 3600) return std::to_string(elapsed / 60) + Util::GetMinsAgoString();
    if (elapsed < 86400) return std::to_string(elapsed / 3600) + Util::GetHoursAgoString();
    return std::to_string(elapsed / 86400) + Util::GetDaysAgoString();
}

bool SlotMember::SetData() {
    // The score and the attendance flag are read only for the show type that displays them. This
    // runs ahead of the null check below, so each branch tests GuildMemberData itself.
    if (m_MemeberShowType == EMemberShowType::EMST_GWarResultRanking) {
        GuildDB* store = guild::Store();
        if (store != nullptr && GuildMemberData)
            if (const std::shared_ptr<GWarPersonalScore>* score = store->PersonalScore().get(GuildMemberData->ID))
                m_Score = *score;
    } else if (m_MemeberShowType == EMemberShowType::EMST_Playerwar && GuildMemberData) {
        // AttendGwar is the row's own copy of the flag. SetJoinBtn draws it and SetPlaySelect
        // sends its inverse, so a changed attendance shows only after SetData has run again.
        AttendGwar = GuildMemberData->JoinWar();
    }
    if (!GuildMemberData) return false;
    // A login time of 0 marks a member who is online now; any other value is the moment the
    // elapsed time is counted from.
    if (GuildMemberData->LastLoginTime != 0) {
        IsOnline = false;
        std::shared_ptr<CharData> me = guild::Me();
        const int now = me ? me->CurrentServerTime() : 0;
        LastLoginTime = LoginAgo(now - GuildMemberData->LastLoginTime);
    } else {
        IsOnline = true;
    }
    // LoadData requests the portrait by this name, and requests nothing while it is empty.
    UserImageName = CharacterManager::GetCharIcon(GuildMemberData->Icon, GuildMemberData->Gender);
    return true;
}

// ---------------------------------------------------------------- row

void ElementMember::Awake() {
    // The paths below must match the node names in the row's prefab; renaming a node there breaks
    // its lookup here.
    engine::SceneObject* root = gameObject();
    m_AreaGuild = mall::Node(root, "area_guild");
    m_AreaRanking = mall::Node(root, "area_ranking");
    m_AreaPlaywar = mall::Node(root, "area_playwar");
    m_Badge = mall::Find<engine::Button>(root, "element_badge");
    m_IconHero = mall::Find<engine::Image>(root, "element_badge/icon_hero");
    m_Ready = mall::Node(root, "element_badge/ready");
    // The ready mark starts hidden; SetWindowSet is what turns it on.
    Show(m_Ready, false);
    m_NumLevel = mall::Find<engine::Text>(root, "num_level");
    m_TxtName = mall::Find<engine::Text>(root, "txt_name");
    m_NumForce = mall::Find<engine::Text>(root, "force/num_force");
    m_NumRank = mall::Find<engine::Text>(root, "num_rank");
    m_NumNumber = mall::Find<engine::Text>(root, "num_number");
    m_NumTime = mall::Find<engine::Text>(root, "area_guild/time/num_time");
    m_ImgTime = mall::Find<engine::Image>(root, "area_guild/time/img_time");
    m_BtnJob = mall::Find<engine::Button>(root, "area_guild/btn_job");
    m_BtnMail = mall::Find<engine::Button>(root, "area_guild/btn_mail");
    m_BtnKick = mall::Find<engine::Button>(root, "area_guild/btn_kick");
    m_BtnPromotion = mall::Find<engine::Button>(root, "area_guild/btn_promotion");
    m_TxtPromotion = mall::Find<engine::Text>(root, "area_guild/btn_promotion/txt_promotion");
    m_BtnDemotion = mall::Find<engine::Button>(root, "area_guild/btn_demotion");
    m_TxtDemotion = mall::Find<engine::Text>(root, "area_guild/btn_demotion/txt_demotion");
    m_BtnPlay = mall::Find<engine::Button>(root, "area_playwar/play");
    m_PlayOn = mall::Node(root, "area_playwar/play/on");
    m_PlayOff = mall::Node(root, "area_playwar/play/off");
    m_Change = mall::Find<engine::Toggle>(root, "area_playwar/change");
    m_Crew01Anchor = mall::Node(root, "area_playwar/change/element_crew01");
    m_Crew02Anchor = mall::Node(root, "area_playwar/change/element_crew02");
    m_TimeTips = mall::Node(root, "area_playwar/timetips");
    m_TxtTime01 = mall::Find<engine::Text>(root, "area_playwar/timetips/txt_time01");
    m_TxtColdTime = mall::Find<engine::Text>(root, "area_playwar/timetips/txt_coldtime");
    m_NumRanking = mall::Find<engine::Text>(root, "area_ranking/ranking/num_ranking");
    m_TxtAttack01 = mall::Find<engine::Text>(root, "area_ranking/txt_attack01");
    m_NumAttack02 = mall::Find<engine::Text>(root, "area_ranking/num_attack02");
    m_NumAttack03 = mall::Find<engine::Text>(root, "area_ranking/num_attack03");
    using L = engine::UIEvent<void()>::Listener;
    // Binds a click to a member function of this row and skips buttons that were not found.
    const auto hook = [this](const engine::Ref<engine::Button>& b, void (ElementMember::*click)()) {
        if (b) b->onClick.AddListener(L(this, click));
    };
    hook(m_Badge, &ElementMember::ClickBadge);
    hook(m_BtnJob, &ElementMember::ClickJobBtn);
    hook(m_BtnMail, &ElementMember::ClickMailBtn);
    hook(m_BtnPromotion, &ElementMember::ClickPromotionBtn);
    hook(m_BtnDemotion, &ElementMember::ClickDemotionBtn);
    hook(m_BtnKick, &ElementMember::ClickKickBtn);
    hook(m_BtnPlay, &ElementMember::SetPlaySelect);
    // The portrait is where a drag into a castle's defence starts.
    if (m_IconHero)
        if (engine::Ref<DragSlotPlayer> drag = mall::Ensure<DragSlotPlayer>(engine::Ref<engine::SceneObject>(m_IconHero->gameObject())))
            drag->SetElementMember(this);
}

bool ElementMember::SetData() {
    // The base result is not used; the null check that follows covers the one case in which the
    // base returns false.
    SlotMember::SetData();
    if (!GuildMemberData) return false;
    // The nodes are filled only while one of these four screens exists. Otherwise just the derived
    // values are updated, and the method still returns true.
    if (MainUI::IsExistUI(EUI::ui_guild_member) || MainUI::IsExistUI(EUI::ui_gwar_member) ||
        MainUI::IsExistUI(EUI::ui_gwar_result) || MainUI::IsExistWindowUI(EUI::window_gwar))
        SetGuildMember();
    return true;
}

void ElementMember::LoadData(ILoadAdapter* loader) {
    IElement::LoadData(loader);
    // A caller without a loader of its own falls back to the common one.
    if (loader == nullptr) loader = MainUI::CommonLoader();
    if (loader != nullptr && m_IconHero && !UserImageName.empty()) loader->RequestIcon(UserImageName, m_IconHero);
}

// Compares by pointer, so passing one of the three areas shows it and hides the other two.
void ElementMember::ShowOnly(engine::SceneObject* area) {
    for (engine::SceneObject* a : {m_AreaGuild.get(), m_AreaRanking.get(), m_AreaPlaywar.get()}) Show(a, a == area);
}

// Writes the fields common to all layouts first, then lets the show type add or overwrite. The
// ranking and war layouts replace the force written here with the attack or defence force.
void ElementMember::SetGuildMember() {
    if (!GuildMemberData) return;
    const ::GuildMemberData& m = *GuildMemberData;
    Show(m_IconHero, true);
    mall::SetText(m_NumLevel.get(), std::to_string(m.LV));
    mall::SetText(m_NumForce.get(), std::to_string(m.Force));
    mall::SetText(m_TxtName.get(), Name(m));
    mall::SetText(m_NumRank.get(), "R" + std::to_string(static_cast<int>(m.Rank())));
    switch (m_MemeberShowType) {
        case EMemberShowType::EMST_Guild: {
            // Works out the online state and login text again, since Refesh comes here without
            // going through SetData. The call must stay qualified: ElementMember::SetData would
            // call back into this method and recurse.
            SlotMember::SetData();
            Clickable(m_Badge.get(), true);
            SetGuildButton();
            ShowOnly(m_AreaGuild.get());
            const engine::Color colour = IsOnline ? kOnline : kOffline;
            if (m_ImgTime) m_ImgTime->color = colour;
            if (m_NumTime) m_NumTime->color = colour;
            mall::SetText(m_NumTime.get(), IsOnline ? guild::Text(T::eTI_431_Online) : LastLoginTime);
            return;
        }
        case EMemberShowType::EMST_GWarResultRanking:
            ShowOnly(m_AreaRanking.get());
            mall::SetText(m_NumRanking.get(), std::to_string(m_Rank));
            mall::SetText(m_NumForce.get(), std::to_string(m.AttackForce()));
            // Without a score the three figures keep whatever text they had.
            if (m_Score) {
                mall::SetText(m_TxtAttack01.get(), std::to_string(m_Score->FightTimes()));
                mall::SetText(m_NumAttack02.get(), std::to_string(m_Score->KillNum()));
                mall::SetText(m_NumAttack03.get(), std::to_string(m_Score->Score()));
            }
            return;
        case EMemberShowType::EMST_Playerwar: SetPlaywar(); return;
        case EMemberShowType::EMST_Playerwar_WindowSet:
        case EMemberShowType::EMST_Playerwar_TempWindowSet:
        case EMemberShowType::EMST_GWarGame: SetWindowSet(); return;
    }
}

// Expects GuildMemberData to be set; SetGuildMember checks it before calling. Two outcomes: a
// member still cooling down gets the waiting time with both teams hidden, the others get the
// switch and one team.
void ElementMember::SetPlaywar() {
    const ::GuildMemberData& m = *GuildMemberData;
    // The crews are built on first use, so rows of the other layouts do not pay for them.
    if (!m_ElementCrew01 || !m_ElementCrew02) InitElementCrew();
    ShowOnly(m_AreaPlaywar.get());
    // The new member's cool-down, counted on the device clock.
    const int elapsed = static_cast<int>(engine::Clock::UnixSecondsWhole() - m.AddGuildTime());
    const int hours = Util::IntParameter(EParamIndex::e147_JoinFamilyWarCDTime);
    const int limit = hours * 3600;
    // With a parameter of 24 hours and 5000 seconds elapsed, the limit is 86400 and 81400 seconds
    // remain. That gives 22 whole hours, and 1356 - 22 * 60 = 36 minutes.
    if (elapsed < limit) {
        Show(m_ElementCrew01.get(), false);
        Show(m_ElementCrew02.get(), false);
        Show(m_TimeTips, true);
        const int remaining = limit - elapsed;
        const int h = remaining / 3600;
        mall::SetText(m_TxtTime01.get(), engine::Format(guild::Text(T::eTI_591_), hours));
        mall::SetText(m_TxtColdTime.get(), engine::Format(guild::Text(T::eTI_218_Hour), h) +
                                               engine::Format(guild::Text(T::eTI_217_Min), remaining / 60 - h * 60));
        // The attendance mark is still drawn during the cool-down, but it cannot be clicked.
        Clickable(m_BtnPlay.get(), false);
        SetJoinBtn();
        return;
    }
    Show(m_TimeTips, false);
    const int war = WarState();
    // The switch is locked only in Prepare and Fight. In other states a click gets through, and
    // SetPlaySelect decides whether to send or to explain the refusal.
    Clickable(m_BtnPlay.get(), war != eFWS_Prepare && war != eFWS_Fight);
    SetJoinBtn();
    const bool attack = m_EGWType == EGWarTeamType::eGTT_Attack;
    // Set without notifying, so drawing the row does not fire the toggle's change listeners as if
    // the player had pressed it.
    if (m_Change) m_Change->SetIsOnWithoutNotify(attack);
    mall::SetText(m_NumForce.get(), std::to_string(attack ? m.AttackForce() : m.DefenceForce()));
    // The crews were given a member when they were built, but the row may hold another by now.
    // Both get the current one before SetAllHero draws from it.
    for (ElementCrew* crew : {m_ElementCrew01.get(), m_ElementCrew02.get()})
        if (crew != nullptr) crew->OutSideData = GuildMemberData;
    Show(m_ElementCrew01.get(), attack);
    Show(m_ElementCrew02.get(), !attack);
    for (ElementCrew* crew : {m_ElementCrew01.get(), m_ElementCrew02.get()})
        if (crew != nullptr) crew->SetAllHero();
}

// Shared by the two window-set types and the war game type: defence team only, with the attendance
// switch and cool-down hidden. As in SetPlaywar, the caller has already checked GuildMemberData.
void ElementMember::SetWindowSet() {
    const ::GuildMemberData& m = *GuildMemberData;
    if (!m_ElementCrew01 || !m_ElementCrew02) InitElementCrew();
    mall::SetText(m_NumForce.get(), std::to_string(m.DefenceForce()));
    Clickable(m_Badge.get(), true);
    ShowOnly(m_AreaPlaywar.get());
    ShowOf(m_BtnPlay, false);
    Show(m_TimeTips, false);
    Show(m_ElementCrew01.get(), false);
    Show(m_ElementCrew02.get(), true);
    if (m_ElementCrew02) {
        m_ElementCrew02->OutSideData = GuildMemberData;
        m_ElementCrew02->SetAllHero();
    }
    Show(m_NumNumber, true);
    mall::SetText(m_NumNumber.get(), std::to_string(m.WarFightDefendRank));
    const bool drag = m_MemeberShowType != EMemberShowType::EMST_GWarGame;
    // A drag can start only on an image that receives raycasts, so turning this off makes the
    // portrait undraggable in the war game layout.
    if (m_IconHero) m_IconHero->raycastTarget = drag;
    // A nonzero temporary target marks the member as already placed. The war game layout leaves
    // the mark as it was.
    if (drag) Show(m_Ready, m.TempWarFightDefendTarget != 0);
}

// The promotion and demotion buttons serve two purposes: rank up and down for a member, accept and
// reject for an applicant. Their click handlers branch on the same EGM_WaitToJoin test, so labels
// and actions must change together.
void ElementMember::SetGuildButton() {
    if (!GuildMemberData) return;
    const EGuildMemberRank mine = guild::MyRank();
    const EGuildMemberRank rank = GuildMemberData->Rank();
    if (rank != EGM_WaitToJoin) {
        ShowOf(m_BtnJob, true);
        ShowOf(m_BtnKick, true);
        mall::SetText(m_TxtPromotion.get(), guild::Text(T::eTI_441_RankUp));
        mall::SetText(m_TxtDemotion.get(), guild::Text(T::eTI_238_RankDown));
        // Strictly lower: an R4 can manage an R3 but not another R4, and nobody can manage their
        // own row. The permission for the single action is needed as well.
        const bool below = rank < mine;
        const bool level = below && guild::MayUse(EGP_LevelSetting);
        Clickable(m_BtnPromotion.get(), level);
        Clickable(m_BtnDemotion.get(), level);
        Clickable(m_BtnJob.get(), below && guild::MayUse(EGP_AsignWork));
        Clickable(m_BtnKick.get(), below && guild::MayUse(EGP_KickMember));
    } else {
        ShowOf(m_BtnJob, false);
        ShowOf(m_BtnKick, false);
        mall::SetText(m_TxtPromotion.get(), guild::Text(T::eTI_59_OK));
        mall::SetText(m_TxtDemotion.get(), guild::Text(T::eTI_60_Cancel));
        const bool accept = guild::MayUse(EGP_AcceptApply);
        Clickable(m_BtnPromotion.get(), accept);
        Clickable(m_BtnDemotion.get(), accept);
    }
    std::shared_ptr<CharData> me = guild::Me();
    // Mail is disabled only on the player's own row.
    Clickable(m_BtnMail.get(), !me || me->ID() != GuildMemberData->ID);
}

// Builds the attack and defence teams from one prefab. If the prefab is missing, both references
// stay empty, which is why the callers test them before use.
void ElementMember::InitElementCrew() {
    if (!ElementCrewPrefab) {
        engine::Log::Error("InitElementCrew ElementCrewPrefab is null.");
        return;
    }
    const auto make = [this](const engine::Ref<engine::SceneObject>& anchor, ETeamShowType type) {
        // The copy goes under its anchor node, or directly under the row when the anchor was not
        // found.
        engine::Ref<engine::SceneObject> copy =
            engine::Object::Instantiate(ElementCrewPrefab.get(), anchor ? anchor->transform() : transform());
        if (!copy) return engine::Ref<ElementCrew>();
        engine::Ref<ElementCrew> crew = mall::Ensure<ElementCrew>(copy);
        // The avatar prefab, team type and member are handed over before Init, so that they are
        // already in place when it runs.
        crew->ElementAvatarPrefab = ElementAvatarPrefab;
        crew->TeamShowType = type;
        crew->OutSideData = GuildMemberData;
        crew->Init();
        return crew;
    };
    m_ElementCrew01 = make(m_Crew01Anchor, ETeamShowType::eTST_GWarAttack);
    m_ElementCrew02 = make(m_Crew02Anchor, ETeamShowType::eTST_GWarDefend);
}

void ElementMember::SetJoinBtn() {
    Show(m_PlayOn, AttendGwar);
    Show(m_PlayOff, !AttendGwar);
}

// Both lists must pass, so a member needs eight valid heroes, four in each, before SetPlaySelect
// sends a change of attendance.
bool ElementMember::CheckMemberTeam() const {
    if (!GuildMemberData) return false;
    const std::shared_ptr<BioHeroPlayerData>& teams = GuildMemberData->GWarTeamData();
    return teams && FourHeroes(teams->m_BioHeroData) && FourHeroes(teams->m_ExBioHeroData);
}

// Looks the member up again by ID in the player's current guild. The row is hidden when the guild
// or the member is gone, or when the rank differs from the one held here; otherwise it is redrawn.
void ElementMember::Refesh() {
    std::shared_ptr<::GuildData> g = guild::Own();
    std::shared_ptr<::GuildMemberData> now = g && GuildMemberData ? g->GetMemberData(GuildMemberData->ID) : nullptr;
    if (now && now->Rank() == GuildMemberData->Rank()) {
        gameObject()->SetActive(true);
        SetGuildMember();
    } else {
        gameObject()->SetActive(false);
    }
}

// ---------------------------------------------------------------- actions

void ElementMember::ClickBadge() {
    // The player's own badge opens the user screen, any other opens that player's card.
    if (!GuildMemberData) return;
    std::shared_ptr<CharData> me = guild::Me();
    if (me && me->ID() == GuildMemberData->ID) {
        MainUI::LoadUI<UI>(EUI::ui_user, true);
        return;
    }
    // The card opens only if its data is already held. Otherwise this click just requests the data
    // and opens nothing itself.
    std::shared_ptr<FriendData> card = me ? me->GetOtherPlayerData(GuildMemberData->ID) : nullptr;
    if (card) social::OpenUserWindow(engine::Ref<engine::Component>(this), card);
    else SendData::luaChatGetOtherPlayerData(GuildMemberData->ID);
}

void ElementMember::ClickJobBtn() {
    GuildMemberUI* screen = MainUI::GetUI<GuildMemberUI>(EUI::ui_guild_member);
    if (screen == nullptr || !GuildMemberData) return;
    // The selection belongs to the screen, not to the row: while one is active, a click on any
    // row's job button clears it instead of moving it to that row. Selecting another member
    // therefore takes two clicks.
    if (screen->m_IsJobSelected) {
        screen->m_IsJobSelected = false;
        screen->m_JobSelectedMemberID = 0;
    } else {
        screen->m_IsJobSelected = true;
        screen->m_JobSelectedMemberID = GuildMemberData->ID;
    }
    // Called last because the flag and the member ID have to be set before the screen updates its
    // toggles.
    screen->SetJobToggle();
}

void ElementMember::ClickMailBtn() {
    if (!GuildMemberData) return;
    // The window may finish loading after this row is destroyed. The reference lets the callback
    // notice that, while the shared pointer keeps the member record alive for the address.
    engine::Ref<ElementMember> self(this);
    std::shared_ptr<::GuildMemberData> m = GuildMemberData;
    MainUI::LoadWindowUI<WindowMail>(EUI::window_mail, [self, m](WindowMail* mail) {
        if (mail == nullptr) return;
        // With the row gone the mail has no owner left, so the freshly loaded window is removed
        // again.
        if (!self) {
            MainUI::OnDestroyWindowUI(mail->gameObject());
            return;
        }
        mail->AddressTo(m->ID, m->Name, m->LV, m->Gender, m->Icon);
    });
}

void ElementMember::ClickPromotionBtn() {
    if (!GuildMemberData) return;
    // The ID is copied so that the confirmation callback can send it without touching the row,
    // whose member may have changed by then.
    const int id = GuildMemberData->ID;
    const int rank = GuildMemberData->Rank();
    engine::Ref<engine::Component> self(this);
    // Four cases by rank: an applicant is accepted, a member below R4 goes up one rank at once, an
    // R4 is appointed after a confirmation, and a higher rank sends nothing.
    if (rank == EGM_WaitToJoin) {
        SendData::luaAllowFamilyApply(id);
    } else if (rank < EGM_R4) {
        SendData::luaChangeMemberRank(id, rank + 1);
    } else if (rank == EGM_R4) {
        // The appointment is refused with a notice once the war has reached Prepare; ordinary
        // promotions do not look at the war state.
        if (WarStarted(WarState())) {
            guild::Open(guild::Box(guild::Text(T::eTI_3162_CantDoThisWhenGWar)), self);
            return;
        }
        guild::Open(guild::Box(engine::Format(guild::Text(T::eTI_3121_AppointFamily), Name(*GuildMemberData)))
                        .Yes([id] { SendData::luaAppointFamilyMember(id); }),
                    self);
    }
}

void ElementMember::ClickDemotionBtn() {
    if (!GuildMemberData) return;
    const int rank = GuildMemberData->Rank();
    // For an applicant the same button means rejection. Neither request asks for confirmation.
    if (rank == EGM_WaitToJoin) SendData::luaRejectFamilyApply(GuildMemberData->ID);
    else SendData::luaChangeMemberRank(GuildMemberData->ID, rank - 1);  // an R1 is sent rank 0
}

void ElementMember::ClickKickBtn() {
    if (!GuildMemberData) return;
    const int id = GuildMemberData->ID;
    const int war = WarState();
    const bool joins = GuildMemberData->JoinWar();
    engine::Ref<engine::Component> self(this);
    const std::string kick = engine::Format(guild::Text(T::eTI_3122_KickMember), Name(*GuildMemberData));
    // Attendance and war state pick the box. A member who joined can be kicked during sign-up,
    // with an extra line of warning, but from Prepare on only gets the refusal. A member who did
    // not join gets the plain confirmation in every state.
    if (joins && war == eFWS_SignUp) {
        guild::Open(guild::Box(kick + "\n" + guild::Text(T::eTI_3161_WillCancelGWarCheck))
                        .Yes([id] { SendData::luaKickFamilyMember(id); }),
                    self);
    } else if (joins && war >= eFWS_Prepare) {
        guild::Open(guild::Box(guild::Text(T::eTI_3162_CantDoThisWhenGWar)), self);
    } else {
        guild::Open(guild::Box(kick).Yes([id] { SendData::luaKickFamilyMember(id); }), self);
    }
}

void ElementMember::SetPlaySelect() {
    if (!GuildMemberData) return;
    std::shared_ptr<::GuildMemberData> mine = guild::MyMember();
    // These notices belong to no row: they show whether or not the row is still there.
    const auto notice = [](T text) {
        MainUI::ShowMessageCheckBox(guild::Text(T::eTI_3000_SystemTitle), guild::Text(text), WindowCheck::EBtnType::eBT_Yes);
    };
    // The conditions are tested in a fixed order and only the first failure is reported: the
    // player's own rank, then the member's teams, then the war state.
    if (mine && mine->Rank() < EGM_R4) {
        notice(T::eTI_2994_CharacterNoPrivilige);
    } else if (!CheckMemberTeam()) {
        // This is stricter than the button lock in SetPlaywar: sign-up already blocks the change,
        // so a click in that state ends in this notice.
        notice(T::eTI_2985_MemberTeamNotReadyCantJoin);
    } else if (WarState() >= eFWS_SignUp) {
        notice(T::eTI_3162_CantDoThisWhenGWar);
    } else {
        // Sends the opposite of the attendance shown and leaves AttendGwar alone, so the mark does
        // not flip on the click. The log line records the requested value, not the current one.
        SendData::luaSetMemberJoinWar(GuildMemberData->ID, !AttendGwar);
        engine::Log::Info(std::string("SetPlaySelect AttendGwar ") + (!AttendGwar ? "True" : "False"));
    }
}

}  // namespace TzUI
