#pragma once
// Server events and connection states as the scripts report them, and the
// handling of the first five event codes (the rest go to the dispatcher).
#include <lua.hpp>

#include <cstdint>

#include "engine/Delegate.h"

class NetworkStatus {
public:
    // Server event codes (lua_SetNetworkFlow).
    enum class ENetFlow : std::int32_t {
        eNone = 0, eCheckName = 1, eLoginToRequestAccount = 2, eDiskCannotWriteOrRead = 3, eLoginFail = 4,
        eInputNameTooShort = 5, eGetWorldServerList = 6, eUpdateCurrencyData = 7, eUpdatePlayerData = 8,
        ePlayerAllNodeState = 9, ePlayerIsBattle = 10, ePlayerAutoPlay = 11, eEnterNodeData = 12,
        eUpdatePlayerContainer = 13, eUpdateMission = 14, eWorldServerMirgationEnd = 15, eFriendInviteResult = 16,
        eFriendQueryResult = 17, eFriendRemoveResult = 18, eFriendUpdate = 19, eInviteUpdate = 20,
        eSyncNotification = 21, eMailActionResult = 22, eItemHandleResp = 23, ePlayerContainerAddItems = 24,
        eUpdateActivityList = 25, ePlayerContainerUpdateItem = 26, ePlayerContainerRemoveItem = 27, eNodeItem = 28,
        eUpdatePlayerExpert = 29, eUpdateFamilyData = 30, eUpdateFamilyLog = 31, eUpdateFamilyMemberData = 32,
        eUpdateFamilyResult = 33, eUpdateSystemLock = 34, eHeroAssign = 35, eLoginReward = 36,
        eUpdateFamilyDeleteMemberData = 37, eRefreshFamilyMemberUI = 38, eRefreshFamilyMainUI = 39,
        eUpdatePlayerHeart = 40, eUpdateChat = 41, eCostumeResult = 42, eUpdateRank = 43, eUpdateFamilySkill = 44,
        eCollectionCommentLoad = 45, eCollectionAppraiseLoad = 46, eUpdatePlayerBuff = 47, eFriendBattle = 48,
        eResettime = 49, eUpdateFamilyGuildRaid = 50, eMailUpdate = 51, eDailyActivity = 52, eUpdateFamilyWar = 53,
        eFamilyWarFight = 54, eUpdateFamilyWarScore = 55, eUpdateFamilyWarLog = 56, eUpdateAchievement = 57,
        eErrorResult = 58, eUpdateNoviceLock = 59, eUpdateNoviceRecord = 60, eUpdatePoint = 61, eUpdateFlag = 62,
        eUpdateBioHeroPlayerData = 63, eUpdateNextTransport = 64, eUpdatePlayerRanking = 65, ePVPBattleResult = 66,
        eUpdatePvpHistory = 67, eUpdateFamilyWarTeam = 68, eUpdateFamilyWarTeamHero = 69,
        eUpdateFamilyWarTeamDone = 70, eHandleBoolean = 71, eShowRwardList = 72, eShowReconnectWorldUI = 73,
        eUpdatePasserData = 74, eInternetCheckerStart = 75, eUpdateRunScrolls = 76, eUpdatePuzzle = 77,
        ePuzzleReward = 78, eEnforceReturnLogin = 79, eAutoLogin = 80, eCheckLogin = 81, eOnWorldConnected = 82,
        eBuySuccessLog = 83, eGotRouletteAccumulateReward = 84, eUpdateExpeditionData = 85,
        eSetExpeditionFightStart = 86, eSetExpeditionFightEnd = 87, eExpeditionOpFaild = 88, eMax = 89,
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

    // The code's enumerator name ("eGetWorldServerList"), or "" out of range.
    static const char* FlowName(ENetFlow code);
};
