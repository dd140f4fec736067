#pragma once
// SendData: the request facade. Each method turns its arguments into one call
// of a global function of the protocol scripts (NativeBridge::CallLuaScript),
// returns nothing and keeps no state; the answer, if any, arrives later as
// server events.
//
// How every method is built:
// - Arguments reach the script as 32-bit integers unless a comment names
//   another kind (16-bit integer, boolean, text). A 64-bit value goes as its
//   decimal text, an unsigned 32-bit value as the signed integer of the same
//   bits.
// - A list or a dictionary is written into a Lua global table just before the
//   call (list: keys 1..n in list order; map: key and value as the method
//   says), and the call carries its entry count where the script needs it.
//   Every write makes a new table; a table a method does not write keeps the
//   value of that global from an earlier request. Writing a table leaves the
//   Lua stack as it was, so a request sent while a registered function is
//   handling a server event does not disturb the values that handler reads.
// - Most methods first write one line at information level to the debug
//   log: their tag in red colour markup ("<color=red>tag</color>").
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/OrderedMap.h"
#include "net/bridge/LuaArg.h"

enum class ENoviceType : std::int32_t;
enum class EItemContainerType : std::int32_t;
enum EItemmallQueryType : std::int32_t;
enum EPlayerUpdateFlag : std::uint32_t;
enum EMailType : std::int32_t;
enum EMailAction : std::int32_t;
enum ESceneInfoTargetType : std::int32_t;
enum EServerQueryPvpType : std::int32_t;
enum EServerExpeditionOp : std::int32_t;
class ExpeditionSimpleHeroProtocol;

class SendData {
public:
    template <class V>
    using Dictionary = engine::OrderedMap<int, V>;

    // ==== account (SendData_Account.cpp) ====
    // "UILogin" with the login mode text, through NativeBridge::UILogin; no
    // debug line. Modes "NormalLogin", "GuestLogin", "CvLogin", "QpLogin".
    static void luaNormalLogin();
    static void luaGuestLogin();
    static void luaCvLogin();
    static void luaQpGuestLogin();
    // Logs "DeleteAccount", then "UIDeleteAccount" through NativeBridge.
    static void luaDeleteAccount();
    // "UIConfirmEnterWorld"(serverID).
    static void luaSelectServer(int serverID);

    // ==== character (SendData_Character.cpp) ====
    // "UICheckName"(_name: text).
    static void luaCheckName(const std::string& _name);
    // "UICreateCharacter"(_name: text, gender, face, eyes, hair, hair colour).
    static void luaCreateCharacter(const std::string& _name, int _Gender, int _FaceStyle, int _EyesColor,
                                   int _HairStyle, int _HairColor);
    // "UIChangeStyle"(gender, face, eyes, hair, hair colour).
    static void luaChangeStyle(int _Gender, int _FaceStyle, int _EyesColor, int _HairStyle, int _HairColor);
    // "UIChangeCharacterName"(changedName: text).
    static void luaChangeCharacterName(const std::string& changedName);
    // "UIChangeCharIcon"(iconIndex).
    static void luaChangeCharIcon(int iconIndex);
    // "UISelectMainHero"(the character's main hero as stored at the moment of
    // the call); the caller stores the chosen hero first. No character: an
    // error line and no request.
    static void luaSelectMainHero();
    // "UISendHeart"(id).
    static void luaSendHeart(int id);
    // "UIChangeCloset"(slots 0 to 3 of the closet list); further slots are
    // not sent. A list of fewer than four slots is refused with an error line.
    static void luaChangeCloset(const std::vector<int>& _closetList);
    // "UIQueryCostume"(0).
    static void luaQueryCostume();

    // ==== chat (SendData_Chat.cpp) ====
    // "UIChat"(chatType, channelType, targetID, message: text).
    static void luaChat(int chatType, int channelType, int targetID, const std::string& message);
    static void luaChatUpdate();                             // "UIChatUpdate"()
    static void luaChatGetOtherPlayerData(int otherPlayerID);  // "UIChatGetOtherPlayerData"(id)
    static void luaMenuChannelUpdate();                      // "UIMenuChannelUpdate"()
    static void luaGuildChannelUpdate();                     // "UIGuildChannelUpdate"()

    // ==== items and gear (SendData_Items.cpp) ====
    // "UIHandleItem"(code, container, location, four values): 0 sell
    // (durability as a 16-bit integer, 0, 0, 0), 1 use (durability 16-bit,
    // target, 0, 0), 2 (1, 0, 0, 0), 3 lock (1 or 0, 0, 0, 0), 4 batch sell
    // (locations 2 to 5, 0 where not filled). The item id is not sent.
    static void luaHandleItemSell(EItemContainerType _container_type, int _location, std::int16_t _durability,
                                  int _item_id);
    static void luaHandleItemBatchSell(EItemContainerType _container_type, int _location, int _location2,
                                       int _location3, int _location4, int _location5);
    static void luaHandleItemUse(EItemContainerType _container_type, int _location, std::int16_t _durability,
                                 int _item_id, int _target);
    static void luaHandleItemBye(EItemContainerType _container_type, int _location, int _item_id);
    static void luaHandleItemLock(EItemContainerType _container_type, int _location, bool bLock, int _item_id);
    // "UIHandleItemGem"(code, location, item id, affix): 1 crush (affix 0),
    // 2 refine a buff, 3 apply the refined buff.
    static void luaHandleGemCrush(int _container_location, int _item_id);
    static void luaHandleGemRefineBuff(int _container_location, int _item_id, int _Affix);
    static void luaHandleGemApplyBuff(int _container_location, int _item_id, int _Affix);
    // "UIHandleItemSpirit": 1 delete (location, item id), 2 equip (hero,
    // location, item id).
    static void luaHandleSpiritDelete(int _container_location, int _item_id);
    static void luaHandleSpiritEquip(int heroID, int _container_location, int _item_id);
    // "UIHandleItemEquipment"(code, hero, equipment location, item or gem
    // location, value): 1 strengthen, 2 embed (value 1) or remove (0) a gem.
    static void luaHandleEquipmentStrengthen(int _hero_id, int _equipment_location, int _item_location,
                                             int _variable);
    static void luaHandleEquipmentEmbedGem(int _heroID, int _equipment_location, int _gem_location, int _variable);
    // "UIHandleItemTrophy", always seven values: 1 strengthen, 2 equip in the
    // left hand, 3 in the right hand, 4 take off (hero, location, item id,
    // 0, 0, 0).
    static void luaHandleTrophyStrengthen(int _to_strengthen_location, int _trophy_location, int _itemId,
                                          int _trophy2_location, int _trophy3_location, int _trophy4_location);
    static void luaHandleTrophyEquipment(bool bRightHand, int heroID, int _trophy_location, int _itemId);
    static void luaHandleTrophyLiftingEquipment(int heroID, int _trophy_location, int _itemId);

    // ==== heroes and character growth (SendData_Heroes.cpp) ====
    // "UIExpertPoint"(code, group, points): 0 reset (0, 0), 1 set, 2 unlock (group, 0).
    static void luaCharacterExpertPointSet(int _expert_group_id, int _point);
    static void luaCharacterExpertUnlock(int _expert_group_id);
    static void luaCharacterExpertPointReset();
    // "UIHandleBuffRefine"(code, part, rank): 0 unlock a rank, 1 refine, 2 apply.
    static void luaCharacterBuffRankUnlock(int _Part_type, int _Rank);
    static void luaHandleCharacterApplyBuff(int _Part_type, int _Rank);
    static void luaHandleCharacterRefine(int _Part_type, int _Rank);
    static void luaHeroEvolve(int _heroID, int _toStar);                     // "UIHeroEvolve"
    static void luaHeroSkillLevelUp(int _heroID, int _Rank, int _SkillClass);  // "UIHeroSkill"
    static void luaAddHeroAstrolable(int _heroID, int _astrolabeID);         // "UIHeroAstrolabe"
    static void luaTeam(int teamID);                                         // "UITeam"

    // ==== map nodes (SendData_Nodes.cpp) ====
    // "UIEnterNode"(node, team, friend, bonus index, var1, auto play).
    static void luaEnterNode(int sceneID, int teamID, int friendID, int bonusIndex, int var1, int auto_);
    // The same node again / the next node, with the team selected now, the
    // auto-play flag and the friend, bonus index and var1 of the current node
    // entry record (Service<INodeEntryRecord>). Without a record: an error
    // line and no request.
    static void luaReEnterNode();
    static void luaNextEnterNode(int sceneID);
    // "UIContiuneNoDoneNode"(1 or 0).
    static void luaContiuneNoDoneNode(bool isContiune);
    // "UISendExploreResult"(prestige, entry count); "AdvRecordSelected"
    // (key to value) is written only when there is an entry.
    static void luaSendExploreResult(int advPrestige, const Dictionary<int>& advRecordSelected);
    static void luaOpenTreasure(int generateID);  // "UIOpenTreasure"
    // 1 show traps, 2 recover, 3 revive, 4 restart from the battle-end window.
    static void luaBattleItem(int battleItemType);  // "UIBattleItem"
    // "UIFindTreasure"(group, item, hero count); "HeroAssigneds" = the heroes.
    static void luaFindTreasure(int groupIndex, int itemUID, const std::vector<int>& heroAssigned);
    static void luaQuickTreasure(int groupIndex);      // "UIQuickTreasure"
    static void luaStopTreasure(int groupIndex);       // "UIStopTreasure"
    static void luaFinishTreasure(int groupIndex);     // "UIFinishTreasure"
    static void luaUseAPItemForScene(int sceneID);     // "UIUseAPItemForScene"
    static void luaBuyApForScene(int sceneID);         // "UIBuyApForScene"
    static void luaNodeAnimation(int transportID);     // "UINodeAnimation"
    static void luaGetDailyFreeAP();                   // "UIGetDailyFreeAP"
    static void luaGetTowerRank();                     // "UIGetTowerRank"
    static void luaBattlePasserRequset();              // "UIBattlePasserRequest"

    // ==== stage exit report (SendData_StageReport.cpp) ====
    // Keys of the report tables: a battle group below the first, a position
    // in a team's list of killed groups below the second.
    static constexpr int kReportGroupRange = 1000000;
    static constexpr int kReportListRange = 1000;
    // "UIExitNodeStatus"(mission, MissionKill count, KillMonsterTeams count,
    // SceneStar count, TriggerEvents count, clear time, damage). Tables:
    // "MissionKill" team type x 1000000 + group -> kills (when there is a
    // kill); "KillMonsterTeams" team id x 1000 + position -> team type x
    // 1000000 + group (when there is a kill); "SceneStar" target type ->
    // value (always, empty without star data); "TriggerEvents" event ->
    // count (whenever given). A report whose keys would collide or could not
    // be taken apart again (a group outside 0..999999, a team with more than
    // 1000 killed groups or filed under two team types, a key beyond 32
    // bits) is refused with an error line: no table is written, nothing is
    // sent.
    static void luaExitNodeStatus(int missionID, const Dictionary<Dictionary<int>>& missionKillMonsterTeam,
                                  const Dictionary<Dictionary<std::vector<int>>>& killMonsterTeams,
                                  const engine::OrderedMap<ESceneInfoTargetType, int>* starData,
                                  const Dictionary<int>* triggerEvents, int clearTime, int allDamage);
    // "UIExitNode"(): its debug line at information and then at warning level.
    static void luaExitNode();
    static void luaExitNodeTriggerFriendBattle();  // "UITriggerFriendBattle"
    static void luaExitNodeBattleData(int damage);   // "UIExitNodeBattleData"

    // ==== guild (SendData_Guild.cpp) ====
    // Most guild requests send their values in the list table
    // "FamilyOpValues" (single values in parameter order, a boolean as 1 or
    // 0, then a list parameter's elements) and pass the list's length.
    // "UIFamilyOp"(family, op type: 16-bit, message: text, count); the table
    // is the value list as given.
    static void luaFamilyOp(int _family_id, std::int16_t _op_type, const std::string& _msg,
                            const std::vector<int>& _value);
    // Reports the analytics event "creategroup" first; "UIFamilyCreate"(name: text, 1), table (icon).
    static void luaFamilyCreate(const std::string& _kName, int _nIcon);
    // Reports the analytics event "joingroup" first; "UIJoinFamily"(family).
    static void luaJoinFamily(int family_id);
    static void luaCancelJoinFamily(int family_id);  // "UICancelJoinFamily"(family)
    static void luaRejectFamilyApply(int char_id);    // table (char_id)
    static void luaAllowFamilyApply(int char_id);     // table (char_id)
    static void luaKickFamilyMember(int char_id);     // table (char_id)
    static void luaLeaveFamilyMember();
    static void luaAppointFamilyMember(int char_id);  // table (char_id)
    static void luaCheckInFamilyMember();
    static void luaChangeFamilyInfo(const std::string& _kInfo);        // text
    static void luaChangeFamilyRecruit(const std::string& _kRecruit);  // text
    static void luaLearnFamilyTalent(int group_id);  // table (group_id)
    static void luaResetFamilyTalentPoint();
    static void luaGetFamilyData();
    static void luaGetUpdateFamilyData();
    static void luaGetFamilyMember();
    static void luaGetUpdateFamilyMember();
    // "UIGetFamilyJoin"(search text, 2), table (type, order).
    static void luaGetFamilyJoin(const std::string& search_name, std::int16_t type, std::int16_t order);
    static void luaGetFamilyApply();
    static void luaGetCharApply();
    static void luaGetFamilyLog();
    static void luaGetUpdateFamilyLog();
    static void luaAutoJoin(std::int16_t join);  // table (join)
    static void luaDeleteFamily();
    static void luaChangeMemberRank(int char_id, int rank);  // table (char_id, rank)
    static void luaSetJob(int char_id, int index);           // table (char_id, index)
    static void luaExchangeDonate(int group);                // table (group)
    static void luaClearDonateTime();
    static void luaGetFamilySkill(int version);          // table (version)
    static void luaSetSkillGroup(int group);             // table (group)
    static void luaResearchSkill(int group);             // table (group)
    static void luaUseSkill(int group);                  // table (group)
    static void luaClearResearchTime(int group);         // table (group)
    static void luaClearFamilySkillCDTime(int group);    // "UIClearCDTime", table (group)
    static void luaFamilyGuildRaid(int char_id, int boss_rank, int boss_scene_id);  // table of three
    static void luaFamilyRaidUnlock(int char_id, int unlockRank);                   // table (char_id, rank)
    static void luaFamilyGuildRaidDamage(int char_id, int damage);  // table (char_id, damage)
    // "UIFamilyGuildRaidDamage" with the table (char_id): the length 1 tells it apart.
    static void luaFamilyGuildRaidReset(int char_id);

    // ==== guild war (SendData_GuildWar.cpp) ====
    static void luaGetMemberWarTeam();
    static void luaSetMemberJoinWar(int member, bool join);  // table (member, join as 1 or 0)
    static void luaFamilyWarSignUp();
    static void luaFamilyWarSignOut();
    // Only while the player's guild is in a war (war id not 0); otherwise
    // nothing at all, log included.
    static void luaGetFamilyWarData();
    // Table (type, target, buff counts...).
    static void luaFamilyWarFight(int type, int target_id, const std::vector<int>& buff_count);
    // Table (type, target, member, hit points...).
    static void luaFamilyWarFightEnd(int type, int target_id, int member, const std::vector<int>& hp);
    static void luaGetFamilyWarScore();
    static void luaGetFamilyWarLog();
    // Table (target, player ids...).
    static void luaFamilyWarSetTeam(int target_id, const std::vector<int>& player_ids);

    // ==== item mall and sign-in (SendData_Itemmall.cpp) ====
    // "UIQueryItemmall"(mode, version, catalogue kind): asks for a catalogue,
    // sending back the version the client holds.
    static void luaQueryItemmall(int mode, EItemmallQueryType _typeid, std::uint32_t _timeversion);
    // "UIBuyItemmall"(mode, version, goods key, payload as decimal text):
    // mode 1 store good, 2 one draw or a currency pack, 3 ten draws, 4
    // package, 5 and 6 roulette spins, 7 closet good, 8 welfare claim.
    static void luaBuyItemmall(int mode, int prefix_id, std::uint32_t _timeversion, std::int64_t _payload);
    static void luaCheckLoginReward();          // "UILoginRewardCheck"()
    static void luaGetLoginReward(int rewardDay);  // "UIGetLoginReward"(day)
    // "UICommentChanged"(1 the player agrees to review the game, 2 declines).
    static void luaCommentChanged(int val);

    // ==== friends (SendData_Friends.cpp) ====
    static void luaFriendInvite(int friendID);
    static void luaFriendInviteAgree(int friendID);
    static void luaFriendInviteReject(int friendID);
    static void luaFriendQuery(const std::string& friendName);  // text
    static void luaFriendRemove(int friendID);
    static void luaFriendGreet(int friendID);  // "UISocialGreet"(1, friend)
    // "UIFriendBattleGiveBuff"(activity, end time); "FriendBattleGiveBuff" =
    // the selection, its length not sent.
    static void luaFriendBattleGiveBuff(const std::vector<int>& friendBattleSelectedIDs, int activityID,
                                        int endTime);
    static void luaGetFriendBattleList();

    // ==== mail (SendData_Mail.cpp) ====
    static void luaSendPersonalMail(int recipientID, const std::string& content);  // "UISendMail"
    static void luaRequestMail(int requestType);
    // "UIMailAction"(mail type, id count, action); "MailActionIDs" = the ids.
    // The debug line comes before the table.
    static void luaMailAction(EMailType mailType, const std::vector<int>& mailIDList, EMailAction actionType);
    static void luaMailSearchName(const std::string& searchName);

    // ==== collection and puzzles (SendData_Collection.cpp) ====
    static void luaAddHeroDiscussComment(int heroID, const std::string& comment);
    // "UIUpdateCollectionCommentLikes"(comment, isAdd: boolean).
    static void luaUpdateCommentLikes(int commentID, bool isAdd);
    static void luaUpdateCollectionAppraise(int heroID, int appraiseScore);
    // "UIChangePuzzle"(puzzle, count); "ChangePuzzles" = the list. An empty
    // list sends nothing, debug line included.
    static void luaChangePuzzle(int puzzle_id, const std::vector<int>& puzzles);
    static void luaPuzzleReward(int puzzle_id);

    // ==== notices, flags, tutorials and rewards (SendData_Progress.cpp) ====
    // "UIPoint"(type): asks the server to raise a notice of that type. Callers
    // go through PointManager::AskPoint, which sends nothing while a notice of
    // that type is pending.
    static void luaPoint(int type);
    // "UIPointBeSee"(id): the notice was seen.
    static void luaPointBeSee(int id);
    // "UIPlayerUpdateFlagManager"(type): answers one of the server's update flags.
    static void luaPlayerUpdateFlagManager(EPlayerUpdateFlag type);
    // "UINoviceLooked"(type): the tutorial of that type was seen.
    static void luaNoviceLooked(ENoviceType type);
    static void luaDailyActivityReward(int dailyActivityRewardID);
    // "UIAchievementRewards"() with "AchievementRewards" = the ids; a null
    // list sends nothing. `single` plays no part.
    static void luaAchievementRewards(const std::vector<int>* rewardIDs, bool single);
    static void luaResetNotification(int _nNotifyType);

    // ==== PvP (SendData_Pvp.cpp) ====
    // "UIQueryPvp"(type, var1, var2); a warning line names the query type.
    static void luaQueryPvp(EServerQueryPvpType type, int var1, int var2);

    // ==== expedition (SendData_Expedition.cpp) ====
    static void luaDoExpedition(EServerExpeditionOp expeditionOp, int sceneID, int bonusIndex);
    static void luaFightExpedition(int sceneID);  // "UIFightExpeditionStart"(1, scene)
    // "UIFightExpeditionEnd"(2, rival, length) with "ExpeditionEndTable" =
    // (own hero count, id and hit points of each, rival hero count, id and
    // hit points of each).
    static void luaFightExpeditionEnd(int rivalID, const std::vector<ExpeditionSimpleHeroProtocol>& myHeros,
                                      const std::vector<ExpeditionSimpleHeroProtocol>& enemyHeros);

private:
    // The debug line: the tag in red colour markup, at information level.
    static void Debug(const char* tag);
    // The debug line, then the call of the script function.
    static void Request(const char* tag, std::string_view function, const std::vector<LuaArg>& args);
    // A guild request: the values written as "FamilyOpValues", the debug
    // line, then the call with the list's length as its only argument.
    static void FamilyRequest(const char* tag, std::string_view function, const std::vector<int>& values);
    // Writes a new list table (keys 1..n) / map table under a global name.
    // Without a Lua state nothing is written.
    static void StoreList(const char* name, const std::vector<int>& values);
    static void StoreMap(const char* name, const std::vector<std::pair<int, int>>& entries);
    // The guild value list: written as "FamilyOpValues"; returns its length.
    static int StoreFamilyOpValues(const std::vector<int>& values);
};
