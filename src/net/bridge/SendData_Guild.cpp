// Guild requests (the scripts call a guild a family): creating, finding and
// joining a guild, applications, members, ranks and jobs, the notice texts,
// donations, guild skills and the guild raid. Values go in the list table
// "FamilyOpValues"; the call carries the list's length.
#include "net/bridge/NativeBridge.h"
#include "net/bridge/SendData.h"
#include "platform/sdk/CvSDKCall.h"

namespace {

// The analytics events of creating and joining a guild.
constexpr const char* kGuildEvent = "af_achievement_unlocked";
constexpr const char* kGuildEventPlatforms = "1:2:3";

}  // namespace

void SendData::luaFamilyOp(int _family_id, std::int16_t _op_type, const std::string& _msg,
                           const std::vector<int>& _value) {
    int count = StoreFamilyOpValues(_value);
    Debug("luaFamilyOp");
    NativeBridge::CallLuaScript("UIFamilyOp", {_family_id, _op_type, _msg, count});
}

void SendData::luaFamilyCreate(const std::string& _kName, int _nIcon) {
    CvSDKCall::API_EventLogS(kGuildEvent, "creategroup", kGuildEventPlatforms);
    int count = StoreFamilyOpValues({_nIcon});
    Debug("luaFamilyCreate");
    NativeBridge::CallLuaScript("UIFamilyCreate", {_kName, count});
}

void SendData::luaJoinFamily(int family_id) {
    CvSDKCall::API_EventLogS(kGuildEvent, "joingroup", kGuildEventPlatforms);
    Debug("luaJoinFamily");
    NativeBridge::CallLuaScript("UIJoinFamily", {family_id});
}

void SendData::luaCancelJoinFamily(int family_id) {
    Debug("luaCancelJoinFamily");
    NativeBridge::CallLuaScript("UICancelJoinFamily", {family_id});
}

void SendData::luaRejectFamilyApply(int char_id) {
    int count = StoreFamilyOpValues({char_id});
    Debug("luaRejectFamilyApply");
    NativeBridge::CallLuaScript("UIRejectFamilyApply", {count});
}

void SendData::luaAllowFamilyApply(int char_id) {
    int count = StoreFamilyOpValues({char_id});
    Debug("luaAllowFamilyApply");
    NativeBridge::CallLuaScript("UIAllowFamilyApply", {count});
}

void SendData::luaKickFamilyMember(int char_id) {
    int count = StoreFamilyOpValues({char_id});
    Debug("luaKickFamilyMember");
    NativeBridge::CallLuaScript("UIKickFamilyMember", {count});
}

void SendData::luaLeaveFamilyMember() {
    Debug("luaLeaveFamilyMember");
    NativeBridge::CallLuaScript("UILeaveFamilyMember", {});
}

void SendData::luaAppointFamilyMember(int char_id) {
    int count = StoreFamilyOpValues({char_id});
    Debug("luaAppointFamilyMember");
    NativeBridge::CallLuaScript("UIAppointFamilyMember", {count});
}

void SendData::luaCheckInFamilyMember() {
    Debug("luaCheckInFamilyMember");
    NativeBridge::CallLuaScript("UICheckInFamilyMember", {});
}

void SendData::luaChangeFamilyInfo(const std::string& _kInfo) {
    Debug("luaChangeFamilyInfo");
    NativeBridge::CallLuaScript("UIChangeFamilyInfo", {_kInfo});
}

void SendData::luaChangeFamilyRecruit(const std::string& _kRecruit) {
    Debug("luaChangeFamilyRecruit");
    NativeBridge::CallLuaScript("UIChangeFamilyRecruit", {_kRecruit});
}

void SendData::luaLearnFamilyTalent(int group_id) {
    int count = StoreFamilyOpValues({group_id});
    Debug("luaLearnFamilyTalent");
    NativeBridge::CallLuaScript("UILearnFamilyTalent", {count});
}

void SendData::luaResetFamilyTalentPoint() {
    Debug("luaResetFamilyTalentPoint");
    NativeBridge::CallLuaScript("UIResetFamilyTalentPoint", {});
}

void SendData::luaGetFamilyData() {
    Debug("luaGetFamilyData");
    NativeBridge::CallLuaScript("UIGetFamilyData", {});
}

void SendData::luaGetUpdateFamilyData() {
    Debug("luaGetUpdateFamilyData");
    NativeBridge::CallLuaScript("UIGetUpdateFamilyData", {});
}

void SendData::luaGetFamilyMember() {
    Debug("luaGetFamilyMember");
    NativeBridge::CallLuaScript("UIGetFamilyMember", {});
}

void SendData::luaGetUpdateFamilyMember() {
    Debug("luaGetUpdateFamilyMember");
    NativeBridge::CallLuaScript("UIGetUpdateFamilyMember", {});
}

void SendData::luaGetFamilyJoin(const std::string& search_name, std::int16_t type, std::int16_t order) {
    int count = StoreFamilyOpValues({type, order});
    Debug("luaGetFamilyJoin");
    NativeBridge::CallLuaScript("UIGetFamilyJoin", {search_name, count});
}

void SendData::luaGetFamilyApply() {
    Debug("luaGetFamilyApply");
    NativeBridge::CallLuaScript("UIGetFamilyApply", {});
}

void SendData::luaGetCharApply() {
    Debug("luaGetCharApply");
    NativeBridge::CallLuaScript("UIGetCharApply", {});
}

void SendData::luaGetFamilyLog() {
    Debug("luaGetFamilyLog");
    NativeBridge::CallLuaScript("UIGetFamilyLog", {});
}

void SendData::luaGetUpdateFamilyLog() {
    Debug("luaGetUpdateFamilyLog");
    NativeBridge::CallLuaScript("UIGetUpdateFamilyLog", {});
}

void SendData::luaAutoJoin(std::int16_t join) {
    int count = StoreFamilyOpValues({join});
    Debug("luaAutoJoin");
    NativeBridge::CallLuaScript("UIAutoJoin", {count});
}

void SendData::luaDeleteFamily() {
    Debug("luaDeleteFamily");
    NativeBridge::CallLuaScript("UIDeleteFamily", {});
}

void SendData::luaChangeMemberRank(int char_id, int rank) {
    int count = StoreFamilyOpValues({char_id, rank});
    Debug("luaChangeMemberRank");
    NativeBridge::CallLuaScript("UIChangeMemberRank", {count});
}

void SendData::luaSetJob(int char_id, int index) {
    int count = StoreFamilyOpValues({char_id, index});
    Debug("luaSetJob");
    NativeBridge::CallLuaScript("UISetJob", {count});
}

void SendData::luaExchangeDonate(int group) {
    int count = StoreFamilyOpValues({group});
    Debug("luaExchangeDonate");
    NativeBridge::CallLuaScript("UIExchangeDonate", {count});
}

void SendData::luaClearDonateTime() {
    Debug("luaClearDonateTime");
    NativeBridge::CallLuaScript("UIClearDonateTime", {});
}

void SendData::luaGetFamilySkill(int version) {
    int count = StoreFamilyOpValues({version});
    Debug("luaGetFamilySkill");
    NativeBridge::CallLuaScript("UIGetFamilySkill", {count});
}

void SendData::luaSetSkillGroup(int group) {
    int count = StoreFamilyOpValues({group});
    Debug("luaSetSkillGroup");
    NativeBridge::CallLuaScript("UISetSkillGroup", {count});
}

void SendData::luaResearchSkill(int group) {
    int count = StoreFamilyOpValues({group});
    Debug("luaResearchSkill");
    NativeBridge::CallLuaScript("UIResearchSkill", {count});
}

void SendData::luaUseSkill(int group) {
    int count = StoreFamilyOpValues({group});
    Debug("luaUseSkill");
    NativeBridge::CallLuaScript("UIUseSkill", {count});
}

void SendData::luaClearResearchTime(int group) {
    int count = StoreFamilyOpValues({group});
    Debug("luaClearResearchTime");
    NativeBridge::CallLuaScript("UIClearResearchTime", {count});
}

void SendData::luaClearFamilySkillCDTime(int group) {
    int count = StoreFamilyOpValues({group});
    Debug("luaClearFamilySkillCDTime");
    NativeBridge::CallLuaScript("UIClearCDTime", {count});
}

void SendData::luaFamilyGuildRaid(int char_id, int boss_rank, int boss_scene_id) {
    int count = StoreFamilyOpValues({char_id, boss_rank, boss_scene_id});
    Debug("luaFamilyGuildRaid");
    NativeBridge::CallLuaScript("UIFamilyGuildRaid", {count});
}

void SendData::luaFamilyRaidUnlock(int char_id, int unlockRank) {
    int count = StoreFamilyOpValues({char_id, unlockRank});
    Debug("luaFamilyRaidUnlock");
    NativeBridge::CallLuaScript("UIFamilyRaidUnlock", {count});
}

void SendData::luaFamilyGuildRaidDamage(int char_id, int damage) {
    int count = StoreFamilyOpValues({char_id, damage});
    Debug("luaFamilyGuildRaidDamage");
    NativeBridge::CallLuaScript("UIFamilyGuildRaidDamage", {count});
}

void SendData::luaFamilyGuildRaidReset(int char_id) {
    int count = StoreFamilyOpValues({char_id});
    Debug("luaFamilyGuildRaidReset");
    NativeBridge::CallLuaScript("UIFamilyGuildRaidDamage", {count});
}
