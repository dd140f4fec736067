// The request facade against the sample protocol scripts and the sample
// server: every request reaches the server with its values, the main road's
// requests are answered with the server events the client expects, and the
// others are acknowledged.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "BridgeTestSupport.h"
#include "RequestCases.h"
#include "data/player/CharData.h"
#include "data/player/CharDB.h"
#include "data/player/DB.h"
#include "data/player/GuildDB.h"
#include "data/player/GuildData.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"
#include "net/bridge/Lualoader.h"
#include "net/bridge/NativeBridge.h"
#include "net/bridge/NetworkStatus.h"
#include "net/bridge/SendData.h"
#include "net/receive/CUpdateHeroInfo.h"
#include "support/SampleServerProcess.h"
#include "support/ServiceStandIns.h"
#include "support/TempDir.h"

using tztest::Dict;
using tztest::LuaGlobal;

namespace sample_requests_test {

// One server event as the dispatcher would get it: the code, then the
// values the scripts put on the stack after it ("12", "9:1010,0,0,1").
std::string EventText(NetworkStatus::ENetFlow code, lua_State* L) {
    std::string text = std::to_string(static_cast<int>(code));
    for (int i = 2; i <= lua_gettop(L); ++i) {
        text += i == 2 ? ":" : ",";
        if (lua_type(L, i) == LUA_TBOOLEAN) text += lua_toboolean(L, i) ? "true" : "false";
        else if (const char* s = lua_tostring(L, i)) text += s;
        else text += luaL_typename(L, i);
    }
    return text;
}

class SampleRequests : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(server.Start(&error)) << error;
        NetworkStatus::d_CreateCharacter() =
            NetworkStatus::delegate_Function::FromCallable([this] { needCharacter = true; });
        NetworkStatus::d_UpdateNetworkData().Append(NetworkStatus::delegate_Function_UpdateNetworkData::FromCallable(
            [this](NetworkStatus::ENetFlow code, lua_State* L) { events.push_back(EventText(code, L)); }));
        tztest::WireStandIn<tztest::HintPopupStandIn>().callHintUI = [this](const std::string& text) {
            hints.push_back(text);
        };
        // The hero functions the login sync's scripts call (the receivers hand them over).
        CUpdateHeroInfo::RegLuaFunction();
        tztest::StartSampleScripts(server.LoginPort());
    }
    void TearDown() override {
        tztest::StopSampleScripts();
        server.Stop();
    }

    // Logs in and enters world server 1; true once the character is in the
    // world, or the account turned out to have none.
    bool EnterWorld(const std::string& account) {
        NativeBridge::UserInfoCvSDK(account, "token-" + account);
        NativeBridge::UILogin("CVLogin");
        if (!pump.Until([this] { return Saw("6"); })) return false;
        SendData::luaSelectServer(1);
        return pump.Until([this] { return Saw("15") || needCharacter; });
    }
    bool Saw(const std::string& prefix) const {
        for (const auto& e : events)
            if (e == prefix || e.rfind(prefix + ":", 0) == 0) return true;
        return false;
    }
    // The events from the first one starting with `from` on.
    std::vector<std::string> EventsFrom(const std::string& from) const {
        for (std::size_t k = 0; k < events.size(); ++k)
            if (events[k] == from || events[k].rfind(from + ":", 0) == 0) return {events.begin() + k, events.end()};
        return {};
    }
    bool Answered(std::size_t count) {
        return pump.Until([&] { return events.size() >= count; });
    }

    SampleServerProcess server;
    tztest::NetPump pump;
    std::vector<std::string> events;
    std::vector<std::string> hints;
    bool needCharacter = false;
};

// The request functions the facade calls (the recorder's list).
std::vector<std::string> RequestFunctions() {
    const std::string recorder = tztest::ReadFile(TZ_SOURCE_DIR "/tests/fixtures/net/request_recorder.lua");
    const std::string list = recorder.substr(recorder.find("RequestFunctions = {"));
    const std::regex name("\"(UI[A-Za-z]+)\"");
    std::vector<std::string> names;
    for (auto it = std::sregex_iterator(list.begin(), list.begin() + list.find('}'), name);
         it != std::sregex_iterator(); ++it)
        names.push_back((*it)[1]);
    return names;
}

}  // namespace sample_requests_test

using namespace sample_requests_test;

// Every global function the client calls: the 126 request functions and the
// eight the bridge, the reconnection and the SDK's callbacks call.
TEST_F(SampleRequests, TheSampleScriptsHaveEveryGlobalTheClientCalls) {
    const std::vector<std::string> names = RequestFunctions();
    ASSERT_EQ(names.size(), 126u);
    for (const std::string& name : names) EXPECT_EQ(LuaGlobal("type(" + name + ")"), "function") << name;
    for (const char* name : {"InitialNetwork", "DestroyLua", "CloseAllConnect", "TryReconnectWorld", "UILogin",
                             "UserInfoCvSDK", "UIDeleteAccount", "UIQueryIAP"})
        EXPECT_EQ(LuaGlobal(std::string("type(") + name + ")"), "function") << name;
}

// The purchase callbacks' two queries reach the server with their values.
TEST_F(SampleRequests, ThePurchaseQueriesReachTheServer) {
    ASSERT_TRUE(EnterWorld("sample"));
    NativeBridge::CallLuaScript("UIQueryIAP", {2, 0, std::string("receipt-1"), std::string("payload-1"), 0, 0});
    ASSERT_TRUE(pump.Until([] { return LuaGlobal("NetSession.acks.UIQueryIAP ~= nil") == "true"; }));
    EXPECT_EQ(LuaGlobal("table.concat(NetSession.acks.UIQueryIAP, ',')"), "2,0,receipt-1,payload-1,0,0");
}

TEST_F(SampleRequests, EveryRequestReachesTheServerWithItsValues) {
    ASSERT_TRUE(EnterWorld("sample"));
    ASSERT_TRUE(Saw("15"));
    tztest::PrepareRequests();

    // The login server's requests are the login road's own (their tests);
    // here every request of the world server.
    const std::set<std::string> login = {"UILogin", "UIDeleteAccount", "UIConfirmEnterWorld"};
    // Answered with server events of their own rather than acknowledged.
    const std::set<std::string> answered = {"UICheckName", "UIChangeCharacterName", "UIChangeStyle",
                                            "UIChangeCloset", "UIChangeCharIcon", "UISelectMainHero",
                                            "UIEnterNode", "UIExitNodeStatus", "UISendHeart",
                                            "UIChatGetOtherPlayerData", "UIChat", "UIChatUpdate",
                                            "UIGuildChannelUpdate", "UIRequestMail", "UIMailAction",
                                            "UIMailSearchName", "UIQueryItemmall", "UIGetLoginReward",
                                            "UILoginRewardCheck", "UIQueryPvp",
                                            // the guilds: the list, joining and creation, and (once the
                                            // character is in a guild) the guild's own requests
                                            "UIGetFamilyJoin", "UIGetCharApply", "UIJoinFamily", "UIFamilyCreate",
                                            "UIGetFamilyData", "UIGetUpdateFamilyData", "UIGetFamilyMember",
                                            "UIGetUpdateFamilyMember", "UIGetFamilyLog", "UIGetUpdateFamilyLog",
                                            "UIChangeFamilyInfo", "UIChangeFamilyRecruit", "UIAutoJoin",
                                            "UILeaveFamilyMember", "UIDeleteFamily", "UIExchangeDonate",
                                            "UIClearDonateTime", "UIHeroEvolve", "UIBattlePasserRequest",
                                            "UIAchievementRewards",
                                            // the heroes' comments and ratings
                                            "UIAddHeroDiscussComment", "UIUpdateCollectionAppraise",
                                            // the talent reset (the point set and unlock name no sample group)
                                            "UIExpertPoint",
                                            // the guild members and applicants
                                            "UIAllowFamilyApply", "UIRejectFamilyApply", "UIAppointFamilyMember",
                                            "UIKickFamilyMember",
                                            // the abyss expedition
                                            "UIDoExpedition", "UIFightExpeditionStart", "UIFightExpeditionEnd",
                                            // the friends
                                            "UIFriendInvite", "UIFriendInviteAgree", "UIFriendInviteReject",
                                            "UIFriendQuery", "UIFriendRemove", "UISocialGreet",
                                            // the friend raids
                                            "UIGetFriendBattleList",
                                            // the costume closet
                                            "UIQueryCostume",
                                            // a tutorial seen
                                            "UINoviceLooked",
                                            // the field chest opened for a key
                                            "UIOpenTreasure",
                                            // the update flags: the achievements or the day's activities again
                                            "UIPlayerUpdateFlagManager",
                                            // the tower ranking
                                            "UIGetTowerRank",
                                            // the store-rating answer (kept in the sheet)
                                            "UICommentChanged"};
    std::set<std::string> acknowledged;
    for (const tztest::Case& c : tztest::AllRequests()) {
        const std::string function = c.calls.at(0).substr(0, c.calls.at(0).find('('));
        if (login.count(function)) continue;
        c.send();
        if (!answered.count(function)) acknowledged.insert(function);
    }
    const auto unacknowledged = [&] {
        std::string missing;
        for (const std::string& f : acknowledged)
            if (LuaGlobal("type(NetSession.acks." + f + ")") != "table") missing += " " + f;
        return missing;
    };
    ASSERT_TRUE(pump.Until([&] { return unacknowledged().empty(); }))
        << "not every request was acknowledged:" << unacknowledged();
    EXPECT_EQ(acknowledged.size() + answered.size() + login.size(), 128u);

    // The values arrive as they were sent, the argument tables after them.
    struct Echo {
        const char* expr;
        const char* value;
    };
    const Echo echoes[] = {
        {"NetSession.acks.UIHandleItem[1]", "3"},  // the last one: unlocking
        {"#NetSession.acks.UIHandleItem", "7"},
        {"NetSession.acks.UIFamilyOp[2]", "-2"},  // a 16-bit value
        {"NetSession.acks.UIBuyItemmall[4]", "0"},
        {"type(NetSession.acks.UIBuyItemmall[4])", "string"},
        {"NetSession.acks.UIUpdateCollectionCommentLikes[2]", "false"},
        {"NetSession.acks.UIFamilyWarSetTeam[1]", "5"},
        {"NetSession.acks.UIFamilyWarSetTeam[2][1]", "9101"},
        {"NetSession.acks.UIFamilyWarSetTeam[2][5]", "3020"},
        {"NetSession.acks.UIFamilyOp[3]", "note"},
        {"#NetSession.acks.UIFamilyOp[5]", "3"},
        {"NetSession.acks.UIFindTreasure[4][3]", "1010"},
        {"NetSession.acks.UISendExploreResult[3][3]", "1"},
        {"NetSession.acks.UIFriendBattleGiveBuff[3][2]", "42"},
        {"NetSession.acks.UIChangePuzzle[3][2]", "7"},
        {"NetSession.acks.UISetJob[1]", "2"},
        {"NetSession.acks.UISetJob[2][1]", "3010"},
    };
    for (const auto& e : echoes) EXPECT_EQ(LuaGlobal(e.expr), e.value) << e.expr;
    // The exit report of the node entered: its star table went along (three
    // stars, bits 0-2).
    EXPECT_TRUE(Saw("9:1010,7,5,6"));
}

TEST_F(SampleRequests, ANewCharacterIsNamedCreatedAndEntersTheWorld) {
    tztest::TaggedLog log;
    ASSERT_TRUE(EnterWorld("newcomer"));
    ASSERT_TRUE(needCharacter);

    SendData::luaCheckName("A");
    ASSERT_TRUE(pump.Until([&] { return log.Has("UpdateNetFlow : eInputNameTooShort"); }));
    SendData::luaCheckName("Sampler");
    SendData::luaCheckName("AVeryLongNameIndeed");
    ASSERT_TRUE(pump.Until([&] { return hints.size() >= 2; }));
    EXPECT_EQ(hints, (std::vector<std::string>{"CharacterNameRepeat", "CharacterNameLimit"}));
    SendData::luaCheckName("Nova");
    ASSERT_TRUE(pump.Until([&] { return log.Has("UpdateNetFlow : eCheckName"); }));

    events.clear();
    SendData::luaCreateCharacter("Nova", 1, 2, 3, 4, 5);
    ASSERT_TRUE(pump.Until([&] { return Saw("15"); }));
    // The sheet, the world's clock (the sample's time base and the seconds
    // its server has run), the currencies and the first mission, the whole
    // login sync (as the sample character gets it, its heroes owned by the
    // new one), the capital, the hearts, the end of the migration and the probe.
    ASSERT_GT(events.size(), 10u);
    EXPECT_EQ(events[1].rfind("49:1700000", 0), 0u) << events[1];
    EXPECT_EQ((std::vector<std::string>{events[0], events[2], events[3]}), (std::vector<std::string>{"8", "7", "14:4001,2"}));
    EXPECT_EQ(events[4].substr(0, 11), "13:2,150,0,");
    EXPECT_EQ(std::vector<std::string>(events.end() - 4, events.end()),
              (std::vector<std::string>{"12", "40:0,5,0,0", "15:newcomer,2001,1,Aurora", "75:true"}));
    std::set<std::string> codes;
    for (const std::string& e : events) codes.insert(e.substr(0, e.find(':')));
    for (const char* code : {"13", "19", "20", "21", "29", "36", "47", "51", "52", "57"})
        EXPECT_EQ(codes.count(code), 1u) << code;
    EXPECT_EQ(LuaGlobal("PlayerInfoData.PlayerName"), "Nova");
    EXPECT_EQ(LuaGlobal("PlayerInfoData.PLayerID"), "2001");
    EXPECT_EQ(LuaGlobal("PlayerInfoData.SModelModifier.Gender"), "1");
    EXPECT_EQ(LuaGlobal("PlayerInfoData.SModelModifier.HairColor"), "5");
    EXPECT_EQ(LuaGlobal("PlayerInfoData.CurrencyList[1]"), "100000");
    // Above its heroes' levels, with evolve points for their first stars.
    EXPECT_EQ(LuaGlobal("PlayerInfoData.PlayerLv"), "25");
    EXPECT_EQ(LuaGlobal("PlayerInfoData.CurrencyList[9]"), "300");

    // The look, the name, the icon and the main hero come back in the sheet.
    events.clear();
    SendData::luaChangeStyle(0, 6, 7, 8, 9);
    SendData::luaChangeCharacterName("Sampler");  // taken
    SendData::luaChangeCharacterName("Nova II");
    SendData::luaChangeCharIcon(4);
    DB::instance()->CharDB()->CharData()->SetMainHero(1007);
    SendData::luaSelectMainHero();
    SendData::luaChangeCloset({21001, 0, 25033, 21004});
    ASSERT_TRUE(Answered(5));
    EXPECT_EQ(events, (std::vector<std::string>{"8", "8", "8", "8", "8"}));
    EXPECT_EQ(hints.back(), "CharacterNameRepeat");
    EXPECT_EQ(LuaGlobal("PlayerInfoData.SModelModifier.FaceStyle"), "6");
    EXPECT_EQ(LuaGlobal("PlayerInfoData.PlayerName"), "Nova II");
    EXPECT_EQ(LuaGlobal("PlayerInfoData.ChangeNameTimes"), "1");
    EXPECT_EQ(LuaGlobal("PlayerInfoData.Icon"), "4");
    EXPECT_EQ(LuaGlobal("PlayerInfoData.MainHero"), "1007");
    EXPECT_EQ(LuaGlobal("PlayerInfoData.closet_id_0"), "21001");
    EXPECT_EQ(LuaGlobal("PlayerInfoData.closet_id_2"), "25033");
    EXPECT_EQ(LuaGlobal("PlayerInfoData.closet_id_3"), "21004");
}

TEST_F(SampleRequests, TheHubDataComesWithTheCharacter) {
    ASSERT_TRUE(EnterWorld("sample"));
    std::vector<std::string> sync = EventsFrom("8");
    ASSERT_GT(sync.size(), 10u);
    // The world's clock after the sheet.
    EXPECT_EQ(sync[1].rfind("49:1700000", 0), 0u) << sync[1];
    sync.erase(sync.begin() + 1);
    // Then every feature open, not announced ("Sampler" has cleared stage 1010).
    for (int bit = 0; bit < 26; ++bit)
        EXPECT_EQ(sync[1 + bit], "34:false," + std::to_string(1 << bit)) << bit;
    sync.erase(sync.begin() + 1, sync.begin() + 27);
    EXPECT_EQ(std::vector<std::string>(sync.begin(), sync.begin() + 7),
              (std::vector<std::string>{"8", "7", "9:1010,3,4,5", "9:1011,2,1,2", "14:4001,1", "14:4002,1", "14:4003,2"}));
    // The login sync follows (its own test), then the capital, the hearts left to give, the end of
    // the migration and the probe.
    EXPECT_EQ(sync[7].substr(0, 5), "13:2,");
    EXPECT_EQ(std::vector<std::string>(sync.end() - 4, sync.end()),
              (std::vector<std::string>{"12", "40:0,5,0,0", "15:sample,1001,1,Aurora", "75:true"}));
    EXPECT_EQ(LuaGlobal("PlayerInfoData.CurrencyList[1]"), "12000");
    EXPECT_EQ(LuaGlobal("PlayerInfoData.CurrencyList[3]"), "150");
    EXPECT_EQ(LuaGlobal("PlayerInfoData.FirstDepositCompleted"), "0");
}

// A team changed on a team screen goes with its heroes by slot, read back
// from the client, and the server's confirmation writes the team as it took
// it; an unchanged team goes without heroes and is only acknowledged.
TEST_F(SampleRequests, AChangedTeamIsSentWithItsHeroesAndTheServerTakesIt) {
    ASSERT_TRUE(EnterWorld("sample"));
    std::shared_ptr<TeamData> team = DB::instance()->TeamDB()->GetTeamData(2);
    ASSERT_TRUE(team);
    team->ClearTeamInfo();
    for (int slot = 0; slot < 4; ++slot) team->SetTeamMember(slot, 1001 + 3 * slot);
    team->m_Dirty = true;
    SendData::luaTeam(2);
    EXPECT_FALSE(team->m_Dirty) << "the scripts' read clears it";
    team->ClearTeamInfo();
    ASSERT_TRUE(pump.Until([&] { return team->GetID(3) == 1010; }));
    EXPECT_EQ((std::vector<int>{team->GetID(0), team->GetID(1), team->GetID(2), team->GetID(4)}),
              (std::vector<int>{1001, 1004, 1007, 0}));
    SendData::luaTeam(2);
    ASSERT_TRUE(pump.Until([] { return LuaGlobal("NetSession.acks.UITeam ~= nil") == "true"; }));
    EXPECT_EQ(LuaGlobal("NetSession.acks.UITeam[1]"), "2");
    EXPECT_EQ(LuaGlobal("#NetSession.acks.UITeam[2]"), "0");
}

// The store-rating prompt's answer is kept with the character: the sheet
// that answers it carries it.
TEST_F(SampleRequests, TheStoreRatingAnswerComesBackInTheSheet) {
    ASSERT_TRUE(EnterWorld("sample"));
    EXPECT_EQ(LuaGlobal("PlayerInfoData.Comment"), "0");
    events.clear();
    SendData::luaCommentChanged(2);
    ASSERT_TRUE(pump.Until([] { return LuaGlobal("PlayerInfoData.Comment") == "2"; }));
    EXPECT_TRUE(Saw("8"));  // the sheet's event, which fills the player record
}

// What the requests changed is there again at the login after the server
// started again on its character file: a costume bought in the closet and
// worn, and the costume a puzzle board gave, each in the slot it was given,
// a mail's attachment collected, a talent's points, a hero's skill raised,
// two friend requests agreed to and a friend removed. A login without a
// restart tells them too.
TEST_F(SampleRequests, WhatTheRequestsChangedComesBackAtTheLoginAfterARestart) {
    tztest::TempDir dir;
    const std::string characters = dir.Path() + "/characters.json";
    auto start = [&](bool restart) {
        if (restart) {
            server.Stop();
            std::string error;
            ASSERT_TRUE(server.Start({{"--character-file", characters}}, &error)) << error;
        }
        NativeBridge::RedirectConnectLoginIP("127.0.0.1", std::to_string(server.LoginPort()));
        events.clear();
        ASSERT_TRUE(EnterWorld("sample"));
    };
    const std::string bought = "26:5,1,0,50101,101,21040,1,", won = "26:5,1,0,50150,150,21049,1,",
                      talent = "29:3,0,1,2,0,1";
    auto has = [this](const std::string& record) {
        return std::any_of(events.begin(), events.end(), [&](const std::string& e) { return e.rfind(record, 0) == 0; });
    };
    // The first hero's first skill rank as the hero records bring it.
    ASSERT_EQ(tztest::RunLua("local add = lua_AddHeroInfo\n"
                             "lua_AddHeroInfo = function(owner, hero)\n"
                             "  if type(hero) == 'table' and hero.ID == 1001 then FirstSkill = hero.skill_0 end\n"
                             "  return add(owner, hero)\n"
                             "end"),
              "");
    auto firstSkill = [] { return LuaGlobal("FirstSkill"); };
    auto count = [this](const std::string& record) {
        return std::count_if(events.begin(), events.end(), [&](const std::string& e) { return e.rfind(record, 0) == 0; });
    };
    auto firstMail = [this] {
        for (const std::string& e : events)
            if (e.rfind("51:0,1,", 0) == 0 && e.find(",Mail number 1,") != std::string::npos)
                return e.substr(e.find(",Mail number 1,"));
        return std::string("<none>");
    };
    start(true);
    EXPECT_EQ(firstMail(), ",Mail number 1,0,0,24001,2,1700000001");
    EXPECT_FALSE(has(bought));
    EXPECT_FALSE(has(talent));
    EXPECT_EQ(firstSkill(), "1");
    EXPECT_EQ(count("19:0"), 30);  // the friends
    EXPECT_EQ(count("20:"), 5);    // the requests, the first sent at 1700000100
    SendData::luaFriendInviteAgree(3001);
    SendData::luaFriendInviteAgree(3002);
    SendData::luaFriendRemove(2001);
    SendData::luaHeroSkillLevelUp(1001, 2, 0);
    SendData::luaBuyItemmall(7, 21040, 0, 0);
    SendData::luaPuzzleReward(4);
    SendData::luaChangeCloset({21040, 0, 0, 0});
    SendData::luaMailAction(static_cast<EMailType>(3), {1}, static_cast<EMailAction>(2));  // collected
    SendData::luaCharacterExpertPointSet(1, 2);
    ASSERT_TRUE(pump.Until([&] { return has(bought) && has(won) && has(talent); }));
    ASSERT_TRUE(pump.Until([] { return LuaGlobal("PlayerInfoData.closet_id_0") == "21040"; }));
    ASSERT_TRUE(pump.Until([&] { return firstSkill() == "2"; }));

    for (bool restart : {true, false}) {
        ASSERT_TRUE(tztest::RunLua("FirstSkill = nil").empty());
        start(restart);
        EXPECT_EQ(firstSkill(), "2") << restart;
        EXPECT_TRUE(has(bought)) << restart;
        EXPECT_TRUE(has(won)) << restart;
        EXPECT_TRUE(has(talent)) << restart;
        EXPECT_FALSE(has("29:3,0,1,1,0,1")) << restart;  // the sync's own first row is not told
        EXPECT_EQ(firstMail(), ",Mail number 1,2,-1,0,0,1700000001") << restart;
        EXPECT_EQ(count("19:0"), 31) << restart;
        EXPECT_EQ(count("20:"), 3) << restart;
        EXPECT_FALSE(has("20:1700000100,")) << restart;
        EXPECT_EQ(LuaGlobal("PlayerInfoData.closet_id_0"), "21040") << restart;
    }
}

TEST_F(SampleRequests, AnotherPlayersCardIsAskedForAndGivenAHeartOnce) {
    ASSERT_TRUE(EnterWorld("sample"));
    // The card of a friend opens the player window (the chat's event 2).
    events.clear();
    SendData::luaChatGetOtherPlayerData(2003);
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(events, (std::vector<std::string>{"41:2"}));
    EXPECT_EQ(LuaGlobal("FriendMgr.FriendData[1].ID"), "2003");
    EXPECT_EQ(LuaGlobal("FriendMgr.FriendData[1].Name"), "Friend2003");
    EXPECT_EQ(LuaGlobal("FriendMgr.FriendData[1].DayHeart"), "2");

    // A heart: one fewer to give, the friend listed, its card with one more.
    events.clear();
    SendData::luaSendHeart(2003);
    ASSERT_TRUE(Answered(3));
    EXPECT_EQ(events, (std::vector<std::string>{"40:0,4,0,0", "40:1,2003", "40:2"}));
    EXPECT_EQ(LuaGlobal("FriendMgr.FriendData[1].DayHeart"), "3");
    EXPECT_EQ(LuaGlobal("FriendMgr.FriendData[1].AllGetHeart"), "4");
    // Not twice a day; a player without a card gets none and no card opens.
    events.clear();
    SendData::luaSendHeart(2003);
    SendData::luaChatGetOtherPlayerData(9999);
    SendData::luaSendHeart(9999);
    ASSERT_TRUE(Answered(4));
    EXPECT_EQ(events, (std::vector<std::string>{"40:0,4,0,0", "40:1,2003", "40:0,4,0,0", "40:1,2003"}));
}

// A tower floor and an event stage are battles alone: each entry carries
// its one monster team (the scene's), without drops.
TEST_F(SampleRequests, ATowerFloorAndAnEventStageAreEnteredWithTheirMonsterTeam) {
    ASSERT_TRUE(EnterWorld("climber"));
    SendData::luaCreateCharacter("Ivy", 1, 2, 3, 4, 5);
    ASSERT_TRUE(pump.Until([&] { return Saw("15"); }));
    const struct {
        int node;
        const char* team;
    } cases[] = {{4001, "30701"}, {4003, "30703"}, {20001, "30801"}, {20002, "30802"}, {20011, "30805"}};
    for (const auto& c : cases) {
        events.clear();
        SendData::luaEnterNode(c.node, 4, 0, 0, 0, 0);
        ASSERT_TRUE(pump.Until([&] { return Saw("12"); })) << c.node;
        EXPECT_EQ(LuaGlobal("NodeMgr.kNodeInfoList.NodeID"), std::to_string(c.node));
        EXPECT_EQ(LuaGlobal("#NodeMgr.kNodeInfoList.Detail"), "1") << c.node;
        EXPECT_EQ(LuaGlobal("NodeMgr.kNodeInfoList.Detail[1].MonsterTeam[1].MonsterTeamID"), c.team) << c.node;
        EXPECT_EQ(LuaGlobal("NodeMgr.kNodeInfoList.Detail[1].MonsterTeam[1].GeneraterID"), "1") << c.node;
        EXPECT_EQ(LuaGlobal("#NodeMgr.kNodeInfoList.Detail[1].MonsterTeam[1].DropItems"), "0") << c.node;
    }
}

// A friend raid is entered in the scene of its activity, with that boss's
// monster team: the titan's raids of Friend2001 in scene 70001, the forest
// king's raid of Friend2004 (at a tenth of its 2,640 HP) in scene 70002; a
// raid in the other raid's scene is not open. Its damage fells the boss:
// the end.
TEST_F(SampleRequests, AFriendRaidIsEnteredInTheSceneOfItsBossAndItsDamageEndsIt) {
    ASSERT_TRUE(EnterWorld("raider"));
    SendData::luaCreateCharacter("Rue", 1, 2, 3, 4, 5);
    ASSERT_TRUE(pump.Until([&] { return Saw("15"); }));
    events.clear();
    SendData::luaGetFriendBattleList();
    ASSERT_TRUE(Answered(7));
    EXPECT_EQ(events[5], "48:0,2004,Friend2004,32,264,1700010800,3,0,0,0");

    const struct {
        int scene, finder;
        const char* team;  // "" for a refusal
    } cases[] = {{70001, 2001, "30601"}, {70001, 2004, ""}, {70002, 2001, ""}, {70002, 2004, "30602"}};
    for (const auto& c : cases) {
        events.clear();
        SendData::luaEnterNode(c.scene, 6, 0, 0, c.finder, 0);
        ASSERT_TRUE(pump.Until([&] { return Saw("12") || Saw("58"); })) << c.scene << " " << c.finder;
        if (*c.team == '\0') {
            EXPECT_EQ(events, std::vector<std::string>{"58:8," + std::to_string(c.scene)}) << c.finder;
            continue;
        }
        EXPECT_EQ(LuaGlobal("NodeMgr.kNodeInfoList.NodeID"), std::to_string(c.scene));
        EXPECT_EQ(LuaGlobal("NodeMgr.kNodeInfoList.NodeType"), "11");
        EXPECT_EQ(LuaGlobal("NodeMgr.kNodeInfoList.Var1"), std::to_string(c.finder));
        EXPECT_EQ(LuaGlobal("NodeMgr.kNodeInfoList.Detail[1].MonsterTeam[1].MonsterTeamID"), c.team) << c.scene;
        if (c.finder == 2001) {  // left without a fight: its record, then the exit
            events.clear();
            SendData::luaExitNodeBattleData(100);
            ASSERT_TRUE(Answered(2));
            EXPECT_EQ(events[0], "48:0,2001,Friend2001,31,10700,1700091800,2,0,0,0");
            continue;
        }
        events.clear();
        SendData::luaExitNodeBattleData(2000);
        ASSERT_TRUE(Answered(2));
        EXPECT_EQ(events, (std::vector<std::string>{"48:2,2004,0,4,1700010800", "12"}));
    }
}

// The guild raid's attack, accepted, enters the raid's boss scene 60001 with
// the guild raid team: a guild raid node (type 12) with the scene's weak
// team 30603 and no keys taken (no sheet); another scene is not open. Its
// battle's result leaves the scene.
TEST_F(SampleRequests, TheGuildRaidIsEnteredInItsBossSceneWithItsWeakTeamAndLeft) {
    ASSERT_TRUE(EnterWorld("raider"));
    SendData::luaCreateCharacter("Rue", 1, 2, 3, 4, 5);
    ASSERT_TRUE(pump.Until([&] { return Saw("15"); }));

    events.clear();
    SendData::luaEnterNode(60002, 9, 0, 0, 0, 0);
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(events, std::vector<std::string>{"58:8,60002"});

    events.clear();
    SendData::luaEnterNode(60001, 9, 0, 0, 0, 0);
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(events, std::vector<std::string>{"12"});
    EXPECT_EQ(LuaGlobal("NodeMgr.kNodeInfoList.UpdateType"), "0");
    EXPECT_EQ(LuaGlobal("NodeMgr.kNodeInfoList.NodeID"), "60001");
    EXPECT_EQ(LuaGlobal("NodeMgr.kNodeInfoList.NodeType"), "12");
    EXPECT_EQ(LuaGlobal("NodeMgr.kNodeInfoList.CharTeamID"), "9");
    EXPECT_EQ(LuaGlobal("#NodeMgr.kNodeInfoList.Detail"), "1");
    EXPECT_EQ(LuaGlobal("NodeMgr.kNodeInfoList.Detail[1].MonsterTeam[1].MonsterTeamID"), "30603");

    events.clear();
    SendData::luaExitNodeStatus(0, {}, {}, nullptr, nullptr, 30, 1181);
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(events, std::vector<std::string>{"12"});
    EXPECT_EQ(LuaGlobal("NodeMgr.kNodeInfoList.UpdateType"), "1");
    EXPECT_EQ(LuaGlobal("NodeMgr.kNodeInfoList.NodeID"), "60001");
}

TEST_F(SampleRequests, AStageIsEnteredWonAndLeft) {
    ASSERT_TRUE(EnterWorld("newcomer"));
    SendData::luaCreateCharacter("Nova", 1, 2, 3, 4, 5);
    ASSERT_TRUE(pump.Until([&] { return Saw("15"); }));

    // The second stage is not open yet.
    events.clear();
    SendData::luaEnterNode(1011, 1, 0, 0, 0, 0);
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(events, std::vector<std::string>{"58:8,1011"});

    events.clear();
    SendData::luaEnterNode(1010, 2, 3004, 1, 7, 0);
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(events, (std::vector<std::string>{"9:1010,0,0,1", "12"}));
    const struct {
        const char* field;
        const char* value;
    } entry[] = {
        {"UpdateType", "0"},   {"NodeID", "1010"},   {"NodeType", "1"},        {"MissionID", "4001"},
        {"CharTeamID", "2"},   {"FriendID", "3004"}, {"BonusIndex", "1"},      {"Var1", "7"},
        {"EnterTimes", "1"},   {"#Detail", "1"},     {"#ExploreEvent", "0"},
        {"Detail[1].MonsterTeam[1].MonsterTeamID", "30011"}, {"Detail[1].MonsterTeam[1].GeneraterID", "1"},
        {"Detail[1].MonsterTeam[1].DropItems[2].ItemID", "24001"},
    };
    for (const auto& f : entry) {
        std::string expr = f.field[0] == '#' ? "#NodeMgr.kNodeInfoList." + std::string(f.field + 1)
                                             : "NodeMgr.kNodeInfoList." + std::string(f.field);
        EXPECT_EQ(LuaGlobal(expr), f.value) << f.field;
    }

    // The battle is won with two star targets: three stars (bits 0-2, 7),
    // the mission done, the next one open, gold and the drops of the first
    // clear.
    events.clear();
    engine::OrderedMap<ESceneInfoTargetType, int> stars{{eSITT_CompleteTime, 1}, {eSITT_DieTimes, 1}};
    SendData::luaExitNodeStatus(4001, Dict<Dict<int>>{{0, Dict<int>{{1, 3}}}},
                                Dict<Dict<std::vector<int>>>{{1, Dict<std::vector<int>>{{0, {1}}}}}, &stars, nullptr,
                                90, 5000);
    ASSERT_TRUE(Answered(6));
    EXPECT_EQ(events, (std::vector<std::string>{"14:4001,1", "14:4002,2", "9:1010,7,1,1", "57:1", "7", "12"}));
    EXPECT_EQ(LuaGlobal("NodeMgr.kNodeInfoList.UpdateType"), "1");
    EXPECT_EQ(LuaGlobal("NodeMgr.kNodeInfoList.Gold"), "150");
    EXPECT_EQ(LuaGlobal("NodeMgr.kNodeInfoList.AchieveStars"), "7");
    EXPECT_EQ(LuaGlobal("NodeMgr.kNodeInfoList.DropItems[1].ItemID"), "24001");
    EXPECT_EQ(LuaGlobal("NodeMgr.kNodeInfoList.FirstDropItems[1].ItemID"), "27001");
    EXPECT_EQ(LuaGlobal("PlayerInfoData.CurrencyList[1]"), "100150");

    // The next stage opens; leaving it without a result brings nothing.
    events.clear();
    SendData::luaEnterNode(1011, 2, 0, 0, 0, 0);
    ASSERT_TRUE(Answered(2));
    SendData::luaExitNode();
    ASSERT_TRUE(Answered(3));
    EXPECT_EQ(events, (std::vector<std::string>{"9:1011,0,0,1", "12", "12"}));
    EXPECT_EQ(LuaGlobal("NodeMgr.kNodeInfoList.UpdateType"), "1");
    EXPECT_EQ(LuaGlobal("NodeMgr.kNodeInfoList.NodeID"), "1011");
    EXPECT_EQ(LuaGlobal("NodeMgr.kNodeInfoList.Gold"), "0");
    EXPECT_EQ(LuaGlobal("#NodeMgr.kNodeInfoList.DropItems"), "0");

    // Outside a node, leaving is only acknowledged.
    SendData::luaExitNode();
    ASSERT_TRUE(pump.Until([] { return LuaGlobal("type(NetSession.acks.UIExitNode)") == "table"; }));
    EXPECT_EQ(events.size(), 3u);
}
