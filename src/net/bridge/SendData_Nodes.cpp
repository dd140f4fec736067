// Requests of the adventure map and its stages: entering nodes, exploration
// results, treasures, battle items, action points and rankings.
#include "net/bridge/NativeBridge.h"
#include "net/bridge/SendData.h"

void SendData::luaEnterNode(int sceneID, int teamID, int friendID, int bonusIndex, int var1, int auto_) {
    Debug("lua EnterNode");
    NativeBridge::CallLuaScript("UIEnterNode", {sceneID, teamID, friendID, bonusIndex, var1, auto_});
}

void SendData::luaContiuneNoDoneNode(bool isContiune) {
    Debug("lua ContiuneNoDoneNode");
    NativeBridge::CallLuaScript("UIContiuneNoDoneNode", {isContiune ? 1 : 0});
}

void SendData::luaSendExploreResult(int advPrestige, const Dictionary<int>& advRecordSelected) {
    if (!advRecordSelected.empty()) {
        std::vector<std::pair<int, int>> entries(advRecordSelected.begin(), advRecordSelected.end());
        StoreMap("AdvRecordSelected", entries);
    }
    Debug("lua SendExploreResult");
    NativeBridge::CallLuaScript("UISendExploreResult", {advPrestige, static_cast<int>(advRecordSelected.size())});
}

void SendData::luaOpenTreasure(int generateID) {
    Debug("lua OpenTreasure");
    NativeBridge::CallLuaScript("UIOpenTreasure", {generateID});
}

void SendData::luaBattleItem(int battleItemType) {
    Debug("lua BattleItem");
    NativeBridge::CallLuaScript("UIBattleItem", {battleItemType});
}

void SendData::luaFindTreasure(int groupIndex, int itemUID, const std::vector<int>& heroAssigned) {
    StoreList("HeroAssigneds", heroAssigned);
    Debug("lua FindTreasure");
    NativeBridge::CallLuaScript("UIFindTreasure", {groupIndex, itemUID, static_cast<int>(heroAssigned.size())});
}

void SendData::luaQuickTreasure(int groupIndex) {
    Debug("lua QuickTreasure");
    NativeBridge::CallLuaScript("UIQuickTreasure", {groupIndex});
}

void SendData::luaStopTreasure(int groupIndex) {
    Debug("lua StopTreasure");
    NativeBridge::CallLuaScript("UIStopTreasure", {groupIndex});
}

void SendData::luaFinishTreasure(int groupIndex) {
    Debug("lua FinishTreasure");
    NativeBridge::CallLuaScript("UIFinishTreasure", {groupIndex});
}

void SendData::luaUseAPItemForScene(int sceneID) {
    Debug("lua UseAPItemForScene");
    NativeBridge::CallLuaScript("UIUseAPItemForScene", {sceneID});
}

void SendData::luaBuyApForScene(int sceneID) {
    Debug("lua BuyApForScene");
    NativeBridge::CallLuaScript("UIBuyApForScene", {sceneID});
}

void SendData::luaNodeAnimation(int transportID) {
    Debug("lua NodeAnimation");
    NativeBridge::CallLuaScript("UINodeAnimation", {transportID});
}

void SendData::luaGetDailyFreeAP() {
    Debug("lua GetDailyFreeAP");
    NativeBridge::CallLuaScript("UIGetDailyFreeAP", {});
}

void SendData::luaGetTowerRank() {
    Debug("luaGetTowerRank");
    NativeBridge::CallLuaScript("UIGetTowerRank", {});
}

void SendData::luaBattlePasserRequset() {
    Debug("BattlePasserRequest");
    NativeBridge::CallLuaScript("UIBattlePasserRequest", {});
}
