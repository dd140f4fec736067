// Item mall requests carry the catalogue versions the store holds, unchanged:
// 32-bit versions as the same bits in a 32-bit integer, the payload as text.
#include <gtest/gtest.h>

#include <limits>

#include "PlayerFixture.h"
#include "data/player/DB.h"
#include "data/player/EItemmallQueryType.h"
#include "data/player/ItemmallData.h"
#include "net/bridge/Lualoader.h"
#include "net/bridge/NativeBridge.h"
#include "net/bridge/SendData.h"

namespace {
using namespace tztest;

const char* kRecorder = R"(
function InitialNetwork() end
sent = {}
local function recorder(name)
  return function(...)
    local parts = {}
    for i = 1, select('#', ...) do
      local v = select(i, ...)
      parts[#parts + 1] = type(v) .. ':' .. tostring(v)
    end
    sent[#sent + 1] = name .. '(' .. table.concat(parts, ',') .. ')'
  end
end
UIQueryItemmall = recorder('UIQueryItemmall')
UIBuyItemmall = recorder('UIBuyItemmall')
)";

class ItemmallRequests : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        auto loader = std::make_shared<Lualoader>(&NativeBridge::RegisterLuaCallback);
        NativeBridge::ScriptTable scripts;
        // Copied into a std::string so that the byte vector gets exactly the script's characters,
        // without the terminating zero.
        const std::string code = kRecorder;
        scripts.emplace_back("recorder", std::vector<std::uint8_t>(code.begin(), code.end()));
        loader->OnScriptsLoaded(std::move(scripts));
        ASSERT_NE(NativeBridge::luaState(), nullptr);
    }
    // Reads the calls in the order made, counting from 1 as Lua arrays do. Each pushed value is
    // popped again, and the table last, so the shared Lua stack ends at the height it began with.
    static std::vector<std::string> Sent() {
        std::vector<std::string> out;
        lua_State* L = NativeBridge::luaState();
        lua_getglobal(L, "sent");
        for (int i = 1; i <= static_cast<int>(lua_objlen(L, -1)); ++i) {
            lua_rawgeti(L, -1, i);
            out.emplace_back(lua_tostring(L, -1));
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
        return out;
    }
};
}  // namespace

TEST_F(ItemmallRequests, VersionsGoBackAsReceived) {
    // Works on the shared store of the DB instance, not on a local one.
    ItemmallData& mall = *DB::instance()->ItemmellDB();
    // An empty catalogue is valid and still takes its version. 4294967295 has all 32 bits set,
    // which reads as -1 in a signed integer.
    ASSERT_TRUE(mall.ReplaceStoreData(4294967295u, {}, {}));
    ASSERT_TRUE(mall.ReplaceWelfareData(77, {}));
    // 2147483648 is the lowest value that no longer fits a signed 32-bit integer; its bits read as
    // -2147483648.
    mall.m_nGachaNowTimeVersion = 2147483648u;

    SendData::luaQueryItemmall(0, eEQT_Store, mall.m_nStoreNowTimeVersion);
    SendData::luaQueryItemmall(0, eEQT_Welfare, mall.m_nWelfareNowTimeVersion);
    SendData::luaBuyItemmall(1, 1001, mall.m_nStoreNowTimeVersion, 0);
    SendData::luaBuyItemmall(4, 31, mall.m_nGachaNowTimeVersion, -5);
    SendData::luaBuyItemmall(8, 12, mall.m_nWelfareNowTimeVersion, std::numeric_limits<int64_t>::max());
    // The version comes before the goods id in the Lua call, the reverse of the C++ argument
    // order. The payload goes as a string because a double, the number type of Lua 5.1, can't hold
    // 9223372036854775807 exactly.
    EXPECT_EQ(Sent(), (std::vector<std::string>{
                          "UIQueryItemmall(number:0,number:-1,number:0)",
                          "UIQueryItemmall(number:0,number:77,number:3)",
                          "UIBuyItemmall(number:1,number:-1,number:1001,string:0)",
                          "UIBuyItemmall(number:4,number:-2147483648,number:31,string:-5)",
                          "UIBuyItemmall(number:8,number:77,number:12,string:9223372036854775807)",
                      }));
}
