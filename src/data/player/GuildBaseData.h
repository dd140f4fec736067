#pragma once
// A guild's summary: the guilds listed for joining, the guild found by a
// search, and the base of a guild with its members (GuildData).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ISubject.h"
#include "data/player/GuildLogMessage.h"
#include "engine/EnumNames.h"

// The parts of the packed guild flag.
TZ_ENUM(EGuildFlag, std::int32_t,
        (EGF_BackPlane, 0),
        (EGF_Frame, 1),
        (EGF_Pattern, 2))

// A guild's war state.
TZ_ENUM(EFamilyWarState, std::int32_t,
        (eFWS_None, 0),
        (eFWS_SignUp, 1),
        (eFWS_Prepare, 2),
        (eFWS_Fight, 3),
        (eFWS_End, 4))

// Kinds of guild log lines, with the marks of their ranges.
enum EGuildLogType : std::int32_t {
    eLT_Create = 0,
    eLT_LevelUp = 1,
    eLT_LeaderChange = 2,
    eLT_MemberLevelUp = 3,
    eLT_MemberJoin = 4,
    eLT_MemberLeave = 5,
    eLT_MemberDonate = 6,
    eLT_MemberEffect = 7,
    eLT_MemberChangeInfo = 8,
    eLT_MemberChangeRecruit = 9,
    eLT_MemberRankUp = 10,
    eLT_MemberRankDown = 11,
    eLT_FamilySkillUp = 12,
    eLT_FamilyWarWin = 13,
    eLT_FamilyWarLose = 14,
    eLT_WarForeSignOut = 15,
    eLT_EternalStart = 0,
    eLT_EternalEnd = 1,
    eLT_TempStart = 2,
    eLT_TempEnd = 5,
};

class GuildBaseData : public ISubject {
public:
    // The guild log, newest date first; lines of one date in the order they
    // were added.
    using LogList = std::vector<std::shared_ptr<GuildLogMessage>>;

    GuildBaseData() = default;

    // True when the log holds a line of that date and type.
    bool FindLog(int Date, int Type) const;
    // Adds a line in date order, newest first. A line equal in every field to
    // a held one is dropped; other lines of the same second are all kept.
    void AddLog(std::shared_ptr<GuildLogMessage> message);
    // Image name of one flag part: "b000{0}", "p000{0}" or "t000{0}" (frame
    // and pattern 0 shown as 1); "b0001" for any other part.
    std::string GetFlagImgName(EGuildFlag FlagPart) const;
    // "gwar01" (premium) to "gwar05" (below copper), by the war points.
    std::string GetGuildWarRankLevelImgName() const;

    int ID() const { return m_ID; }
    void SetID(int value) { m_ID = value; }
    const std::string& Name() const { return m_Name; }
    void SetName(std::string value) { m_Name = std::move(value); }
    int Lv() const { return m_Lv; }
    void SetLv(int value) { m_Lv = value; }
    int MemberNum() const { return m_MemberNum; }
    void SetMemberNum(int value) { m_MemberNum = value; }
    int ApplyNum() const { return m_ApplyNum; }
    void SetApplyNum(int value) { m_ApplyNum = value; }
    int Flag() const { return m_Flag; }
    void SetFlag(int value) { m_Flag = value; }
    int Rank() const { return m_Rank; }
    void SetRank(int value) { m_Rank = value; }
    int Force() const { return m_Force; }
    void SetForce(int value) { m_Force = value; }
    const std::string& Info() const { return m_Info; }
    void SetInfo(std::string value) { m_Info = std::move(value); }
    const std::string& Recruit() const { return m_Recruit; }
    void SetRecruit(std::string value) { m_Recruit = std::move(value); }
    int LeaderID() const { return m_LeaderID; }
    void SetLeaderID(int value) { m_LeaderID = value; }
    const std::string& LeaderName() const { return m_LeaderName; }
    void SetLeaderName(std::string value) { m_LeaderName = std::move(value); }
    int EXP() const { return m_EXP; }
    void SetEXP(int value) { m_EXP = value; }
    int CreateTime() const { return m_CreateTime; }
    void SetCreateTime(int value) { m_CreateTime = value; }
    int Gold() const { return m_Gold; }
    void SetGold(int value) { m_Gold = value; }
    bool FreeApply() const { return m_FreeApply; }
    void SetFreeApply(bool value) { m_FreeApply = value; }
    int WarID() const { return m_WarID; }
    void SetWarID(int value) { m_WarID = value; }
    int WarState() const { return m_WarState; }
    void SetWarState(int value) { m_WarState = value; }
    int WarPoint() const { return m_WarPoint; }
    void SetWarPoint(int value) { m_WarPoint = value; }
    int WarWin() const { return m_WarWin; }
    void SetWarWin(int value) { m_WarWin = value; }
    int WarRank() const { return m_WarRank; }
    void SetWarRank(int value) { m_WarRank = value; }
    LogList& Message() { return m_Message; }
    const LogList& Message() const { return m_Message; }
    int SkillGroup() const { return m_SkillGroup; }
    void SetSkillGroup(int value) { m_SkillGroup = value; }
    int UseSkillGroup() const { return m_UseSkillGroup; }
    void SetUseSkillGroup(int value) { m_UseSkillGroup = value; }
    int UseSkillLevel() const { return m_UseSkillLevel; }
    void SetUseSkillLevel(int value) { m_UseSkillLevel = value; }
    int UseSkillTime() const { return m_UseSkillTime; }
    void SetUseSkillTime(int value) { m_UseSkillTime = value; }

protected:
    int m_ID = 0;  // 0: no guild
    std::string m_Name;
    int m_Lv = 1;
    int m_MemberNum = 0;
    int m_ApplyNum = 0;
    int m_Flag = 0x10101;  // backplane bits 0-3, frame 8-11, pattern 16-19
    int m_Rank = 1;
    int m_Force = 0;
    std::string m_Info;
    std::string m_Recruit;
    int m_LeaderID = 0;
    std::string m_LeaderName;
    int m_EXP = 0;
    int m_CreateTime = 0;
    int m_Gold = 0;
    bool m_FreeApply = false;  // true: an applicant joins at once
    int m_WarID = 0;
    int m_WarState = 0;  // an EFamilyWarState value
    int m_WarPoint = 0;
    int m_WarWin = 0;
    int m_WarRank = 0;
    LogList m_Message;
    int m_SkillGroup = 0;
    int m_UseSkillGroup = 0;
    int m_UseSkillLevel = 0;
    int m_UseSkillTime = 0;
};
