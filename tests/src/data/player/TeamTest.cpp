// Teams: the twelve formations of the store with the selected index and the
// temporary substitution, and one formation's slots, members and jobs.
#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"

namespace {
using tztest::PlayerFixture;

// Checks the team store and single formations separately. The store keeps twelve TeamData objects,
// a selected index and, after a switch, the team that was replaced. A TeamData holds only ids in
// six slots; its member queries look those ids up in the hero store, so a test files heroes
// through Own before it asks for members, and an id without an owned hero counts as no member.
class Teams : public PlayerFixture {
protected:
    // An owned hero of a job, filed in the hero store.
    std::shared_ptr<HeroData> Own(int id, EBioJobType job) {
        auto hero = std::make_shared<HeroData>(1, 0, id, 1, 1, 0u);
        hero->JobType = job;
        DB::instance()->HeroDB()->AddHeroData(hero);
        return hero;
    }
    TeamDB& Store() { return *DB::instance()->TeamDB(); }
};
}  // namespace

TEST_F(Teams, AFreshStoreHasTwelveEmptyHeroTeamsAndSelectsTheFirst) {
    ASSERT_EQ(Store().TeamList().size(), 12u);
    for (const auto& team : Store().TeamList()) {
        EXPECT_EQ(team->BioType(), EBioType::eBT_Hero);
        EXPECT_TRUE(team->IsEmpty());
        EXPECT_EQ(team->GetTeamIDList().size(), 6u);
    }
    EXPECT_EQ(Store().NowSelectTeam(), 0);
    EXPECT_EQ(Store().NowSelectTeamData(), Store().GetTeamData(0));
    EXPECT_EQ(Store().GetTeamData(-1), nullptr);
    EXPECT_EQ(Store().GetTeamData(12), nullptr);
}

TEST_F(Teams, TheSelectionRefusesIndexesOutOfRange) {
    // An index outside 0 to 11 is ignored and the earlier selection stays; it is neither clamped
    // nor reset.
    Store().SetNowSelectTeam(12);
    EXPECT_EQ(Store().NowSelectTeam(), 0);
    Store().SetNowSelectTeam(-1);
    EXPECT_EQ(Store().NowSelectTeam(), 0);
    Store().SetNowSelectTeam(static_cast<int>(ETeamType::eTT_Abyss));
    EXPECT_EQ(Store().NowSelectTeam(), 11);
    EXPECT_EQ(Store().NowSelectTeamData(), Store().GetTeamData(11));
}

TEST_F(Teams, SwitchAndRevertKeepOneTeam) {
    const std::shared_ptr<TeamData> old = Store().GetTeamData(3);
    // Four ids make a team of the eBT_BioHero kind, with the last two of the six slots filled with
    // 0.
    auto first = std::make_shared<TeamData>(70001, 70002, 70003, 70004);
    auto second = std::make_shared<TeamData>(70005, 0, 0, 0);
    EXPECT_FALSE(Store().SwitchTeamData(12, first));
    EXPECT_TRUE(Store().SwitchTeamData(3, first));
    EXPECT_EQ(Store().GetTeamData(3), first);
    EXPECT_EQ(first->BioType(), EBioType::eBT_BioHero);
    EXPECT_EQ(first->GetTeamIDList(), (std::vector<int>{70001, 70002, 70003, 70004, 0, 0}));

    EXPECT_TRUE(Store().RevertTeamData(3));
    EXPECT_EQ(Store().GetTeamData(3), old);
    // The first revert used up the kept team, so there is nothing left to put back.
    EXPECT_FALSE(Store().RevertTeamData(3));

    // A second switch before a revert overwrites the kept team.
    EXPECT_TRUE(Store().SwitchTeamData(3, first));
    EXPECT_TRUE(Store().SwitchTeamData(3, second));
    EXPECT_TRUE(Store().RevertTeamData(3));
    // The second switch kept the team it replaced, which was already the substitute, so the revert
    // gives first and the original team is out of reach.
    EXPECT_EQ(Store().GetTeamData(3), first);

    Store().SetTeamData(12, second);
    Store().SetTeamData(4, second);
    EXPECT_EQ(Store().GetTeamData(4), second);
}

TEST_F(Teams, SlotsAndFullness) {
    TeamData team;
    EXPECT_FALSE(team.SetTeamMember(6, 5));
    EXPECT_FALSE(team.SetTeamMember(-1, 5));
    EXPECT_TRUE(team.IsEmpty());
    // SetID drops a slot out of range without a result, where SetTeamMember reports false.
    team.SetID(9, 4);
    EXPECT_EQ(team.GetID(9), -1);
    EXPECT_EQ(team.GetID(-1), -1);

    // An id of zero or below leaves the slot empty.
    team.SetID(0, -3);
    team.SetID(1, 0);
    EXPECT_TRUE(team.IsEmpty());
    for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(team.SetTeamMember(slot, slot + 1));
    // Full means four members, not six filled slots: three are too few, and the fourth counts even
    // in slot 5.
    EXPECT_FALSE(team.IsFull());
    EXPECT_TRUE(team.SetTeamMember(5, 9));
    EXPECT_TRUE(team.IsFull());
    EXPECT_EQ(team.GetTeamMemberPos(9), 5);
    // Slots 3 and 4 hold 0, yet 0 is no member to search for, so the answer is -1 and not 3.
    EXPECT_EQ(team.GetTeamMemberPos(0), -1);
    EXPECT_EQ(team.GetTeamInfo(), (std::array<int, 6>{1, 2, 3, 0, 0, 9}));
    team.ClearTeamMember();
    EXPECT_TRUE(team.IsEmpty());
}

TEST_F(Teams, MembersAreTheOwnedHeroesInTheirSlots) {
    Own(1, eBJT_Melee);
    Own(2, eBJT_Defense);
    Own(3, eBJT_Remote);
    TeamData team;
    team.SetID(0, 1);
    team.SetID(2, 40);  // not owned
    team.SetID(3, 2);
    team.SetID(5, 3);   // slot 5 takes no part in the fighting positions

    EXPECT_EQ(team.IsTeam(2), 3);
    // Id 40 stands in slot 2 but has no owned hero, so it has no position and is left out of the
    // number below.
    EXPECT_EQ(team.IsTeam(40), -1);
    EXPECT_EQ(team.GetTeamMemberNumber(), 3);
    const auto fighting = team.GetTeamHeroList();
    ASSERT_EQ(fighting.size(), 2u);
    EXPECT_EQ(fighting[0]->ID(), 1);
    // The list is packed: hero 2 comes second although it stands in slot 3.
    EXPECT_EQ(fighting[1]->ID(), 2);
    const auto members = team.GetTeamMemberDatas();
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[2]->ID(), 3);

    // Unlike the packed lists this one keeps the positions, with null both for the empty slot 1
    // and for slot 2, whose hero is not owned.
    const auto stand = team.GetTeamStandLsit();
    ASSERT_EQ(stand.size(), 6u);
    EXPECT_NE(stand[0], nullptr);
    EXPECT_EQ(stand[1], nullptr);
    EXPECT_EQ(stand[2], nullptr);
    EXPECT_EQ(team.GetTeamBioLsit().size(), 3u);
    EXPECT_EQ(team.GetBioData(2), nullptr);
    EXPECT_EQ(team.GetBioData(3)->ID(), 2);
    EXPECT_EQ(team.GetBioData(7), nullptr);
}

TEST_F(Teams, ACopyOrMonsterTeamHasNoOwnedFightingHeroes) {
    Own(1, eBJT_Melee);
    // Hero 1 is owned and its id matches, but the kind of the team alone rules it out of the
    // fighting list.
    TeamData copies(1, 0, 0, 0);
    EXPECT_TRUE(copies.GetTeamHeroList().empty());
    TeamData monsters(nullptr);
    EXPECT_EQ(monsters.BioType(), EBioType::eBT_Monster);
    monsters.SetID(0, 1);
    EXPECT_TRUE(monsters.GetTeamHeroList().empty());
    // The members are looked up in the hero store whatever the kind.
    EXPECT_EQ(monsters.GetTeamMemberDatas().size(), 1u);
}

TEST_F(Teams, AtMostThreeHealers) {
    for (int id = 1; id <= 4; ++id) Own(id, eBJT_Heal);
    Own(5, eBJT_Melee);
    TeamData team;
    for (int slot = 0; slot < 3; ++slot) team.SetID(slot, slot + 1);

    EXPECT_EQ(*team.GetTeamJobCount().get(eBJT_Heal), 3);
    // The third healer uses up the limit, so the healing job drops out while the other three stay
    // open.
    EXPECT_EQ(team.GetCanPushJob(), (std::vector<EBioJobType>{eBJT_Defense, eBJT_Melee, eBJT_Remote}));
    EXPECT_FALSE(team.CanPushInTeam(4));
    EXPECT_TRUE(team.CanPushInTeam(5));
    // No owned hero has id 77, so there is no job to check and the answer is no.
    EXPECT_FALSE(team.CanPushInTeam(77));

    // Writing 0 frees the slot; with two healers left all four jobs are open again.
    team.SetID(2, 0);
    EXPECT_EQ(team.GetCanPushJob().size(), 4u);
    EXPECT_TRUE(team.CanPushInTeam(4));
}
