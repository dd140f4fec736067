/*
 * Drives the three buttons of one guild skill: marking it, researching its next level and putting
 * it to use. SetData takes the guild record and the table row of the skill's current level, and
 * sets times and buttons from the skill's state; the click handlers rely on what it stored.
 * Research and use ask in a box first, and only the confirmed answer sends the request, while
 * marking sends at once. The same two buttons sell a speed-up for gems while research or a
 * cooldown runs, with the price passed from the box to the confirm step in m_UseGemTotal.
 */
#include "ui/screens/guild/WindowTech.h"

#include "data/player/CharData.h"
#include "data/player/GuildData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/GuildSkillQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/text/Format.h"
#include "net/bridge/SendData.h"
#include "platform/sdk/CvSDKCall.h"
#include "ui/framework/PromptData.h"
#include "ui/framework/Show.h"
#include "ui/framework/UtilWindow.h"
#include "ui/screens/guild/ElementGuildSkill.h"
#include "ui/screens/guild/GuildCommon.h"
#include "ui/screens/mall/MallCommon.h"

namespace TzUI {

using T = ETextIndex;
using W = WindowCheck;

namespace {

// Server time, on the same scale as the end times it is compared with; 0 when there is no
// character.
int Now() {
    std::shared_ptr<CharData> me = guild::Me();
    return me ? me->CurrentServerTime() : 0;
}

void Clickable(engine::Button* b, bool on) {
    if (b != nullptr) b->SetInteractable(on);
}

}  // namespace

void WindowTech::Awake() {
    WindowUI::Awake();
    engine::SceneObject* root = gameObject();
    m_BtnMark = mall::Find<engine::Button>(root, "btn_mark");
    m_MarkTime = mall::Find<engine::Text>(root, "btn_mark/num_time");
    m_BtnResearch = mall::Find<engine::Button>(root, "btn_research");
    m_ResearchTime = mall::Find<engine::Text>(root, "btn_research/num_time");
    m_ResearchSpeedUp = mall::Node(root, "btn_research/speed_up");
    m_BtnStart = mall::Find<engine::Button>(root, "btn_start");
    m_StartTime = mall::Find<engine::Text>(root, "btn_start/num_time");
    m_StartSpeedUp = mall::Node(root, "btn_start/speed_up");
    using L = engine::UIEvent<void()>::Listener;
    if (m_BtnMark) m_BtnMark->onClick.AddListener(L(this, &WindowTech::MarkBtnClick));
    if (m_BtnResearch) m_BtnResearch->onClick.AddListener(L(this, &WindowTech::ResearchBtnClick));
    if (m_BtnStart) m_BtnStart->onClick.AddListener(L(this, &WindowTech::StartBtnClick));
}

std::string WindowTech::GetLastTimeText(int end) { return SlotGuildSkill::GetLastTimeText(end); }

int WindowTech::SpeedUpPrice(int end) {
    // Charged per hour begun, with a full hour already counting as the next: 3599 seconds left
    // cost one unit, 3600 cost two and 5400 also two.
    return Util::IntParameter(EParamIndex::e77_FamilyClearResearchTimeUnit) * ((end - Now()) / 3600 + 1);
}

void WindowTech::SetData() {
    m_GuildData = guild::Own();
    if (!m_GuildData || !m_GuildSkillData) return;
    const GuildSkillData& skill = *m_GuildSkillData;
    const GuildSkillQueryTable* table = QueryDB::GuildSkill();
    // The row of the level the skill has now, which supplies the guild level needed, both gold
    // prices and the name. It is null without a table or a matching row, so every use of it is
    // guarded.
    guildSkillQuery = table != nullptr ? table->GetDataByID(table->GetGuildSkillIDByIDLevel(skill.GroupID(), skill.Lv())) : nullptr;
    const int need = table != nullptr ? table->GetGuildSkillNeedExp(skill.GroupID(), skill.Lv()) : 0;
    const bool researching = skill.IsInProcessOf(EGSS_Researching);
    const bool using_ = skill.IsInProcessOf(EGSS_USing);
    const bool cooling = skill.IsInProcessOf(EGSS_CoolDown);
    const bool marked = skill.IsInProcessOf(EGSS_Mark);
    ShowOf(m_MarkTime, false);
    ShowOf(m_ResearchTime, researching);
    if (researching) mall::SetText(m_ResearchTime.get(), GetLastTimeText(skill.ResearchTime()));
    ShowOf(m_StartTime, using_);
    if (using_) mall::SetText(m_StartTime.get(), GetLastTimeText(m_GuildData->UseSkillTime()));
    // Marking needs a sufficient guild level, no running state and a level that still asks for
    // experience (need of at least 1).
    Clickable(m_BtnMark.get(), guildSkillQuery != nullptr && m_GuildData->Lv() >= guildSkillQuery->m_NeedLv && !marked &&
                                   !researching && !using_ && !cooling && need >= 1);
    // Clickable in two cases: the experience is complete, or research is running and the click
    // buys time. The test need >= 1 matters because a skill with no requirement would otherwise
    // pass Exp() >= 0.
    Clickable(m_BtnResearch.get(), !using_ && !cooling && ((need >= 1 && skill.Exp() >= need) || researching));
    Show(m_ResearchSpeedUp, researching);
    // Cooling down does not switch this button off, since a click then offers to clear the
    // cooldown. Skills of type EGK_Technology cannot be started.
    Clickable(m_BtnStart.get(), guildSkillQuery != nullptr && guildSkillQuery->m_SkillType != EGK_Technology &&
                                    skill.Lv() >= 1 && !using_ && !researching);
    Show(m_StartSpeedUp, cooling);
    // Has to come last: without the right to adjust technology it overrides whatever the lines
    // above enabled.
    if (!guild::MayUse(EGP_AdjustTechnology))
        for (engine::Button* b : {m_BtnMark.get(), m_BtnResearch.get(), m_BtnStart.get()}) Clickable(b, false);
}

void WindowTech::MarkBtnClick() {
    if (!m_GuildData || !m_GuildSkillData) return;
    // Nothing is sent when this group is already the marked one.
    if (m_GuildData->SkillGroup() != Group()) SendData::luaSetSkillGroup(Group());
}

// Shared by research and cooldown: prices the time left until end and asks before spending. With
// enough gems, yes runs the given member function; otherwise the box says so and yes leads to the
// currency shop. A missing character counts as not enough.
void WindowTech::SpeedUp(int end, ETextIndex ask, void (WindowTech::*confirm)(std::any)) {
    // Stored in a member because the confirm step reports this amount. It is the price shown in
    // the box, not one worked out again at the moment of the answer.
    m_UseGemTotal = SpeedUpPrice(end);
    std::shared_ptr<CharData> me = guild::Me();
    const bool enough = me && me->CheckCurrency(eCI_FreeGem, m_UseGemTotal);
    engine::Ref<WindowTech> self(this);
    guild::Box box(engine::Format(guild::Text(enough ? ask : T::eTI_3001_DiamondNotEnough), m_UseGemTotal));
    box.Cost(W::ECostType::eCT_Diamond, std::to_string(m_UseGemTotal), enough);
    // The answer comes later, so the callback holds a reference and tests it before calling into
    // the window.
    if (enough) box.Yes([self, confirm] { if (WindowTech* w = self.get()) (w->*confirm)(std::any()); });
    else box.Yes([self] { if (WindowTech* w = self.get()) w->OpenCurrencyShopUI(); });
    guild::Open(box, self);
}

// Returns true when the guild lacks the gold, and has then already opened the box saying so; the
// caller just stops. Gold equal to the price is enough. m_GuildData and guildSkillQuery must not
// be null, which both callers check first.
bool WindowTech::GoldShort(int price) {
    if (m_GuildData->Gold() >= price) return false;
    const std::string gold = std::to_string(price);
    guild::Open(guild::Box(engine::Format(guild::Text(T::eTI_3088_AttributeNotEnough), gold, std::string(guildSkillQuery->m_Name)))
                    .Cost(W::ECostType::eCT_FamilyGold, gold),
                engine::Ref<engine::Component>(this));
    return true;
}

void WindowTech::ResearchBtnClick() {
    if (!m_GuildData || !m_GuildSkillData) return;
    if (m_GuildSkillData->IsInProcessOf(EGSS_Researching)) {
        SpeedUp(m_GuildSkillData->ResearchTime(), T::eTI_3035_GuildTechSpeedUp, &WindowTech::DoSpeedupResearch);
        return;
    }
    engine::Ref<WindowTech> self(this);
    for (const auto& [group, other] : m_GuildData->Technology()) {
        // The skill itself is recognised by pointer, so m_GuildSkillData has to be the very record
        // held in Technology().
        if (!other || other == m_GuildSkillData) continue;
        // The state is updated before it is asked, so that the answer does not rest on what the
        // record last held. One other skill in research is enough to refuse.
        other->UpdateState();
        if (other->IsInProcessOf(EGSS_Researching)) {
            guild::Open(guild::Box(guild::Text(T::eTI_3123_GuildOnlyUseOneSkill)), self);
            return;
        }
    }
    // The order of the test matters: GoldShort reads the row's name and must not be reached
    // without a row.
    if (guildSkillQuery == nullptr || GoldShort(guildSkillQuery->m_NeedGold)) return;
    const std::string gold = std::to_string(guildSkillQuery->m_NeedGold);
    const std::string name(guildSkillQuery->m_Name);
    guild::Open(guild::Box(engine::Format(guild::Text(T::eTI_3033_GuildResearch), gold, name))
                    .Cost(W::ECostType::eCT_FamilyGold, gold)
                    .Yes([self] { if (WindowTech* w = self.get()) w->CheckResearchSkill(std::any()); }),
                self);
}

void WindowTech::StartBtnClick() {
    if (!m_GuildData || !m_GuildSkillData) return;
    // An order of this same skill that has not ended yet makes the click do nothing. This comes
    // before the cooldown and gold checks, so no box opens for it.
    if (m_GuildData->UseSkillGroup() == Group() && m_GuildData->UseSkillTime() >= Now()) return;
    if (m_GuildSkillData->IsInProcessOf(EGSS_CoolDown)) {
        SpeedUp(m_GuildSkillData->CdTime(), T::eTI_3036_GuildTechCoolDownClean, &WindowTech::DoSpeedupCD);
        return;
    }
    if (guildSkillQuery == nullptr || GoldShort(guildSkillQuery->m_UseGold)) return;
    engine::Ref<WindowTech> self(this);
    const std::string gold = std::to_string(guildSkillQuery->m_UseGold);
    const std::string name(guildSkillQuery->m_Name);
    // The box carries the record: with an order running, the box itself asks to replace it.
    PromptData prompt(guild::Text(T::eTI_3000_SystemTitle), engine::Format(guild::Text(T::eTI_3034_GuildUseSkill), gold, name),
                      W::EBtnType::eBT_YesOrNo, W::EWindowType::eWT_GuildUseTech);
    prompt.SetCost(W::ECostType::eCT_FamilyGold, gold, true);
    prompt.SetEventTrigger(W::EventTriggerCheck::FromCallable([self](std::any carried) {
                               if (WindowTech* w = self.get()) w->CheckUseSkill(std::move(carried));
                           }),
                           std::any(m_GuildSkillData));
    Util::OpenCheckWindow(prompt, engine::Ref<engine::SceneObject>(gameObject()));
}

void WindowTech::CheckResearchSkill(std::any carried) {
    (void)carried;
    if (m_GuildSkillData) SendData::luaResearchSkill(Group());
}

void WindowTech::DoSpeedupResearch(std::any carried) {
    (void)carried;
    if (!m_GuildSkillData) return;
    SendData::luaClearResearchTime(Group());
    // Reported right after the request is sent, without waiting for an answer, with the amount
    // SpeedUp stored. Amounts below 1 are not reported.
    if (m_UseGemTotal >= 1) CvSDKCall::API_EventLog_SpentCredits(m_UseGemTotal, "eCI_FreeGem", "eBSL_FamilyResearch");
}

void WindowTech::CheckUseSkill(std::any carried) {
    (void)carried;
    if (!m_GuildData || !m_GuildSkillData) return;
    // Checked again at the answer, as time has passed since the click. An order counts as running
    // when its group is not 0 and its end lies ahead; nothing is sent then.
    if (m_GuildData->UseSkillGroup() != 0 && Now() < m_GuildData->UseSkillTime()) return;
    SendData::luaUseSkill(Group());
}

void WindowTech::DoSpeedupCD(std::any carried) {
    (void)carried;
    if (!m_GuildSkillData) return;
    SendData::luaClearFamilySkillCDTime(Group());
    // Same course as DoSpeedupResearch, but under its own label, so that the two kinds of spending
    // stay apart in the report.
    if (m_UseGemTotal >= 1) CvSDKCall::API_EventLog_SpentCredits(m_UseGemTotal, "eCI_FreeGem", "eBSL_FamilyClearCDTime");
}

}  // namespace TzUI
