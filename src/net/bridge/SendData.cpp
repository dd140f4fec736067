#include "net/bridge/SendData.h"

#include <string>

#include "core/UtilText.h"
#include "data/player/EItemmallQueryType.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "net/bridge/NativeBridge.h"

namespace {

void Debug(const char* tag) { engine::Log::Info(Util::ColorRed(tag)); }

}  // namespace

void SendData::luaPoint(int type) {
    engine::Log::Info(engine::Format("{0} {1}", Util::ColorRed("lua Point"), type));
    NativeBridge::CallLuaScript("UIPoint", {static_cast<std::int32_t>(type)});
}

void SendData::luaPointBeSee(int id) {
    engine::Log::Info(engine::Format("{0} {1}", Util::ColorRed("lua PointBeSee"), id));
    NativeBridge::CallLuaScript("UIPointBeSee", {static_cast<std::int32_t>(id)});
}

void SendData::luaPlayerUpdateFlagManager(EPlayerUpdateFlag type) {
    Debug("lua PlayerUpdateFlagManager");
    NativeBridge::CallLuaScript("UIPlayerUpdateFlagManager", {static_cast<std::int32_t>(type)});
}

void SendData::luaNoviceLooked(ENoviceType type) {
    Debug("lua NoviceLooked");
    NativeBridge::CallLuaScript("UINoviceLooked", {static_cast<std::int32_t>(type)});
}

void SendData::luaQueryItemmall(int mode, EItemmallQueryType _typeid, std::uint32_t _timeversion) {
    NativeBridge::CallLuaScript("UIQueryItemmall", {static_cast<std::int32_t>(mode),
                                                    static_cast<std::int32_t>(_timeversion),
                                                    static_cast<std::int32_t>(_typeid)});
}

void SendData::luaBuyItemmall(int mode, int prefix_id, std::uint32_t _timeversion, std::int64_t _payload) {
    NativeBridge::CallLuaScript("UIBuyItemmall",
                                {static_cast<std::int32_t>(mode), static_cast<std::int32_t>(_timeversion),
                                 static_cast<std::int32_t>(prefix_id), std::to_string(_payload)});
}
