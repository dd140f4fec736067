#pragma once
// The server event dispatcher: every event code from 6 up reaches UpdateData,
// which calls that code's receiver from the one table of receivers by code.
// Each receiver file fills its rows of that table (and hands the script
// bridge its script-callable functions) when the dispatcher starts. The
// dispatcher also holds the login flags through which the login flow learns
// where the server has brought the player, and it drops every event while
// the client returns to the login screen.
//
// The receivers of ReceiveData read the event's values from the Lua stack
// (position 1 holds the code, the values follow) or from the scripts' global
// tables, write the player data model through the stores' own operations,
// then raise refresh codes and bus keys. Their implementation is split by
// concern: ReceiveData_Player.cpp (the character sheet, talents, buff grids,
// hearts, currencies, assignments, locks, flags, hint points),
// ReceiveData_Nodes.cpp (node entry and exit, node states, battle items,
// missions, puzzles, the ticker), ReceiveData_Mail.cpp (mail and chat),
// ReceiveData_Progress.cpp (activities, sign-in, tower ranks, comments and
// ratings, friend raids, daily activities, achievements, tutorials),
// ReceiveData_Items.cpp (containers, item results, costumes, reward lists)
// and ReceiveData_Heroes.cpp (other players' teams and heroes).
#include <lua.hpp>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Delegate.h"
#include "engine/EnumNames.h"
#include "net/bridge/NetworkStatus.h"

class BioHeroData;
class BioHeroPlayerData;
class ItemData;
class PvPRankingData;

class ReceiveData {
public:
    // A receiver: reads the event's data from the Lua stack (index 1 holds
    // the code) and the scripts' globals.
    using Receiver = void (*)(lua_State* L);

    // ---- login flags (reset with the world) ----
    static bool& ms_MigrationEnd();           // the world server has taken the character in (code 15)
    static bool& ms_NeedCreateNewCharacter(); // the account has no character yet (code 2)
    static bool& ms_SelectServer();           // the world server list has arrived (code 6)
    static bool& ms_ReconnectLogin();         // a return to login is under way: events are dropped

    // Registers UpdateData as the handler of the event codes from 6 up, then
    // lets every receiver file register its rows and script functions.
    void Init();

    // ---- the table of receivers by code (reset with the world) ----
    // Sets the receiver of a code (null: none); a code out of range is ignored.
    static void SetReceiver(NetworkStatus::ENetFlow code, Receiver receiver);
    // The receiver of a code; null when none is registered.
    static Receiver GetReceiver(NetworkStatus::ENetFlow code);
    // The dispatcher's own rows: 6, 49, 70, 80 and 82.
    static void RegisterReceivers();

    // The dispatcher. While ms_ReconnectLogin is set, events are dropped until
    // one arrives with the scene "Login" loaded (that one clears the flag and
    // is handled). A code without a registered receiver logs one line naming
    // the receiver that will take it, unless the game has none for it.
    static void UpdateData(NetworkStatus::ENetFlow eID, lua_State* L);

    // Code 49: the server clock (stack 2 server time in seconds since 1970,
    // 4 second of the server's day, 5 day of the week; 3 is not used).
    static void OnResetTime(lua_State* L);

    // The line for a code whose receiver is not built yet, naming the code
    // and its receiver.
    static void NotBuilt(NetworkStatus::ENetFlow eID);

    // ==== control events (ReceiveData_Control.cpp) ====
    static void RegisterControlReceivers();
    // Code 15: the world server has taken the character in (stack 2 account,
    // 3 character id, 4 server id, 5 server name): the SDK's event 24 and
    // game start, ms_MigrationEnd, the server list rebuilt, the character's
    // server id, then the refresh eER_MigrationEnd. Without a "WorldServerList"
    // the error is logged and the reconnect's question (retry, or back to
    // login) is asked instead.
    static void OnWorldServerMirgationEnd(lua_State* L);
    // Code 58: a request failed (stack 2 EErrorType, 3 parameter). The wait
    // indicator is closed; a failed world login, a node without stamina, a
    // full bag and missing currency are shown.
    static void ErrorResult(lua_State* L);
    // Code 71: kind (stack 2) 1 opens the free-stamina reward page (time
    // frame 1 for true, 2 for false, stack 3); kind 0 sets the hub's marker
    // type (daily free stamina for true, else click-me) and redraws it.
    static void OnHandleBoolean(lua_State* L);
    // Code 73: the reconnect overlay on or off (boolean at the top).
    static void OnShowReconnectWorldUI(lua_State* L);
    // Code 75: the reachability probe on or off (boolean at the top).
    static void OnInternetCheckerStart(lua_State* L);
    // Code 79: back to the login screen at once.
    static void OnEnforceReturnLogin(lua_State* L);
    // Code 81: the login check (integer at the top): not 0 raises
    // eER_Check_Login, 0 returns to the login screen.
    static void CheckLogin(lua_State* L);
    // Code 83: a purchase went through (stack 3 price, 4 purchase id, 5
    // currency): the wait indicator closes and the SDK's purchase event goes.
    static void OnBuySuccessLog(lua_State* L);
    // ==== the character (ReceiveData_Player.cpp) ====
    TZ_MEMBER_ENUM(EPlayerHeart, std::int32_t, (ePH_Point, 0), (ePH_List, 1), (ePH_OthersData, 2))
    TZ_MEMBER_ENUM(EUpdatePlayerBuffType, std::int32_t, (ePBH_Init, 0), (ePBH_UnlockUpdate, 1),
                   (ePBH_RefineUpdate, 2), (ePBH_ApplyUpdate, 3))
    static void RegisterPlayerReceivers();
    // Code 7: "PlayerInfoData" fields "FirstDepositCompleted" and
    // "CurrencyList" (currency slot to amount; slots outside 0..11 are
    // skipped with an error line).
    static void UpdatePlayerCurrency(lua_State* L);
    // Code 8: the character sheet in "PlayerInfoData".
    static void UpdatePlayerData(lua_State* L);
    // Code 29: one talent row (stack 2 row count, 3 row index, 4 group id,
    // 5 points, 7 unlocked flag). A group already filed in the batch is
    // logged and keeps its points; the rest of the row is handled.
    static void UpdatePlayerExpert(lua_State* L);
    // Code 34: a feature unlocked (stack 2 announce flag, 3 feature).
    static void UpdateSystemLock(lua_State* L);
    // Code 35: one hero assignment (stack 2 slot, 3 item, 4 time left, 5..8 heroes).
    static void UpdateHeroAssign(lua_State* L);
    // Code 40: hearts (stack 2 kind).
    static void UpdatePlayerHeart(lua_State* L);
    // Code 47: one row of the fashion and refine buff grids.
    static void UpdatePlayerBuff(lua_State* L);
    // Code 61: hint points ("Points"."Data" entries' "ID") for sub-code 0.
    static void OnUpdatePoint(lua_State* L);
    // Code 62: update flag bits ORed into the character's flags.
    static void OnUpdateFlag(lua_State* L);

    // ==== stage nodes (ReceiveData_Nodes.cpp) ====
    TZ_MEMBER_ENUM(EEnterNodeUpdateType, std::int32_t, (eENU_Enter, 0), (eENU_Exit, 1))
    static void RegisterNodeReceivers();
    // Code 9: one node state (stack 2 node, 3..5 stars, times, enter times as 16-bit values).
    static void AllNodeState(lua_State* L);
    // Code 10: continue flag (kind 1) or keys refilled (kind 0).
    static void PlayerIsBattle(lua_State* L);
    // Code 11: auto play (1 on; 0 refused for lack of gems).
    static void PlayerAutoPlay(lua_State* L);
    // Code 12: entering or leaving a node ("NodeMgr"."kNodeInfoList").
    static void EnterNodeData(lua_State* L);
    // Code 14: a mission's state.
    static void UpdateMission(lua_State* L);
    // Code 28: the result of a battle item (stack 2 kind, 3 result).
    static void UpdateNodeItem(lua_State* L);
    // Code 64: the next transport.
    static void UpdateNextTransport(lua_State* L);
    // Code 76: the ticker ("Messages"."Infos" and "GuildRankName") for sub-code 5.
    static void UpdateRunScrolls(lua_State* L);
    // Code 77: one puzzle board (stack 2 group, 3..18 missions, 19 times).
    static void UpdatePuzzle(lua_State* L);
    // Code 78: a puzzle reward to show (stack 2 puzzle id).
    static void PuzzleReward(lua_State* L);

    // ==== mail and chat (ReceiveData_Mail.cpp) ====
    static void RegisterMailReceivers();
    // Code 22: a mail action result, as a run of kinds 0 (type and result),
    // 1 (one mail id each) and 2 (apply, with the notice flag).
    static void UpdateMailActionResult(lua_State* L);
    // Applies the collected action result to every collected mail id.
    static void OnMailUpdateFinish(bool showNotice);
    // Code 41: chat (stack 2 kind).
    static void UpdateChat(lua_State* L);
    // Code 51: one mail (kind 0), a search result (1), mail sync finished (2).
    static void OnUpdateMail(lua_State* L);

    // ==== progress (ReceiveData_Progress.cpp) ====
    static void RegisterProgressReceivers();
    static void UpdateActivityList(lua_State* L);        // code 25
    static void UpdateLoginReward(lua_State* L);         // code 36
    static void UpdateRank(lua_State* L);                // code 43
    static void OnCollectionCommentLoad(lua_State* L);   // code 45
    static void OnCollectionAppraiseLoad(lua_State* L);  // code 46
    static void OnFriendBattle(lua_State* L);            // code 48
    static void OnDailyActivity(lua_State* L);           // code 52
    static void UpdateAchievement(lua_State* L);         // code 57
    static void OnUpdateNoviceLock(lua_State* L);        // code 59
    static void OnUpdateNoviceRecord(lua_State* L);      // code 60

    // ==== items (ReceiveData_Items.cpp) ====
    // One item as the scripts hand it over, read from stack positions 2 to
    // 18 with the script integer conversion (a missing position reads 0).
    // The buff ids keep their full value: the item record holds them as
    // ints.
    struct SC_ItemData {
        explicit SC_ItemData(lua_State* L);
        std::int32_t ContainerType = 0;
        std::int32_t total = 0;
        std::int32_t index = 0;
        std::int32_t nUId = 0;
        std::int32_t nLocId = 0;
        std::int32_t nItemId = 0;
        std::int32_t nDurability = 0;
        std::int32_t nBuf1 = 0, nBuf2 = 0, nBuf3 = 0, nBuf4 = 0;
        std::int32_t nRefineBuf1 = 0, nRefineBuf2 = 0, nRefineBuf3 = 0, nRefineBuf4 = 0;
        std::int32_t nGemEmbed = 0;
        std::int32_t nFlags = 0;
        // The item record (14-value constructor).
        std::shared_ptr<ItemData> ToItemData() const;
    };
    static SC_ItemData PopSC_ItemData(lua_State* L) { return SC_ItemData(L); }
    TZ_MEMBER_ENUM(EItemRespType, std::int32_t, (eIRT_UseSuccess, 1), (eIRT_SellSucess, 3), (eIRT_LockSuccess, 7),
                   (eIRT_LockFail, 8), (eIRT_CrushSuccess, 9), (eIRT_CrushFail, 10), (eIRT_RefineSuccess, 11),
                   (eIRT_RefineFail, 12), (eIRT_RefineApplySuccess, 13), (eIRT_RefineApplyFail, 14),
                   (eIRT_EquipmentStrengthenSuccess, 15), (eIRT_EquipmentStrengthenFail, 16),
                   (eIRT_EquipmentEmbedGemSuccess, 17), (eIRT_EquipmentEmbedGemFail, 18),
                   (eIRT_TrophyStrengthenSuccess, 19), (eIRT_TrophyEquipmentSuccess, 21),
                   (eIRT_TrophyLiftingSuccess, 23), (eIRT_TrophySellSucess, 25), (eIRT_TrophyComposeSucess, 27),
                   (eIRT_HeroInfo, 28), (eIRT_GotHero, 29), (eIRT_AstrolabeSublimate, 30), (eIRT_SpiritEquip, 31),
                   (eIRT_SpiritRemove, 32), (eIRT_HeroInfoAwake, 33))
    // The strengthen result kinds of the hero equipment screen.
    TZ_MEMBER_ENUM(EStrengthenResult, std::int32_t, (eSER_Success, 0), (eSER_Fail, 1), (eSER_Limit, 2))
    static void RegisterItemReceivers();
    static void UpdatePlayerContainer(lua_State* L);  // code 13
    static void ItemHandleResp(lua_State* L);         // code 23
    static void AddItems(lua_State* L);               // code 24
    static void UpdateItem(lua_State* L);             // code 26
    static void RemoveItem(lua_State* L);             // code 27
    static void UpdateCostumeResult(lua_State* L);    // code 42
    static void OnShowGetRewardList(lua_State* L);    // code 72

    // ==== the arena (ReceiveData_Pvp.cpp) ====
    // The kinds of battle the server computes and hands over round by round (code 66).
    TZ_MEMBER_ENUM(EBattleResultType, std::int32_t, (eBRT_PVPResultFaild, 0), (eBRT_PVPReivewResult, 1),
                   (eBRT_PVPResult, 2), (eBRT_GuildCystResult, 3), (eBRT_GuildFight, 4), (eBRT_DuelResult, 5))
    static void RegisterPvpReceivers();
    // Code 65: one ranking record (stack 2 total, 3 index from 0, the record
    // from 4) of the kind the global "_PvpRankingDataType" names: 0 the own
    // record, 1 the matched opponent, 2 an entry of the ranking list, 4 the
    // own record after a fight; the season times come with every event.
    static void OnUpdatePlayerRanking(lua_State* L);
    // Code 66: one round of a battle the server computed (stack 2 first-part
    // flag, 3 round, 4 EBattleResultType, 5 text index of a failure, 6 the
    // preparation text). The first part makes the battle mode and asks for
    // round 0; later parts fill the rounds. Arena, duel and replay take one
    // round; the guild fights ask for every round, then load the scene.
    static void OnPVPBattleResult(lua_State* L);
    // Code 67: the arena history (stack 2 part kind, 3 entry count, 4 entry
    // index): entry heads, then each entry's two player records and their
    // heroes. A complete history fetches the missing replays of its first
    // three entries and is kept in the review files. It is complete with the
    // fourth opponent hero of the last entry, or, when that opponent fields
    // fewer heroes, at the end of the frame in which its last hero arrived.
    static void OnUpdatePvpHistory(lua_State* L);
    // A ranking record from 16 stack positions starting at s; its rank group
    // and stars from the arena table.
    static std::shared_ptr<PvPRankingData> GetPvPRankingData(int s, lua_State* L);
    static void PvPRankingPromotion(PvPRankingData& record);
    // The global "_PvpRankingDataType", kept to its low 16 bits.
    static int GetPvpRankingDataType(lua_State* L);
    // The globals "_PvpRankingRewardTime" and "_PvpRankingState" into the arena store.
    static void UpdatePvpTime(lua_State* L);

    // ==== other players' teams (ReceiveData_Heroes.cpp) ====
    static void RegisterHeroReceivers();
    // The player record the last team header selected; hero events of code
    // 63 go into it. Null before the first header (reset with the world).
    static std::shared_ptr<BioHeroPlayerData>& ms_playerData();
    // Code 63: a team header (kind 0) or one hero of it (kind 1).
    static void OnUpdateBioHeroPlayerData(lua_State* L);
    // Reads a player record from stack position s on, its two buff lists
    // from the named global arrays.
    static void _OnUpdateBioHeroPlayerData(BioHeroPlayerData& playerData, lua_State* L, int s,
                                           const char* abilityTableName, const char* refineTableName);
    // Reads one hero (43 stack positions from s) into the record: index 1
    // starts the lineup afresh; extra 1 targets the extra hero list.
    static std::shared_ptr<BioHeroData> _OnUpdateBioHeros(BioHeroPlayerData& playerData, lua_State* L, int index,
                                                          int s, int extra);
};
