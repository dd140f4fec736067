#include "net/bridge/SendData.h"

#include "core/UtilText.h"
#include "data/local/CharacterManager.h"
#include "data/local/PointManager.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "net/bridge/NativeBridge.h"

namespace {

void Debug(const char* tag) { engine::Log::Info(Util::ColorRed(tag)); }

}  // namespace

void SendData::luaPoint(int type) {
    CharacterManager* manager = CharacterManager::instance();
    PointManager* points = manager != nullptr ? manager->PointMgr() : nullptr;
    if (points != nullptr && !points->GetPointIDsByType(type).empty()) return;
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
