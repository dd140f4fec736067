// The guild store's war state: targets and when they fall, the log pages,
// the war teams of both guilds, the score order, clearing a war, and the
// guild permission grid.
#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/GuildDB.h"
#include "data/player/GuildSkillData.h"

namespace {
using namespace tztest;

// The player decides whether an entry appears on the player's own page, and the time tells the
// entries apart.
std::shared_ptr<GWarLogData> Entry(int player, int time) {
    auto entry = std::make_shared<GWarLogData>();
    entry->SetPlayerID(player);
    entry->SetTime(time);
    return entry;
}

// Sets the two values the sorting looks at, the score first and then the kills.
std::shared_ptr<GWarPersonalScore> Score(int score, int kills) {
    auto s = std::make_shared<GWarPersonalScore>();
    s->SetScore(score);
    s->SetKillNum(kills);
    return s;
}

// Works on the guild store inside the global DB, because the log filter and the skill states read
// the character and the guild from there as well.
class GuildWar : public PlayerFixture {
protected:
    GuildDB& Store() { return *DB::instance()->GuildDB(); }
};
}  // namespace

// The stage type chooses the rule: a crystal falls when its hit points reach 0, a castle when its
// defenders have nothing left.
TEST_F(GuildWar, WhenATargetIsDestroyed) {
    GWarTargetData crystal(5);
    crystal.SetType(eGST_Crystal);
    crystal.SetTargetHp(1);
    EXPECT_FALSE(crystal.Destroyed());
    crystal.SetTargetHp(0);
    EXPECT_TRUE(crystal.Destroyed());

    GWarTargetData castle(7);
    castle.SetType(eGST_Castle);
    EXPECT_FALSE(castle.Destroyed());  // no defenders
    // The map goes from a defender's id to a list of numbers; the castle falls when these are all
    // 0 for every defender.
    castle.Members().insert_or_assign(1, std::vector<int>{0, 0});
    castle.Members().insert_or_assign(2, std::vector<int>{0});
    EXPECT_TRUE(castle.Destroyed());
    castle.Members().insert_or_assign(3, std::vector<int>{});
    EXPECT_FALSE(castle.Destroyed());  // a defender without its list keeps it standing
    castle.Members().erase(3);
    // One remaining 4 is enough to keep the castle standing, though the other entries are 0.
    castle.Members().insert_or_assign(2, std::vector<int>{0, 4});
    EXPECT_FALSE(castle.Destroyed());

    GWarTargetData other(9);
    // Neither a crystal nor a castle, so no rule applies and the target does not count as
    // destroyed.
    other.SetType(static_cast<EGWarStageType>(2));
    EXPECT_FALSE(other.Destroyed());
}

TEST_F(GuildWar, LogPages) {
    // The player's own page is picked out by this id, so it has to be set before the page is asked
    // for.
    DB::instance()->CharDB()->CharData()->SetID(11);
    GuildDB& guild = Store();
    // With no pages stored the result is an empty list and not null, so it can be read without a
    // check.
    EXPECT_TRUE(guild.GetGWarLogDataByType(eGLP_Self)->empty());
    auto army = std::make_shared<GuildDB::LogList>(GuildDB::LogList{Entry(11, 1), Entry(12, 2), Entry(11, 3)});
    auto enemy = std::make_shared<GuildDB::LogList>(GuildDB::LogList{Entry(90, 4)});
    // Stored before the army page so that the combined page below has to start with the enemy's
    // entry.
    guild.GWarGameLog().insert_or_assign(eGLP_Enemy, enemy);
    guild.GWarGameLog().insert_or_assign(eGLP_Army, army);

    const auto stored = guild.GetGWarLogDataByType(eGLP_Army);
    EXPECT_EQ(stored, army);  // the page itself
    // The returned page is the stored one, so a caller that adds to it changes the war log itself.
    stored->push_back(Entry(11, 5));
    EXPECT_EQ(army->size(), 4u);

    const auto own = guild.GetGWarLogDataByType(eGLP_Self);
    // The own page is gathered from the entries of player 11: times 1, 3 and the 5 pushed just
    // before.
    ASSERT_EQ(own->size(), 3u);
    EXPECT_EQ((*own)[1]->Time(), 3);
    (*own)[0]->SetIsRead(true);  // the entries are the stored ones
    EXPECT_TRUE((*army)[0]->IsRead());

    const auto all = guild.GetGWarLogDataByType(eGLP_All);
    // One enemy entry and four army entries, counting the one pushed above.
    ASSERT_EQ(all->size(), 5u);
    EXPECT_EQ((*all)[0]->PlayerID(), 90);  // pages in the order received
    // The combined page is a new list even though its parts are stored pages, so adding to it
    // leaves them alone.
    EXPECT_NE(all, army);
    EXPECT_TRUE(guild.GetGWarLogDataByType(static_cast<EGWarLogPageType>(4))->empty());
}

TEST_F(GuildWar, TargetsOfBothSides) {
    GuildDB& guild = Store();
    auto castle = std::make_shared<GWarTargetData>(3);
    // Indexing by type creates the inner map on first use, so a side has entries only for the
    // types put there.
    guild.GWarEnemyStageData()[eGST_Castle].insert_or_assign(3, castle);
    guild.GWarArmyStageData()[eGST_Crystal].insert_or_assign(1, std::make_shared<GWarTargetData>(1));

    EXPECT_EQ(guild.GetWarTargetDataList(eGPT_Enemy, eGST_Castle).size(), 1u);
    EXPECT_EQ(guild.GetWarTargetDataList(static_cast<EGWarPageType>(5), eGST_Castle).size(), 1u);  // enemy side
    EXPECT_EQ(Errors(), 0);
    // A missing type gives an empty list and an error that names both the side and the type. The
    // army holds only a crystal here.
    EXPECT_TRUE(guild.GetWarTargetDataList(eGPT_Army, eGST_Castle).empty());
    EXPECT_EQ(Errors("Get Guild War Target List Faild:eGPT_Army StageType:eGST_Castle"), 1);

    EXPECT_EQ(guild.GetGWarTargetDataByTypeID(eGPT_Enemy, eGST_Castle, 3), castle);
    EXPECT_EQ(guild.GetGWarTargetDataByTypeID(eGPT_Army, eGST_Castle, 3), nullptr);
    // An unknown side gives nothing in this lookup, while GetWarTargetDataList treats the same
    // value as the enemy.
    EXPECT_EQ(guild.GetGWarTargetDataByTypeID(static_cast<EGWarPageType>(5), eGST_Castle, 3), nullptr);
}

TEST_F(GuildWar, WarTeamsOfMembersOfEitherGuild) {
    GuildDB& guild = Store();
    auto mine = std::make_shared<GuildMemberData>();
    mine->ID = 11;
    // No rank is set on this member; the record's default rank is enough for finding it by id.
    guild.GuildData()->AddMember(mine);
    auto theirs = std::make_shared<GuildMemberData>();
    theirs->ID = 90;
    theirs->SetRank(EGM_R2);
    guild.GWarEnemyData()->AddMember(theirs);

    EXPECT_EQ(guild.GetGWarTeam(eGPT_Army, EGWarTeamType::eGTT_Attack, 11), mine->GWarTeamData());
    // Attack and defence share one team object. The difference shows only in the hero lists:
    // m_BioHeroData for attack, m_ExBioHeroData for defence.
    EXPECT_EQ(guild.GetGWarTeam(eGPT_Army, EGWarTeamType::eGTT_Defence, 11), mine->GWarTeamData());
    EXPECT_EQ(guild.GetGWarTeam(eGPT_Enemy, EGWarTeamType::eGTT_Attack, 90), theirs->GWarTeamData());
    // The side selects the guild that is searched, so an enemy's id is not found on the army side.
    EXPECT_EQ(guild.GetGWarTeam(eGPT_Army, EGWarTeamType::eGTT_Attack, 90), nullptr);
    EXPECT_EQ(guild.GetGWarTeam(eGPT_Army, static_cast<EGWarTeamType>(2), 11), nullptr);
    EXPECT_EQ(guild.GetGWarTeam(static_cast<EGWarPageType>(2), EGWarTeamType::eGTT_Attack, 11), nullptr);
    EXPECT_EQ(guild.GetGWarTeamHeros(eGPT_Army, EGWarTeamType::eGTT_Attack, 11), &mine->GWarTeamData()->m_BioHeroData);
    EXPECT_EQ(guild.GetGWarTeamHeros(eGPT_Army, EGWarTeamType::eGTT_Defence, 11), &mine->GWarTeamData()->m_ExBioHeroData);
    // The result is a pointer into the member's team, so a member that is not found gives null
    // here and not an empty list.
    EXPECT_EQ(guild.GetGWarTeamHeros(eGPT_Enemy, EGWarTeamType::eGTT_Defence, 11), nullptr);
}

TEST_F(GuildWar, ScoresSortBestFirstAndStably) {
    // A negative result means "comes first". The higher score wins, and kills decide only between
    // equal scores, so 90 with nine kills still ranks below 100 with none.
    EXPECT_LT(Score(100, 5)->CompareTo(*Score(100, 3)), 0);
    EXPECT_GT(Score(90, 9)->CompareTo(*Score(100, 0)), 0);
    EXPECT_EQ(Score(100, 3)->CompareTo(*Score(100, 3)), 0);

    GuildDB& guild = Store();
    auto& scores = guild.PersonalScore();
    scores.insert_or_assign(1, Score(100, 3));
    scores.insert_or_assign(2, Score(50, 9));
    scores.insert_or_assign(3, Score(100, 5));
    scores.insert_or_assign(4, Score(50, 9));
    scores.insert_or_assign(5, Score(120, 0));
    guild.SortPersonalScore();
    std::vector<int> order;
    for (const auto& [id, score] : scores) order.push_back(id);
    // 120 leads, then the two scores of 100 with five kills before three. Ids 2 and 4 are equal in
    // both values and keep the order in which they were inserted.
    EXPECT_EQ(order, (std::vector<int>{5, 3, 1, 2, 4}));
    // Sorting changes the order of iteration, and a lookup by id still finds the right score.
    EXPECT_EQ((*scores.get(3))->KillNum(), 5);
}

TEST_F(GuildWar, ClearingAWarKeepsTheMembersAndTheFight) {
    GuildDB& guild = Store();
    guild.GWarTime = 100;
    guild.GWarMembers = 8;
    guild.GWarArmyValue = 3;
    guild.GWarEnemyValue = 4;
    guild.NowFightTargetID = 6;
    guild.Members = {90};
    // Held on to across the clearing, to tell a replaced record from one that was emptied in
    // place.
    const auto oldEnemy = guild.GWarEnemyData();
    oldEnemy->SetID(44);
    const auto oldScore = guild.ArmyScore();
    guild.GWarGameLog().insert_or_assign(eGLP_Army, std::make_shared<GuildDB::LogList>());
    // Indexing alone adds an empty entry, which is enough to make the map non-empty before the
    // clearing.
    guild.GWarArmyStageData()[eGST_Crystal];
    guild.PersonalScore().insert_or_assign(1, Score(1, 1));

    guild.ClearGWarDatas();
    EXPECT_EQ(guild.GWarTime, 0);
    EXPECT_EQ(guild.GWarArmyValue, 0);
    EXPECT_EQ(guild.GWarEnemyValue, 0);
    EXPECT_EQ(guild.GWarMembers, 8);
    EXPECT_EQ(guild.NowFightTargetID, 6);
    EXPECT_EQ(guild.Members, (std::vector<int>{90}));
    // The enemy guild is a new object, so code that kept the old pointer goes on reading the old
    // war and has to fetch the record again.
    EXPECT_NE(guild.GWarEnemyData(), oldEnemy);
    EXPECT_EQ(guild.GWarEnemyData()->ID(), 0);
    EXPECT_EQ(oldEnemy->ID(), 44);  // a screen holding the old record keeps it
    EXPECT_NE(guild.ArmyScore(), oldScore);
    EXPECT_TRUE(guild.GWarGameLog().empty());
    EXPECT_TRUE(guild.GWarArmyStageData().empty());
    EXPECT_TRUE(guild.PersonalScore().empty());
    // The clearing also raises this flag, by which a reader can tell that the war data was reset.
    EXPECT_TRUE(guild.ClearGWarDataDirty());
}

TEST_F(GuildWar, PermissionsAndTechnologyStates) {
    EXPECT_TRUE(GuildDB::CheckPrivilige(EGM_Owner, EGP_DeleteGuild));
    EXPECT_FALSE(GuildDB::CheckPrivilige(EGM_R4, EGP_DeleteGuild));
    EXPECT_TRUE(GuildDB::CheckPrivilige(EGM_R3, EGP_AcceptApply));
    // One number of each pair lies outside the permission grid: the ranks 6 and -1, the functions
    // 0 and 12. The answer is a plain no.
    for (auto [rank, function] : {std::pair{6, 4}, std::pair{-1, 4}, std::pair{5, 0}, std::pair{5, 12}})
        EXPECT_FALSE(GuildDB::CheckPrivilige(static_cast<EGuildMemberRank>(rank), static_cast<EGuildPowerSet>(function)))
            << rank << "," << function;

    // The states below are found by comparing end times with this server time of 1000.
    DB::instance()->CharDB()->CharData()->SetServerTime(1000.0);
    // UpdateState reads the group in use, its end time and the marked group from this record, the
    // player's own guild in the global store. Group 4 is in use until 2000 and group 6 is marked.
    GuildData& own = *Store().GuildData();
    own.SetUseSkillGroup(4);
    own.SetUseSkillTime(2000);
    own.SetSkillGroup(6);
    GuildSkillData skill;
    skill.SetGroupID(4);
    skill.SetResearchTime(1500);
    skill.UpdateState();
    EXPECT_EQ(skill.State(), EGSS_Researching);  // research wins over being in use
    // An end time equal to the current time counts as over, so research gives way to being in use.
    skill.SetResearchTime(1000);
    skill.UpdateState();
    EXPECT_EQ(skill.State(), EGSS_USing);
    // The states are bits and the argument may combine several; it is enough that one of them
    // matches the current state.
    EXPECT_TRUE(skill.IsInProcessOf(static_cast<EGuildSkillState>(EGSS_USing | EGSS_Mark)));
    skill.SetGroupID(5);
    // One second past the current time is still cooling down. Group 5 is neither in use nor
    // marked, so nothing else applies.
    skill.SetCdTime(1001);
    skill.UpdateState();
    EXPECT_EQ(skill.State(), EGSS_CoolDown);
    skill.SetGroupID(6);
    skill.SetCdTime(0);
    skill.UpdateState();
    EXPECT_EQ(skill.State(), EGSS_Mark);
    // Group 7 is not in use, not marked and has no time running, which leaves no bit set; no mask
    // can match that.
    skill.SetGroupID(7);
    skill.UpdateState();
    EXPECT_EQ(skill.State(), 0);
    EXPECT_FALSE(skill.IsInProcessOf(EGSS_Mark));
}
