// Requests of the adventure map and its stages: entering nodes, exploration
// results, treasures, battle items, action points and rankings.
#include <memory>
#include <optional>

#include "core/LOG.h"
#include "core/Service.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/TeamDB.h"
#include "net/bridge/INodeEntryRecord.h"
#include "net/bridge/NativeBridge.h"
#include "net/bridge/SendData.h"

// EnterAgain sends the same six values in the same order, so a change to this layout has to be
// made in both places.
void SendData::luaEnterNode(int sceneID, int teamID, int friendID, int bonusIndex, int var1, int auto_) {
    Request("lua EnterNode", "UIEnterNode", {sceneID, teamID, friendID, bonusIndex, var1, auto_});
}

void SendData::luaContiuneNoDoneNode(bool isContiune) {
    Request("lua ContiuneNoDoneNode", "UIContiuneNoDoneNode", {isContiune ? 1 : 0});
}

void SendData::luaSendExploreResult(int advPrestige, const Dictionary<int>& advRecordSelected) {
    // An empty selection writes no table at all; the count of 0 in the request is then the only
    // sign of it.
    if (!advRecordSelected.empty()) {
        // The dictionary is copied into a list of key and value pairs, the form StoreMap is given
        // here and in the stage report.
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

// The heroes are stored before the request, which carries only their number. Unlike the
// exploration result, an empty list is stored too.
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

namespace {

// "UIEnterNode" once more with the current record's friend, bonus index and
// var1, the team selected now and the auto-play flag; without a record, the
// error line and nothing sent.
void EnterAgain(std::optional<int> sceneID, const char* failure) {
    // The record is asked for first, so without one neither the team nor the character is looked
    // up.
    std::optional<INodeEntryRecord::Entry> entry = Service<INodeEntryRecord>::Get().CurrentNodeEntry();
    if (!entry) {
        LOG::logE(failure);
        return;
    }
    ::TeamDB* teams = DB::instance() != nullptr ? DB::instance()->TeamDB() : nullptr;
    ::CharDB* chars = DB::instance() != nullptr ? DB::instance()->CharDB() : nullptr;
    // The shared pointer keeps the character alive while its flag is read, and it stays empty when
    // the database or its character part is missing.
    const std::shared_ptr<CharData> me = chars != nullptr ? chars->CharData() : nullptr;
    // A missing database does not stop the request: it goes out with team 0 and auto-play 0. Only
    // a missing record does.
    const int team = teams != nullptr ? teams->NowSelectTeam() : 0;
    const int autoPlay = me && me->IsAutoPlay() ? 1 : 0;
    // A given scene wins over the recorded one: with node 301 on record, re-entering sends 301,
    // while going on to scene 302 sends 302. Friend, bonus index and var1 come from the record in
    // both cases, but the team is the one selected now, which may differ from the team of the
    // first entry.
    NativeBridge::CallLuaScript("UIEnterNode", {sceneID.value_or(entry->m_NodeID), team, entry->m_FriendID,
                                                entry->m_BonusIndex, entry->m_Var1, autoPlay});
}

}  // namespace

// Passes no scene, which makes EnterAgain fall back to the recorded node.
void SendData::luaReEnterNode() {
    Debug("lua ReEnterNode");
    EnterAgain(std::nullopt, "ReEnterNode is Fail. SceneTransferData is null.");
}

// Only the scene is new here; the bonus index and var1 of the recorded node are carried over to
// the next one.
void SendData::luaNextEnterNode(int sceneID) {
    Debug("lua ReEnterNode");
    EnterAgain(sceneID, "NextEnterNode is Fail. SceneTransferData is null.");
}
