/*
 * Builds a table of test cases, each pairing a deferred call into SendData with the exact text
 * expected back from it. AllRequests only constructs the table; a request goes out when a case's
 * send is invoked, and the calls and lines recorded from it are then to be compared with the
 * strings beside it. PrepareRequests has to run before the sends that take values from shared
 * state instead of arguments, such as luaSelectMainHero and luaReEnterNode. It writes to the DB
 * singleton and the service registry, and nothing here puts the earlier values back.
 */
#pragma once
// Every method of the request facade with what the protocol scripts must
// receive from it: the recorded calls of the request recorder
// (tests/fixtures/net/request_recorder.lua) and the debug lines. The
// expected values follow the request tables of the facade. PrepareRequests
// sets up what some of them read: the character's main hero, the guild's
// war, the node entry record, the team selected and auto play.
#include <functional>
#include <string>
#include <vector>

#include "core/Service.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/GuildDB.h"
#include "data/player/GuildData.h"
#include "data/player/TeamDB.h"
#include "data/player/EItemContainerType.h"
#include "data/player/EItemmallQueryType.h"
#include "data/player/ExpeditionSimpleHeroProtocol.h"
#include "data/player/MailData.h"
#include "data/tables/ENoviceType.h"
#include "data/tables/ESceneInfoTargetType.h"
#include "net/bridge/EServerExpeditionOp.h"
#include "net/bridge/EServerQueryPvpType.h"
#include "net/bridge/INodeEntryRecord.h"
#include "net/bridge/SendData.h"

namespace tztest {

// The expected debug lines: "I " or "W " for the level, then the text.
inline std::string Info(const std::string& tag) { return "I <color=red>" + tag + "</color>"; }
// The level letter is the sole difference from Info, so a request that logs at the wrong level
// fails on the first character. Warn("lua ExitNode") gives "W <color=red>lua ExitNode</color>".
// Text that follows the closing tag does not fit either helper, which is why luaPoint and
// luaPointBeSee spell out their lines in full, with the number after the tag.
inline std::string Warn(const std::string& tag) { return "W <color=red>" + tag + "</color>"; }

// Shortens the nested literals in the cases, such as Dict<Dict<int>>. Expected text lists the
// entries by ascending key whatever order the literal uses: luaSendExploreResult is given {3, 1}
// before {1, 2} and is expected to show {1=2,3=1}.
template <class V>
using Dict = SendData::Dictionary<V>;

// The current node entry record as the re-entry requests see it.
class NodeEntryStandIn : public INodeEntryRecord {
public:
    // Starts out empty, which stands for having no current node entry. It is public so that a test
    // holding the record can replace or reset it between requests.
    std::optional<Entry> entry;
    // Returns a copy of the optional, so a caller cannot change the stored entry through the
    // result. Each call reads the field afresh, and a later assignment to entry shows up in the
    // next request that asks.
    std::optional<Entry> CurrentNodeEntry() override { return entry; }
};

// Main hero 1005, a guild in war 12, the record of node 5 (friend 3004,
// bonus index 2, var1 9), team 3 selected, auto play on. Returns the record.
inline std::shared_ptr<NodeEntryStandIn> PrepareRequests() {
    // luaSelectMainHero takes no argument, so the 1005 in its expected UISelectMainHero(1005) has
    // to come from here. Change the two together.
    DB::instance()->CharDB()->CharData()->SetMainHero(1005);
    // Accounts for the final 1 in the expected UIEnterNode calls of luaReEnterNode and
    // luaNextEnterNode. luaEnterNode is different: its final 1 is passed in by the case itself.
    DB::instance()->CharDB()->CharData()->SetIsAutoPlay(true);
    // The number 12 is not printed in the expected guild war calls. Those list what the case
    // passes, for instance 9101 and the team values in luaFamilyWarFight, so do not look for the
    // war ID there.
    DB::instance()->GuildDB()->GuildData()->SetWarID(12);
    // Becomes the second argument of the re-entry calls, between the node and the friend. The node
    // entry has no team of its own, so this value completes it: UIEnterNode(5, 3, 3004, 2, 9, 1)
    // takes its 3 from here.
    DB::instance()->TeamDB()->SetNowSelectTeam(3);
    // Held by shared pointer because the same object is both wired into the service and handed
    // back to the caller. Its entry is still empty at this point.
    auto record = std::make_shared<NodeEntryStandIn>();
    // The values are positional: node, friend, bonus index, var1. The six arguments of the
    // resulting UIEnterNode(5, 3, 3004, 2, 9, 1) all differ, so two swapped arguments cannot pass
    // unnoticed. luaNextEnterNode(6) keeps everything except the node and is expected to send
    // UIEnterNode(6, 3, 3004, 2, 9, 1).
    record->entry = INodeEntryRecord::Entry{5, 3004, 2, 9};
    // Must happen before either re-entry request is sent, since their expected friend, bonus index
    // and var1 come from this record. The wiring goes by the interface type, so the code that asks
    // for INodeEntryRecord needs no knowledge of the test class.
    Service<INodeEntryRecord>::Wire(record);
    // The caller gets the very object that was wired, not a copy. Assigning to its entry
    // afterwards changes what CurrentNodeEntry reports.
    return record;
}

// One row of the table. The rows are filled by position, so the member order is part of the
// format: moving a member or inserting one in the middle means touching each row in AllRequests.
// An empty pair of braces in the last place means that no debug line is expected, not that the
// lines go unchecked.
struct Case {
    // A label for reports rather than a key to look the method up by. Where one method has two
    // cases, a suffix tells them apart, as in "luaHandleItemLock locks" and "luaHandleItemLock
    // unlocks". The pointer refers to a string literal, so it stays valid for the whole run.
    const char* method;
    // Nothing is sent while the table is being built; the request goes out when this is invoked.
    // That lets the table be created before or after PrepareRequests, provided the preparation
    // comes before the invocation. Any list a lambda needs from AllRequests must be captured by
    // value, because those locals are gone once the function has returned.
    std::function<void()> send;
    // The recorder's text for each script call: function name, arguments in parentheses with
    // strings quoted, then any table the script reads, as in UIFamilyOp(501, -2, "note", 3)
    // FamilyOpValues={1=4,2=5,3=6}. Spaces and quotes count. So does the argument type:
    // luaUpdateCommentLikes is expected to pass true or false, while luaContiuneNoDoneNode turns
    // its flag into 1 or 0.
    std::vector<std::string> calls;
    // Expected debug output in order, level included; luaExitNode expects an "I " line and then a
    // "W " line with the same tag. Tags cannot be derived from the method name:
    // luaHandleItemBatchSell expects the tag luaHandleItemSell, and luaNextEnterNode expects "lua
    // ReEnterNode". Some tags have "lua " with a space and others have none, so copy them exactly
    // when adding a case.
    std::vector<std::string> lines;
};

// Every method of the facade, with what the scripts must receive.
inline std::vector<Case> AllRequests() {
    using ICT = EItemContainerType;
    // Six values, of which the expected UIChangeCloset(21001, 0, 21003, 21004) has the first four.
    // The trailing 77 and 88 are there to show that extra entries are left out, and the 0 shows
    // that an empty place is sent as 0 instead of being skipped, which would shift the later
    // values forward.
    const std::vector<int> closet = {21001, 0, 21003, 21004, 77, 88};
    // Both hero lists end up in one flat table, each preceded by its own length. These two pairs
    // give 2, 1001, 850, 1004, 0. The pair ending in 0 checks that a zero is still written out,
    // because leaving it out would misalign everything after it.
    const std::vector<ExpeditionSimpleHeroProtocol> mine = {{1001, 850}, {1004, 0}};
    // Continues the flat table with 1, 1007, 12. Together with the other list that makes 5 + 3 = 8
    // values, the 8 expected as the last argument of UIFightExpeditionEnd(2, 3028, 8). Giving the
    // lists different lengths makes it visible if they are exchanged.
    const std::vector<ExpeditionSimpleHeroProtocol> rivals = {{1007, 12}};
    // luaAchievementRewards takes this list by address. Its lambda captures a copy, so the address
    // is that of the vector stored inside the lambda, which lives as long as the case does. The
    // expected table counts from 1, giving {1=5,2=9}, and the call itself has no arguments.
    const std::vector<int> rewards = {5, 9};
    // List arguments become tables keyed from 1, usually with their length in the call:
    // luaFamilyWarFight(1, 9101, {2, 0, 1}) puts the two leading values before the three team
    // values and passes 5. Unused places are filled with 0, as in UIHandleItem(0, 2, 7, -1, 0, 0,
    // 0), where the item number 20101 is not sent. Order and type can change too:
    // luaBuyItemmall(2, 301, 17, 0) expects UIBuyItemmall(2, 17, 301, "0"). Methods can share a
    // script function; luaFamilyGuildRaidReset expects UIFamilyGuildRaidDamage with one value,
    // where luaFamilyGuildRaidDamage has two.
    return {
        // ---- login, account, character, chat, closet ----
        {"luaNormalLogin", [] { SendData::luaNormalLogin(); }, {"UILogin(\"NormalLogin\")"}, {}},
        {"luaGuestLogin", [] { SendData::luaGuestLogin(); }, {"UILogin(\"GuestLogin\")"}, {}},
        {"luaCvLogin", [] { SendData::luaCvLogin(); }, {"UILogin(\"CvLogin\")"}, {}},
        {"luaQpGuestLogin", [] { SendData::luaQpGuestLogin(); }, {"UILogin(\"QpLogin\")"}, {}},
        {"luaDeleteAccount", [] { SendData::luaDeleteAccount(); }, {"UIDeleteAccount()"}, {Info("DeleteAccount")}},
        {"luaCheckName", [] { SendData::luaCheckName("Aldric"); }, {"UICheckName(\"Aldric\")"}, {Info("CheckName")}},
        {"luaCreateCharacter", [] { SendData::luaCreateCharacter("Mira", 1, 3, 2, 5, 4); },
         {"UICreateCharacter(\"Mira\", 1, 3, 2, 5, 4)"}, {Info("CreateCharacter")}},
        {"luaChangeStyle", [] { SendData::luaChangeStyle(0, 6, 7, 8, 9); }, {"UIChangeStyle(0, 6, 7, 8, 9)"},
         {Info("ChangeStyle")}},
        {"luaChangeCharacterName", [] { SendData::luaChangeCharacterName("Nova"); },
         {"UIChangeCharacterName(\"Nova\")"}, {Info("luaChangeCharacterName")}},
        {"luaChangeCharIcon", [] { SendData::luaChangeCharIcon(12); }, {"UIChangeCharIcon(12)"},
         {Info("ChangeCharIcon")}},
        {"luaSelectMainHero", [] { SendData::luaSelectMainHero(); }, {"UISelectMainHero(1005)"},
         {Info("lua SelectMainHero")}},
        {"luaSendHeart", [] { SendData::luaSendHeart(3001); }, {"UISendHeart(3001)"}, {Info("lua SendHeart")}},
        {"luaChat", [] { SendData::luaChat(2, 1, 3002, "hello there"); }, {"UIChat(2, 1, 3002, \"hello there\")"},
         {Info("lua Chat")}},
        {"luaChatUpdate", [] { SendData::luaChatUpdate(); }, {"UIChatUpdate()"}, {Info("lua ChatUpdate")}},
        {"luaChatGetOtherPlayerData", [] { SendData::luaChatGetOtherPlayerData(3003); },
         {"UIChatGetOtherPlayerData(3003)"}, {Info("lua ChatGetOtherPlayerData")}},
        {"luaMenuChannelUpdate", [] { SendData::luaMenuChannelUpdate(); }, {"UIMenuChannelUpdate()"},
         {Info("lua MenuChannelUpdate")}},
        {"luaGuildChannelUpdate", [] { SendData::luaGuildChannelUpdate(); }, {"UIGuildChannelUpdate()"},
         {Info("lua GuildChannelUpdate")}},
        {"luaChangeCloset", [closet] { SendData::luaChangeCloset(closet); }, {"UIChangeCloset(21001, 0, 21003, 21004)"},
         {Info("ChangeCloset")}},
        {"luaQueryCostume", [] { SendData::luaQueryCostume(); }, {"UIQueryCostume(0)"}, {Info("luaQueryCostume")}},

        // ---- items, gear, heroes ----
        {"luaHandleItemSell", [] { SendData::luaHandleItemSell(ICT::eICT_Equip, 7, -1, 20101); },
         {"UIHandleItem(0, 2, 7, -1, 0, 0, 0)"}, {Info("luaHandleItemSell")}},
        {"luaHandleItemBatchSell", [] { SendData::luaHandleItemBatchSell(ICT::eICT_Trophy, 1, 2, 3, 0, 0); },
         {"UIHandleItem(4, 4, 1, 2, 3, 0, 0)"}, {Info("luaHandleItemSell")}},
        {"luaHandleItemUse", [] { SendData::luaHandleItemUse(ICT::eICT_Item, 4, 3, 24001, 1002); },
         {"UIHandleItem(1, 1, 4, 3, 1002, 0, 0)"}, {Info("luaHandleItemUse")}},
        {"luaHandleItemBye", [] { SendData::luaHandleItemBye(ICT::eICT_Gem, 9, 23001); },
         {"UIHandleItem(2, 3, 9, 1, 0, 0, 0)"}, {Info("luaHandleItemBye")}},
        {"luaHandleItemLock locks", [] { SendData::luaHandleItemLock(ICT::eICT_Spirit, 5, true, 29001); },
         {"UIHandleItem(3, 8, 5, 1, 0, 0, 0)"}, {Info("luaHandleItemLock")}},
        {"luaHandleItemLock unlocks", [] { SendData::luaHandleItemLock(ICT::eICT_Equip, 6, false, 20102); },
         {"UIHandleItem(3, 2, 6, 0, 0, 0, 0)"}, {Info("luaHandleItemLock")}},
        {"luaHandleGemCrush", [] { SendData::luaHandleGemCrush(11, 23002); }, {"UIHandleItemGem(1, 11, 23002, 0)"},
         {Info("luaHandleItemGem")}},
        {"luaHandleGemRefineBuff", [] { SendData::luaHandleGemRefineBuff(12, 23003, 4); },
         {"UIHandleItemGem(2, 12, 23003, 4)"}, {Info("luaHandleGemRefineBuff")}},
        {"luaHandleGemApplyBuff", [] { SendData::luaHandleGemApplyBuff(13, 23004, 5); },
         {"UIHandleItemGem(3, 13, 23004, 5)"}, {Info("luaHandleGemApplyBuff")}},
        {"luaHandleSpiritDelete", [] { SendData::luaHandleSpiritDelete(14, 29001); },
         {"UIHandleItemSpirit(1, 14, 29001)"}, {Info("luaHandleItemSpirit")}},
        {"luaHandleSpiritEquip", [] { SendData::luaHandleSpiritEquip(1003, 15, 29002); },
         {"UIHandleItemSpirit(2, 1003, 15, 29002)"}, {Info("luaHandleItemSpirit")}},
        {"luaHandleEquipmentStrengthen", [] { SendData::luaHandleEquipmentStrengthen(1004, 2, 16, 3); },
         {"UIHandleItemEquipment(1, 1004, 2, 16, 3)"}, {Info("luaHandleEquipmentStrengthen")}},
        {"luaHandleEquipmentEmbedGem", [] { SendData::luaHandleEquipmentEmbedGem(1005, 3, 17, 1); },
         {"UIHandleItemEquipment(2, 1005, 3, 17, 1)"}, {Info("luaHandleEquipmentEmbedGem")}},
        {"luaHandleTrophyStrengthen", [] { SendData::luaHandleTrophyStrengthen(1, 2, 22001, 3, 4, 5); },
         {"UIHandleItemTrophy(1, 1, 2, 22001, 3, 4, 5)"}, {Info("luaHandleTrophyStrengthen")}},
        {"luaHandleTrophyEquipment left", [] { SendData::luaHandleTrophyEquipment(false, 1006, 6, 22002); },
         {"UIHandleItemTrophy(2, 1006, 6, 22002, 0, 0, 0)"}, {Info("luaHandleTrophy")}},
        {"luaHandleTrophyEquipment right", [] { SendData::luaHandleTrophyEquipment(true, 1006, 6, 22002); },
         {"UIHandleItemTrophy(3, 1006, 6, 22002, 0, 0, 0)"}, {Info("luaHandleTrophy")}},
        {"luaHandleTrophyLiftingEquipment", [] { SendData::luaHandleTrophyLiftingEquipment(1007, 7, 22001); },
         {"UIHandleItemTrophy(4, 1007, 7, 22001, 0, 0, 0)"}, {Info("luaHandleTrophy")}},
        {"luaCharacterExpertPointSet", [] { SendData::luaCharacterExpertPointSet(31, 4); },
         {"UIExpertPoint(1, 31, 4)"}, {}},
        {"luaCharacterExpertUnlock", [] { SendData::luaCharacterExpertUnlock(32); }, {"UIExpertPoint(2, 32, 0)"}, {}},
        {"luaCharacterExpertPointReset", [] { SendData::luaCharacterExpertPointReset(); }, {"UIExpertPoint(0, 0, 0)"},
         {Info("luaCharacterExpertPointReset")}},
        {"luaCharacterBuffRankUnlock", [] { SendData::luaCharacterBuffRankUnlock(2, 3); },
         {"UIHandleBuffRefine(0, 2, 3)"}, {Info("luaCharacterBuffRankUnlock")}},
        {"luaHandleCharacterApplyBuff", [] { SendData::luaHandleCharacterApplyBuff(1, 2); },
         {"UIHandleBuffRefine(2, 1, 2)"}, {Info("luaHandleCharacterApplyBuff")}},
        {"luaHandleCharacterRefine", [] { SendData::luaHandleCharacterRefine(3, 1); }, {"UIHandleBuffRefine(1, 3, 1)"},
         {Info("luaHandleCharacterRefine")}},
        {"luaHeroEvolve", [] { SendData::luaHeroEvolve(1008, 4); }, {"UIHeroEvolve(1008, 4)"}, {}},
        {"luaHeroSkillLevelUp", [] { SendData::luaHeroSkillLevelUp(1009, 2, 5); }, {"UIHeroSkill(1009, 2, 5)"}, {}},
        {"luaAddHeroAstrolable", [] { SendData::luaAddHeroAstrolable(1010, 203); }, {"UIHeroAstrolabe(1010, 203)"},
         {}},
        {"luaTeam", [] { SendData::luaTeam(3); }, {"UITeam(3)"}, {Info("lua Team")}},

        // ---- map nodes, exploration, treasure, action points ----
        {"luaEnterNode", [] { SendData::luaEnterNode(1010, 2, 3004, 1, 7, 1); },
         {"UIEnterNode(1010, 2, 3004, 1, 7, 1)"}, {Info("lua EnterNode")}},
        {"luaReEnterNode", [] { SendData::luaReEnterNode(); }, {"UIEnterNode(5, 3, 3004, 2, 9, 1)"},
         {Info("lua ReEnterNode")}},
        {"luaNextEnterNode", [] { SendData::luaNextEnterNode(6); }, {"UIEnterNode(6, 3, 3004, 2, 9, 1)"},
         {Info("lua ReEnterNode")}},
        {"luaContiuneNoDoneNode yes", [] { SendData::luaContiuneNoDoneNode(true); }, {"UIContiuneNoDoneNode(1)"},
         {Info("lua ContiuneNoDoneNode")}},
        {"luaContiuneNoDoneNode no", [] { SendData::luaContiuneNoDoneNode(false); }, {"UIContiuneNoDoneNode(0)"},
         {Info("lua ContiuneNoDoneNode")}},
        {"luaSendExploreResult", [] { SendData::luaSendExploreResult(40, Dict<int>{{3, 1}, {1, 2}}); },
         {"UISendExploreResult(40, 2) AdvRecordSelected={1=2,3=1}"}, {Info("lua SendExploreResult")}},
        {"luaOpenTreasure", [] { SendData::luaOpenTreasure(88); }, {"UIOpenTreasure(88)"}, {Info("lua OpenTreasure")}},
        {"luaBattleItem", [] { SendData::luaBattleItem(3); }, {"UIBattleItem(3)"}, {Info("lua BattleItem")}},
        {"luaFindTreasure", [] { SendData::luaFindTreasure(2, 24005, {1001, 1004, 1010}); },
         {"UIFindTreasure(2, 24005, 3) HeroAssigneds={1=1001,2=1004,3=1010}"}, {Info("lua FindTreasure")}},
        {"luaQuickTreasure", [] { SendData::luaQuickTreasure(1); }, {"UIQuickTreasure(1)"},
         {Info("lua QuickTreasure")}},
        {"luaStopTreasure", [] { SendData::luaStopTreasure(2); }, {"UIStopTreasure(2)"}, {Info("lua StopTreasure")}},
        {"luaFinishTreasure", [] { SendData::luaFinishTreasure(3); }, {"UIFinishTreasure(3)"},
         {Info("lua FinishTreasure")}},
        {"luaUseAPItemForScene", [] { SendData::luaUseAPItemForScene(1020); }, {"UIUseAPItemForScene(1020)"},
         {Info("lua UseAPItemForScene")}},
        {"luaBuyApForScene", [] { SendData::luaBuyApForScene(1021); }, {"UIBuyApForScene(1021)"},
         {Info("lua BuyApForScene")}},
        {"luaNodeAnimation", [] { SendData::luaNodeAnimation(4); }, {"UINodeAnimation(4)"},
         {Info("lua NodeAnimation")}},
        {"luaGetDailyFreeAP", [] { SendData::luaGetDailyFreeAP(); }, {"UIGetDailyFreeAP()"},
         {Info("lua GetDailyFreeAP")}},
        {"luaGetTowerRank", [] { SendData::luaGetTowerRank(); }, {"UIGetTowerRank()"}, {Info("luaGetTowerRank")}},
        {"luaBattlePasserRequset", [] { SendData::luaBattlePasserRequset(); }, {"UIBattlePasserRequest()"},
         {Info("BattlePasserRequest")}},

        // ---- stage exit report ----
        {"luaExitNodeStatus",
         [] {
             // The two levels are folded into one key, outer key times 1000000 plus inner key.
             // Outer 2 with inner 15 gives 2000015=3, and outer 1 with inner 4 gives 1000004=2.
             // The three inner entries, not the two outer ones, make the first count of 3. Outer 2
             // is written before 1 so that the ascending order of the expected text is put to use.
             Dict<Dict<int>> kills{{2, Dict<int>{{15, 3}, {16, 1}}}, {1, Dict<int>{{4, 2}}}};
             // Here the outer key times 1000 plus a position counted from 0 forms the table key,
             // and the value is packed like a kill key. Under 7, the inner key 2 with the list 15,
             // 16 gives 7000=2000015 and 7001=2000016; under 9, the inner key 1 with 4 gives
             // 9000=1000004. Each list element is an entry of its own, hence the second count of
             // 3. Unlike the other tables keyed by position, this one does not begin at 1.
             Dict<Dict<std::vector<int>>> teams{{7, Dict<std::vector<int>>{{2, {15, 16}}}},
                                                {9, Dict<std::vector<int>>{{1, {4}}}}};
             // The enumerators are sent as their numbers, 1 for eSITT_CompleteTime and 3 for
             // eSITT_DieTimes. A value of 0 is still an entry: SceneStar must contain 3=0 and the
             // count must be 2. Renumbering the enum would change the expected text.
             engine::OrderedMap<ESceneInfoTargetType, int> stars{{eSITT_CompleteTime, 95}, {eSITT_DieTimes, 0}};
             // Passed through without packing: key 31 and value 2 appear as 31=2. The count in the
             // call is the number of entries, 1, and not the value 2.
             Dict<int> events{{31, 2}};
             // Stars and events go in by address, and both locals live until the lambda ends, so
             // they outlast the call. The expected arguments are 4001, then the sizes 3, 3, 2 and
             // 1 of the four flattened tables, then 180 and 52000 unchanged. The expected text is
             // a single string made of adjacent literals, so the leading space on each continued
             // piece is what separates the tables and must stay.
             SendData::luaExitNodeStatus(4001, kills, teams, &stars, &events, 180, 52000);
         },
         {"UIExitNodeStatus(4001, 3, 3, 2, 1, 180, 52000)"
          " MissionKill={1000004=2,2000015=3,2000016=1}"
          " KillMonsterTeams={7000=2000015,7001=2000016,9000=1000004}"
          " SceneStar={1=95,3=0} TriggerEvents={31=2}"},
         {Info("lua ExitNodeStatus")}},
        {"luaExitNode", [] { SendData::luaExitNode(); }, {"UIExitNode()"},
         {Info("lua ExitNode"), Warn("lua ExitNode")}},
        {"luaExitNodeTriggerFriendBattle", [] { SendData::luaExitNodeTriggerFriendBattle(); },
         {"UITriggerFriendBattle()"}, {Info("lua TriggerFriendBattle")}},
        {"luaExitNodeBattleData", [] { SendData::luaExitNodeBattleData(99000); }, {"UIExitNodeBattleData(99000)"},
         {Info("lua ExitNodeBattleData")}},

        // ---- guild ----
        {"luaFamilyOp", [] { SendData::luaFamilyOp(501, -2, "note", {4, 5, 6}); },
         {"UIFamilyOp(501, -2, \"note\", 3) FamilyOpValues={1=4,2=5,3=6}"}, {Info("luaFamilyOp")}},
        {"luaFamilyCreate", [] { SendData::luaFamilyCreate("Lanterns", 6); },
         {"UIFamilyCreate(\"Lanterns\", 1) FamilyOpValues={1=6}"}, {Info("luaFamilyCreate")}},
        {"luaJoinFamily", [] { SendData::luaJoinFamily(502); }, {"UIJoinFamily(502)"}, {Info("luaJoinFamily")}},
        {"luaCancelJoinFamily", [] { SendData::luaCancelJoinFamily(503); }, {"UICancelJoinFamily(503)"},
         {Info("luaCancelJoinFamily")}},
        {"luaRejectFamilyApply", [] { SendData::luaRejectFamilyApply(3005); },
         {"UIRejectFamilyApply(1) FamilyOpValues={1=3005}"}, {Info("luaRejectFamilyApply")}},
        {"luaAllowFamilyApply", [] { SendData::luaAllowFamilyApply(3006); },
         {"UIAllowFamilyApply(1) FamilyOpValues={1=3006}"}, {Info("luaAllowFamilyApply")}},
        {"luaKickFamilyMember", [] { SendData::luaKickFamilyMember(3007); },
         {"UIKickFamilyMember(1) FamilyOpValues={1=3007}"}, {Info("luaKickFamilyMember")}},
        {"luaLeaveFamilyMember", [] { SendData::luaLeaveFamilyMember(); }, {"UILeaveFamilyMember()"},
         {Info("luaLeaveFamilyMember")}},
        {"luaAppointFamilyMember", [] { SendData::luaAppointFamilyMember(3008); },
         {"UIAppointFamilyMember(1) FamilyOpValues={1=3008}"}, {Info("luaAppointFamilyMember")}},
        {"luaCheckInFamilyMember", [] { SendData::luaCheckInFamilyMember(); }, {"UICheckInFamilyMember()"},
         {Info("luaCheckInFamilyMember")}},
        {"luaChangeFamilyInfo", [] { SendData::luaChangeFamilyInfo("We meet at dusk"); },
         {"UIChangeFamilyInfo(\"We meet at dusk\")"}, {Info("luaChangeFamilyInfo")}},
        {"luaChangeFamilyRecruit", [] { SendData::luaChangeFamilyRecruit("Level 20+"); },
         {"UIChangeFamilyRecruit(\"Level 20+\")"}, {Info("luaChangeFamilyRecruit")}},
        {"luaLearnFamilyTalent", [] { SendData::luaLearnFamilyTalent(2); },
         {"UILearnFamilyTalent(1) FamilyOpValues={1=2}"}, {Info("luaLearnFamilyTalent")}},
        {"luaResetFamilyTalentPoint", [] { SendData::luaResetFamilyTalentPoint(); }, {"UIResetFamilyTalentPoint()"},
         {Info("luaResetFamilyTalentPoint")}},
        {"luaGetFamilyData", [] { SendData::luaGetFamilyData(); }, {"UIGetFamilyData()"}, {Info("luaGetFamilyData")}},
        {"luaGetUpdateFamilyData", [] { SendData::luaGetUpdateFamilyData(); }, {"UIGetUpdateFamilyData()"},
         {Info("luaGetUpdateFamilyData")}},
        {"luaGetFamilyMember", [] { SendData::luaGetFamilyMember(); }, {"UIGetFamilyMember()"},
         {Info("luaGetFamilyMember")}},
        {"luaGetUpdateFamilyMember", [] { SendData::luaGetUpdateFamilyMember(); }, {"UIGetUpdateFamilyMember()"},
         {Info("luaGetUpdateFamilyMember")}},
        {"luaGetFamilyJoin", [] { SendData::luaGetFamilyJoin("", 1, 0); },
         {"UIGetFamilyJoin(\"\", 2) FamilyOpValues={1=1,2=0}"}, {Info("luaGetFamilyJoin")}},
        {"luaGetFamilyApply", [] { SendData::luaGetFamilyApply(); }, {"UIGetFamilyApply()"},
         {Info("luaGetFamilyApply")}},
        {"luaGetCharApply", [] { SendData::luaGetCharApply(); }, {"UIGetCharApply()"}, {Info("luaGetCharApply")}},
        {"luaGetFamilyLog", [] { SendData::luaGetFamilyLog(); }, {"UIGetFamilyLog()"}, {Info("luaGetFamilyLog")}},
        {"luaGetUpdateFamilyLog", [] { SendData::luaGetUpdateFamilyLog(); }, {"UIGetUpdateFamilyLog()"},
         {Info("luaGetUpdateFamilyLog")}},
        {"luaAutoJoin", [] { SendData::luaAutoJoin(1); }, {"UIAutoJoin(1) FamilyOpValues={1=1}"},
         {Info("luaAutoJoin")}},
        {"luaDeleteFamily", [] { SendData::luaDeleteFamily(); }, {"UIDeleteFamily()"}, {Info("luaDeleteFamily")}},
        {"luaChangeMemberRank", [] { SendData::luaChangeMemberRank(3009, 2); },
         {"UIChangeMemberRank(2) FamilyOpValues={1=3009,2=2}"}, {Info("luaChangeMemberRank")}},
        {"luaSetJob", [] { SendData::luaSetJob(3010, 4); }, {"UISetJob(2) FamilyOpValues={1=3010,2=4}"},
         {Info("luaSetJob")}},
        {"luaExchangeDonate", [] { SendData::luaExchangeDonate(2); }, {"UIExchangeDonate(1) FamilyOpValues={1=2}"},
         {Info("luaExchangeDonate")}},
        {"luaClearDonateTime", [] { SendData::luaClearDonateTime(); }, {"UIClearDonateTime()"},
         {Info("luaClearDonateTime")}},
        {"luaGetFamilySkill", [] { SendData::luaGetFamilySkill(17); }, {"UIGetFamilySkill(1) FamilyOpValues={1=17}"},
         {Info("luaGetFamilySkill")}},
        {"luaSetSkillGroup", [] { SendData::luaSetSkillGroup(1); }, {"UISetSkillGroup(1) FamilyOpValues={1=1}"},
         {Info("luaSetSkillGroup")}},
        {"luaResearchSkill", [] { SendData::luaResearchSkill(2); }, {"UIResearchSkill(1) FamilyOpValues={1=2}"},
         {Info("luaResearchSkill")}},
        {"luaUseSkill", [] { SendData::luaUseSkill(3); }, {"UIUseSkill(1) FamilyOpValues={1=3}"},
         {Info("luaUseSkill")}},
        {"luaClearResearchTime", [] { SendData::luaClearResearchTime(4); },
         {"UIClearResearchTime(1) FamilyOpValues={1=4}"}, {Info("luaClearResearchTime")}},
        {"luaClearFamilySkillCDTime", [] { SendData::luaClearFamilySkillCDTime(5); },
         {"UIClearCDTime(1) FamilyOpValues={1=5}"}, {Info("luaClearFamilySkillCDTime")}},
        {"luaFamilyGuildRaid", [] { SendData::luaFamilyGuildRaid(3011, 2, 60001); },
         {"UIFamilyGuildRaid(3) FamilyOpValues={1=3011,2=2,3=60001}"}, {Info("luaFamilyGuildRaid")}},
        {"luaFamilyRaidUnlock", [] { SendData::luaFamilyRaidUnlock(3012, 3); },
         {"UIFamilyRaidUnlock(2) FamilyOpValues={1=3012,2=3}"}, {Info("luaFamilyRaidUnlock")}},
        {"luaFamilyGuildRaidDamage", [] { SendData::luaFamilyGuildRaidDamage(3013, 45000); },
         {"UIFamilyGuildRaidDamage(2) FamilyOpValues={1=3013,2=45000}"}, {Info("luaFamilyGuildRaidDamage")}},
        {"luaFamilyGuildRaidReset", [] { SendData::luaFamilyGuildRaidReset(3014); },
         {"UIFamilyGuildRaidDamage(1) FamilyOpValues={1=3014}"}, {Info("luaFamilyGuildRaidReset")}},

        // ---- guild war ----
        {"luaGetFamilyWarData", [] { SendData::luaGetFamilyWarData(); }, {"UIGetFamilyWarData()"},
         {Info("luaGetFamilyWarData")}},
        {"luaGetMemberWarTeam", [] { SendData::luaGetMemberWarTeam(); }, {"UIGetMemberWarTeam()"},
         {Info("luaGetMemberWarTeam")}},
        {"luaSetMemberJoinWar", [] { SendData::luaSetMemberJoinWar(3015, true); },
         {"UISetMemberJoinWar(2) FamilyOpValues={1=3015,2=1}"}, {Info("luaSetMemberJoinWar")}},
        {"luaFamilyWarSignUp", [] { SendData::luaFamilyWarSignUp(); }, {"UIFamilyWarSignUp()"},
         {Info("luaFamilyWarSignUp")}},
        {"luaFamilyWarSignOut", [] { SendData::luaFamilyWarSignOut(); }, {"UIFamilyWarSignOut()"},
         {Info("luaFamilyWarSignOut")}},
        {"luaFamilyWarFight", [] { SendData::luaFamilyWarFight(1, 9101, {2, 0, 1}); },
         {"UIFamilyWarFight(5) FamilyOpValues={1=1,2=9101,3=2,4=0,5=1}"}, {Info("luaFamilyWarFight")}},
        {"luaFamilyWarFightEnd", [] { SendData::luaFamilyWarFightEnd(2, 9102, 3016, {800, 0}); },
         {"UIFamilyWarFightEnd(5) FamilyOpValues={1=2,2=9102,3=3016,4=800,5=0}"}, {Info("luaFamilyWarFightEnd")}},
        {"luaGetFamilyWarScore", [] { SendData::luaGetFamilyWarScore(); }, {"UIGetFamilyWarScore()"},
         {Info("luaGetFamilyWarScore")}},
        {"luaGetFamilyWarLog", [] { SendData::luaGetFamilyWarLog(); }, {"UIGetFamilyWarLog()"},
         {Info("luaGetFamilyWarLog")}},
        {"luaFamilyWarSetTeam", [] { SendData::luaFamilyWarSetTeam(9101, {3017, 3018, 3019, 3020}); },
         {"UIFamilyWarSetTeam(5) FamilyOpValues={1=9101,2=3017,3=3018,4=3019,5=3020}"}, {Info("luaFamilyWarSetTeam")}},

        // ---- item mall, friends, mail, collection, PvP, progress, expedition, the rest ----
        {"luaBuyItemmall", [] { SendData::luaBuyItemmall(2, 301, 17, 0); }, {"UIBuyItemmall(2, 17, 301, \"0\")"}, {}},
        {"luaQueryItemmall", [] { SendData::luaQueryItemmall(0, eEQT_Gacha, 23); }, {"UIQueryItemmall(0, 23, 2)"},
         {}},
        {"luaFriendInvite", [] { SendData::luaFriendInvite(3021); }, {"UIFriendInvite(3021)"},
         {Info("lua FriendInvite")}},
        {"luaFriendInviteAgree", [] { SendData::luaFriendInviteAgree(3022); }, {"UIFriendInviteAgree(3022)"},
         {Info("lua FriendInviteAgree")}},
        {"luaFriendInviteReject", [] { SendData::luaFriendInviteReject(3023); }, {"UIFriendInviteReject(3023)"},
         {Info("lua FriendInviteReject")}},
        {"luaFriendQuery", [] { SendData::luaFriendQuery("Sampler"); }, {"UIFriendQuery(\"Sampler\")"},
         {Info("lua FriendQuery")}},
        {"luaFriendRemove", [] { SendData::luaFriendRemove(3024); }, {"UIFriendRemove(3024)"},
         {Info("lua FriendRemove")}},
        {"luaResetNotification", [] { SendData::luaResetNotification(8); }, {"UIResetNotification(8)"},
         {Info("lua ResetNotification")}},
        {"luaFriendGreet", [] { SendData::luaFriendGreet(3025); }, {"UISocialGreet(1, 3025)"},
         {Info("lua SocialGreet")}},
        {"luaFriendBattleGiveBuff", [] { SendData::luaFriendBattleGiveBuff({41, 42}, 3, 1800); },
         {"UIFriendBattleGiveBuff(3, 1800) FriendBattleGiveBuff={1=41,2=42}"}, {Info("lua FriendBattleGiveBuff")}},
        {"luaGetFriendBattleList", [] { SendData::luaGetFriendBattleList(); }, {"UIGetFriendBattleList()"},
         {Info("lua GetFriendBattleList")}},
        {"luaSendPersonalMail", [] { SendData::luaSendPersonalMail(3026, "see you"); },
         {"UISendMail(3026, \"see you\")"}, {Info("lua SendMail")}},
        {"luaRequestMail", [] { SendData::luaRequestMail(3); }, {"UIRequestMail(3)"}, {Info("lua RequestMail")}},
        {"luaMailAction", [] { SendData::luaMailAction(eMT_SystemMail, {11, 12}, eMA_Read); },
         {"UIMailAction(3, 2, 1) MailActionIDs={1=11,2=12}"}, {Info("lua MailAction")}},
        {"luaMailSearchName", [] { SendData::luaMailSearchName("Mi"); }, {"UIMailSearchName(\"Mi\")"},
         {Info("lua MailSearchName")}},
        {"luaAddHeroDiscussComment", [] { SendData::luaAddHeroDiscussComment(1011, "strong healer"); },
         {"UIAddHeroDiscussComment(1011, \"strong healer\")"}, {Info("lua AddHeroDiscussComment")}},
        {"luaUpdateCommentLikes adds", [] { SendData::luaUpdateCommentLikes(71, true); },
         {"UIUpdateCollectionCommentLikes(71, true)"}, {Info("lua UpdateCollectionCommentLikes")}},
        {"luaUpdateCommentLikes removes", [] { SendData::luaUpdateCommentLikes(72, false); },
         {"UIUpdateCollectionCommentLikes(72, false)"}, {Info("lua UpdateCollectionCommentLikes")}},
        {"luaUpdateCollectionAppraise", [] { SendData::luaUpdateCollectionAppraise(1012, 5); },
         {"UIUpdateCollectionAppraise(1012, 5)"}, {Info("lua UpdateCollectionAppraise")}},
        {"luaQueryPvp", [] { SendData::luaQueryPvp(eNSPQ_QueryDuel, 3027, 0); }, {"UIQueryPvp(10, 3027, 0)"},
         {Warn("luaQueryPvpeNSPQ_QueryDuel")}},
        {"luaPoint", [] { SendData::luaPoint(21); }, {"UIPoint(21)"}, {"I <color=red>lua Point</color> 21"}},
        {"luaPointBeSee", [] { SendData::luaPointBeSee(4); }, {"UIPointBeSee(4)"},
         {"I <color=red>lua PointBeSee</color> 4"}},
        {"luaPlayerUpdateFlagManager", [] { SendData::luaPlayerUpdateFlagManager(eEPUF_DailyActivity); },
         {"UIPlayerUpdateFlagManager(2)"}, {Info("lua PlayerUpdateFlagManager")}},
        {"luaNoviceLooked", [] { SendData::luaNoviceLooked(ENoviceType::eNT_HeroEquipUpGrade); },
         {"UINoviceLooked(32)"}, {Info("lua NoviceLooked")}},
        {"luaDailyActivityReward", [] { SendData::luaDailyActivityReward(6); }, {"UIDailyActivityReward(6)"},
         {Info("lua DailyActivityReward")}},
        {"luaAchievementRewards", [rewards] { SendData::luaAchievementRewards(&rewards, false); },
         {"UIAchievementRewards() AchievementRewards={1=5,2=9}"}, {Info("lua AchievementRewards")}},
        {"luaChangePuzzle", [] { SendData::luaChangePuzzle(2, {3, 7}); },
         {"UIChangePuzzle(2, 2) ChangePuzzles={1=3,2=7}"}, {Info("luaChangePuzzle")}},
        {"luaPuzzleReward", [] { SendData::luaPuzzleReward(1); }, {"UIPuzzleReward(1)"}, {Info("luaPuzzleReward")}},
        {"luaDoExpedition", [] { SendData::luaDoExpedition(eSEO_GetExpeditionData, 0, 0); },
         {"UIDoExpedition(0, 0, 0)"}, {Info("lua DoExpedition")}},
        {"luaFightExpedition", [] { SendData::luaFightExpedition(9003); }, {"UIFightExpeditionStart(1, 9003)"},
         {Info("lua DoExpedition")}},
        {"luaFightExpeditionEnd", [mine, rivals] { SendData::luaFightExpeditionEnd(3028, mine, rivals); },
         {"UIFightExpeditionEnd(2, 3028, 8) ExpeditionEndTable={1=2,2=1001,3=850,4=1004,5=0,6=1,7=1007,8=12}"},
         {Info("luaFightExpeditionEnd")}},
        {"luaSelectServer", [] { SendData::luaSelectServer(2); }, {"UIConfirmEnterWorld(2)"},
         {Info("luaSelectServer")}},
        {"luaCheckLoginReward", [] { SendData::luaCheckLoginReward(); }, {"UILoginRewardCheck()"},
         {Info("lua CheckLoginReward")}},
        {"luaGetLoginReward", [] { SendData::luaGetLoginReward(3); }, {"UIGetLoginReward(3)"},
         {Info("lua GetLoginReward")}},
        {"luaCommentChanged", [] { SendData::luaCommentChanged(2); }, {"UICommentChanged(2)"},
         {Info("luaCommentChanged")}},
    };
}

}  // namespace tztest
