/*
 * Draws one guild skill row in one of two modes picked by SkillType: a guard skill described by a
 * buff, or a skill of the own guild described by a spell. SlotGuildSkill::SetData resolves the
 * records and table rows, and ElementGuildSkill::SetData then draws them and brings the pop-up and
 * the expand toggle in line with the list. The open row is kept in the list as ClickListID; a tap
 * changes that id and asks the list to redraw.
 */
#include "ui/screens/guild/ElementGuildSkill.h"

#include "assets/ILoadAdapter.h"
#include "data/player/CharData.h"
#include "data/player/GuildData.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/GuildSkillQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SpellQueryTable.h"
#include "data/tables/UtilTableText.h"
#include "engine/text/Format.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/Show.h"
#include "ui/screens/guild/GuildCommon.h"
#include "ui/screens/guild/GuildSkillUI.h"
#include "ui/screens/guild/WindowTech.h"
#include "ui/screens/mall/MallCommon.h"

namespace TzUI {

using T = ETextIndex;

namespace {

const GuildSkillQueryRow* RowOf(int group, int level) {
    const GuildSkillQueryTable* table = QueryDB::GuildSkill();
    if (table == nullptr) return nullptr;
    // Two steps: group and level give the row's id, and the id gives the row.
    return table->GetDataByID(table->GetGuildSkillIDByIDLevel(group, level));
}

std::shared_ptr<::GuildData> Side(EGWarPageType camp) {
    GuildDB* store = guild::Store();
    if (store == nullptr) return nullptr;
    if (camp == EGWarPageType::eGPT_Army) return store->GuildData();
    if (camp == EGWarPageType::eGPT_Enemy) return store->GWarEnemyData();
    // Any camp other than the two above has no guild, so callers must expect null.
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- slot

std::string SlotGuildSkill::GetLastTimeText(int end) {
    // An end below 1 means that no time is set and gives an empty text, so a caller may pass 0 for
    // "none".
    if (end < 1) return std::string();
    std::shared_ptr<CharData> me = guild::Me();
    // Seconds left by the server's clock. Without a player the clock counts as 0 and the whole end
    // value is taken as time left.
    const int remaining = end - (me ? me->CurrentServerTime() : 0);
    const int days = remaining / 86400;
    // Whole minutes less the minutes of the full days, then to hours: 100000 seconds are 1666
    // minutes, less 1440 leaves 226, so the text gets 1 day and 3 hours.
    const int hours = (remaining / 60 - days * 1440) / 60;
    if (remaining >= 86400) return engine::Format(guild::Text(T::eTI_439_DayAndHour), days, hours);
    const int h = remaining / 3600;
    // Under a day the text gets hours and minutes: 5000 seconds give h = 1 and 83 - 60 = 23.
    return engine::Format(guild::Text(T::eTI_440_ClockTime), h, remaining / 60 - h * 60);
}

bool SlotGuildSkill::SetData() {
    // These point into tables and are looked up anew each time, so a failed lookup leaves null and
    // not the row of the skill shown before.
    GuildSkillQueryData = nullptr;
    SpellData = nullptr;
    BuffData = nullptr;
    if (SkillType == EGuildSkillShowType::EGSST_GuardSkill) {
        if (std::shared_ptr<::GuildData> side = Side(CampType)) GuildSkillData = side->GetTechnologyByID(::GuildData::kGuardSkillGroup);
        std::shared_ptr<::GuildData> own = guild::Own();
        std::shared_ptr<::GuildSkillData> count = own ? own->GetTechnologyByID(::GuildData::kGuardSkillGroup - 1) : nullptr;
        GuardSkillDataLv = count ? count->Lv() : 0;
        const BuffQueryTable* buffs = QueryDB::Buff();
        // In this mode GuildSkillID is the id of a buff. In the other branch the same field is a
        // skill group.
        BuffData = buffs != nullptr ? buffs->GetDataByID(GuildSkillID) : nullptr;
    } else {
        std::shared_ptr<::GuildData> own = guild::Own();
        GuildSkillData = own ? own->GetTechnologyByID(GuildSkillID) : nullptr;
        // A skill the guild has no record of gets a blank one that carries only its group, so the
        // row can still be drawn. It belongs to this row and is not added to the guild's data.
        if (!GuildSkillData) {
            GuildSkillData = std::make_shared<::GuildSkillData>();
            GuildSkillData->SetGroupID(GuildSkillID);
        }
        GuildSkillData->UpdateState();
        // Level 0 borrows the table row of level 1, so a skill not yet learned still has a spell
        // to take its name, tip and icon from. The level shown stays 0.
        GuildSkillQueryData = RowOf(GuildSkillID, GuildSkillData->Lv() == 0 ? 1 : GuildSkillData->Lv());
        const SpellQueryTable* spells = QueryDB::Spell();
        if (GuildSkillQueryData != nullptr && spells != nullptr) SpellData = spells->GetDataByID(GuildSkillQueryData->m_SkillID);
    }
    GetIconName();
    return true;
}

void SlotGuildSkill::GetIconName() {
    if (SkillType == EGuildSkillShowType::EGSST_GuardSkill) {
        if (BuffData != nullptr) GuildSkillIconName = mall::WithoutPng(std::string(BuffData->m_Icon));
    } else if (SpellData != nullptr) {
        GuildSkillIconName = SpellData->Icon();
    }
}

// ---------------------------------------------------------------- row

void ElementGuildSkill::Awake() {
    engine::SceneObject* root = gameObject();
    m_IconSkill = mall::Find<engine::Image>(root, "element_skill/icon_skill");
    m_TxtGuild = mall::Find<engine::Text>(root, "txt_guild");
    m_NumLevel = mall::Find<engine::Text>(root, "num_level");
    m_Exp = mall::Find<engine::Slider>(root, "exp");
    m_TxtPercent = mall::Find<engine::Text>(root, "exp/txt_percent");
    m_TxtSkillInfo = mall::Find<engine::Text>(root, "txt_skill_info");
    m_IconMark = mall::Find<engine::Image>(root, "icon_mark");
    m_Start = mall::Node(root, "start");
    m_TxtStart = mall::Find<engine::Text>(root, "start/txt_start");
    m_Starting = mall::Node(root, "starting");
    m_TxtStarting = mall::Find<engine::Text>(root, "starting/txt_starting");
    m_NumTime = mall::Find<engine::Text>(root, "starting/num_time");
    m_TxtExpTip = mall::Find<engine::Text>(root, "txt_exptip");
    m_Expansion = mall::Find<engine::Toggle>(root, "expansion");
    if (m_Expansion) {
        // Listens to the click and not to the toggle's value, because SetData sets that value
        // itself to show the open state. The captured Ref makes a click after the row is destroyed
        // do nothing.
        engine::Ref<engine::EventTrigger> trigger = mall::Ensure<engine::EventTrigger>(m_Expansion->gameObject());
        engine::Ref<ElementGuildSkill> self(this);
        trigger->Add(engine::EventTriggerType::PointerClick, [self](engine::BaseEventData&) {
            if (self) self->ShowWindowTech();
        });
    }
}

bool ElementGuildSkill::PopupOpenHere() const {
    const GuildSkillTableViewController* list = m_GuildSkillTableViewController.get();
    // The id alone is not enough: it may still name this row while the window is hidden, and the
    // next tap must then open it, not close it.
    return list != nullptr && TempID == list->ClickListID() && list->windowItem && list->windowItem->activeSelf();
}

bool ElementGuildSkill::SetData() {
    SlotGuildSkill::SetData();
    if (SkillType == EGuildSkillShowType::EGSST_GuardSkill) {
        SetGuardSkill();
    } else {
        GuildSkillUI* screen = MainUI::GetUI<GuildSkillUI>(UIName::EUI::ui_guild_skill);
        if (screen == nullptr) screen = GetComponentInParent<GuildSkillUI>(true).get();  // while it opens
        if (screen != nullptr && GuildSkillQueryData != nullptr) {
            // Order skills use the PvE page and its window, technology skills the PvP ones. Other
            // types leave both references as they were. PopupOpenHere and ShowWindowTech depend on
            // this choice, so it comes before them.
            const bool order = GuildSkillQueryData->m_SkillType == EGK_Order;
            const bool technology = GuildSkillQueryData->m_SkillType == EGK_Technology;
            if (order || technology) {
                m_GuildSkillTableViewController = order ? screen->PveSkillPage : screen->PvpSkillPage;
                m_WindowTech = order ? screen->PveWindowTech : screen->PvpWindowTech;
            }
        }
        SetGuildSkill();
    }
    if (PopupOpenHere() && m_WindowTech) {
        // The lookup above may have produced another record object, so an open window is given the
        // current one again on each redraw.
        m_WindowTech->m_GuildSkillData = GuildSkillData;
        m_WindowTech->SetData();
        // The toggle is off while the pop-up is open under this row and on while it is closed. It
        // is set without notifying, so a redraw does not set off its value handlers.
        if (m_Expansion) m_Expansion->SetIsOnWithoutNotify(false);
    } else if (m_Expansion) {
        m_Expansion->SetIsOnWithoutNotify(true);
    }
    return true;
}

void ElementGuildSkill::LoadData(ILoadAdapter* loader) {
    IElement::LoadData(loader);
    if (loader == nullptr) loader = MainUI::CommonLoader();
    if (loader != nullptr && m_IconSkill && !GuildSkillIconName.empty()) loader->RequestIcon(GuildSkillIconName, m_IconSkill);
}

std::string ElementGuildSkill::GetGuildSkillStateText() const {
    // The first match wins, so the order of the tests is the priority. A skill in none of these
    // states gets an empty text.
    if (!GuildSkillData) return std::string();
    if (GuildSkillData->IsInProcessOf(EGSS_Researching)) return guild::Text(T::eTI_562_Researching);
    if (GuildSkillData->IsInProcessOf(EGSS_USing)) return guild::Text(T::eTI_437_Using);
    if (GuildSkillData->IsInProcessOf(EGSS_CoolDown)) return guild::Text(T::eTI_438_CoolDown);
    if (GuildSkillData->IsInProcessOf(EGSS_Mark)) return guild::Text(T::eTI_561_Marking);
    return std::string();
}

void ElementGuildSkill::SetGuildSkill() {
    // All three are needed below. If one is missing the row's widgets stay as they are.
    if (SpellData == nullptr || !GuildSkillData || GuildSkillQueryData == nullptr) return;
    const ::GuildSkillData& skill = *GuildSkillData;
    mall::SetText(m_TxtGuild.get(), std::string(SpellData->m_Name));
    mall::SetText(m_NumLevel.get(), std::to_string(skill.Lv()));
    std::shared_ptr<::GuildData> own = guild::Own();
    // No guild counts as level 0. With m_NeedLv at 5, a level 4 guild sees the tip in place of the
    // bar, and a level 5 guild sees the bar.
    if ((own ? own->Lv() : 0) < GuildSkillQueryData->m_NeedLv) {
        ShowOf(m_Exp, false);
        ShowOf(m_TxtExpTip, true);
        mall::SetText(m_TxtExpTip.get(), engine::Format(guild::Text(T::eTI_911_GuildLevelCanUpgrade), GuildSkillQueryData->m_NeedLv));
    } else {
        ShowOf(m_Exp, true);
        ShowOf(m_TxtExpTip, false);
        const GuildSkillQueryTable* table = QueryDB::GuildSkill();
        const int need = table != nullptr ? table->GetGuildSkillNeedExp(skill.GroupID(), skill.Lv()) : 0;
        // A need of 0, also used when the table is absent, gives 0 percent and avoids the
        // division. Otherwise 333 of 1000 gives 33.3.
        const float percent = need != 0 ? static_cast<float>(skill.Exp()) * 100.0f / static_cast<float>(need) : 0.0f;
        if (m_Exp) {
            m_Exp->SetMinValue(0.0f);
            // The bar runs in experience points from 0 to need; only the text beside it is in
            // percent.
            m_Exp->SetMaxValue(static_cast<float>(need));
            m_Exp->SetValue(static_cast<float>(skill.Exp()));
        }
        mall::SetText(m_TxtPercent.get(), engine::Format(guild::Text(T::eTI_3_PerCent), engine::Format("{0:F1}", percent)));
    }
    mall::SetText(m_TxtSkillInfo.get(), Util::ReplaceSkillTip(std::string(SpellData->m_SkillTip), SpellData));
    ShowOf(m_IconMark, skill.IsInProcessOf(EGSS_Mark));
    // This goes by the order of the enum: states after EGSS_Mark show the countdown, EGSS_Mark and
    // those before it the start part. Reordering the states would change the split.
    if (skill.State() > EGSS_Mark) {
        Show(m_Start, false);
        Show(m_Starting, true);
        mall::SetText(m_TxtStarting.get(), GetGuildSkillStateText());
        // The end of use is kept by the guild, the ends of research and cooldown by the skill.
        // Without a guild the value is 0, which GetLastTimeText turns into an empty text.
        const int end = skill.IsInProcessOf(EGSS_Researching) ? skill.ResearchTime()
                        : skill.IsInProcessOf(EGSS_USing)     ? (own ? own->UseSkillTime() : 0)
                                                              : skill.CdTime();
        mall::SetText(m_NumTime.get(), GetLastTimeText(end));
    } else {
        Show(m_Start, true);
        Show(m_Starting, false);
        mall::SetText(m_TxtStart.get(), GetGuildSkillStateText());
    }
}

void ElementGuildSkill::SetGuardSkill() {
    // A guard skill row has no progress, start or countdown part. With the toggle hidden too, it
    // offers no tap that would open the pop-up.
    ShowOf(m_IconMark, false);
    ShowOf(m_Exp, false);
    Show(m_Start, false);
    Show(m_Starting, false);
    ShowOf(m_TxtExpTip, false);
    ShowOf(m_Expansion, false);
    if (BuffData != nullptr) {
        mall::SetText(m_TxtGuild.get(), std::string(BuffData->m_Name));
        mall::SetText(m_TxtSkillInfo.get(), std::string(BuffData->m_Tip));
    }
    mall::SetText(m_NumLevel.get(), engine::Format(guild::Text(T::eTI_1_CurlyBrackets), GuardSkillDataLv));
    if (m_TxtSkillInfo)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(m_TxtSkillInfo->transform())) {
            // Only the height is replaced and x is kept. The height is a fixed value, not an
            // offset, so repeated redraws do not move the text further.
            const engine::Vector2 at = rect->anchoredPosition();
            rect->SetAnchoredPosition(engine::Vector2(at.x, 140.0f));
        }
}

void ElementGuildSkill::ShowWindowTech() {
    GuildSkillTableViewController* list = m_GuildSkillTableViewController.get();
    // The list is assigned in SetData, so a tap on a row that was never tied to a page does
    // nothing.
    if (list == nullptr) return;
    // With row 2 open, a tap on row 5 moves the id to 5, and a second tap on row 5 sets it to -1,
    // which matches no open row.
    if (PopupOpenHere()) {
        list->SetClickListID(-1);
        list->Redraw();
        return;
    }
    if (m_WindowTech) {
        // The window is filled before the id changes and the list redraws, so it already holds
        // this row's skill by then.
        m_WindowTech->m_GuildSkillData = GuildSkillData;
        m_WindowTech->SetData();
    }
    list->SetClickListID(TempID);
    list->Redraw();
}

}  // namespace TzUI
