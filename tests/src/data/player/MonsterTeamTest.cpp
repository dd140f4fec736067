// The away team of a monster battle from its monster-team row, the store
// records it makes, and the kinds of creature a row counts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CreatureRows.h"
#include "PlayerFixture.h"
#include "core/Util.h"
#include "data/player/BioDB.h"
#include "data/player/DB.h"
#include "data/player/TeamData.h"
#include "data/player/UtilMonsterTeam.h"
#include "data/tables/MonsterTeamQueryTable.h"

namespace {
using namespace tztest;

class MonsterTeams : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        AddMonsterLevel(m_Tables, 1);
        AddCreature(m_Tables, 10101, EBioType::eBT_Monster, 1, eBJT_Melee);
        AddCreature(m_Tables, 10102, EBioType::eBT_Monster, 1, eBJT_Melee).m_AppearCutscene = "cut_102";
        AddCreature(m_Tables, 10103, EBioType::eBT_Elite, 1, eBJT_Melee);
        AddCreature(m_Tables, 10555, EBioType::eBT_Boss, 1, eBJT_Melee).m_AppearCutscene = "cut_555";
        AddCreature(m_Tables, 10556, EBioType::eBT_Boss, 1, eBJT_Melee);
        AddCreature(m_Tables, 10007, EBioType::eBT_NPC, 1, eBJT_None);
        AddTeam(1, 0, 0, 0, {10101, 0, 10101, 0, 0}, {});
        AddTeam(2, 0, 10103, 3, {10101, 0, 10102, 0, 0}, {});
        AddTeam(3, 0, 10103, 0, {10101, 0, 0, 0, 0}, {});
        AddTeam(4, 0, 10103, 7, {10101, 0, 0, 0, 0}, {});
        AddTeam(5, 10555, 0, 0, {10101, 0, 0, 0, 0}, {10102, 10555, 10101});
        AddTeam(6, 0, 0, 0, {10101, 10103, 10007, 10999, 0}, {});
        m_Tables.Load();
        engine::Log::ClearCaptured();
    }

    void AddTeam(int id, int boss, int elite, int eliteLoc, std::vector<int> normal, std::vector<int> bossList) {
        MonsterTeamQueryRow row;
        row.m_ID = id;
        row.m_BossID = boss;
        row.m_EliteID = elite;
        row.m_EliteLoc = eliteLoc;
        row.m_NormalFightMonster = std::move(normal);
        row.m_BossFightMonster = bossList.empty() ? std::vector<int>{0, 0, 0} : std::move(bossList);
        row.m_MonsterBGM = "bgm_" + std::to_string(id);
        m_Tables.Row<MonsterTeamQueryTable>(std::move(row));
    }

    struct Result {
        std::vector<int> slots;
        std::string cutscene;
        std::string bgm;
    };
    static Result Process(int team, int bornElite, int injectBoss) {
        Result r{{}, "unchanged", ""};
        const std::shared_ptr<TeamData> away =
            Util::ProceMonsterTeamData(*QueryDB::MonsterTeam()->GetDataByID(team), r.cutscene, r.bgm, bornElite, injectBoss);
        r.slots = away->GetTeamIDList();
        return r;
    }
    static BioDB& Store() { return *DB::instance()->BioDB(); }

    TestTables m_Tables{m_Dir.File("db")};
};

}  // namespace

TEST_F(MonsterTeams, MembersStandInTheirPositionsAndGetStoreRecords) {
    const Result r = Process(1, 0, 0);
    EXPECT_EQ(r.slots, (std::vector<int>{10101, 0, 10101, 0, 0, 0}));
    EXPECT_EQ(r.cutscene, "unchanged");
    EXPECT_EQ(r.bgm, "bgm_1");
    ASSERT_NE(Store().GetBioDataByID(10101), nullptr);
    EXPECT_EQ(Store().GetBioDataByIndex(1), nullptr);  // one record for both positions

    // A member naming an appearance cutscene reports it.
    EXPECT_EQ(Process(2, 0, 0).cutscene, "cut_102");
}

TEST_F(MonsterTeams, ABornEliteTakesItsPositionOrNone) {
    EXPECT_EQ(Process(2, 1, 0).slots, (std::vector<int>{10101, 0, 10103, 0, 0, 0}));  // position 3
    EXPECT_EQ(Process(2, 0, 0).slots, (std::vector<int>{10101, 0, 10102, 0, 0, 0}));  // not born
    Store().Clear();
    EXPECT_EQ(Process(3, 1, 0).slots, (std::vector<int>{10101, 0, 0, 0, 0, 0}));  // position 0
    EXPECT_NE(Store().GetBioDataByID(10103), nullptr);                             // yet recorded
    EXPECT_EQ(Process(4, 1, 0).slots, (std::vector<int>{10101, 0, 0, 0, 0, 0}));  // position 7
}

TEST_F(MonsterTeams, TheBossStandsInSlotOneAndItsCutsceneWins) {
    const Result boss = Process(5, 0, 0);
    EXPECT_EQ(boss.slots, (std::vector<int>{10102, 10555, 10101, 0, 0, 0}));
    EXPECT_EQ(boss.cutscene, "cut_555");

    // An injected boss replaces the row's; without a cutscene of its own
    // the members' one stays.
    const Result injected = Process(2, 0, 10556);
    EXPECT_EQ(injected.slots, (std::vector<int>{10101, 10556, 10102, 0, 0, 0}));
    EXPECT_EQ(injected.cutscene, "cut_102");
    EXPECT_EQ(Process(5, 0, 10556).slots, (std::vector<int>{10102, 10556, 10101, 0, 0, 0}));
    EXPECT_EQ(Process(1, 0, 10555).slots, (std::vector<int>{10101, 10555, 10101, 0, 0, 0}));

    // A boss no creature row knows gets no record and leaves slot 1 as it was.
    const Result unknown = Process(1, 0, 10999);
    EXPECT_EQ(unknown.slots, (std::vector<int>{10101, 0, 10101, 0, 0, 0}));
    EXPECT_EQ(Store().GetBioDataByID(10999), nullptr);
    EXPECT_EQ(Errors("Monster ID Not Found:10999"), 1);
}

TEST_F(MonsterTeams, CountsByKind) {
    struct Case {
        int team, boss, elite, normal;
    };
    // Team 5's boss is also in its list: counted twice. Team 6 counts its
    // elite and monster; the NPC and the unknown id are not counted.
    const Case cases[] = {{1, 0, 0, 2}, {5, 2, 0, 2}, {6, 0, 1, 1}, {99, 0, 0, 0}};
    for (const Case& c : cases) {
        int boss = -1, elite = -1, normal = -1;
        Util::GetMonsterNum(c.team, boss, elite, normal);
        EXPECT_EQ(boss, c.boss) << c.team;
        EXPECT_EQ(elite, c.elite) << c.team;
        EXPECT_EQ(normal, c.normal) << c.team;
    }
}
