/*
 * Applies the guild replies to the guild store, then refreshes screens, shows a notice or asks for
 * fresher data. RegisterReceivers binds the flow codes to static methods that unpack their values
 * from Lua stack slot 2 onwards. Summaries are routed by their kind to the own guild, the war
 * enemy, the guild list or the search result; member and skill replies are routed by guild ID. A
 * guild record must therefore carry its ID before members or skills can be filed in it, and
 * replies for other guilds are dropped. Results of the player's actions pass through
 * UpdateFamilyResult, which often sends a new request instead of editing the record.
 */
#include "net/receive/CUpdateGuildInfo.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Service.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/GuildBaseData.h"
#include "data/player/GuildDB.h"
#include "data/player/GuildData.h"
#include "data/player/GuildLogMessage.h"
#include "data/player/GuildMemberData.h"
#include "data/player/GuildSkillData.h"
#include "data/player/HeroData.h"
#include "data/player/SimpleGuildData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "net/bridge/LuaRead.h"
#include "net/bridge/NetworkStatus.h"
#include "net/bridge/SendData.h"
#include "net/receive/EFamilyWarErrorStateCode.h"
#include "net/receive/IGuildScreens.h"
#include "net/receive/ReceiveData.h"
#include "net/receive/ReceiveLinks.h"
#include "net/receive/ScriptTable.h"

namespace rl = receive_links;
using TzUI::ERefresh;
using EUI = TzUI::UIName::EUI;

namespace {

constexpr int kGuildRaidTeam = 9;  // ETeamType FamilyBattle

// Null without a DB. Callers that get a store use GuildData() without a test, so the own guild's
// record must exist along with it; GWarEnemyData() may be null and is tested before use.
GuildDB* Guild() { return DB::instance() != nullptr ? DB::instance()->GuildDB() : nullptr; }

// The notice box: title 3000, one button that only closes it.
void Notice(const std::string& text) {
    rl::ShowMessageBox(0, Util::GetTextIndex(ETextIndex::eTI_3000_SystemTitle), text);
}
void Notice(ETextIndex text) { Notice(Util::GetTextIndex(text)); }

// The values of a guild summary (code 30), stack 2 to 38.
struct Summary {
    // Each value is tied to a fixed stack slot, so a value inserted in the middle of the script's
    // call shifts all the slots after it. A text that is absent becomes an empty string.
    explicit Summary(lua_State* L) {
        kind = StackInt(L, 2);
        id = StackInt(L, 3);
        leaderID = StackInt(L, 4);
        leaderName = StackText(L, 5).value_or(std::string());
        lv = StackInt(L, 6);
        exp = StackInt(L, 7);
        flag = StackInt(L, 8);
        name = StackText(L, 9).value_or(std::string());
        recruit = StackText(L, 10).value_or(std::string());
        info = StackText(L, 11).value_or(std::string());
        createTime = StackInt(L, 12);
        memberNum = StackInt(L, 13);
        applyNum = StackInt(L, 14);
        force = StackInt(L, 15);
        rank = StackInt(L, 16);
        freeApply = LuaRead::Bool(L, 17);
        // Slots 18 to 21, one per job: k = 2 reads slot 20.
        for (int k = 0; k < 4; ++k) jobs[static_cast<std::size_t>(k)] = StackInt(L, 18 + k);
        skillGroup = StackInt(L, 22);
        useSkillGroup = StackInt(L, 23);
        useSkillLevel = StackInt(L, 24);
        useSkillTime = StackInt(L, 25);
        gold = StackInt(L, 26);
        // Slots 27 to 32. The meaning of each position is given in the eFDT_Self branch of
        // UpdateFamilyData, where raid[0] is the damage and raid[1] the reward time.
        for (int k = 0; k < 6; ++k) raid[static_cast<std::size_t>(k)] = StackInt(L, 27 + k);
        warID = StackInt(L, 33);
        warState = StackInt(L, 34);
        warPoint = StackInt(L, 35);
        warWin = StackInt(L, 36);
        warRank = StackInt(L, 37);
        clearList = LuaRead::Bool(L, 38);
    }
    // Stack 3 to 17 into a guild record.
    void WriteTo(GuildBaseData& g) const {
        g.SetID(id);
        g.SetLeaderID(leaderID);
        g.SetLeaderName(leaderName);
        g.SetLv(lv);
        g.SetEXP(exp);
        g.SetFlag(flag);
        g.SetName(name);
        g.SetRecruit(recruit);
        g.SetInfo(info);
        g.SetCreateTime(createTime);
        g.SetMemberNum(memberNum);
        g.SetApplyNum(applyNum);
        g.SetForce(force);
        g.SetRank(rank);
        g.SetFreeApply(freeApply);
    }
    // Kept apart from WriteTo because guilds in the list and in the search result do not take war
    // values; the own guild and the war enemy do.
    void WriteWarTo(GuildBaseData& g) const {
        g.SetWarID(warID);
        g.SetWarState(warState);
        g.SetWarPoint(warPoint);
        g.SetWarWin(warWin);
        g.SetWarRank(warRank);
    }

    // The plain numbers and flags have no initialisers, so the constructor has to assign each of
    // them, including any that is added later.
    int kind, id, leaderID, lv, exp, flag, createTime, memberNum, applyNum, force, rank;
    std::string leaderName, name, recruit, info;
    bool freeApply, clearList;
    std::array<int, 4> jobs{};
    int skillGroup, useSkillGroup, useSkillLevel, useSkillTime, gold;
    std::array<int, 6> raid{};
    int warID, warState, warPoint, warWin, warRank;
};

// The guild list's entry of an id, added when missing.
std::shared_ptr<GuildBaseData> ListEntry(GuildDB& guild, int id) {
    if (std::shared_ptr<GuildBaseData> entry = guild.GetGuildByID(id)) return entry;
    auto entry = std::make_shared<GuildBaseData>();
    guild.GuildList().insert_or_assign(id, entry);
    return entry;
}

// The failure box of a refusal code (message kind 1).
void RefusalNotice(int code) {
    switch (code) {
        case eFWEC_Invalid:
        case eFWEC_None: return;
        case eFWEC_NoFamilyPrivilige: Notice(ETextIndex::eTI_2994_CharacterNoPrivilige); return;
        case eFWEC_NoWar: Notice(ETextIndex::eTI_2993_GuildWarNotReady); return;
        case eFWEC_WarIsFighting: Notice(ETextIndex::eTI_2992_GuildWarIsFighting); return;
        case eFWEC_AlreadyAttacked: Notice(ETextIndex::eTI_2995_Alreadyattacked); return;
        case eFWEC_TargetDie: Notice(ETextIndex::eTI_2991_TargetDie); return;
        // Both codes share one text, so the player cannot tell from the box which of the two
        // applied.
        case eFWEC_JoinWarMemberNotEnogh:
        case eFWEC_CurrencyNotEnough: Notice(ETextIndex::eTI_2990_JoinWarMemberNotEnogh); return;
        case eFWEC_CDTime:
            // The waiting time in the text comes from the parameter table, so it is the general
            // limit and not the time this player has left.
            Notice(engine::Format(Util::GetTextIndex(ETextIndex::eTI_591_), Util::IntParameter(EParamIndex::e147_JoinFamilyWarCDTime)));
            return;
        case eFWEC_Other: Notice(ETextIndex::eTI_2989_GuildOperatingError); return;
        case eFWEC_IsWarFightWait:
            Notice(engine::Format(Util::GetTextIndex(ETextIndex::eTI_885_AttackerInWaitSec),
                                  Util::IntParameter(EParamIndex::e312_GuildSameTimeFightCD)));
            return;
        // A repeated sign-up suggests that the local war data is behind, so the data is requested
        // again along with the box.
        case eFWEC_RepeatData:
            Notice(ETextIndex::eTI_2978_RepeatSigninGWar);
            SendData::luaGetFamilyWarData();
            return;
        // A code without a case is logged by name and shown with the same general text as
        // eFWEC_Other.
        default:
            engine::Log::Error("FamilyWarError:" + engine::EnumName(static_cast<EFamilyWarErrorStateCode>(code)));
            Notice(ETextIndex::eTI_2989_GuildOperatingError);
            return;
    }
}

// A failure with a message (any kind but 1).
void MessageNotice(GuildDB& guild, const std::optional<std::string>& message) {
    if (!message) return;
    if (*message == "cd time") {
        // The cooldown end is measured against the server time of the character, not the device
        // clock. The division drops the remainder: 150 left gives 2, and 59 left gives 0.
        std::shared_ptr<CharData> me = CharacterManager::GetCharData();
        const int now = me ? me->CurrentServerTime() : 0;
        Notice(engine::Format(Util::GetTextIndex(ETextIndex::eTI_3112_QuitGuildTime), (guild.GuildCDTime - now) / 60));
    } else if (*message == "family is full") {
        Notice(ETextIndex::eTI_3031_GuildFull);
    } else if (*message == "haven name") {
        Notice(ETextIndex::eTI_3010_NameIsUsed);
    } else if (*message == "family name limit") {
        Notice(ETextIndex::eTI_3011_NameIsNotLegal);
    }
}

void ClearSearchWhenOpen() {
    // The search result is shown in the input window, so the screen service is called just when
    // that window exists.
    if (rl::IsExistWindowUI(EUI::window_input)) Service<IGuildScreens>::Get().ClearSearchGuildData();
}

// Picks the follow-up of a successful result by its update type. For message kind 1 the message is
// an empty string, so none of the text comparisons here match.
void Succeeded(GuildDB& guild, int guildId, int type, const std::optional<std::string>& message) {
    using C = CUpdateGuildInfo;
    ::GuildData& own = *guild.GuildData();
    // An empty answer also arrives as a success, and this text marks it. The flag is used by the
    // types that fetch data.
    const bool noData = message && *message == "no data";
    switch (type) {
        case C::eFUT_DoCreateResult:
            // Set before the screens are told, because member and skill replies are matched
            // against this ID.
            own.SetID(guildId);
            Service<IGuildScreens>::Get().GuildCreated();
            if (rl::IsExistUI(EUI::ui_guild_create)) {
                // The screens go down first and the box opens afterwards, so it is not among what
                // is torn down.
                rl::DestroyAllUI(true);
                Notice(ETextIndex::eTI_3093_CreateGuildSuccess);
            }
            return;
        case C::eFUT_DoJoinFamilyResult: {
            // Remembers the guild applied to before the refresh, so the join screen can draw the
            // new state.
            guild.ApplyGuildID = guildId;
            rl::Refresh(ERefresh::eER_GuildJoin_Change);
            std::shared_ptr<GuildBaseData> listed = guild.GetGuildByID(guildId);
            // The box about waiting is left out just for a listed guild that accepts members
            // freely. A guild missing from the list is treated as one that has to approve the
            // application.
            if (!listed || !listed->FreeApply()) Notice(ETextIndex::eTI_3084_GuildWaitJoin);
            return;
        }
        // Rejecting and allowing have the same local effect: the applicants held here are emptied
        // and the member list is requested again.
        case C::eFUT_DoRejectFamilyApplyResult:
        case C::eFUT_DoAllowFamilyApplyResult: C::DeleteWaitToJoin(); return;
        case C::eFUT_DoKickFamilyMemberResult:
        case C::eFUT_FamilyKickMember: SendData::luaGetUpdateFamilyMember(); return;
        case C::eFUT_DoLeaveFamilyMemberResult:
            // The text separates being removed by others from leaving by choice; both then clear
            // the record and close the guild screens.
            if (message && *message == "is kicked") Notice(ETextIndex::eTI_3103_GuildKicked);
            own.ClearData();
            C::CloseAllGuildUI();
            return;
        // An appointment can touch both the leader in the summary and the ranks of the members, so
        // both are requested.
        case C::eFUT_DoAppointFamilyMemberResult:
            SendData::luaGetUpdateFamilyData();
            SendData::luaGetFamilyMember();
            return;
        case C::eFUT_DoChangeMemberRankResult: SendData::luaGetFamilyMember(); return;
        // These types keep no local copy of the change. The new values come with the guild data
        // requested here.
        case C::eFUT_DoChangeFamilyInfoResult:
        case C::eFUT_DoChangeFamilyRecruitResult:
        case C::eFUT_GetFamilyLog:
        case C::eFUT_DoFamilyAutoJoinResult:
        case C::eFUT_DoSetJobResult:
        case C::eFUT_DoSetSkillGroupResult:
        case C::eFUT_DoResearchSkillResult:
        case C::eFUT_DoStartSkillResult:
        case C::eFUT_DoWarSignUpResult: SendData::luaGetUpdateFamilyData(); return;
        case C::eFUT_GetData:
        case C::eFUT_GetMember:
        case C::eFUT_GetJoin:
            // A normal success needs no work here; just the empty answer has to be shown.
            if (!noData) return;
            ClearSearchWhenOpen();
            // Cleared before the refresh, so the join screen redraws without the old guilds.
            guild.GuildList().clear();
            rl::Refresh(ERefresh::eER_GuildJoin_Change);
            return;
        // Unlike the fetches above, an empty search leaves the guild list alone and tells the
        // player that nothing was found.
        case C::eFUT_GetFamilySearch:
            if (!noData) return;
            ClearSearchWhenOpen();
            rl::Refresh(ERefresh::eER_GuildJoin_Change);
            Notice(ETextIndex::eTI_3114_GuildNotFind);
            return;
        case C::eFUT_DoDeleteFamilyResult:
            own.ClearData();
            rl::DestroyAllUI(true);
            return;
        // Clears the record without touching the screens, whereas the result of the player's own
        // delete request above also takes them down.
        case C::eFUT_FamilyDeleted: own.ClearData(); return;
        case C::eFUT_DoAllowFamilyApplyAutoResult:
            // Each of the three pairs asks for an update when the store already holds that part
            // and for the full data when it does not. GetPlayerGuild becomes true with the first
            // eFDT_Self summary.
            if (guild.GetPlayerGuild) SendData::luaGetUpdateFamilyData();
            else SendData::luaGetFamilyData();
            if (own.GetMembers() != 0) SendData::luaGetUpdateFamilyMember();
            else SendData::luaGetFamilyMember();
            if (!own.Message().empty()) SendData::luaGetUpdateFamilyLog();
            else SendData::luaGetFamilyLog();
            rl::CloseWindow(EUI::window_input);
            // The join screen is removed just when it is on top, so another screen lying over it
            // is not destroyed in its place.
            if (rl::IsTopUI(EUI::ui_guild_join)) rl::DestroyTopUI(true, true);
            Notice(ETextIndex::eTI_3085_GuildJoinSuccess);
            return;
        case C::eFUT_DoExchangeDonateResult: Service<IGuildScreens>::Get().DonationDone(); return;
        case C::eFUT_DoWarSignOutResult:
            SendData::luaGetUpdateFamilyData();
            SendData::luaGetFamilyWarData();
            return;
        default: return;
    }
}

}  // namespace

void CUpdateGuildInfo::RegisterReceivers() {
    using F = NetworkStatus::ENetFlow;
    ReceiveData::SetReceiver(F::eUpdateFamilyData, &CUpdateGuildInfo::UpdateFamilyData);
    ReceiveData::SetReceiver(F::eUpdateFamilyLog, &CUpdateGuildInfo::UpdateFamilyLog);
    ReceiveData::SetReceiver(F::eUpdateFamilyMemberData, &CUpdateGuildInfo::UpdateFamilyMemberData);
    ReceiveData::SetReceiver(F::eUpdateFamilyResult, &CUpdateGuildInfo::UpdateFamilyResult);
    ReceiveData::SetReceiver(F::eUpdateFamilyDeleteMemberData, &CUpdateGuildInfo::UpdateFamilyDeleteMemberData);
    ReceiveData::SetReceiver(F::eRefreshFamilyMemberUI, &CUpdateGuildInfo::RefreshFamilyMemberUI);
    ReceiveData::SetReceiver(F::eRefreshFamilyMainUI, &CUpdateGuildInfo::RefreshFamilyMainUI);
    ReceiveData::SetReceiver(F::eUpdateFamilySkill, &CUpdateGuildInfo::UpdateFamilySkill);
    ReceiveData::SetReceiver(F::eUpdateFamilyGuildRaid, &CUpdateGuildInfo::UpdateFamilyGuildRaid);
    ReceiveData::SetReceiver(F::eUpdateFamilyWar, &CUpdateGuildInfo::UpdateFamilyWar);
    ReceiveData::SetReceiver(F::eFamilyWarFight, &CUpdateGuildInfo::FamilyWarFight);
    // A receiver is called with the Lua state alone, so the lambda supplies the two further
    // arguments as fixed values.
    ReceiveData::SetReceiver(F::eUpdateFamilyWarScore, [](lua_State* L) { UpdateFamilyWarScore(L, -2, true); });
    ReceiveData::SetReceiver(F::eUpdateFamilyWarLog, &CUpdateGuildInfo::UpdateFamilyWarLog);
    ReceiveData::SetReceiver(F::eUpdateFamilyWarTeam, &CUpdateGuildInfo::UpdateFamilyWarTeam);
    ReceiveData::SetReceiver(F::eUpdateFamilyWarTeamHero, &CUpdateGuildInfo::UpdateFamilyWarTeamHero);
}

// Slot 6 has two meanings: a numeric refusal code when slot 5 is 1, otherwise a text. The reply is
// logged before the store is looked up, so it appears in the log even when there is no store.
void CUpdateGuildInfo::UpdateFamilyResult(lua_State* L) {
    const int guildId = StackInt(L, 2);
    const int type = StackInt(L, 3);
    const bool success = StackInt(L, 4) == 1;
    const int messageKind = StackInt(L, 5);
    int code = eFWEC_Invalid;
    std::optional<std::string> message;
    if (messageKind == 1) {
        code = StackInt(L, 6);
        // Present but empty, in contrast to a missing text from slot 6, which stays without a
        // value. RefusalNotice then works from the code instead.
        message = std::string();
        engine::Log::Info(engine::Format("UpdateFamilyResult:FamilyID:{0}|UpdateType:{1}|IsSucess:{2}|ErrorState:{3}",
                                         guildId, engine::EnumName(static_cast<EFamilyUpdateType>(type)), success,
                                         engine::EnumName(static_cast<EFamilyWarErrorStateCode>(code))));
    } else {
        message = StackText(L, 6);
        engine::Log::Info(engine::Format("UpdateFamilyResult:FamilyID:{0}|UpdateType:{1}|IsSucess:{2}|FamilyMessage:{3}",
                                         guildId, engine::EnumName(static_cast<EFamilyUpdateType>(type)), success,
                                         message.value_or(std::string())));
    }
    GuildDB* guild = Guild();
    if (guild == nullptr) return;
    if (success) {
        Succeeded(*guild, guildId, type, message);
        return;
    }
    // This refusal is answered by loading the guild data and not by a box, so it has to be caught
    // before the notices below.
    if (message && *message == "haven family") {
        SendData::luaGetFamilyData();
        return;
    }
    if (messageKind == 1) RefusalNotice(code);
    else MessageNotice(*guild, message);
}

void CUpdateGuildInfo::UpdateFamilyData(lua_State* L) {
    const Summary v(L);
    engine::Log::Warning("UpdateFamilyData GuildRaidDamage = " + std::to_string(v.raid[0]));
    GuildDB* guild = Guild();
    if (guild == nullptr) return;
    switch (v.kind) {
        case eFDT_Self: {
            engine::Log::Warning("eFDT_Self GuildRaidDamage = " + std::to_string(v.raid[0]));
            ::GuildData& own = *guild->GuildData();
            v.WriteTo(own);
            // Jobs, skills, gold and raid values are taken over for this kind alone; the other
            // branches ignore them.
            for (int k = 0; k < 4; ++k) own.SetJob(k, v.jobs[static_cast<std::size_t>(k)]);
            own.SetSkillGroup(v.skillGroup);
            own.SetUseSkillGroup(v.useSkillGroup);
            own.SetUseSkillLevel(v.useSkillLevel);
            own.SetUseSkillTime(v.useSkillTime);
            own.SetGold(v.gold);
            guild->GuildRaidDamage = v.raid[0];
            guild->RewardTime = v.raid[1];
            guild->GuildRaidBossRank = v.raid[2];
            guild->GuildRaidBossRankUnlockID = v.raid[3];
            guild->GuildRaidBossNextRank = v.raid[4];
            guild->GuildRaidBossNextRankUnlockID = v.raid[5];
            // From here on, eFUT_DoAllowFamilyApplyAutoResult asks for guild updates instead of
            // the full data.
            guild->GetPlayerGuild = true;
            // Must be read before WriteWarTo, which overwrites it; afterwards the change of state
            // could no longer be seen.
            const int oldState = own.WarState();
            v.WriteWarTo(own);
            // The war data is dropped when the state goes from Fight or End to None: End to None
            // clears it, None to None does not. While the dirty flag is set the clearing is
            // skipped, and a summary in state Fight lowers the flag, so that the next return to
            // None can clear again.
            if (v.warState == eFWS_None && (oldState == eFWS_Fight || oldState == eFWS_End) &&
                !guild->ClearGWarDataDirty()) {
                guild->ClearGWarDatas();
            } else if (guild->ClearGWarDataDirty() && v.warState == eFWS_Fight) {
                guild->SetClearGWarDataDirty(false);
            }
            rl::Refresh(ERefresh::eER_GWarUpdate_Data);
            break;
        }
        case eFDT_FamilyJoin:
            engine::Log::Info("eFDT_FamilyJoin");
            // The list is emptied before this guild is entered, so the guild becomes the first
            // entry of a new list. Without the flag it is added to the present list, or updates
            // its entry there.
            if (v.clearList) guild->GuildList().clear();
            v.WriteTo(*ListEntry(*guild, v.id));
            break;
        case eFDT_SelfApply:
            engine::Log::Info("eFDT_SelfApply");
            // Keeps the applied-for guild both as an ID and as a list entry, because the result of
            // a join request looks the guild up in the list. The list is not cleared here.
            guild->ApplyGuildID = v.id;
            v.WriteTo(*ListEntry(*guild, v.id));
            break;
        case eFDT_FamilyJoinSearch: {
            engine::Log::Info("eFDT_FamilyJoinSearch");
            const std::shared_ptr<GuildBaseData>& found = guild->SearchGuildData();
            // The record has to exist already: the summary fills it but does not create one, and
            // without it the reply is dropped.
            if (!found) break;
            v.WriteTo(*found);
            // The window receives the same shared record that was just filled, not a copy of it.
            if (rl::IsExistWindowUI(EUI::window_input)) Service<IGuildScreens>::Get().SetSearchGuildData(found);
            break;
        }
        case eFDT_FamilyWarEnemy: {
            const std::shared_ptr<::GuildData>& enemy = guild->GWarEnemyData();
            // Without an enemy record the summary is ignored. Its ID, once written here, is what
            // lets enemy members and skills find their guild.
            if (!enemy) break;
            v.WriteTo(*enemy);
            v.WriteWarTo(*enemy);
            break;
        }
        default: break;
    }
    engine::Log::Info("UpdateFamilyData:FamilyID:" + std::to_string(v.id) + "|LeaderName:" + v.leaderName);
}

// Adds or updates one member of the own guild or of the war enemy. No screen is refreshed here;
// RefreshFamilyMemberUI has its own flow code, so many members can be stored before one redraw.
void CUpdateGuildInfo::UpdateFamilyMemberData(lua_State* L) {
    const int guildId = StackInt(L, 2);
    const int id = StackInt(L, 3);
    const int lv = StackInt(L, 4);
    const int icon = StackInt(L, 5);
    const std::string name = StackText(L, 6).value_or(std::string());
    const int lastLogin = StackInt(L, 7);
    const int gender = StackInt(L, 8);
    const int force = StackInt(L, 9);
    const auto rank = static_cast<EGuildMemberRank>(StackInt(L, 10));
    const std::array<int, 3> donate = {StackInt(L, 11), StackInt(L, 12), StackInt(L, 13)};
    const int donateTime = StackInt(L, 14);
    const bool donateLimit = StackInt(L, 15) != 0;
    const int raidTime = StackInt(L, 16);
    const int raidDamage = StackInt(L, 17);
    const int rewardFlag = StackInt(L, 18);
    const int addTime = StackInt(L, 19);
    const bool joinWar = StackInt(L, 20) != 0;
    const bool showScore = StackInt(L, 21) != 0;
    // The hero values are cut to signed 16 bits before they are widened again, so 65535 becomes
    // -1.
    const int heroID = static_cast<std::int16_t>(StackInt(L, 22));
    const int heroLv = static_cast<std::int16_t>(StackInt(L, 23));
    const int heroStar = static_cast<std::int16_t>(StackInt(L, 24));
    const int fightTimes = StackInt(L, 25);
    engine::Log::Warning("UpdateFamilyMemberData " + name + " GuildRaidDamage " + std::to_string(raidDamage));
    GuildDB* store = Guild();
    if (store == nullptr) return;
    ::GuildData* guild = nullptr;
    // The own guild is tried first, then the enemy. A member of another guild is dropped.
    if (guildId == store->GuildData()->ID()) guild = store->GuildData().get();
    else if (store->GWarEnemyData() && guildId == store->GWarEnemyData()->ID()) guild = store->GWarEnemyData().get();
    if (guild == nullptr) return;

    std::shared_ptr<GuildMemberData> member = guild->GetMemberData(id);
    if (!member || member->Rank() != rank) {
        // A new member is filed under its rank; a known one moves to its new
        // rank as it is: its war teams, forces, defence and donations stay.
        if (member) {
            // The removal happens while the member still carries its old rank, and the local
            // shared pointer keeps the record alive until it is added again.
            guild->DeleteMember(id);
        } else {
            member = std::make_shared<GuildMemberData>();
            member->ID = id;
        }
        // The rank has to be set before AddMember, since members are grouped by rank;
        // DeleteWaitToJoin, for one, finds the applicants under theirs.
        member->SetRank(rank);
        guild->AddMember(member);
    }
    // The three amounts from slots 11 to 13 are stored under the donation groups 0 to 2 and
    // replace earlier amounts.
    for (int k = 0; k < 3; ++k)
        member->DonateGroup().insert_or_assign(static_cast<EGuildDonateGroup>(k), donate[static_cast<std::size_t>(k)]);
    // The reference carries the guild ID alone; icon and name are left blank here.
    member->Guild = std::make_shared<SimpleGuildData>(guildId, 0, std::string());
    member->LV = lv;
    member->Icon = icon;
    member->Name = name;
    member->LastLoginTime = lastLogin;
    member->Gender = gender;
    member->Force = force;
    member->SetDonateTime(donateTime);
    member->SetIsDonateLimit(donateLimit);
    member->SetGuildRaidTime(raidTime);
    member->SetGuildRaidDamage(raidDamage);
    member->SetRewardFlag(rewardFlag);
    member->SetAddGuildTime(addTime);
    member->SetJoinWar(joinWar);
    member->SetShowScore(showScore);
    // A new hero object each time, owned by the member's ID, so a holder of the earlier one does
    // not see the change.
    member->MainHero = std::make_shared<HeroData>(id, 0, heroID, heroLv, heroStar, 0u);
    member->WarFightTimes = fightTimes;
}

// The reply names no guild, so the member is removed from the own guild; the enemy's members are
// not affected. The screens are not refreshed here.
void CUpdateGuildInfo::UpdateFamilyDeleteMemberData(lua_State* L) {
    const int id = StackInt(L, 2);
    if (GuildDB* guild = Guild()) guild->GuildData()->DeleteMember(id);
}

// Uses no values from the stack. It refreshes the views that draw on member data, including the
// raid, donation and war member views.
void CUpdateGuildInfo::RefreshFamilyMemberUI(lua_State*) {
    for (ERefresh code : {ERefresh::eER_GuildMember_Change, ERefresh::eER_GuildRaid_Change,
                          ERefresh::eER_GuildDonate_Change, ERefresh::eER_GWarMember_Change})
        rl::Refresh(code);
}

// The wider refresh for changes to the guild as a whole. Unlike RefreshFamilyMemberUI it covers
// the main, join and skill views but not the raid and donation views.
void CUpdateGuildInfo::RefreshFamilyMainUI(lua_State*) {
    for (ERefresh code : {ERefresh::eER_GuildMain_Change, ERefresh::eER_GuildJoin_Change,
                          ERefresh::eER_GuildMember_Change, ERefresh::eER_GuildSkill_Change,
                          ERefresh::eER_GWarMember_Change})
        rl::Refresh(code);
}

void CUpdateGuildInfo::UpdateFamilyLog(lua_State* L) {
    auto line = std::make_shared<GuildLogMessage>();
    line->m_Date = StackInt(L, 2);
    line->m_Type = StackInt(L, 3);
    line->m_LogID = StackInt(L, 4);
    line->m_Para1 = StackInt(L, 5);
    line->m_Para2 = StackInt(L, 6);
    line->m_Str1 = StackText(L, 7).value_or(std::string());
    line->m_Str2 = StackText(L, 8).value_or(std::string());
    // Several lines of one date and type are all kept (two members joining
    // in one second); the log itself drops a line it holds already.
    if (GuildDB* guild = Guild()) guild->GuildData()->AddLog(std::move(line));
}

void CUpdateGuildInfo::UpdateFamilySkill(lua_State* L) {
    const int group = StackInt(L, 2);
    const int lv = StackInt(L, 3);
    const int exp = StackInt(L, 4);
    const int researchTime = StackInt(L, 5);
    const int cdTime = StackInt(L, 6);
    const int version = StackInt(L, 7);
    const int guildId = StackInt(L, 8);
    GuildDB* store = Guild();
    if (store == nullptr) return;
    // Remembered because it also decides about the refresh at the end, not just about the record
    // to use.
    const bool own = guildId == store->GuildData()->ID();
    ::GuildData* guild = own ? store->GuildData().get()
                             : (store->GWarEnemyData() && guildId == store->GWarEnemyData()->ID()
                                    ? store->GWarEnemyData().get()
                                    : nullptr);
    if (guild == nullptr) return;
    // The version belongs to the whole guild and not to one skill, so the latest reply sets it for
    // all groups.
    guild->SetSkillVersion(version);
    std::shared_ptr<GuildSkillData> skill = guild->GetTechnologyByID(group);
    // One record per group: the first reply for a group creates it, and later ones overwrite its
    // values. The group ID is set before the record is added, so it can be found by that ID next
    // time.
    if (!skill) {
        skill = std::make_shared<GuildSkillData>();
        skill->SetGroupID(group);
        guild->AddTechnologyData(skill);
    }
    skill->SetLv(lv);
    skill->SetExp(exp);
    skill->SetResearchTime(researchTime);
    skill->SetCdTime(cdTime);
    // The skill screen is refreshed for the own guild; the enemy's skills are stored without a
    // redraw.
    if (own) rl::Refresh(ERefresh::eER_GuildSkill_Change);
}

void CUpdateGuildInfo::UpdateFamilyGuildRaid(lua_State* L) {
    const int type = StackInt(L, 2);
    const int scene = StackInt(L, 3);
    const int var2 = StackInt(L, 4);
    const int var3 = StackInt(L, 5);
    engine::Log::Info("nType = " + std::to_string(type) + " SceneID " + std::to_string(scene) + " nVariable_2 " +
                      std::to_string(var2) + " nVariable_3 " + std::to_string(var3));
    // Type 1 enters the raid scene with the raid team. For other types the reply is just logged,
    // and the last two values are used in the log alone.
    if (type == 1) SendData::luaEnterNode(scene, kGuildRaidTeam, 0, 0, 0, 0);
}

// Empties the applicants at once, so the member screen is up to date before the answer to the
// request arrives.
void CUpdateGuildInfo::DeleteWaitToJoin() {
    if (GuildDB* guild = Guild()) {
        auto& members = guild->GuildData()->MemberDic();
        // The group can be absent, and then there is nothing to clear or redraw. The map is
        // emptied in place within the store.
        if (GuildData::MemberMap* applicants = members.get(EGM_WaitToJoin)) {
            applicants->clear();
            rl::Refresh(ERefresh::eER_GuildMember_Change);
        }
    }
    // Outside the test of the store, so the member list is requested even when nothing could be
    // cleared.
    SendData::luaGetFamilyMember();
}

// Relies on the order of the EUI values: each screen from ui_guild_main to ui_gwar_result, both
// included, is destroyed. A guild screen numbered outside this range stays open, and an unrelated
// one placed inside it would be closed as well.
void CUpdateGuildInfo::CloseAllGuildUI() {
    std::vector<EUI> screens;
    for (int ui = static_cast<int>(EUI::ui_guild_main); ui <= static_cast<int>(EUI::ui_gwar_result); ++ui)
        screens.push_back(static_cast<EUI>(ui));
    rl::DestroyUIs(screens);
}

void CUpdateGuildInfo::CheckAndDeleteUI(EUI type) { rl::DestroyUIs({type}); }
