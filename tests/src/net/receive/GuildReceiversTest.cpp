// The guild receivers: operation results, summaries, members, the log,
// technologies, the raid; and the guild war: targets, the fight with its
// three rounds, scores, the war log and the members' war teams.
#include "ReceiverFixture.h"

#include "stage/modes/GuildCleanTowerBattleStrategy.h"
#include "stage/modes/IBattleSceneStrategy.h"
#include "battle/engine/record/SBattlePrePareData.h"
#include "battle/engine/record/SBattlePreParePassData.h"
#include "battle/engine/record/SBattleStagePrePareData.h"
#include "core/EventKeys.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/GWarFamilyScore.h"
#include "data/player/GWarLogData.h"
#include "data/player/GWarPersonalScore.h"
#include "data/player/GWarTargetData.h"
#include "data/player/GuildDB.h"
#include "data/player/GuildData.h"
#include "data/player/GuildLogMessage.h"
#include "data/player/GuildMemberData.h"
#include "data/player/GuildSkillData.h"
#include "data/player/HeroData.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "PrepareText.h"
#include "ScriptRequests.h"

using namespace receivetest;
using tztest::TakeSent;

namespace {

constexpr int kOwn = 500;
constexpr int kEnemy = 700;

class Guild : public ReceiverFixture {
protected:
    // Replaces the fixture's scripts with recording ones for the guild requests. TakeSent then
    // returns the names called since it was last asked, separated by spaces, with arguments behind
    // colons.
    void StartScripts() override {
        auto loader = std::make_shared<Lualoader>(&NativeBridge::RegisterLuaCallback);
        loader->OnScriptsLoaded(tztest::Scripts({{"init.lua", tztest::RecordingScripts(
            {"UIGetFamilyData", "UIGetUpdateFamilyData", "UIGetFamilyMember", "UIGetUpdateFamilyMember",
             "UIGetFamilyLog", "UIGetUpdateFamilyLog", "UIGetFamilyWarData", "UIEnterNode", "UIQueryPvp"})}}));
    }
    void SetUp() override {
        ReceiverFixture::SetUp();
        // The fixture is set up first, then the guild ids are written. The receivers tell the
        // sides apart by these ids: 500 goes to the own guild, 700 to the war enemy, and 999 in
        // the tests to neither.
        Store().GuildData()->SetID(kOwn);
        Store().GuildData()->SetWarID(7);
        Store().GWarEnemyData()->SetID(kEnemy);
    }
    static GuildDB& Store() { return *DB::instance()->GuildDB(); }
    static std::string Text(ETextIndex index) { return Util::GetTextIndex(index); }
    // A result (code 33) with a message, or with a refusal code (message kind 1).
    static void Result(int type, bool ok, const std::string& message, int guild = kOwn) {
        // The order is guild, type, success, message kind, message. Kind 0 sends a quoted text;
        // Refusal below sends kind 1 with a bare number and the fixed type 36.
        Event(33, std::to_string(guild) + ", " + std::to_string(type) + ", " + (ok ? "1" : "0") + ", 0, \"" +
                      message + "\"");
    }
    static void Refusal(int code) { Event(33, std::to_string(kOwn) + ", 36, 0, 1, " + std::to_string(code)); }
    // A summary (code 30): the id, war state, free apply and list-clearing flag vary.
    static void Summary(int kind, int id, int warState = 0, bool freeApply = false, bool clearList = false) {
        // Many values differ from one another so that a reader one place off is noticed: 4000 is
        // read back as Gold, 123456 as GuildRaidDamage, 41 as the next unlock id and 250 as
        // WarPoint.
        std::string s = std::to_string(kind) + ", " + std::to_string(id) + ", 3003, \"Leader\", 4, 900, 65793, \"G" +
                        std::to_string(id) + "\", \"come\", \"hello\", 1600000000, 12, 2, 88000, 3, " +
                        (freeApply ? "true" : "false") + ", 3003, 3004, 0, 3005, 2, 2, 5, 1600001000, 4000, 123456, "
                        "1600002000, 3, 31, 4, 41, 7, " + std::to_string(warState) + ", 250, 6, 9, " +
                        (clearList ? "true" : "false");
        Event(30, s);
    }
    // A member (code 32) of a guild with a rank.
    static void Member(int guild, int id, int rank, int joinWar = 1) {
        // The rank chooses the group a member is filed in: 0 for applicants, 1 for EGM_R1, 4 for
        // EGM_R4. The values 10, 20, 30 after it are the donations, and 1004 is the main hero.
        Event(32, std::to_string(guild) + ", " + std::to_string(id) + ", 30, 2, \"M" + std::to_string(id) +
                      "\", 1600000000, 1, 5000, " + std::to_string(rank) + ", 10, 20, 30, 1600000100, 0, 0, 777, 1, "
                      "6000, " + std::to_string(joinWar) + ", 0, 1004, 25, 4, 3");
    }
    // A war team record (28 values) and one hero (43 values) of code 68 and 69.
    static std::string Player(int id) {
        // The player id is the second of the 28 values; the rest is the same for everyone, so
        // differences in power have to come from the heroes.
        return "4, " + std::to_string(id) + ", 5000, 30, 2, 28, 0, 0, 0, 0, 1, 1, 1, 1, 1, \"W\", 0, 0, 0, 1, 0, 0, "
               "0, 0, 0, 0, 4000, 0";
    }
    static std::string Hero(int hero, int level) {
        // The 43 values are 9 here, 4 times 7 for the equipment and 6 at the end. The level is the
        // second one, which the war team test varies to make one member stronger.
        std::string s = std::to_string(hero) + ", " + std::to_string(level) + ", 3, 1, 1, 1, 1, 1, 0";
        for (int k = 0; k < 4; ++k) s += ", " + std::to_string(20001 + 100 * k) + ", 3, 0, 0, 0, 0, 0";
        return s + ", 0, 0, 0, 0, 0, 255";
    }
};

}  // namespace

TEST_F(Guild, OperationResultsAskForWhatChangedOrTellTheRefusal) {
    // 150 seconds are two and a half minutes, and the text for "cd time" gets 2. The rest above
    // 120 also leaves room for a clock that ticks on during the test.
    Store().GuildCDTime = Me()->CurrentServerTime() + 150;
    // raise sends the event, sent is the exact text of the requests expected from it, and box is
    // the text of the notice; an empty one means that nothing may be asked or shown.
    struct Case {
        std::function<void()> raise;
        std::string sent, box;
    };
    const std::string refused = Text(ETextIndex::eTI_2989_GuildOperatingError);
    // A success asks for what its type changed. A refusal by message shows a box, except "haven
    // family", which asks for the guild's data, and an unknown text, which does nothing. A refusal
    // by number may do both, as 29 does; 6 and 21 share one text, and 17 gets the general one.
    const std::vector<Case> cases = {
        {[] { Result(6, true, ""); }, "UIGetUpdateFamilyMember", ""},
        {[] { Result(26, true, ""); }, "UIGetUpdateFamilyMember", ""},
        {[] { Result(8, true, ""); }, "UIGetUpdateFamilyData UIGetFamilyMember", ""},
        {[] { Result(21, true, ""); }, "UIGetFamilyMember", ""},
        {[] { Result(30, true, ""); }, "UIGetUpdateFamilyData", ""},
        {[] { Result(37, true, ""); }, "UIGetUpdateFamilyData UIGetFamilyWarData", ""},
        {[] { Result(4, true, ""); }, "UIGetFamilyMember", ""},
        {[] { Result(3, true, ""); }, "", ""},
        {[] { Result(40, true, ""); }, "", ""},
        {[] { Result(12, false, "haven family"); }, "UIGetFamilyData", ""},
        {[] { Result(12, false, "cd time"); }, "", engine::Format(Text(ETextIndex::eTI_3112_QuitGuildTime), 2)},
        {[] { Result(12, false, "family is full"); }, "", Text(ETextIndex::eTI_3031_GuildFull)},
        {[] { Result(12, false, "haven name"); }, "", Text(ETextIndex::eTI_3010_NameIsUsed)},
        {[] { Result(12, false, "something else"); }, "", ""},
        {[] { Refusal(0); }, "", ""},
        {[] { Refusal(-1); }, "", ""},
        {[] { Refusal(1); }, "", Text(ETextIndex::eTI_2994_CharacterNoPrivilige)},
        {[] { Refusal(6); }, "", Text(ETextIndex::eTI_2990_JoinWarMemberNotEnogh)},
        {[] { Refusal(21); }, "", Text(ETextIndex::eTI_2990_JoinWarMemberNotEnogh)},
        {[] { Refusal(8); }, "", engine::Format(Text(ETextIndex::eTI_591_), 0)},
        {[] { Refusal(29); }, "UIGetFamilyWarData", Text(ETextIndex::eTI_2978_RepeatSigninGWar)},
        {[] { Refusal(17); }, "", refused},
    };
    for (std::size_t k = 0; k < cases.size(); ++k) {
        // Boxes pile up over events, so they are emptied for each case; the requests are emptied
        // by TakeSent itself.
        screens->boxes.clear();
        cases[k].raise();
        EXPECT_EQ(TakeSent(), cases[k].sent) << "case " << k;
        if (cases[k].box.empty()) {
            EXPECT_TRUE(screens->boxes.empty()) << "case " << k;
        } else {
            ASSERT_EQ(screens->boxes.size(), 1u) << "case " << k;
            EXPECT_EQ(screens->boxes[0].text, cases[k].box) << "case " << k;
            EXPECT_EQ(screens->boxes[0].title, Text(ETextIndex::eTI_3000_SystemTitle));
        }
    }
    // Counted over the whole table, so just one of the refusals may report this error.
    EXPECT_EQ(Errors("FamilyWarError:eFWEC_TowerDataError"), 1);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Log,
                                         "UpdateFamilyResult:FamilyID:500|UpdateType:eFUT_DoWarSignUpResult|"
                                         "IsSucess:False|ErrorState:eFWEC_TowerDataError"));
}

TEST_F(Guild, CreatingJoiningAndLeavingAGuild) {
    // Created while the creation screen is not open: only the id.
    Store().GuildData()->SetID(0);
    Result(1, true, "", 501);
    EXPECT_EQ(Store().GuildData()->ID(), 501);
    EXPECT_TRUE(screens->boxes.empty());
    screens->screens.insert(EUI::ui_guild_create);
    Result(1, true, "", 502);
    // With the creation screen open, the same result also clears the screens and shows the notice;
    // the first result, without it, did neither.
    EXPECT_EQ(screens->managerCalls, (std::vector<std::string>{"DestroyAllUI keep"}));
    ASSERT_EQ(screens->boxes.size(), 1u);
    EXPECT_EQ(screens->boxes[0].text, Text(ETextIndex::eTI_3093_CreateGuildSuccess));

    // Joining a guild that takes applicants at once shows nothing; one not listed asks to wait.
    Summary(2, 600, 0, /*freeApply=*/true);
    screens->boxes.clear();
    Result(2, true, "", 600);
    Result(2, true, "", 601);
    EXPECT_EQ(Store().ApplyGuildID, 601);
    // One box for two applications: 600 is silent, and 601, which the list lacks, asks the player
    // to wait.
    ASSERT_EQ(screens->boxes.size(), 1u);
    EXPECT_EQ(screens->boxes[0].text, Text(ETextIndex::eTI_3084_GuildWaitJoin));
    // The refresh numbers were not cleared since the test began, so these two are all that the
    // summary and the results so far have caused.
    EXPECT_EQ(refreshes, (std::vector<int>{48, 48}));

    // Kicked: the box first, then the guild is forgotten and every guild screen closes.
    screens->boxes.clear();
    screens->managerCalls.clear();
    Result(7, true, "is kicked");
    ASSERT_EQ(screens->boxes.size(), 1u);
    EXPECT_EQ(screens->boxes[0].text, Text(ETextIndex::eTI_3103_GuildKicked));
    EXPECT_EQ(Store().GuildData()->ID(), 0);
    // The eleven guild screens, numbers 33 to 43, are closed in one call.
    EXPECT_EQ(screens->managerCalls, (std::vector<std::string>{"DestroyUIs 33 34 35 36 37 38 39 40 41 42 43"}));

    // Joined at once: everything asked for in full, the input window and the join screen closed.
    screens->windows.insert(EUI::window_input);
    screens->screens.insert(EUI::ui_guild_join);
    // The join screen is made the top one, since it is closed by a call for the top screen and not
    // by its name.
    screens->top = EUI::ui_guild_join;
    screens->boxes.clear();
    screens->managerCalls.clear();
    Result(33, true, "");
    // The three full requests and not the "Update" ones, because a new member has nothing stored
    // that could be brought up to date.
    EXPECT_EQ(TakeSent(), "UIGetFamilyData UIGetFamilyMember UIGetFamilyLog");
    EXPECT_EQ(screens->closed, (std::vector<EUI>{EUI::window_input}));
    EXPECT_EQ(screens->managerCalls, (std::vector<std::string>{"DestroyTopUI exclude skip"}));
    ASSERT_EQ(screens->boxes.size(), 1u);
    EXPECT_EQ(screens->boxes[0].text, Text(ETextIndex::eTI_3085_GuildJoinSuccess));

    // No search result: the open input window forgets its result, the list empties.
    screens->windows.insert(EUI::window_input);
    Result(14, true, "no data");
    EXPECT_TRUE(Store().GuildList().empty());
    Result(18, true, "no data");
    // Types 14 and 18 both report "no data", and each clears the window's result once.
    EXPECT_EQ(calls->lines, (std::vector<std::string>{"ClearSearchGuildData", "ClearSearchGuildData"}));
    EXPECT_EQ(screens->boxes.back().text, Text(ETextIndex::eTI_3114_GuildNotFind));
}

TEST_F(Guild, SummariesFillTheOwnGuildTheListTheSearchAndTheEnemy) {
    // War state 3 is a war being fought. It is given here so that the change to 0 further down
    // counts as its end.
    Summary(1, kOwn, 3);
    const GuildData& own = *Store().GuildData();
    EXPECT_EQ(own.Name(), "G500");
    EXPECT_EQ(own.Info(), "hello");
    EXPECT_EQ(own.Force(), 88000);
    // The officer is the 3005 among the four ids 3003, 3004, 0, 3005 of the summary.
    EXPECT_EQ(*own.Job().get(EGJ_PersonnelOfficer), 3005);
    EXPECT_EQ(own.Gold(), 4000);
    EXPECT_EQ(Store().GuildRaidDamage, 123456);
    EXPECT_EQ(Store().GuildRaidBossNextRankUnlockID, 41);
    EXPECT_EQ(own.WarPoint(), 250);
    EXPECT_TRUE(Store().GetPlayerGuild);
    EXPECT_EQ(refreshes, (std::vector<int>{76}));

    // The war ends: its data is cleared once, until a war fights again.
    Store().GWarArmyValue = 5;
    Summary(1, kOwn, 0);
    EXPECT_EQ(Store().GWarArmyValue, 0);
    EXPECT_TRUE(Store().ClearGWarDataDirty());
    // State 4 followed by 0 does not clear again, because the flag from the first clearing is
    // still set, so the 5 stays. Only state 3 takes the flag back and lets the next end of a war
    // clear the data.
    Store().GWarArmyValue = 5;
    Summary(1, kOwn, 4);
    Summary(1, kOwn, 0);
    EXPECT_EQ(Store().GWarArmyValue, 5);
    Summary(1, kOwn, 3);
    EXPECT_FALSE(Store().ClearGWarDataDirty());

    // The join list, emptied when asked; the guild applied to; a search result shown.
    Summary(2, 600);
    Summary(2, 601);
    Summary(2, 602, 0, false, /*clearList=*/true);
    // The list is emptied before the guild of the same summary is added, so 602 remains alone and
    // not an empty list.
    EXPECT_EQ(Store().GuildList().size(), 1u);
    Summary(3, 603);
    EXPECT_EQ(Store().ApplyGuildID, 603);
    // Kind 3 notes 603 as the guild applied to and also adds it to the list, beside 602.
    EXPECT_EQ(Store().GuildList().size(), 2u);
    screens->windows.insert(EUI::window_input);
    Summary(4, 604);
    EXPECT_EQ(Store().SearchGuildData()->ID(), 604);
    EXPECT_EQ(calls->lines, (std::vector<std::string>{"SetSearchGuildData 604"}));
    // An empty enemy replaces the one from SetUp, so that the id 700 checked below has to come
    // from the summary.
    Store().SetGWarEnemyData(std::make_shared<GuildData>());
    Summary(5, kEnemy, 3);
    EXPECT_EQ(Store().GWarEnemyData()->ID(), kEnemy);
    EXPECT_EQ(Store().GWarEnemyData()->WarState(), 3);
}

TEST_F(Guild, AMemberWhoseRankChangesKeepsItsWarData) {
    Member(kOwn, 3003, 1);
    auto member = Store().GuildData()->GetMemberData(3003);
    ASSERT_TRUE(member);
    EXPECT_EQ(member->Name, "M3003");
    EXPECT_EQ(member->MainHero->GetHeroID(), 1004);
    EXPECT_EQ(*member->DonateGroup().get(EGDG_Group3), 30);
    // Values that a member record does not bring: the record has 5000 and 6000, but no 9000. If
    // the second record built a new member, they would be lost.
    member->SetAttackForce(9000);
    member->WarFightDefendTarget = 2;
    member->WarFightDefendRank = 1;
    Member(kOwn, 3003, 4);
    auto moved = Store().GuildData()->GetMemberData(3003);
    // The same object is moved from the group of rank 1 to that of rank 4, so pointers held
    // elsewhere stay valid.
    EXPECT_EQ(moved, member);
    EXPECT_EQ(moved->Rank(), EGM_R4);
    // Taking the member out of the old group matters as much as adding it to the new one;
    // otherwise it would be listed twice.
    EXPECT_FALSE(Store().GuildData()->MemberDic().get(EGM_R1)->contains(3003));
    EXPECT_EQ(moved->AttackForce(), 9000);
    EXPECT_EQ(moved->WarFightDefendTarget, 2);
    EXPECT_EQ(moved->WarFightDefendRank, 1);
    // The enemy's members go to the enemy; a member of another guild nowhere.
    Member(kEnemy, 4004, 2);
    Member(999, 5005, 2);
    EXPECT_TRUE(Store().GWarEnemyData()->GetMemberData(4004));
    EXPECT_FALSE(Store().GuildData()->GetMemberData(5005));
    // Event 37 names a member by id alone and removes it.
    Event(37, "3003");
    EXPECT_FALSE(Store().GuildData()->GetMemberData(3003));

    // Applicants are dropped and the members asked for again.
    Member(kOwn, 3010, 0);
    refreshes.clear();
    Result(5, true, "");
    EXPECT_TRUE(Store().GuildData()->MemberDic().get(EGM_WaitToJoin)->empty());
    EXPECT_EQ(refreshes, (std::vector<int>{47}));
    EXPECT_EQ(TakeSent(), "UIGetFamilyMember");
}

TEST_F(Guild, LogLinesTechnologiesRaidsAndRedraws) {
    // Two lines of one second and type are both kept; the same line twice once.
    Event(31, "1600000000, 4, 1, 0, 0, \"Ann\", \"\"");
    Event(31, "1600000000, 4, 2, 0, 0, \"Bob\", \"\"");
    Event(31, "1600000000, 4, 2, 0, 0, \"Bob\", \"\"");
    Event(31, "1600000500, 12, 3, 23, 2, \"\", \"\"");
    const auto& log = Store().GuildData()->Message();
    ASSERT_EQ(log.size(), 3u);
    // The newest line comes first, although it arrived last.
    EXPECT_EQ(log[0]->m_Date, 1600000500);

    // The last value is the guild and the one before it the version: 8 is stored for guild 500,
    // together with level 2 of technology 23.
    Event(44, "23, 2, 150, 1600000900, 1600000950, 8, 500");
    auto skill = Store().GuildData()->GetTechnologyByID(23);
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->Lv(), 2);
    EXPECT_EQ(Store().GuildData()->SkillVersion(), 8);
    // The same technology for guild 700 must not touch the own one, and the one for 999 goes
    // nowhere.
    Event(44, "23, 5, 0, 0, 0, 9, 700");
    EXPECT_EQ(Store().GWarEnemyData()->GetTechnologyByID(23)->Lv(), 5);
    Event(44, "23, 7, 0, 0, 0, 9, 999");
    // Three technology events but one refresh: only the own guild's change redraws.
    EXPECT_EQ(refreshes, (std::vector<int>{51}));

    Event(50, "1, 9001, 3, 4");
    Event(50, "2, 9001, 3, 4");
    // Two raid events with the same scene lead to a single request, so one of the kinds 1 and 2
    // asks for nothing.
    EXPECT_EQ(TakeSent(), "UIEnterNode:9001:9:0:0:0:0");
    refreshes.clear();
    Event(38);
    Event(39);
    // The refreshes of both redraw events in order; 47 and 69 come up in each half and are not
    // merged.
    EXPECT_EQ(refreshes, (std::vector<int>{47, 49, 50, 69, 46, 48, 47, 51, 69}));
}

TEST_F(Guild, TheWarStateFillsBothSidesAndIgnoresAnUnknownGuild) {
    Member(kOwn, 3003, 1);
    Member(kOwn, 3004, 2);
    Member(kEnemy, 4004, 1);
    // A leftover target for a member that no building lists; the war state has to bring it back to
    // 0.
    Store().GuildData()->GetMemberData(3004)->WarFightDefendTarget = 77;
    // The own guild has a crystal, a team's hit points and a castle with three places, of which 0
    // is empty and 3099 has no hit points. The enemy has one castle, and guild 999 is there to be
    // refused.
    ASSERT_EQ(Lua(R"(FamilyMgr = { kWar = { StartTime = 1600003000, Members = 20, FamilyData = {
        { FamilyID = 500, Point = 120,
          TowerHP = { { TowerID = 5, BossID = 10001, MonsterTeam = 2, BossNowHp = 400, BossMaxHp = 1000 } },
          TeamHP = { { TeamID = 3003, TeamHP = { 100, 200 } } },
          BuildingTeam = { { BuildingID = 1, TeamIDs = { 3003, 0, 3099 } } } },
        { FamilyID = 700, Point = 90, TowerHP = {}, TeamHP = {}, BuildingTeam = { { BuildingID = 2, TeamIDs = { 4004 } } } },
        { FamilyID = 999, Point = 1 } } } })"), "");
    Event(53);
    EXPECT_EQ(Store().GWarTime, 1600003000);
    EXPECT_EQ(Store().GWarArmyValue, 120);
    EXPECT_EQ(Store().GWarEnemyValue, 90);
    EXPECT_EQ(Errors("guild 999 is neither the own guild nor the war enemy"), 1);
    // Crystals are stored under their TowerID and castles under their BuildingID, so the kind is
    // part of the lookup.
    auto crystal = Store().GetGWarTargetDataByTypeID(eGPT_Army, eGST_Crystal, 5);
    ASSERT_TRUE(crystal);
    EXPECT_EQ(crystal->TargetHp(), 400);
    auto castle = Store().GetGWarTargetDataByTypeID(eGPT_Army, eGST_Castle, 1);
    ASSERT_TRUE(castle);
    // The places are kept as sent, with the 0, so a position still means the same place. The map
    // of members leaves the 0 out and therefore has two entries.
    EXPECT_EQ(castle->MemberTeam(), (std::vector<int>{3003, 0, 3099}));
    EXPECT_EQ(castle->Members().size(), 2u);
    EXPECT_EQ(*castle->Members().get(3003), (std::vector<int>{100, 200}));
    // 3099 holds a place but has no hit points in TeamHP; it gets an empty list and not a missing
    // entry.
    EXPECT_TRUE(castle->Members().get(3099)->empty());
    // The target of a member is the BuildingID of the castle it stands in: 1 for 3003, 2 for the
    // enemy's 4004.
    EXPECT_EQ(Store().GuildData()->GetMemberData(3003)->WarFightDefendTarget, 1);
    EXPECT_EQ(Store().GuildData()->GetMemberData(3004)->WarFightDefendTarget, 0);
    EXPECT_EQ(Store().GWarEnemyData()->GetMemberData(4004)->WarFightDefendTarget, 2);
    EXPECT_EQ(refreshes, (std::vector<int>{46, 72}));

    // A crystal no longer listed keeps its last hit points.
    ASSERT_EQ(Lua("FamilyMgr.kWar.FamilyData = { { FamilyID = 500, Point = 130 } }"), "");
    Event(53);
    // The pointer taken before the second event still shows 400, while the points have gone on
    // from 120 to 130.
    EXPECT_EQ(crystal->TargetHp(), 400);
    EXPECT_EQ(Store().GWarArmyValue, 130);
}

TEST_F(Guild, ScoresLogsAndWarTeams) {
    Member(kOwn, 3003, 1);
    Member(kOwn, 3004, 2);
    // 3005 does not take part in the war. It gets heroes further down all the same, to show that
    // power alone gives no rank.
    Member(kOwn, 3005, 3, /*joinWar=*/0);
    Me()->SetID(3003);
    Store().GuildData()->GetMemberData(3003)->SetShowScore(true);
    // Key 0 holds the total of the own side and -1 that of the enemy; the other keys are player
    // ids. That is why four entries give two personal scores.
    ASSERT_EQ(Lua(R"(FamilyMgr = { kScore = {
        [0] = { AttackType = 700, KillNum = 9, Score = 300, DefendScuess = true },
        [-1] = { AttackType = 500, Score = 200 },
        [3003] = { Score = 50, KillNum = 2, DefendScuess = true },
        [3004] = { Score = 80, KillNum = 1 } } })"), "");
    Event(55);
    EXPECT_EQ(Store().ArmyScore()->EnemyFamilyID(), 700);
    EXPECT_EQ(Store().ArmyScore()->AllKillNum(), 9);
    EXPECT_EQ(Store().EnemyScore()->Score(), 200);
    ASSERT_EQ(Store().PersonalScore().size(), 2u);
    // The highest score comes first: 3004 with 80 before 3003 with 50, against the order of their
    // ids.
    EXPECT_EQ(Store().PersonalScore().begin()->first, 3004);
    EXPECT_TRUE(Store().PersonalScore().get(3003)->get()->DefendScuess());
    // The flag was set to true before the event, so it is the scores that take it back.
    EXPECT_FALSE(Store().GuildData()->GetMemberData(3003)->ShowScore());
    // Counted and not compared as a whole list, so other refresh numbers in between do not matter
    // here.
    EXPECT_EQ(std::count(refreshes.begin(), refreshes.end(), 72), 5);

    screens->screens.insert(EUI::ui_gwar_game);
    ASSERT_EQ(Lua(R"(FamilyMgr.kWarLog = {
        { LogType = 1, Log = { { Time = 10, AttackID = 3003, TargetType = 0, TargetID = 5, ChangeValue = 300, Destory = false },
                               { Time = 11, AttackID = 3004, TargetType = 1, TargetID = 2, ChangeValue = 0, Destory = true } } } })"), "");
    Event(56);
    auto page = Store().GWarGameLog().get(eGLP_Army);
    ASSERT_TRUE(page);
    ASSERT_EQ((*page)->size(), 2u);
    // For target type 0 the id is raised by 1000, 5 to 1005, while type 1 keeps its 2. The two
    // kinds thus stay apart in one field.
    EXPECT_EQ((**page)[0]->TargetID(), 1005);
    EXPECT_EQ((**page)[1]->TargetID(), 2);
    EXPECT_EQ((**page)[0]->TargetType(), 0) << "the kind of target is kept as the server named it";
    EXPECT_EQ((**page)[1]->TargetType(), 1);
    EXPECT_TRUE((**page)[1]->Destroyed());
    EXPECT_EQ(screens->ownRefreshes, (std::vector<std::pair<EUI, int>>{{EUI::ui_gwar_game, 73}}));

    // War teams: the defence heroes give the defence power, which ranks the war members.
    for (int id : {3003, 3004, 3005}) {
        Event(68, "1, " + std::to_string(id) + ", " + Player(id));
        // true files the hero for defence. 3003 gets level 10 and the others level 30, the only
        // difference between their teams.
        Event(69, "1, " + std::to_string(id) + ", true, 1, " + Hero(1001, id == 3003 ? 10 : 30));
    }
    // The same event with false files an attack hero, which is what gives 3003 an attack power
    // above 0.
    Event(69, "1, 3003, false, 1, " + Hero(1002, 20));
    Event(68, "3, 3003, " + Player(3003));
    // Player 9999 is no member of the guild; the event has to pass without disturbing the ranks
    // checked below.
    Event(69, "1, 9999, true, 1, " + Hero(1001, 20));
    const auto member = [](int id) { return Store().GuildData()->GetMemberData(id); };
    EXPECT_GT(member(3003)->AttackForce(), 0);
    EXPECT_GT(member(3004)->DefenceForce(), member(3003)->DefenceForce());
    // 3004 with the level 30 hero ranks first and 3003 second. 3005 has the same hero as 3004 but
    // stays at rank 0, as it is not in the war.
    EXPECT_EQ(member(3004)->WarFightDefendRank, 1);
    EXPECT_EQ(member(3003)->WarFightDefendRank, 2);
    EXPECT_GT(member(3005)->DefenceForce(), 0);
    EXPECT_EQ(member(3005)->WarFightDefendRank, 0);
}

TEST_F(Guild, AThreeRoundStrongholdFightAsksForEachRoundAndThenLoadsTheScene) {
    BusRecorder<std::shared_ptr<ISceneMode>> loads(EventKeys::LOAD_SCENE);
    // The war state is sent first because it creates castle 1; its empty TeamIDs are enough for
    // that.
    ASSERT_EQ(Lua("FamilyMgr = { kWar = { FamilyData = { { FamilyID = 500, BuildingTeam = { { BuildingID = 1, TeamIDs = {} } } } } } }"), "");
    Event(53);
    screens->windows.insert(EUI::window_gwar);
    // Type 1 is a stronghold. The three defenders mean three rounds, one for each.
    Event(54, "1, 2, { 4004, 4005, 4006 }, { 1, 1 }");
    // The round -1 in the request asks for the preparation; the numbers 0, 1 and 2 that follow ask
    // for the rounds themselves.
    EXPECT_EQ(TakeSent(), "UIQueryPvp:8:4:-1 UIGetFamilyWarData");
    EXPECT_EQ(screens->closed, (std::vector<EUI>{EUI::window_gwar}));
    EXPECT_EQ(Store().Members, (std::vector<int>{4004, 4005, 4006}));
    EXPECT_EQ(Store().NowFightType, 1);

    const std::string waves = "[[[], 0], [[], 0]], [[[], 0], [[], 0]], [[[], 0], [[], 0]]";
    // The prepared text may contain "]]", which would end a plain long string in Lua, so the
    // brackets carry two equals signs. The leading true marks the preparation, false a round's
    // result.
    Event(66, "true, 0, 4, 0, [==[" + tztest::PrepareText(waves) + "]==]");
    // The cast also proves the kind of fight that was built: for any other kind it gives null.
    auto* fight = dynamic_cast<GuildCleanTowerBattleStrategy*>(Store().NowGuildSceneStrategy.get());
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(fight->Defenders().size(), 3u);
    EXPECT_EQ(TakeSent(), "UIQueryPvp:8:4:0");
    // Each result asks for the round after its own: 0 leads to 1, and 1 to 2. The scene must not
    // load before all three are in.
    Event(66, "false, 0, 4, 0, \"round 0\"");
    EXPECT_EQ(TakeSent(), "UIQueryPvp:8:4:1");
    Event(66, "false, 1, 4, 0, \"round 1\"");
    EXPECT_EQ(TakeSent(), "UIQueryPvp:8:4:2");
    EXPECT_TRUE(loads.values.empty());
    Event(66, "false, 2, 4, 0, \"round 2\"");
    EXPECT_EQ(TakeSent(), "");
    ASSERT_EQ(loads.values.size(), 1u);
    // The scene gets the very object that has gathered the rounds, so the results checked below
    // are those it will play.
    EXPECT_EQ(loads.values[0].get(), fight);
    auto* battle = fight->BattleStagePrePareData()->CurrentBattle();
    // Each text has to be stored with its own round, so the number in it is compared with the
    // index.
    for (int r = 0; r < 3; ++r) EXPECT_EQ(battle->GetRound(r)->m_ResultStr.value_or(""), "round " + std::to_string(r));

    // A round the client does not have, and a crystal record for a castle fight.
    Event(66, "false, 3, 4, 0, \"x\"");
    EXPECT_EQ(Errors("Server戰鬥Pass 和Client 不同步"), 1);
    // Here the second number is 3, the one the crystal request uses, while the current fight was
    // asked for with 4; it finds no strategy.
    Event(66, "false, 0, 3, 0, \"x\"");
    EXPECT_EQ(Errors("No Strategy"), 1);
    // A crystal attack asks for the crystal fight.
    Event(54, "0, 5, {}, {}");
    EXPECT_EQ(TakeSent(), "UIQueryPvp:8:3:-1 UIGetFamilyWarData");
}
