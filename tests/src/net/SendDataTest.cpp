// The request facade against a recording stand-in of the protocol scripts:
// every method, the script function it calls, its arguments with their
// kinds, the global argument tables it writes and its debug line.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BridgeTestSupport.h"
#include "RequestCases.h"
#include "data/player/CharData.h"
#include "data/player/CharDB.h"
#include "data/player/DB.h"
#include "data/player/GuildDB.h"
#include "data/player/GuildData.h"
#include "engine/Log.h"
#include "native/sdk/SdkDevice.h"
#include "net/bridge/Lualoader.h"
#include "net/bridge/NativeBridge.h"
#include "net/bridge/SpendReports.h"

using engine::LogType;
using tztest::LuaGlobal;
using tztest::RunLua;

namespace send_data_test {

using tztest::Case;
using tztest::Dict;

// Clear sets each of these script globals to nil. A table that a request writes but that is not
// listed here would keep its values into the next case of the same test and show up in that case's
// recorded text.
const char* kArgumentTables[] = {"FamilyOpValues",     "HeroAssigneds", "AdvRecordSelected",    "MissionKill",
                                 "KillMonsterTeams",   "SceneStar",     "TriggerEvents",        "FriendBattleGiveBuff",
                                 "MailActionIDs",      "AchievementRewards", "ChangePuzzles", "ExpeditionEndTable"};

class SendDataTest : public ::testing::Test {
protected:
    // Each test gets its own Lua state with the recorder script loaded. The state is reached
    // through NativeBridge afterwards, not through the local loader. If the assertion on it fails,
    // gtest skips the test body, so the helpers never run without a state.
    void SetUp() override {
        auto loader = std::make_shared<Lualoader>(&NativeBridge::RegisterLuaCallback);
        loader->OnScriptsLoaded(tztest::Scripts(
            {{"request_recorder", tztest::ReadFile(TZ_SOURCE_DIR "/tests/fixtures/net/request_recorder.lua")}}));
        ASSERT_NE(NativeBridge::luaState(), nullptr);
    }

    // A fresh start for one request: no argument tables, no calls, no lines.
    void Clear() {
        // Builds a single Lua chunk, "RecordedCalls = {} FamilyOpValues = nil HeroAssigneds = nil
        // ...". Lua needs no separator between statements beyond the space.
        std::string code = "RecordedCalls = {}";
        for (const char* name : kArgumentTables) code += std::string(" ") + name + " = nil";
        // RunLua answers with an empty string on success. A failed assertion here leaves only
        // Clear, not the test that called it, so the log and the device calls would then stay
        // uncleared.
        ASSERT_EQ(RunLua(code), "");
        engine::Log::ClearCaptured();
        native::SdkDevice::ClearCalls();
    }

    // Copies the recorder's list out of Lua, counting from 1 as Lua arrays do. Each entry is text
    // fixed at the moment of the call, with the argument tables as they stood then, so a later
    // table write doesn't change an earlier entry.
    static std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        int n = std::stoi(LuaGlobal("#RecordedCalls"));
        for (int k = 1; k <= n; ++k) calls.push_back(LuaGlobal("RecordedCalls[" + std::to_string(k) + "]"));
        return calls;
    }

    static std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const auto& e : engine::Log::Captured()) {
            if (e.text.find("Init MonoSingleton") != std::string::npos) continue;  // a store made on first use
            // Everything that is neither Log nor Warning gets "E ", exceptions included.
            const char* level = e.type == LogType::Log ? "I " : e.type == LogType::Warning ? "W " : "E ";
            lines.push_back(level + e.text);
        }
        return lines;
    }
};

}  // namespace send_data_test

using namespace send_data_test;

TEST_F(SendDataTest, EveryRequestReachesItsScriptFunctionWithItsArgumentsAndTables) {
    // Runs once, ahead of the loop, since Clear resets the script tables, calls, lines and device
    // calls but not the data stores. A store value changed by one case is therefore still there
    // for the next.
    tztest::PrepareRequests();
    std::set<std::string> reached;
    for (const Case& c : tztest::AllRequests()) {
        Clear();
        c.send();
        EXPECT_EQ(Calls(), c.calls) << c.method;
        EXPECT_EQ(Lines(), c.lines) << c.method;
        // Keeps the name before the bracket: "UIMailAction(3, 1, 7) MailActionIDs={1=14}" gives
        // "UIMailAction".
        for (const std::string& call : Calls()) reached.insert(call.substr(0, call.find('(')));
    }
    // Every request function of the scripts is reached, and nothing else.
    std::set<std::string> functions;
    int n = std::stoi(LuaGlobal("#RequestFunctions"));
    for (int k = 1; k <= n; ++k) functions.insert(LuaGlobal("RequestFunctions[" + std::to_string(k) + "]"));
    functions.insert({"UILogin", "UIDeleteAccount"});
    // Set equality fails in both directions: for a listed script function that no case reaches,
    // and for a call to a name that isn't listed.
    EXPECT_EQ(reached, functions);
    // Adding a request function to the scripts needs a case for it and a new number here. The set
    // holds distinct names, so a duplicate in the list would also make the count fall short.
    EXPECT_EQ(functions.size(), 128u);  // 126 request functions and the bridge's two
}

TEST_F(SendDataTest, ListTablesAreWrittenEvenWhenEmpty) {
    struct EmptyCase {
        const char* method;
        std::function<void()> send;
        const char* call;
    };
    // A count sent to the script covers what is in the table, not just the caller's list: the war
    // fight sends 2 because its two leading values are stored even when no buffs follow.
    const EmptyCase cases[] = {
        {"war fight without buffs", [] { SendData::luaFamilyWarFight(1, 9101, {}); },
         "UIFamilyWarFight(2) FamilyOpValues={1=1,2=9101}"},
        {"family op without values", [] { SendData::luaFamilyOp(7, 1, "", {}); },
         "UIFamilyOp(7, 1, \"\", 0) FamilyOpValues={}"},
        {"treasure without heroes", [] { SendData::luaFindTreasure(1, 24005, {}); },
         "UIFindTreasure(1, 24005, 0) HeroAssigneds={}"},
        {"mail action without mails", [] { SendData::luaMailAction(eMT_FriendMail, {}, eMA_Remove); },
         "UIMailAction(0, 0, 7) MailActionIDs={}"},
        {"no raid buff chosen", [] { SendData::luaFriendBattleGiveBuff({}, 2, 600); },
         "UIFriendBattleGiveBuff(2, 600) FriendBattleGiveBuff={}"},
        {"no achievement", [] {
             // This method takes a pointer, so the empty list needs an object to point at. Null is
             // a different case, in which nothing is sent.
             const std::vector<int> none;
             SendData::luaAchievementRewards(&none, true);
         },
         "UIAchievementRewards() AchievementRewards={}"},
        {"expedition end without heroes", [] { SendData::luaFightExpeditionEnd(3, {}, {}); },
         "UIFightExpeditionEnd(2, 3, 2) ExpeditionEndTable={1=0,2=0}"},
    };
    for (const auto& c : cases) {
        Clear();
        c.send();
        // The recorded text leaves out tables that are nil. After Clear, "={}" therefore proves
        // that the request wrote the table, even though it had nothing to put in it.
        EXPECT_EQ(Calls(), std::vector<std::string>{c.call}) << c.method;
    }
}

TEST_F(SendDataTest, ASecondWriteReplacesTheWholeTable) {
    Clear();
    SendData::luaMailAction(eMT_SystemMail, {11, 12, 13}, eMA_Get);
    // One id after three: if the table were filled in place, 2=12 and 3=13 would survive from the
    // first request.
    SendData::luaMailAction(eMT_SystemMail, {14}, eMA_Remove);
    SendData::luaFamilyWarSetTeam(9102, {3017, 3018});
    // The argument in UIAutoJoin(1) is the number of values, while the 0 passed in travels as
    // FamilyOpValues[1]. This request shares that table with the war team request, whose three
    // values must all be gone.
    SendData::luaAutoJoin(0);
    EXPECT_EQ(Calls(), (std::vector<std::string>{
                           "UIMailAction(3, 3, 2) MailActionIDs={1=11,2=12,3=13}",
                           "UIMailAction(3, 1, 7) MailActionIDs={1=14}",
                           "UIFamilyWarSetTeam(3) FamilyOpValues={1=9102,2=3017,3=3018} MailActionIDs={1=14}",
                           "UIAutoJoin(1) FamilyOpValues={1=0} MailActionIDs={1=14}",
                       }));
}

TEST_F(SendDataTest, TablesLeftUnwrittenKeepTheEarlierRequestsValues) {
    Clear();
    SendData::luaSendExploreResult(10, Dict<int>{{1, 1}});
    // An empty dictionary sends the count 0 and leaves the table alone, so {1=1} is still the
    // first request's. The script has to go by the count and not by the table's contents.
    SendData::luaSendExploreResult(20, Dict<int>{});
    EXPECT_EQ(Calls(), (std::vector<std::string>{"UISendExploreResult(10, 1) AdvRecordSelected={1=1}",
                                                 "UISendExploreResult(20, 0) AdvRecordSelected={1=1}"}));

    // A report on a map of type 1: no kills, stars or events. The kill
    // tables of the earlier report stay; SceneStar is written empty.
    Clear();
    Dict<int> events{{5, 1}};
    engine::OrderedMap<ESceneInfoTargetType, int> stars{{eSITT_UseItem, 2}};
    // Kill keys are type * 1000000 + group, so type 2 and group 15 give 2000015, with 3 as the
    // value. Fallen teams are keyed team * 1000 + position from 0, so team 7 starts at 7000, and
    // the value packs type and group in the same way as a kill key.
    SendData::luaExitNodeStatus(4002, Dict<Dict<int>>{{2, Dict<int>{{15, 3}}}},
                                Dict<Dict<std::vector<int>>>{{7, Dict<std::vector<int>>{{2, {15}}}}}, &stars, &events,
                                60, 100);
    // The two null pointers act differently: missing stars still write an empty SceneStar, while
    // missing events leave TriggerEvents untouched.
    SendData::luaExitNodeStatus(0, {}, {}, nullptr, nullptr, 75, 200);
    EXPECT_EQ(Calls(), (std::vector<std::string>{
                           "UIExitNodeStatus(4002, 1, 1, 1, 1, 60, 100) MissionKill={2000015=3} "
                           "KillMonsterTeams={7000=2000015} SceneStar={2=2} TriggerEvents={5=1}",
                           "UIExitNodeStatus(0, 0, 0, 0, 0, 75, 200) MissionKill={2000015=3} "
                           "KillMonsterTeams={7000=2000015} SceneStar={} TriggerEvents={5=1}",
                       }));

    // An empty event dictionary is still written.
    Clear();
    Dict<int> none;
    // A pointer to an empty dictionary replaces the table, where null would not. The kill tables
    // are absent from the text because Clear removed them and this report had nothing to write
    // there.
    SendData::luaExitNodeStatus(0, {}, {}, nullptr, &none, 1, 2);
    EXPECT_EQ(Calls(), std::vector<std::string>{"UIExitNodeStatus(0, 0, 0, 0, 0, 1, 2) SceneStar={} TriggerEvents={}"});
}

TEST_F(SendDataTest, GuardedRequestsSendNothingAndLogNothing) {
    struct GuardCase {
        const char* method;
        std::function<void()> send;
    };
    const GuardCase cases[] = {
        {"a puzzle change without pieces", [] { SendData::luaChangePuzzle(2, {}); }},
        {"achievement rewards without a list", [] { SendData::luaAchievementRewards(nullptr, true); }},
        {"guild war data outside a war", [] { SendData::luaGetFamilyWarData(); }},
    };
    for (const auto& c : cases) {
        Clear();
        c.send();
        EXPECT_EQ(Calls(), std::vector<std::string>{}) << c.method;
        EXPECT_EQ(Lines(), std::vector<std::string>{}) << c.method;
        // The guard has to come before the table write as well as before the call. An empty puzzle
        // list therefore leaves its table nil, unlike the empty lists that other requests do
        // write.
        EXPECT_EQ(LuaGlobal("ChangePuzzles"), "nil") << c.method;
        EXPECT_EQ(LuaGlobal("AchievementRewards"), "nil") << c.method;
    }
}

TEST_F(SendDataTest, SixtyFourBitAndUnsignedValuesKeepTheirBits) {
    Clear();
    // Unsigned ids reach the script as signed 32-bit numbers with the same bits: 4294967295
    // becomes -1 and 0x80000000 becomes -2147483648. The id also moves ahead of the count. The
    // 64-bit value goes as text, because a double would round INT64_MAX to 9223372036854775808.
    SendData::luaBuyItemmall(1, 5, 4294967295u, -42);
    SendData::luaBuyItemmall(8, 2, 0x80000000u, INT64_MAX);
    SendData::luaBuyItemmall(3, 7, 1, INT64_MIN);
    SendData::luaQueryItemmall(0, eEQT_Welfare, 4294967294u);
    EXPECT_EQ(Calls(), (std::vector<std::string>{
                           "UIBuyItemmall(1, -1, 5, \"-42\")",
                           "UIBuyItemmall(8, -2147483648, 2, \"9223372036854775807\")",
                           "UIBuyItemmall(3, 1, 7, \"-9223372036854775808\")",
                           "UIQueryItemmall(0, -2, 3)",
                       }));
}

TEST_F(SendDataTest, TheMainHeroIsReadAtTheMomentOfTheRequest) {
    Clear();
    auto me = DB::instance()->CharDB()->CharData();
    me->SetMainHero(1001);
    SendData::luaSelectMainHero();
    me->SetMainHero(1009);
    SendData::luaSelectMainHero();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"UISelectMainHero(1001)", "UISelectMainHero(1009)"}));

    // Without a character record nothing is sent.
    Clear();
    tztest::TaggedLog log;
    // Swaps the store's record for null, so the request must check for it before reading the main
    // hero.
    DB::instance()->CharDB()->SetCharData(nullptr);
    SendData::luaSelectMainHero();
    EXPECT_EQ(Calls(), std::vector<std::string>{});
    EXPECT_TRUE(log.Has("[C_#_ERR] SelectMainHero: no character record"));
}

TEST_F(SendDataTest, ReEnteringSendsTheRecordWithTheTeamSelectedNow) {
    auto record = tztest::PrepareRequests();
    Clear();
    // Set after the record was prepared, so the 7 in both expected calls shows that the team is
    // read from the store when the request is made.
    DB::instance()->TeamDB()->SetNowSelectTeam(7);
    DB::instance()->CharDB()->CharData()->SetIsAutoPlay(false);
    SendData::luaReEnterNode();
    SendData::luaNextEnterNode(1011);
    // Both requests send the same record. Only the first argument differs: 5 comes from the
    // record, 1011 from the caller.
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"UIEnterNode(5, 7, 3004, 2, 9, 0)", "UIEnterNode(1011, 7, 3004, 2, 9, 0)"}));

    // Without a record: the error line and no request.
    Clear();
    tztest::TaggedLog log;
    // Two ways to have no record are covered: the service is wired but its entry is empty, and
    // then no service is wired at all. Both must end in the same error.
    record->entry.reset();
    SendData::luaReEnterNode();
    SendData::luaNextEnterNode(1011);
    Service<INodeEntryRecord>::Unwire();
    SendData::luaReEnterNode();
    EXPECT_EQ(Calls(), std::vector<std::string>{});
    EXPECT_EQ(log.Count("[C_#_ERR] ReEnterNode is Fail. SceneTransferData is null."), 2);
    EXPECT_EQ(log.Count("[C_#_ERR] NextEnterNode is Fail. SceneTransferData is null."), 1);
    // Three lines for two re-entries and one next entry: luaNextEnterNode logs the same text as
    // luaReEnterNode, and the line is written before the record is checked. The tagged errors
    // don't appear among these captured lines, which is why they are counted through TaggedLog.
    EXPECT_EQ(Lines(), (std::vector<std::string>{tztest::Info("lua ReEnterNode"), tztest::Info("lua ReEnterNode"),
                                                 tztest::Info("lua ReEnterNode")}));
}

TEST_F(SendDataTest, AClosetOfFewerThanFourSlotsIsRefused) {
    Clear();
    tztest::TaggedLog log;
    // The slots are counted, not the filled ones, so the 0 in the middle still makes this a list
    // of 3.
    SendData::luaChangeCloset({21001, 0, 21003});
    EXPECT_EQ(Calls(), std::vector<std::string>{});
    EXPECT_TRUE(log.Has("[C_#_ERR] ChangeCloset: the closet list has 3 slots"));
}

TEST_F(SendDataTest, CreatingOrJoiningAGuildReportsItsAnalyticsEvent) {
    Clear();
    SendData::luaFamilyCreate("Lanterns", 2);
    SendData::luaJoinFamily(502);
    SendData::luaCancelJoinFamily(502);
    const auto events = native::SdkDevice::CallsOf("Native_EventLogS");
    // Three requests but two events: cancelling reports nothing. This must be a fatal check
    // because the lines below index into the list.
    ASSERT_EQ(events.size(), 2u);
    using Args = std::vector<std::optional<std::string>>;
    EXPECT_EQ(events[0].args, (Args{"af_achievement_unlocked", "creategroup", "1:2:3"}));
    EXPECT_EQ(events[1].args, (Args{"af_achievement_unlocked", "joingroup", "1:2:3"}));
    EXPECT_EQ(Calls().size(), 3u);
}

TEST_F(SendDataTest, ReportKeysThatWouldCollideRefuseTheReport) {
    struct Bad {
        const char* what;
        Dict<Dict<int>> kills;
        Dict<Dict<std::vector<int>>> teams;
    };
    // One more than a team's key range holds. Positions run from 0, so the last entry would get 7
    // * 1000 + 1000 = 8000, the first key of team 8. Repeated groups each take a position.
    const std::vector<int> tooMany(1001, 15);
    // Each case breaks the packing of keys. Group 1000000 of type 2 would give 3000000, which is
    // type 3 with group 0, and group -1 would give 1999999, which is type 1 with group 999999. A
    // team key has no room for the type, so two types of team 7 would both start at 7000. The last
    // two exceed 2147483647: 2147484 * 1000 is 2147484000, and 2148 * 1000000 is 2148000000.
    const Bad cases[] = {
        {"a kill of battle group 1000000", {{2, Dict<int>{{1000000, 1}}}}, {}},
        {"a kill of a negative battle group", {{2, Dict<int>{{-1, 1}}}}, {}},
        {"a fallen team of battle group 1000000", {}, {{7, Dict<std::vector<int>>{{2, {15, 1000000}}}}}},
        {"a team with 1001 fallen groups", {}, {{7, Dict<std::vector<int>>{{2, tooMany}}}}},
        {"a team filed under two team types", {}, {{7, Dict<std::vector<int>>{{2, {15}}, {3, {16}}}}}},
        {"a team id beyond 32 bits of key", {}, {{2147484, Dict<std::vector<int>>{{2, {15}}}}}},
        {"a team type beyond 32 bits of key", {{2148, Dict<int>{{1, 1}}}}, {}},
    };
    for (const auto& c : cases) {
        Clear();
        tztest::TaggedLog log;
        // Seeds both kill tables with marks, so that a refusal which had already cleared or partly
        // filled them would be noticed.
        ASSERT_EQ(RunLua("MissionKill = { [1] = 1 } KillMonsterTeams = { [2] = 2 }"), "");
        Dict<int> events{{5, 1}};
        SendData::luaExitNodeStatus(4003, c.kills, c.teams, nullptr, &events, 10, 20);
        EXPECT_EQ(Calls(), std::vector<std::string>{}) << c.what;
        EXPECT_EQ(log.Count("[C_#_ERR] ExitNodeStatus: mission 4003"), 1) << c.what;
        // Joins two strings, "1" and "2", to check both marks at once.
        EXPECT_EQ(LuaGlobal("MissionKill[1]") + LuaGlobal("KillMonsterTeams[2]"), "12") << c.what;
        // Null stars normally write an empty SceneStar, so nil here shows that the whole report is
        // checked before any table is written.
        EXPECT_EQ(LuaGlobal("SceneStar"), "nil") << c.what;
        EXPECT_EQ(LuaGlobal("TriggerEvents"), "nil") << c.what;
    }

    // The largest keys that stay apart are sent.
    Clear();
    // The upper limits on both sides: 1000 entries use positions 0 to 999, so the last key is
    // 7999, and group 999999 of type 2 packs to 2999999, just below type 3.
    const std::vector<int> most(1000, 999999);
    SendData::luaExitNodeStatus(4003, Dict<Dict<int>>{{2, Dict<int>{{999999, 1}}}},
                                Dict<Dict<std::vector<int>>>{{7, Dict<std::vector<int>>{{2, most}}}}, nullptr, nullptr,
                                10, 20);
    ASSERT_EQ(Calls().size(), 1u);
    // Compares only the part up to the closing bracket, as the text after it would spell out a
    // thousand table entries.
    EXPECT_EQ(Calls()[0].substr(0, Calls()[0].find(')') + 1), "UIExitNodeStatus(4003, 1, 1000, 0, 0, 10, 20)");
    EXPECT_EQ(LuaGlobal("KillMonsterTeams[7999]"), "2999999");
    EXPECT_EQ(LuaGlobal("MissionKill[2999999]"), "1");
}

TEST_F(SendDataTest, WithoutALuaStateNothingIsWrittenOrSent) {
    // The requests below cover one table, several tables and plain arguments. Each must notice the
    // missing state by itself and stay quiet, with no error or exception logged. SetUp builds a
    // new state for the next test.
    NativeBridge::LuaClose();
    SendData::luaMailAction(eMT_SystemMail, {1}, eMA_Read);
    SendData::luaExitNodeStatus(1, Dict<Dict<int>>{{2, Dict<int>{{15, 3}}}}, {}, nullptr, nullptr, 1, 2);
    SendData::luaChat(1, 1, 0, "hi");
    EXPECT_EQ(NativeBridge::luaState(), nullptr);
    EXPECT_FALSE(engine::Log::HasCaptured(LogType::Error));
    EXPECT_FALSE(engine::Log::HasCaptured(LogType::Exception));
}

TEST_F(SendDataTest, EachTalentAndRefineSpendIsReportedOnceByTheAnswerOfItsOwnRequest) {
    using A = SpendReports::EAnswer;
    Clear();
    // Reduces each spend event to its first and third arguments, for example "50
    // eBSL_ExpertPoint". An absent argument becomes empty text.
    const auto spent = [] {
        std::vector<std::string> out;
        for (const auto& c : native::SdkDevice::CallsOf("Native_EventLog_SpentCredits"))
            out.push_back(c.args[0].value_or("") + " " + c.args[2].value_or(""));
        return out;
    };
    // Still takes a place in the line of waiting Expert requests. Without it, the answer to this
    // request would be taken for the answer to the first reset and report 50 too early.
    SendData::luaCharacterExpertPointSet(3, 1);  // spends nothing
    SendData::luaCharacterExpertPointReset();
    // Spend belongs to the latest request of its kind, so it has to follow that request. Expert
    // now waits with nothing, then 50, and later 120, while PlayerBuff keeps a line of its own
    // holding 10.
    SpendReports::Spend(A::Expert, 50, "eBSL_ExpertPoint");
    SendData::luaCharacterBuffRankUnlock(0, 0);
    SpendReports::Spend(A::PlayerBuff, 10, "unlock");
    SendData::luaCharacterExpertPointReset();
    SpendReports::Spend(A::Expert, 120, "eBSL_ExpertPoint");
    EXPECT_EQ(SpendReports::Waiting(A::Expert), 3u);
    // The point's answer reports nothing; the refine grid's answer only its own unlock.
    SpendReports::Answered(A::Expert);
    EXPECT_TRUE(spent().empty());
    SpendReports::Answered(A::PlayerBuff);
    EXPECT_EQ(spent(), (std::vector<std::string>{"10 unlock"}));
    // Each reset by its own answer, the second not overwriting the first; a further answer reports nothing.
    SpendReports::Answered(A::Expert);
    SpendReports::Answered(A::Expert);
    // The Expert line is already empty here, and so is the PlayerBuff line below. An answer with
    // no waiting request must neither repeat a report nor take the count below 0.
    SpendReports::Answered(A::Expert);
    SpendReports::Answered(A::PlayerBuff);
    EXPECT_EQ(spent(), (std::vector<std::string>{"10 unlock", "50 eBSL_ExpertPoint", "120 eBSL_ExpertPoint"}));
    EXPECT_EQ(SpendReports::Waiting(A::Expert), 0u);
}
