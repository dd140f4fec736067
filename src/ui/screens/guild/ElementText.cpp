/*
 * Turns one guild log message into the text of its row. SetData runs the base step and then, while
 * the guild main screen exists, SetText writes what Sentence builds from the message's kind,
 * strings and numbers. A war removal line goes on to RemindLeader, which may open a box and
 * records the line's date, so that drawing the row again does not open it a second time.
 */
#include "ui/screens/guild/ElementText.h"

#include "data/local/GlobalPlayerSetting.h"
#include "data/tables/GuildSkillQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/guild/GuildCommon.h"
#include "ui/screens/mall/MallCommon.h"

namespace TzUI {

namespace {

std::string Say(ETextIndex text, const std::string& a) { return engine::Format(guild::Text(text), guild::Plain(a)); }

}  // namespace

void ElementText::Awake() { m_NumLevel = mall::Find<engine::Text>(gameObject(), "txt_text"); }

bool ElementText::SetData() {
    SlotText::SetData();
    if (MainUI::IsExistUI(UIName::EUI::ui_guild_main)) SetText();
    return true;
}

std::string ElementText::Sentence(const GuildLogMessage& m) {
    using T = ETextIndex;
    const GuildSkillQueryTable* skills = QueryDB::GuildSkill();
    switch (m.m_Type) {
        case eLT_Create: return Say(T::eTI_971_CreateGuild, m.m_Str2);
        case eLT_LevelUp: return Say(T::eTI_417_GuildLevelUp, m.m_Str1);
        case eLT_LeaderChange: return Say(T::eTI_416_GuildLeaderChange, m.m_Str2);
        case eLT_MemberJoin: return Say(T::eTI_408_GuildMemberJoin, m.m_Str1);
        case eLT_MemberLeave: return Say(T::eTI_409_GuildMemberLeave, m.m_Str1);
        case eLT_MemberDonate:
            return engine::Format(guild::Text(T::eTI_410_GuildMemberDonate), guild::Plain(m.m_Str1), m.m_Para1);
        // Without the skill table the sentence still appears, with an empty skill name.
        case eLT_MemberEffect:
            return engine::Format(guild::Text(T::eTI_411_GuildMemberEffect), guild::Plain(m.m_Str1),
                                  skills != nullptr ? skills->GetGuildSkillName(m.m_Para1) : std::string());
        case eLT_MemberChangeInfo: return Say(T::eTI_412_GuildChangeInfo, m.m_Str1);
        case eLT_MemberChangeRecruit: return Say(T::eTI_413_GuildChangeRecruit, m.m_Str1);
        case eLT_MemberRankUp:
            return engine::Format(guild::Text(T::eTI_414_GuildMemberRankUp), guild::Plain(m.m_Str1), m.m_Para1);
        case eLT_MemberRankDown:
            return engine::Format(guild::Text(T::eTI_415_GuildMemberRankDown), guild::Plain(m.m_Str1), m.m_Para1);
        // The two parameters, skill group and level reached, lead to one table row. A second
        // parameter of 5 gives 4 as the old level and 5 as the new one.
        case eLT_FamilySkillUp: {
            const GuildSkillQueryRow* row =
                skills != nullptr ? skills->GetDataByID(skills->GetGuildSkillIDByIDLevel(m.m_Para1, m.m_Para2)) : nullptr;
            if (row == nullptr) return std::string();
            // The curly brackets entry only marks a skill type that has no sentence here; the next
            // check turns it into an empty string, so it is never formatted.
            const T text = row->m_SkillType == EGK_Order        ? T::eTI_418_GuildEffectUp
                           : row->m_SkillType == EGK_Technology ? T::eTI_419_GuildTechnologyUp
                                                                : T::eTI_1_CurlyBrackets;
            if (text == T::eTI_1_CurlyBrackets) return std::string();
            return engine::Format(guild::Text(text), std::string(row->m_Name.view()), m.m_Para2 - 1, m.m_Para2);
        }
        case eLT_FamilyWarWin: return Say(T::eTI_420_GuildWarWin, m.m_Str1);
        case eLT_FamilyWarLose: return Say(T::eTI_421_GuildWarLose, m.m_Str1);
        case eLT_WarForeSignOut: return Say(T::eTI_1551_WarMemberQuitCauseSignOut, m.m_Str1);
        default: return std::string();
    }
}

void ElementText::SetText() {
    if (!Message) return;
    mall::SetText(m_NumLevel.get(), Sentence(*Message));
    if (Message->m_Type == eLT_WarForeSignOut) RemindLeader();
}

// Needs a non-null Message, which SetText has checked. Without settings there is no record of
// earlier reminders, so nothing opens.
void ElementText::RemindLeader() {
    GlobalPlayerSetting* settings = GlobalPlayerSetting::instance();
    if (settings == nullptr) return;
    const EGuildMemberRank rank = guild::MyRank();
    // The rank counts only together with a member record.
    const bool leader = guild::MyMember() != nullptr && (rank == EGM_R4 || rank == EGM_Owner);
    if (leader && !settings->IsReadGuildLogRemind(Message->m_Date))
        guild::Open(guild::Box(Say(ETextIndex::eTI_2986_WarMemberQuitCauseSignOut, Message->m_Str1)),
                    engine::Ref<engine::Component>(this));
    // The date is stored whatever the rank, and only after the test above has read the old state;
    // stored earlier, it would suppress the box.
    settings->AddReadGuildLogRemind(Message->m_Date);
}

}  // namespace TzUI
