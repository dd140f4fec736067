// Requests of the adventure map and its stages: entering nodes, exploration
// results, treasures, battle items, action points and rankings.
#include "net/bridge/SendData.h"

void SendData::luaEnterNode(int sceneID, int teamID, int friendID, int bonusIndex, int var1, int auto_) {
    Request("lua EnterNode", "UIEnterNode", {sceneID, teamID, friendID, bonusIndex, var1, auto_});
}

void SendData::luaContiuneNoDoneNode(bool isContiune) {
    Request("lua ContiuneNoDoneNode", "UIContiuneNoDoneNode", {isContiune ? 1 : 0});
}

void SendData::luaSendExploreResult(int advPrestige, const Dictionary<int>& advRecordSelected) {
    if (!advRecordSelected.empty()) {
        std::vector<std::pair<int, int>> entries(advRecordSelected.begin(), advRecordSelected.end());
        StoreMap("AdvRecordSelected", entries);
    }
    Request("lua SendExploreResult", "UISendExploreResult", {advPrestige, static_cast<int>(advRecordSelected.size())});
}

void SendData::luaOpenTreasure(int generateID) {
    Request("lua OpenTreasure", "UIOpenTreasure", {generateID});
}

void SendData::luaBattleItem(int battleItemType) {
    Request("lua BattleItem", "UIBattleItem", {battleItemType});
}

void SendData::luaFindTreasure(int groupIndex, int itemUID, const std::vector<int>& heroAssigned) {
    StoreList("HeroAssigneds", heroAssigned);
    Request("lua FindTreasure", "UIFindTreasure", {groupIndex, itemUID, static_cast<int>(heroAssigned.size())});
}

void SendData::luaQuickTreasure(int groupIndex) {
    Request("lua QuickTreasure", "UIQuickTreasure", {groupIndex});
}

void SendData::luaStopTreasure(int groupIndex) {
    Request("lua StopTreasure", "UIStopTreasure", {groupIndex});
}

void SendData::luaFinishTreasure(int groupIndex) {
    Request("lua FinishTreasure", "UIFinishTreasure", {groupIndex});
}

void SendData::luaUseAPItemForScene(int sceneID) {
    Request("lua UseAPItemForScene", "UIUseAPItemForScene", {sceneID});
}

void SendData::luaBuyApForScene(int sceneID) {
    Request("lua BuyApForScene", "UIBuyApForScene", {sceneID});
}

void SendData::luaNodeAnimation(int transportID) {
    Request("lua NodeAnimation", "UINodeAnimation", {transportID});
}

void SendData::luaGetDailyFreeAP() {
    Request("lua GetDailyFreeAP", "UIGetDailyFreeAP", {});
}

void SendData::luaGetTowerRank() {
    Request("luaGetTowerRank", "UIGetTowerRank", {});
}

void SendData::luaBattlePasserRequset() {
    Request("BattlePasserRequest", "UIBattlePasserRequest", {});
}
