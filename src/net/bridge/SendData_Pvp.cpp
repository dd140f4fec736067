// The PvP query request: rankings, battles, histories, replays and duels.
#include <string>

#include "core/UtilText.h"
#include "engine/Log.h"
#include "net/bridge/EServerQueryPvpType.h"
#include "net/bridge/NativeBridge.h"
#include "net/bridge/SendData.h"

void SendData::luaQueryPvp(EServerQueryPvpType type, int var1, int var2) {
    engine::Log::Warning(Util::ColorRed("luaQueryPvp" + engine::EnumName(type)));
    NativeBridge::CallLuaScript("UIQueryPvp", {type, var1, var2});
}
