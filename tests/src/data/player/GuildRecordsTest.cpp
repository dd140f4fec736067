// Guild records: the packed flag and war tier images, the log in date order
// (lines of one second all kept), members by rank, technologies and the
// guard abilities they unlock, and forgetting the guild.
#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "support/TestTables.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/ChatState.h"
#include "data/player/DB.h"
#include "data/player/GuildData.h"
#include "data/player/GuildSkillData.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/EParamIndex.h"
#include "data/tables/GuildSkillQueryTable.h"

namespace {
using namespace tztest;

// Date, type and name together decide whether a line counts as a repeat. The shared default name
// makes lines differ by date and type alone unless a test says otherwise.
std::shared_ptr<GuildLogMessage> Line(int date, int type, std::string name = "a") {
    auto line = std::make_shared<GuildLogMessage>();
    line->m_Date = date;
    line->m_Type = type;
    line->m_Str1 = std::move(name);
    return line;
}

// Keeps the order of Message(), so comparing the result checks the sorting as well as the content.
std::vector<int> Dates(const GuildBaseData& guild) {
    std::vector<int> dates;
    for (const auto& line : guild.Message()) dates.push_back(line->m_Date);
    return dates;
}

// The rank is set before the member is added because GuildData files members by it.
std::shared_ptr<GuildMemberData> Member(int id, EGuildMemberRank rank, bool joinWar = false) {
    auto member = std::make_shared<GuildMemberData>();
    member->ID = id;
    member->SetRank(rank);
    member->SetJoinWar(joinWar);
    return member;
}

// Keeps the order of the list, which runs by rank and then by arrival.
std::vector<int> Ids(const GuildData::MemberList& members) {
    std::vector<int> ids;
    for (const auto& member : members) ids.push_back(member->ID);
    return ids;
}

// Loads no tables of its own; the tests that need rows add just those and load them before using
// the guild.
class GuildRecords : public PlayerFixture {};
}  // namespace

TEST_F(GuildRecords, FlagPartsAndTheirImageNames) {
    GuildBaseData guild;
    EXPECT_EQ(guild.Lv(), 1);
    EXPECT_EQ(guild.Rank(), 1);
    // 65793 is 0x010101, one byte for each of the three parts, and every part is 1.
    EXPECT_EQ(guild.Flag(), 65793);
    EXPECT_EQ(guild.GetFlagImgName(EGF_BackPlane), "b0001");
    EXPECT_EQ(guild.GetFlagImgName(EGF_Frame), "p0001");
    EXPECT_EQ(guild.GetFlagImgName(EGF_Pattern), "t0001");

    struct Case {
        int flag;
        std::string backplane, frame, pattern;
    };
    // The lowest byte is the back plane, the next the frame, the third the pattern: 0x0C0507 gives
    // 7, 5 and 12. The name is a letter, three zeros and the plain number, so 12 becomes t00012
    // without being padded to a fixed width. At zero the frame and pattern fall back to 1 while
    // the back plane keeps 0, and a pattern byte of 255 comes out as 15.
    for (const Case& c : {Case{0, "b0000", "p0001", "t0001"}, Case{0x0C0507, "b0007", "p0005", "t00012"},
                          Case{0xFF0A0F, "b00015", "p00010", "t00015"}}) {
        guild.SetFlag(c.flag);
        EXPECT_EQ(guild.GetFlagImgName(EGF_BackPlane), c.backplane) << c.flag;
        EXPECT_EQ(guild.GetFlagImgName(EGF_Frame), c.frame) << c.flag;
        EXPECT_EQ(guild.GetFlagImgName(EGF_Pattern), c.pattern) << c.flag;
    }
    // A part that does not exist gets the fixed name b0001, not the back plane of the current
    // flag, which is 15 at this point.
    EXPECT_EQ(guild.GetFlagImgName(static_cast<EGuildFlag>(3)), "b0001");
}

TEST_F(GuildRecords, WarTierFollowsThePointThresholds) {
    TestTables tables(m_Dir.File("db"));
    // The four thresholds are read from the parameter table, so they have to be added before
    // Load().
    tables.Parameter(e211_GuildWarRankPremium, "4000");
    tables.Parameter(e212_GuildWarRankGold, "3000");
    tables.Parameter(e213_GuildWarRankSilver, "2000");
    tables.Parameter(e214_GuildWarRankCopper, "1000");
    tables.Load();
    GuildBaseData guild;
    // A threshold belongs to the tier it opens: 999 is still gwar05, and 1000 is already gwar04.
    // Points far above the highest threshold stay at gwar01.
    for (auto [points, image] : std::vector<std::pair<int, std::string>>{
             {999, "gwar05"}, {1000, "gwar04"}, {1999, "gwar04"}, {2000, "gwar03"}, {3999, "gwar02"}, {4000, "gwar01"},
             {90000, "gwar01"}}) {
        guild.SetWarPoint(points);
        EXPECT_EQ(guild.GetGuildWarRankLevelImgName(), image) << points;
    }
}

TEST_F(GuildRecords, LogRunsNewestFirstAndKeepsEveryLineOfOneSecond) {
    GuildBaseData guild;
    // The dates arrive as 5, 9, 7, so the middle line has to be inserted between the other two and
    // not just put at one end.
    guild.AddLog(Line(5, eLT_MemberJoin));
    guild.AddLog(Line(9, eLT_MemberJoin));
    guild.AddLog(Line(7, eLT_LevelUp));
    EXPECT_EQ(Dates(guild), (std::vector<int>{9, 7, 5}));
    EXPECT_TRUE(guild.FindLog(7, eLT_LevelUp));
    // Both date and type must match; there is a line of second 7, but of another type.
    EXPECT_FALSE(guild.FindLog(7, eLT_MemberJoin));
    EXPECT_FALSE(guild.FindLog(8, eLT_LevelUp));

    // Two members joining in the same second: both lines stay, in arrival order.
    guild.AddLog(Line(7, eLT_MemberJoin, "b"));
    guild.AddLog(Line(7, eLT_MemberJoin, "c"));
    EXPECT_EQ(Dates(guild), (std::vector<int>{9, 7, 7, 7, 5}));
    // Index 1 is the earlier LevelUp line of the same second. Lines of equal date go behind the
    // ones already there, so b and c follow at 2 and 3.
    EXPECT_EQ(guild.Message()[2]->m_Str1, "b");
    EXPECT_EQ(guild.Message()[3]->m_Str1, "c");

    // A line received again is dropped.
    guild.AddLog(Line(7, eLT_MemberJoin, "b"));
    // A null line is ignored, so the count stays at five after both calls.
    guild.AddLog(nullptr);
    EXPECT_EQ(guild.Message().size(), 5u);
}

TEST_F(GuildRecords, MembersByRank) {
    GuildData guild;
    // The members arrive out of rank order on purpose; the list below has to sort them.
    guild.AddMember(Member(30, EGM_R3, true));
    guild.AddMember(Member(10, EGM_WaitToJoin));
    guild.AddMember(Member(11, EGM_R1));
    guild.AddMember(Member(50, EGM_Owner, true));
    guild.AddMember(Member(12, EGM_R1, true));
    EXPECT_EQ(Warnings("AddMember RankEGM_R3"), 1);

    // Lower ranks come first, and arrival order holds within a rank: 11 and 12 in R1, then 30 in
    // R3, then the owner 50. The reference points to a list that the next call without an id fills
    // again, so it is not a snapshot.
    GuildData::MemberList& joined = guild.GetMemberData();
    EXPECT_EQ(Ids(joined), (std::vector<int>{11, 12, 30, 50}));  // applicants left out
    EXPECT_EQ(&guild.GetMemberData(), &joined);                   // the same list, refilled
    ASSERT_NE(guild.GetMemberData(10), nullptr);                  // applicants are found by id
    EXPECT_EQ(guild.GetMemberData(10)->Rank(), EGM_WaitToJoin);
    EXPECT_EQ(guild.GetMemberData(99), nullptr);
    // Counts the members marked for the war: 30, 50 and 12.
    EXPECT_EQ(guild.GetJoinWarMembers(), 3);

    // The same id under the same rank keeps the first record; under another
    // rank it is held twice until the caller deletes the old one.
    const auto first = guild.GetMemberData(11);
    // The second record differs in its war mark, yet the first object stays: adding does not
    // update a member already held under that rank.
    guild.AddMember(Member(11, EGM_R1, true));
    EXPECT_EQ(guild.GetMemberData(11), first);
    guild.AddMember(Member(11, EGM_R4));
    EXPECT_EQ(Ids(guild.GetMemberData()), (std::vector<int>{11, 12, 30, 11, 50}));
    // Removes one record, the one under the lower rank R1. The R4 record remains and is the one
    // found by id from then on.
    guild.DeleteMember(11);
    EXPECT_EQ(Ids(guild.GetMemberData()), (std::vector<int>{12, 30, 11, 50}));
    EXPECT_EQ(guild.GetMemberData(11)->Rank(), EGM_R4);
    // The count is a value of its own that adding members does not change: four are held here and
    // it still reads 0.
    EXPECT_EQ(guild.GetMembers(), 0);

    GuildMemberData member;
    EXPECT_EQ(member.AddGuildTime(), 6000);
    ASSERT_NE(member.GWarTeamData(), nullptr);
    member.SetAttackForce(10);
    // Both forces have to be above zero. 10 with no defence fails, 10 and 1 pass, 0 and 1 fail
    // again.
    EXPECT_FALSE(member.IsFamilyWarVaild());
    member.SetDefenceForce(1);
    EXPECT_TRUE(member.IsFamilyWarVaild());
    member.SetAttackForce(0);
    EXPECT_FALSE(member.IsFamilyWarVaild());
}

TEST_F(GuildRecords, GuardAbilitiesComeFromTheTechnologyOfGroup23) {
    TestTables tables(m_Dir.File("db"));
    // Level 2 of group 23 leads to buff 900, which has a row. Level 3, copied from it below, leads
    // to 901, which has none.
    GuildSkillQueryRow level2;
    level2.m_ID = 2302;
    level2.m_Group = 23;
    level2.m_Lv = 2;
    level2.m_SkillID = 900;
    tables.Row<GuildSkillQueryTable>(level2);
    GuildSkillQueryRow level3 = level2;
    level3.m_ID = 2303;
    level3.m_Lv = 3;
    level3.m_SkillID = 901;  // no such buff
    tables.Row<GuildSkillQueryTable>(level3);
    BuffQueryRow buff;
    buff.m_BuffID = 900;
    // The first entry has the wanted id 4004 but no values and is passed over, and the second has
    // another id. The third supplies 3.9, which becomes 3; its further value is not used.
    buff.m_InstList = {InstVariables{4004, {}}, InstVariables{1, {7.0f}}, InstVariables{4004, {3.9f, 1.0f}}};
    tables.Row<BuffQueryTable>(buff);
    tables.Load();

    GuildData guild;
    EXPECT_EQ(guild.GetGuildWarBuffs(), 0);  // no technology: level 0, no row
    auto skill = std::make_shared<GuildSkillData>();
    skill->SetGroupID(23);
    skill->SetLv(2);
    guild.AddTechnologyData(skill);
    EXPECT_EQ(guild.GetTechnologyByID(23), skill);
    EXPECT_EQ(guild.GetGuildWarBuffs(), 3);  // first 4004 with a value, cut toward zero
    // The guild holds the same object, so changing the level here takes effect without adding the
    // technology again.
    skill->SetLv(3);
    EXPECT_EQ(guild.GetGuildWarBuffs(), 0);
}

TEST_F(GuildRecords, ClearDataForgetsTheGuildAndItsChat) {
    TestTables tables(m_Dir.File("db"));
    tables.Parameter(e443_ChatMsgCount, "10");
    tables.Load();
    // The chat lines live in the global store while the guild below is a local object. Clearing
    // that guild still reaches the shared chat, a side effect to keep in mind for any caller.
    const std::shared_ptr<CharData> charData = DB::instance()->CharDB()->CharData();
    charData->UpdateChatState(EChatChannelType::eCCT_Family, std::make_shared<ChatData>(1, "a", "hi", 1, 1, 1, 100));
    charData->UpdateChatState(EChatChannelType::eCCT_World1, std::make_shared<ChatData>(1, "a", "hi", 1, 1, 1, 100));

    GuildData guild;
    guild.SetID(77);
    guild.SetName("Keep");
    guild.AddMember(Member(1, EGM_Owner));
    guild.SetJob(EGJ_Teacher, 1);
    // One holder per job: the second call replaces member 1 with member 2.
    guild.SetJob(EGJ_Teacher, 2);
    EXPECT_EQ(*guild.Job().get(EGJ_Teacher), 2);
    guild.AddLog(Line(1, eLT_Create));
    auto skill = std::make_shared<GuildSkillData>();
    skill->SetGroupID(5);
    guild.AddTechnologyData(skill);
    // Recorded before clearing, so that the false below is known to come from ClearData.
    EXPECT_TRUE(guild.IsHaveGuild());

    guild.ClearData();
    EXPECT_FALSE(guild.IsHaveGuild());
    // The name outlives the clearing, so it cannot be used to tell whether the player is in a
    // guild; IsHaveGuild can.
    EXPECT_EQ(guild.Name(), "Keep");
    EXPECT_TRUE(guild.GetMemberData().empty());
    EXPECT_TRUE(guild.Job().empty());
    EXPECT_TRUE(guild.Message().empty());
    EXPECT_EQ(guild.GetTechnologyByID(5), nullptr);
    EXPECT_TRUE(charData->GetChatStates()->GetChatList(EChatChannelType::eCCT_Family)->empty());
    // Only the guild channel is emptied; the world line added beside it stays.
    EXPECT_EQ(charData->GetChatStates()->GetChatList(EChatChannelType::eCCT_World1)->size(), 1u);
}
