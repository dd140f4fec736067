// Requests of the item mall, the daily sign-in and the store-review prompt.
#include <string>

#include "data/player/EItemmallQueryType.h"
#include "net/bridge/NativeBridge.h"
#include "net/bridge/SendData.h"

// The version goes before the type, unlike in the parameter list. The cast keeps its 32 bits but
// not its sign, so 4294967295 reaches the script as -1.
void SendData::luaQueryItemmall(int mode, EItemmallQueryType _typeid, std::uint32_t _timeversion) {
    NativeBridge::CallLuaScript("UIQueryItemmall", {mode, static_cast<std::int32_t>(_timeversion), _typeid});
}

// The 64-bit payload travels as decimal text, since a Lua number held as a double is exact only up
// to 2^53: 9007199254740993 would lose its last digit.
void SendData::luaBuyItemmall(int mode, int prefix_id, std::uint32_t _timeversion, std::int64_t _payload) {
    NativeBridge::CallLuaScript("UIBuyItemmall", {mode, static_cast<std::int32_t>(_timeversion), prefix_id,
                                                  std::to_string(_payload)});
}

void SendData::luaCheckLoginReward() {
    Request("lua CheckLoginReward", "UILoginRewardCheck", {});
}

void SendData::luaGetLoginReward(int rewardDay) {
    Request("lua GetLoginReward", "UIGetLoginReward", {rewardDay});
}

void SendData::luaCommentChanged(int val) {
    Request("luaCommentChanged", "UICommentChanged", {val});
}
