#include "net/receive/ReceiveData.h"

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/text/Format.h"
#include "net/bridge/LuaRead.h"
#include "net/bridge/NetSeams.h"

namespace {

struct Flags {
    bool migrationEnd = false;
    bool needCreateNewCharacter = false;
    bool selectServer = false;
    bool reconnectLogin = false;
    NetworkStatus::delegate_Function_UpdateNetworkData listener;
};

Flags& State() {
    static Flags flags;
    static const bool registered = [] {
        engine::App::RegisterReset([] { State() = Flags(); });
        return true;
    }();
    (void)registered;
    return flags;
}

// Where each code goes, for the log line of a receiver not built yet.
const char* ReceiverOf(NetworkStatus::ENetFlow code) {
    using F = NetworkStatus::ENetFlow;
    switch (code) {
        case F::eUpdateCurrencyData: return "ReceiveData.UpdatePlayerCurrency";
        case F::eUpdatePlayerData: return "ReceiveData.UpdatePlayerData";
        case F::ePlayerAllNodeState: return "ReceiveData.AllNodeState";
        case F::ePlayerIsBattle: return "ReceiveData.PlayerIsBattle";
        case F::ePlayerAutoPlay: return "ReceiveData.PlayerAutoPlay";
        case F::eEnterNodeData: return "ReceiveData.EnterNodeData";
        case F::eUpdatePlayerContainer: return "ReceiveData.UpdatePlayerContainer";
        case F::eUpdateMission: return "ReceiveData.UpdateMission";
        case F::eWorldServerMirgationEnd: return "ReceiveData.OnWorldServerMirgationEnd";
        case F::eFriendInviteResult: return "CUpdateFriendInfo.OnFriendInviteResult";
        case F::eFriendQueryResult: return "CUpdateFriendInfo.OnFriendQueryResult";
        case F::eFriendRemoveResult: return "CUpdateFriendInfo.OnFriendRemoveResult";
        case F::eFriendUpdate: return "CUpdateFriendInfo.OnFriendListUpdate";
        case F::eInviteUpdate: return "CUpdateFriendInfo.OnInviteListUpdate";
        case F::eSyncNotification: return "SyncNotificationManager.OnSyncNotification";
        case F::eMailActionResult: return "ReceiveData.UpdateMailActionResult";
        case F::eItemHandleResp: return "ReceiveData.ItemHandleResp";
        case F::ePlayerContainerAddItems: return "ReceiveData.AddItems";
        case F::eUpdateActivityList: return "ReceiveData.UpdateActivityList";
        case F::ePlayerContainerUpdateItem: return "ReceiveData.UpdateItem";
        case F::ePlayerContainerRemoveItem: return "ReceiveData.RemoveItem";
        case F::eNodeItem: return "ReceiveData.UpdateNodeItem";
        case F::eUpdatePlayerExpert: return "ReceiveData.UpdatePlayerExpert";
        case F::eUpdateFamilyData: return "CUpdateGuildInfo.UpdateFamilyData";
        case F::eUpdateFamilyLog: return "CUpdateGuildInfo.UpdateFamilyLog";
        case F::eUpdateFamilyMemberData: return "CUpdateGuildInfo.UpdateFamilyMemberData";
        case F::eUpdateFamilyResult: return "CUpdateGuildInfo.UpdateFamilyResult";
        case F::eUpdateSystemLock: return "ReceiveData.UpdateSystemLock";
        case F::eHeroAssign: return "ReceiveData.UpdateHeroAssign";
        case F::eLoginReward: return "ReceiveData.UpdateLoginReward";
        case F::eUpdateFamilyDeleteMemberData: return "CUpdateGuildInfo.UpdateFamilyDeleteMemberData";
        case F::eRefreshFamilyMemberUI: return "CUpdateGuildInfo.RefreshFamilyMemberUI";
        case F::eRefreshFamilyMainUI: return "CUpdateGuildInfo.RefreshFamilyMainUI";
        case F::eUpdatePlayerHeart: return "ReceiveData.UpdatePlayerHeart";
        case F::eUpdateChat: return "ReceiveData.UpdateChat";
        case F::eCostumeResult: return "ReceiveData.UpdateCostumeResult";
        case F::eUpdateRank: return "ReceiveData.UpdateRank";
        case F::eUpdateFamilySkill: return "CUpdateGuildInfo.UpdateFamilySkill";
        case F::eCollectionCommentLoad: return "ReceiveData.OnCollectionCommentLoad";
        case F::eCollectionAppraiseLoad: return "ReceiveData.OnCollectionAppraiseLoad";
        case F::eUpdatePlayerBuff: return "ReceiveData.UpdatePlayerBuff";
        case F::eFriendBattle: return "ReceiveData.OnFriendBattle";
        case F::eUpdateFamilyGuildRaid: return "CUpdateGuildInfo.UpdateFamilyGuildRaid";
        case F::eMailUpdate: return "ReceiveData.OnUpdateMail";
        case F::eDailyActivity: return "ReceiveData.OnDailyActivity";
        case F::eUpdateFamilyWar: return "CUpdateGuildInfo.UpdateFamilyWar";
        case F::eFamilyWarFight: return "CUpdateGuildInfo.FamilyWarFight";
        case F::eUpdateFamilyWarScore: return "CUpdateGuildInfo.UpdateFamilyWarScore";
        case F::eUpdateFamilyWarLog: return "CUpdateGuildInfo.UpdateFamilyWarLog";
        case F::eUpdateAchievement: return "ReceiveData.UpdateAchievement";
        case F::eErrorResult: return "ReceiveData.ErrorResult";
        case F::eUpdateNoviceLock: return "ReceiveData.OnUpdateNoviceLock";
        case F::eUpdateNoviceRecord: return "ReceiveData.OnUpdateNoviceRecord";
        case F::eUpdatePoint: return "ReceiveData.OnUpdatePoint";
        case F::eUpdateFlag: return "ReceiveData.OnUpdateFlag";
        case F::eUpdateBioHeroPlayerData: return "ReceiveData.OnUpdateBioHeroPlayerData";
        case F::eUpdateNextTransport: return "ReceiveData.UpdateNextTransport";
        case F::eUpdatePlayerRanking: return "ReceiveData.OnUpdatePlayerRanking";
        case F::ePVPBattleResult: return "ReceiveData.OnPVPBattleResult";
        case F::eUpdatePvpHistory: return "ReceiveData.OnUpdatePvpHistory";
        case F::eUpdateFamilyWarTeam: return "CUpdateGuildInfo.UpdateFamilyWarTeam";
        case F::eUpdateFamilyWarTeamHero: return "CUpdateGuildInfo.UpdateFamilyWarTeamHero";
        case F::eHandleBoolean: return "ReceiveData.OnHandleBoolean";
        case F::eShowRwardList: return "ReceiveData.OnShowGetRewardList";
        case F::eShowReconnectWorldUI: return "ReceiveData.OnShowReconnectWorldUI";
        case F::eUpdatePasserData: return "CUpdatePasserInfo.OnUpdatePasserList";
        case F::eInternetCheckerStart: return "ReceiveData.OnInternetCheckerStart";
        case F::eUpdateRunScrolls: return "ReceiveData.UpdateRunScrolls";
        case F::eUpdatePuzzle: return "ReceiveData.UpdatePuzzle";
        case F::ePuzzleReward: return "ReceiveData.PuzzleReward";
        case F::eEnforceReturnLogin: return "ReceiveData.OnEnforceReturnLogin";
        case F::eCheckLogin: return "ReceiveData.CheckLogin";
        case F::eBuySuccessLog: return "ReceiveData.OnBuySuccessLog";
        case F::eUpdateExpeditionData: return "UpdateExpeditionInfo.UpdateExpedition";
        case F::eSetExpeditionFightStart: return "UpdateExpeditionInfo.UpdateExpeditionStartData";
        case F::eSetExpeditionFightEnd: return "UpdateExpeditionInfo.UpdateExpeditionEndData";
        case F::eExpeditionOpFaild: return "UpdateExpeditionInfo.ExpeditionFaildProcess";
        default: return "";
    }
}

}  // namespace

bool& ReceiveData::ms_MigrationEnd() { return State().migrationEnd; }
bool& ReceiveData::ms_NeedCreateNewCharacter() { return State().needCreateNewCharacter; }
bool& ReceiveData::ms_SelectServer() { return State().selectServer; }
bool& ReceiveData::ms_ReconnectLogin() { return State().reconnectLogin; }

void ReceiveData::Init() {
    engine::Log::Info("<color=blue>ReceiveData::Reg d_UpdateNetworkData</color>");
    Flags& s = State();
    s.listener = NetworkStatus::delegate_Function_UpdateNetworkData(&ReceiveData::UpdateData);
    NetworkStatus::d_UpdateNetworkData().Append(s.listener);
}

void ReceiveData::NotBuilt(NetworkStatus::ENetFlow eID) {
    engine::Log::Info(engine::Format("ReceiveData: no receiver yet for event {0} {1} ({2})",
                                     static_cast<int>(eID), NetworkStatus::FlowName(eID), ReceiverOf(eID)));
}

void ReceiveData::UpdateData(NetworkStatus::ENetFlow eID, lua_State* L) {
    Flags& s = State();
    if (engine::SceneManager::GetSceneByName("Login").isLoaded()) s.reconnectLogin = false;
    if (s.reconnectLogin) return;

    using F = NetworkStatus::ENetFlow;
    switch (eID) {
        case F::eGetWorldServerList: s.selectServer = true; break;
        case F::eResettime: OnResetTime(L); break;
        case F::eUpdateFamilyWarTeamDone:
            if (auto& refresh = NetSeams::OnRefresh()) refresh(TzUI::ERefresh::eER_GWarMemberTeam_Change);
            break;
        case F::eAutoLogin:
            if (auto& login = NetSeams::AutoLogin()) login();
            break;
        case F::eOnWorldConnected:
            if (auto& retry = NetSeams::IAPOrderRetry()) retry();
            break;
        case F::eGotRouletteAccumulateReward:
        case F::eMax: break;
        default:
            if (static_cast<int>(eID) >= 6 && static_cast<int>(eID) <= 88) NotBuilt(eID);
            break;
    }
}

void ReceiveData::OnResetTime(lua_State* L) {
    std::int32_t serverTime = LuaRead::Int(L, 2);
    LuaRead::Int(L, 3);  // read and not used
    std::int32_t secondOfDay = LuaRead::Int(L, 4);
    std::int32_t dayOfWeek = LuaRead::Int(L, 5);
    if (auto& set = NetSeams::SetServerTime()) set(static_cast<double>(serverTime), secondOfDay, dayOfWeek);
}
