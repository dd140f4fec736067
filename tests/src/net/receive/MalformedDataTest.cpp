// Script data that is not what the receivers expect: missing tables and
// fields, values of the wrong kind, numbers no 32-bit count can hold. Each
// gives a logged error, leaves the Lua stack as it was and the stores
// consistent, and the receiver takes a good event afterwards.
#include "ReceiverFixture.h"

#include <cctype>
#include <functional>

#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/FriendDB.h"
#include "data/player/HeroDB.h"
#include "data/player/ItemDB.h"
#include "data/player/MessageDB.h"
#include "engine/Log.h"
#include "net/bridge/NativeBridge.h"
#include "net/receive/SyncNotificationManager.h"

using namespace receivetest;

namespace {

// Runs one parameterised test over a table of cases, each pairing a bad event with a good one for
// the same receiver. Both are Lua chunks that set their data and raise the event themselves; the
// logged error, the Lua stack depth and the two checks decide the outcome. The good chunk runs in
// the same Lua state right after the bad one, with nothing reset between them, so damage left
// behind would show. The checks compare with empty stores, so a case relies on the fixture
// starting it with no data.
struct Case {
    // Also becomes the test's name once everything but letters and digits is dropped, so two names
    // must not differ in spaces or punctuation alone.
    const char* name;
    const char* bad;        // Lua that sets the data and raises the event
    // Some cases give only part of the message, such as "is not a 32-bit integer", without the
    // value it speaks of.
    const char* error;      // what the error line says
    std::function<bool()> untouched;  // the store as it was
    // Globals set by the bad chunk are still there, so this one has to set again whatever its
    // event reads.
    const char* good;       // a good event of the same receiver afterwards
    std::function<bool()> taken;      // the good event's data stored
};

// This and the counters below look the store up on each call, because the case table is built
// before a test has set up its data.
std::shared_ptr<CharData> Me() { return CharacterManager::GetCharData(); }
int Friends() { return CharacterManager::GetFriendDB()->FriendCount(); }
std::size_t Bag() { return DB::instance()->ItemDB()->Item(EItemContainerType::eICT_Item)->size(); }
int Heroes() { return CharacterManager::GetHeroDB()->GetHeroNumber(); }
// Adds up all boxes, so a mail filed in the wrong box would still be noticed as stored.
std::size_t Mails() {
    std::size_t n = 0;
    for (const auto& [box, list] : DB::instance()->MessageDB()->MailDataDic()) n += list.size();
    return n;
}

// Shared by the three sheet cases; id, name and level are all set so that each case can check a
// different field.
const char* const kGoodSheet = "PlayerInfoData = { PLayerID = 7, PlayerName = 'Ok', PlayerLv = 3 } lua_SetNetworkFlow(8)";

// Positions in the error texts count the event code as 1: in the item case 'potion' is the seventh
// value of the call, hence "stack position 7". The talent count 1e12 is far above 2147483647, the
// largest signed 32-bit value. The reward list case has no store to look at, so its two checks
// return true and it rests on the error line, the stack depth and both chunks running through.
const Case kCases[] = {
        {"sheet missing", "PlayerInfoData = nil lua_SetNetworkFlow(8)", "PlayerInfoData is missing",
         [] { return Me()->ID() == 0; }, kGoodSheet, [] { return Me()->ID() == 7; }},
        {"sheet of the wrong kind", "PlayerInfoData = 5 lua_SetNetworkFlow(8)",
         "PlayerInfoData should be a table, not number", [] { return Me()->Name().empty(); }, kGoodSheet,
         [] { return Me()->Name() == "Ok"; }},
        {"a name that is a table", "PlayerInfoData = { PLayerID = 7, PlayerName = {}, PlayerLv = { 1 } } lua_SetNetworkFlow(8)",
         "PlayerInfoData.PlayerName should be a text, not table", [] { return Me()->Name().empty() && Me()->LV() == 0; },
         kGoodSheet, [] { return Me()->LV() == 3; }},
        {"currencies of the wrong kind", "PlayerInfoData = { CurrencyList = 'rich' } lua_SetNetworkFlow(7)",
         "PlayerInfoData.CurrencyList should be a table, not string", [] { return Me()->Gold() == 0; },
         "PlayerInfoData = { CurrencyList = { [1] = 5 } } lua_SetNetworkFlow(7)", [] { return Me()->Gold() == 5; }},
        {"a currency amount of the wrong kind", "PlayerInfoData = { CurrencyList = { [1] = {} } } lua_SetNetworkFlow(7)",
         "the amount of currency slot 1 is no number", [] { return Me()->Gold() == 0; },
         "PlayerInfoData = { CurrencyList = { [1] = 6 } } lua_SetNetworkFlow(7)", [] { return Me()->Gold() == 6; }},
        {"a talent count beyond 32 bits", "lua_SetNetworkFlow(29, 1e12, 0, 1, 1, 0, 1)", "is not a 32-bit integer",
         [] { return Me()->Ability().empty(); }, "lua_SetNetworkFlow(29, 1, 0, 1, 1, 0, 1)",
         [] { return Me()->Ability().size() == 1; }},
        {"an item event value of the wrong kind", "lua_SetNetworkFlow(24, 1, 0, 0, {}, 1, 'potion', 1)",
         "event value at stack position 7 should be a number, not string", [] { return Bag() == 0; },
         "lua_SetNetworkFlow(24, 1, 0, 0, 9, 1, 24001, 1)", [] { return Bag() == 1; }},
        {"friend entries that are no tables", "FriendMgr = { FriendData = { 1, 'two' } } lua_SetNetworkFlow(19, 0)",
         "FriendMgr.FriendData[1] should be a table, not number", [] { return Friends() == 0; },
         "FriendMgr = { FriendData = { { ID = 5 } } } lua_SetNetworkFlow(19, 0)", [] { return Friends() == 1; }},
        {"friends without their list", "FriendMgr = {} lua_SetNetworkFlow(19, 0)", "FriendMgr.FriendData is missing",
         [] { return Friends() == 0; }, "FriendMgr = { FriendData = { { ID = 5 } } } lua_SetNetworkFlow(19, 0)",
         [] { return Friends() == 1; }},
        {"notifications of the wrong kind", "PlayerInfoData = { nUpdateType = 1, SNetNotifyDataList = 3 } lua_SetNetworkFlow(21)",
         "PlayerInfoData.SNetNotifyDataList should be a table, not number",
         [] { return SyncNotificationManager::m_NotificationDatas().empty(); },
         "PlayerInfoData = { nUpdateType = 1, SNetNotifyDataList = { { nNotifyType = 1, l = { { nID = 1 } } } } } "
         "lua_SetNetworkFlow(21)",
         [] { return SyncNotificationManager::m_NotificationDatas().size() == 1; }},
        {"a mail without its id", "lua_SetNetworkFlow(51, 0, nil, 2001, 'Kay', 1, 1, 1, 3, 3, 'x', 0, -1, 0, 0, 0)",
         "a mail without its id", [] { return Mails() == 0; },
         "lua_SetNetworkFlow(51, 0, 4, 2001, 'Kay', 1, 1, 1, 3, 3, 'x', 0, -1, 0, 0, 0)", [] { return Mails() == 1; }},
        {"a hero table of the wrong kind", "HeroInfo = { Attrib = 'heroes' } lua_AddHeroInfo(1)",
         "HeroInfo.Attrib should be a table, not string", [] { return Heroes() == 0; },
         "lua_AddHeroInfo(1, { ID = 1001, LV = 1, StarLv = 1 })", [] { return Heroes() == 1; }},
        {"a hero value of the wrong kind", "lua_AddHeroInfo(1, { ID = 'first', LV = 1, StarLv = 1 })",
         "should be a number, not string", [] { return Heroes() == 0; },
         "lua_AddHeroInfo(1, { ID = 1001, LV = 1, StarLv = 1 })", [] { return Heroes() == 1; }},
        {"a node entry without its list", "NodeMgr = { kNodeInfoList = { UpdateType = 0, NodeID = 1010, Detail = 4 } } "
         "lua_SetNetworkFlow(12)",
         "NodeMgr.kNodeInfoList.Detail should be a table, not number",
         [] { return CharacterManager::GetNowTeamIndex() == 0; },
         "NodeMgr = { kNodeInfoList = { UpdateType = 0, NodeID = 1010, CharTeamID = 2 } } lua_SetNetworkFlow(12)",
         [] { return CharacterManager::GetNowTeamIndex() == 2; }},
        {"a reward list entry that is no table", "CurrentRewards = { Data = { 7 } } lua_SetNetworkFlow(72)",
         "CurrentRewards.Data[1] should be a table, not number", [] { return true; },
         "CurrentRewards = { Data = { { RewardType = 3, RewardID = 1 } } } lua_SetNetworkFlow(72)", [] { return true; }},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it a failing parameter is printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The fixture is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class MalformedData : public ReceiverFixture, public ::testing::WithParamInterface<Case> {};

}  // namespace

TEST_P(MalformedData, IsLoggedAndTheReceiverTakesTheNextGoodEvent) {
    const Case& c = GetParam();
    lua_State* L = NativeBridge::luaState();
    // Taken before the bad event, since only the difference matters: a value left behind by each
    // event would pile up on a stack that is used again and again.
    const int top = lua_gettop(L);
    // An empty string means the chunk ran to its end: bad data may be logged but must not surface
    // as a Lua error.
    ASSERT_EQ(Lua(c.bad), "");
    // At least one, because a bad chunk can hold several wrong values, such as the friend entries
    // 1 and 'two'.
    EXPECT_GE(Errors(c.error), 1) << c.error;
    EXPECT_EQ(lua_gettop(L), top);
    EXPECT_TRUE(c.untouched());
    ASSERT_EQ(Lua(c.good), "");
    EXPECT_TRUE(c.taken());
}

// GoogleTest needs unique names without spaces, so "sheet of the wrong kind" becomes
// "sheetofthewrongkind".
INSTANTIATE_TEST_SUITE_P(Receivers, MalformedData, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             // The cast matters because isalnum is undefined for negative values,
                             // which a plain char can hold.
                             for (const char* p = info.param.name; *p != '\0'; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });
