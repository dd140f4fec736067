#pragma once
// Server events and connection states as the scripts report them, and the
// handling of the first five event codes (the rest go to the dispatcher).
#include <lua.hpp>

#include <cstdint>
#include <functional>

#include "engine/Delegate.h"

// Every server event code once: its enumerator, its number and the receiver
// that takes it ("" where the game has none). The enumeration, the code
// names and the dispatcher's log of receivers not built yet come from this
// list; the receivers themselves fill the dispatcher's table of handlers by
// code (ReceiveData::SetReceiver).
#define TZ_NET_FLOW_LIST(X) \
    X(eNone, 0, "") \
    X(eCheckName, 1, "NetworkStatus.UpdateNetFlow") \
    X(eLoginToRequestAccount, 2, "NetworkStatus.UpdateNetFlow") \
    X(eDiskCannotWriteOrRead, 3, "NetworkStatus.UpdateNetFlow") \
    X(eLoginFail, 4, "NetworkStatus.UpdateNetFlow") \
    X(eInputNameTooShort, 5, "NetworkStatus.UpdateNetFlow") \
    X(eGetWorldServerList, 6, "ReceiveData.UpdateData") \
    X(eUpdateCurrencyData, 7, "ReceiveData.UpdatePlayerCurrency") \
    X(eUpdatePlayerData, 8, "ReceiveData.UpdatePlayerData") \
    X(ePlayerAllNodeState, 9, "ReceiveData.AllNodeState") \
    X(ePlayerIsBattle, 10, "ReceiveData.PlayerIsBattle") \
    X(ePlayerAutoPlay, 11, "ReceiveData.PlayerAutoPlay") \
    X(eEnterNodeData, 12, "ReceiveData.EnterNodeData") \
    X(eUpdatePlayerContainer, 13, "ReceiveData.UpdatePlayerContainer") \
    X(eUpdateMission, 14, "ReceiveData.UpdateMission") \
    X(eWorldServerMirgationEnd, 15, "ReceiveData.OnWorldServerMirgationEnd") \
    X(eFriendInviteResult, 16, "CUpdateFriendInfo.OnFriendInviteResult") \
    X(eFriendQueryResult, 17, "CUpdateFriendInfo.OnFriendQueryResult") \
    X(eFriendRemoveResult, 18, "CUpdateFriendInfo.OnFriendRemoveResult") \
    X(eFriendUpdate, 19, "CUpdateFriendInfo.OnFriendListUpdate") \
    X(eInviteUpdate, 20, "CUpdateFriendInfo.OnInviteListUpdate") \
    X(eSyncNotification, 21, "SyncNotificationManager.OnSyncNotification") \
    X(eMailActionResult, 22, "ReceiveData.UpdateMailActionResult") \
    X(eItemHandleResp, 23, "ReceiveData.ItemHandleResp") \
    X(ePlayerContainerAddItems, 24, "ReceiveData.AddItems") \
    X(eUpdateActivityList, 25, "ReceiveData.UpdateActivityList") \
    X(ePlayerContainerUpdateItem, 26, "ReceiveData.UpdateItem") \
    X(ePlayerContainerRemoveItem, 27, "ReceiveData.RemoveItem") \
    X(eNodeItem, 28, "ReceiveData.UpdateNodeItem") \
    X(eUpdatePlayerExpert, 29, "ReceiveData.UpdatePlayerExpert") \
    X(eUpdateFamilyData, 30, "CUpdateGuildInfo.UpdateFamilyData") \
    X(eUpdateFamilyLog, 31, "CUpdateGuildInfo.UpdateFamilyLog") \
    X(eUpdateFamilyMemberData, 32, "CUpdateGuildInfo.UpdateFamilyMemberData") \
    X(eUpdateFamilyResult, 33, "CUpdateGuildInfo.UpdateFamilyResult") \
    X(eUpdateSystemLock, 34, "ReceiveData.UpdateSystemLock") \
    X(eHeroAssign, 35, "ReceiveData.UpdateHeroAssign") \
    X(eLoginReward, 36, "ReceiveData.UpdateLoginReward") \
    X(eUpdateFamilyDeleteMemberData, 37, "CUpdateGuildInfo.UpdateFamilyDeleteMemberData") \
    X(eRefreshFamilyMemberUI, 38, "CUpdateGuildInfo.RefreshFamilyMemberUI") \
    X(eRefreshFamilyMainUI, 39, "CUpdateGuildInfo.RefreshFamilyMainUI") \
    X(eUpdatePlayerHeart, 40, "ReceiveData.UpdatePlayerHeart") \
    X(eUpdateChat, 41, "ReceiveData.UpdateChat") \
    X(eCostumeResult, 42, "ReceiveData.UpdateCostumeResult") \
    X(eUpdateRank, 43, "ReceiveData.UpdateRank") \
    X(eUpdateFamilySkill, 44, "CUpdateGuildInfo.UpdateFamilySkill") \
    X(eCollectionCommentLoad, 45, "ReceiveData.OnCollectionCommentLoad") \
    X(eCollectionAppraiseLoad, 46, "ReceiveData.OnCollectionAppraiseLoad") \
    X(eUpdatePlayerBuff, 47, "ReceiveData.UpdatePlayerBuff") \
    X(eFriendBattle, 48, "ReceiveData.OnFriendBattle") \
    X(eResettime, 49, "ReceiveData.OnResetTime") \
    X(eUpdateFamilyGuildRaid, 50, "CUpdateGuildInfo.UpdateFamilyGuildRaid") \
    X(eMailUpdate, 51, "ReceiveData.OnUpdateMail") \
    X(eDailyActivity, 52, "ReceiveData.OnDailyActivity") \
    X(eUpdateFamilyWar, 53, "CUpdateGuildInfo.UpdateFamilyWar") \
    X(eFamilyWarFight, 54, "CUpdateGuildInfo.FamilyWarFight") \
    X(eUpdateFamilyWarScore, 55, "CUpdateGuildInfo.UpdateFamilyWarScore") \
    X(eUpdateFamilyWarLog, 56, "CUpdateGuildInfo.UpdateFamilyWarLog") \
    X(eUpdateAchievement, 57, "ReceiveData.UpdateAchievement") \
    X(eErrorResult, 58, "ReceiveData.ErrorResult") \
    X(eUpdateNoviceLock, 59, "ReceiveData.OnUpdateNoviceLock") \
    X(eUpdateNoviceRecord, 60, "ReceiveData.OnUpdateNoviceRecord") \
    X(eUpdatePoint, 61, "ReceiveData.OnUpdatePoint") \
    X(eUpdateFlag, 62, "ReceiveData.OnUpdateFlag") \
    X(eUpdateBioHeroPlayerData, 63, "ReceiveData.OnUpdateBioHeroPlayerData") \
    X(eUpdateNextTransport, 64, "ReceiveData.UpdateNextTransport") \
    X(eUpdatePlayerRanking, 65, "ReceiveData.OnUpdatePlayerRanking") \
    X(ePVPBattleResult, 66, "ReceiveData.OnPVPBattleResult") \
    X(eUpdatePvpHistory, 67, "ReceiveData.OnUpdatePvpHistory") \
    X(eUpdateFamilyWarTeam, 68, "CUpdateGuildInfo.UpdateFamilyWarTeam") \
    X(eUpdateFamilyWarTeamHero, 69, "CUpdateGuildInfo.UpdateFamilyWarTeamHero") \
    X(eUpdateFamilyWarTeamDone, 70, "ReceiveData.UpdateData") \
    X(eHandleBoolean, 71, "ReceiveData.OnHandleBoolean") \
    X(eShowRwardList, 72, "ReceiveData.OnShowGetRewardList") \
    X(eShowReconnectWorldUI, 73, "ReceiveData.OnShowReconnectWorldUI") \
    X(eUpdatePasserData, 74, "CUpdatePasserInfo.OnUpdatePasserList") \
    X(eInternetCheckerStart, 75, "ReceiveData.OnInternetCheckerStart") \
    X(eUpdateRunScrolls, 76, "ReceiveData.UpdateRunScrolls") \
    X(eUpdatePuzzle, 77, "ReceiveData.UpdatePuzzle") \
    X(ePuzzleReward, 78, "ReceiveData.PuzzleReward") \
    X(eEnforceReturnLogin, 79, "ReceiveData.OnEnforceReturnLogin") \
    X(eAutoLogin, 80, "ReceiveData.UpdateData") \
    X(eCheckLogin, 81, "ReceiveData.CheckLogin") \
    X(eOnWorldConnected, 82, "ReceiveData.UpdateData") \
    X(eBuySuccessLog, 83, "ReceiveData.OnBuySuccessLog") \
    X(eGotRouletteAccumulateReward, 84, "") \
    X(eUpdateExpeditionData, 85, "UpdateExpeditionInfo.UpdateExpedition") \
    X(eSetExpeditionFightStart, 86, "UpdateExpeditionInfo.UpdateExpeditionStartData") \
    X(eSetExpeditionFightEnd, 87, "UpdateExpeditionInfo.UpdateExpeditionEndData") \
    X(eExpeditionOpFaild, 88, "UpdateExpeditionInfo.ExpeditionFaildProcess") \
    X(eMax, 89, "")

class NetworkStatus {
public:
    // Server event codes (lua_SetNetworkFlow), from the one list above.
    enum class ENetFlow : std::int32_t {
#define TZ_NET_FLOW_ENUM_ITEM(name, value, receiver) name = value,
        TZ_NET_FLOW_LIST(TZ_NET_FLOW_ENUM_ITEM)
#undef TZ_NET_FLOW_ENUM_ITEM
    };

    // Connection states (lua_SetNetworkState).
    enum class ENetStatus : std::int32_t {
        eNone = -1, eOnLoginConnected = 0, eOnLoginDisconnected = 1, eOnLoginTimeOut = 2,
        eOnLoginConnectedTimeOut = 3, eOnLoginSendFail = 4, eOnLoginConnectionRefused = 5,
        eOnLoginSocketErrorException = 6, eOnWorldConnected = 7, eOnWorldDisconnected = 8, eOnWorldTimeOut = 9,
        eOnWorldConnectedTimeOut = 10, eOnWorldSendFail = 11, eOnWorldConnectionRefused = 12,
        eOnWorldSocketErrorException = 13,
    };

    // Account login results; a login failure logs the code as a number.
    enum class EAccountLogin : std::int32_t {
        eALIOK = 1, eALIUsernameError = 2, eALIPasswordError = 3, eALIServerError = 4, eALIAccountDisabled = 5,
        eALIVersionUnmatch = 6, eALICommunicateLock = 7, eALIOTPLock = 8, eALIWorldServerDown = 9,
        eALINeedVerification = 10, eALINoMorePoint = 11, eALITimeExpired = 12, eALITicketInvalid = 32,
        eALIBillingGatewayError = 33, eALIWorldServerError = 34, eALISQLError = 35, eALIServerNoReady = 50,
        eALIAlreadyLogin = 51, eALIRepeatedLogin = 52, eALICryptLoginFail = 60, eALIMappingAccountFail = 61,
        eALIAutoSelectWorldFail = 62, eALIUndefined = 1000,
    };

    using delegate_Function = engine::Delegate<void()>;
    using delegate_Function_UpdateNetworkData = engine::Delegate<void(ENetFlow, lua_State*)>;

    // ---- state (reset with the world) ----
    // Last connection state reported by the scripts.
    static ENetStatus& m_eStatus();
    // The code being handled; eNone between events.
    static ENetFlow m_eFlow();
    // The create-character handler (set by the main entry).
    static delegate_Function& d_CreateCharacter();
    // Handlers of codes 6 and up (the dispatcher adds itself).
    static engine::DelegateChain<void(ENetFlow, lua_State*)>& d_UpdateNetworkData();

    // Handles one event: codes 1 to 5 here, every other code goes to
    // d_UpdateNetworkData.
    static void UpdateNetFlow(ENetFlow code, lua_State* L);
    // Told every event before it is handled (the client's event log).
    static std::function<void(ENetFlow)>& FlowObserver();

    // The code's enumerator name ("eGetWorldServerList"), or "" out of range.
    static const char* FlowName(ENetFlow code);
    // The receiver the list names for the code ("ReceiveData.UpdateChat"), or
    // "" where the game has none or the code is out of range.
    static const char* ReceiverName(ENetFlow code);
};
