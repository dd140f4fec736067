#pragma once
// The guild receivers (the scripts call a guild a family): the results of
// guild and guild-war operations, guild summaries, members, the guild log,
// technologies and the guild raid (CUpdateGuildInfo.cpp), and the guild war:
// both sides' targets with their defenders, the fight, scores, the war log
// and the members' war teams with their power and defence ranking
// (CUpdateGuildInfo_War.cpp). Everything they learn goes into the guild
// store; the class keeps nothing of its own.
#include <lua.hpp>

#include <cstdint>

#include "data/player/GWarTargetData.h"
#include "data/tables/EGWarPageType.h"
#include "engine/EnumNames.h"
#include "ui/framework/UIName.h"

class GuildMemberData;

class CUpdateGuildInfo {
public:
    // The kind of a guild operation result (code 33, stack 3).
    TZ_MEMBER_ENUM(EFamilyUpdateType, std::int32_t, (eFUT_None, 0), (eFUT_DoCreateResult, 1),
                   (eFUT_DoJoinFamilyResult, 2), (eFUT_DoCancelJoinFamilyResult, 3),
                   (eFUT_DoRejectFamilyApplyResult, 4), (eFUT_DoAllowFamilyApplyResult, 5),
                   (eFUT_DoKickFamilyMemberResult, 6), (eFUT_DoLeaveFamilyMemberResult, 7),
                   (eFUT_DoAppointFamilyMemberResult, 8), (eFUT_DoCheckInFamilyMemberResult, 9),
                   (eFUT_DoChangeFamilyInfoResult, 10), (eFUT_DoChangeFamilyRecruitResult, 11), (eFUT_GetData, 12),
                   (eFUT_GetMember, 13), (eFUT_GetJoin, 14), (eFUT_GetFamiltApply, 15), (eFUT_GetCharApply, 16),
                   (eFUT_GetFamilyLog, 17), (eFUT_GetFamilySearch, 18), (eFUT_DoFamilyAutoJoinResult, 19),
                   (eFUT_DoDeleteFamilyResult, 20), (eFUT_DoChangeMemberRankResult, 21), (eFUT_DoSetJobResult, 22),
                   (eFUT_DoExchangeDonateResult, 23), (eFUT_DoClearDonateTimeResult, 24), (eFUT_FamilyDeleted, 25),
                   (eFUT_FamilyKickMember, 26), (eFUT_GetFamilySkill, 27), (eFUT_DoSetSkillGroupResult, 28),
                   (eFUT_DoResearchSkillResult, 29), (eFUT_DoStartSkillResult, 30),
                   (eFUT_DoClearResearchTimeResult, 31), (eFUT_DoRaidUnlockResult, 32),
                   (eFUT_DoAllowFamilyApplyAutoResult, 33), (eFUT_HaveFamilyResult, 34),
                   (eFUT_DoSetWarMemberResult, 35), (eFUT_DoWarSignUpResult, 36), (eFUT_DoWarSignOutResult, 37),
                   (eFUT_GetFamilyWarData, 38), (eFUT_DoFamilyWarFightResult, 39), (eFUT_GetFamilyWarScore, 40),
                   (eFUT_GetFamilyWarLog, 41), (eFUT_DoClearCDTimeResult, 42), (eFUT_UpdateAll, 43))
    // Which guild record a summary (code 30, stack 2) fills.
    TZ_MEMBER_ENUM(EFamilyDateUpdateType, std::int32_t, (eFDT_None, 0), (eFDT_Self, 1), (eFDT_FamilyJoin, 2),
                   (eFDT_SelfApply, 3), (eFDT_FamilyJoinSearch, 4), (eFDT_FamilyWarEnemy, 5), (eFDT_UpdateAll, 6))
    // The guild of a war team event (codes 68 and 69, stack 2).
    TZ_MEMBER_ENUM(EFamilyWarTeamUpdateType, std::int32_t, (EFWT_Army, 1), (EFWT_Enemy, 2))

    // The class registers no script function.
    static void RegLuaFunction() {}
    // Its rows of the dispatcher's table: codes 30-33, 37-39, 44, 50, 53-56, 68, 69.
    static void RegisterReceivers();

    // ==== the guild (CUpdateGuildInfo.cpp) ====
    // Code 33: stack 2 guild id, 3 EFamilyUpdateType, 4 success (1), 5 message
    // kind; 6 a refusal code (EFamilyWarErrorStateCode) for kind 1, else a
    // message. Successes ask for the data they changed or close screens;
    // failures are told in the message box.
    static void UpdateFamilyResult(lua_State* L);
    // Code 30: a guild summary (stack 2 EFamilyDateUpdateType, 3-38 the values).
    static void UpdateFamilyData(lua_State* L);
    // Code 32: one member of the own guild or of the war enemy. A member
    // whose rank changes moves to its new rank with everything it holds.
    static void UpdateFamilyMemberData(lua_State* L);
    // Code 37: a member (stack 2) leaves the own guild.
    static void UpdateFamilyDeleteMemberData(lua_State* L);
    // Codes 38 and 39: the member and the main screens redraw.
    static void RefreshFamilyMemberUI(lua_State* L);
    static void RefreshFamilyMainUI(lua_State* L);
    // Code 31: one line of the own guild's log (stack 2 date, 3 type, 4 log
    // id, 5 and 6 numbers, 7 and 8 texts). Every line of a date is kept; a
    // line equal in every field to a held one is dropped.
    static void UpdateFamilyLog(lua_State* L);
    // Code 44: one technology of the own guild or of the war enemy.
    static void UpdateFamilySkill(lua_State* L);
    // Code 50: the guild raid reply; type 1 enters the raid stage.
    static void UpdateFamilyGuildRaid(lua_State* L);
    // Drops the own guild's applicants and asks for the member list again.
    static void DeleteWaitToJoin();
    // Closes every guild and guild-war screen (ui_guild_main to ui_gwar_result).
    static void CloseAllGuildUI();
    static void CheckAndDeleteUI(TzUI::UIName::EUI type);

    // ==== the guild war (CUpdateGuildInfo_War.cpp) ====
    // Code 53: FamilyMgr.kWar, both sides' points, crystals and castles.
    static void UpdateFamilyWar(lua_State* L);
    // Code 54: the attack on a target (stack 2 stage type, 3 target id, 4 the
    // defenders' ids); asks the server for the battle.
    static void FamilyWarFight(lua_State* L);
    // Code 55: FamilyMgr.kScore (id -2, getglobal true at the top level).
    static void UpdateFamilyWarScore(lua_State* L, int id, bool getglobal);
    // Code 56: FamilyMgr.kWarLog.
    static void UpdateFamilyWarLog(lua_State* L);
    // Code 68: a member's whole war team record; code 69: one hero of it.
    static void UpdateFamilyWarTeam(lua_State* L);
    static void UpdateFamilyWarTeamHero(lua_State* L);
    static void CleanMemberDefend(EGWarPageType page);
    static void SetMemberDefendTarget(EGWarPageType page, EGWarStageType stage, int targetID, int playerID);
    static void SetGwarForce(int type, GuildMemberData& member);
    static void UpdateGWarDefendRank(EGWarPageType page);
};
