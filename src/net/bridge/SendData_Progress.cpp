// Requests of the player's progress: notice points, update flags, tutorials
// seen, daily activity and achievement rewards, notification resets.
#include "core/UtilText.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "net/bridge/NativeBridge.h"
#include "net/bridge/SendData.h"

// Writes its own log line, because the line includes the type, and then calls the bridge directly
// instead of going through Request.
void SendData::luaPoint(int type) {
    engine::Log::Info(engine::Format("{0} {1}", Util::ColorRed("lua Point"), type));
    NativeBridge::CallLuaScript("UIPoint", {type});
}

void SendData::luaPointBeSee(int id) {
    engine::Log::Info(engine::Format("{0} {1}", Util::ColorRed("lua PointBeSee"), id));
    NativeBridge::CallLuaScript("UIPointBeSee", {id});
}

// The flag is sent as its plain number, so renumbering the enum changes what the script receives.
// The same holds for luaNoviceLooked.
void SendData::luaPlayerUpdateFlagManager(EPlayerUpdateFlag type) {
    Request("lua PlayerUpdateFlagManager", "UIPlayerUpdateFlagManager", {static_cast<std::int32_t>(type)});
}

void SendData::luaNoviceLooked(ENoviceType type) {
    Request("lua NoviceLooked", "UINoviceLooked", {static_cast<std::int32_t>(type)});
}

void SendData::luaDailyActivityReward(int dailyActivityRewardID) {
    Request("lua DailyActivityReward", "UIDailyActivityReward", {dailyActivityRewardID});
}

void SendData::luaAchievementRewards(const std::vector<int>* rewardIDs, bool /*single*/) {
    // Null sends nothing, while an empty list is still stored and requested.
    if (rewardIDs == nullptr) return;
    Debug("lua AchievementRewards");
    // The call below has no arguments, not even a count, so this list is the only carrier of the
    // ids and must be in place first.
    StoreList("AchievementRewards", *rewardIDs);
    NativeBridge::CallLuaScript("UIAchievementRewards", {});
}

void SendData::luaResetNotification(int _nNotifyType) {
    Request("lua ResetNotification", "UIResetNotification", {_nNotifyType});
}
