// Guild requests (the scripts call a guild a family): creating, finding and
// joining a guild, applications, members, ranks and jobs, the notice texts,
// donations, guild skills and the guild raid. Values go in the list table
// "FamilyOpValues"; the call carries the list's length.
#include "net/bridge/SendData.h"
#include "platform/sdk/CvSDKCall.h"

namespace {

// The analytics events of creating and joining a guild.
constexpr const char* kGuildEvent = "af_achievement_unlocked";
// Both event calls below share this value, so a change here affects creating and joining alike.
constexpr const char* kGuildEventPlatforms = "1:2:3";

}  // namespace

// The general form of a guild operation: the caller picks the operation code and supplies both a
// text and a list of ints. The guild ID, the code and the text travel in the call, the list in the
// table.
void SendData::luaFamilyOp(int _family_id, std::int16_t _op_type, const std::string& _msg,
                           const std::vector<int>& _value) {
    // Storing comes first because the request needs the count that it returns, and the values must
    // be in place when the request goes out.
    int count = StoreFamilyOpValues(_value);
    Request("luaFamilyOp", "UIFamilyOp", {_family_id, _op_type, _msg, count});
}

void SendData::luaFamilyCreate(const std::string& _kName, int _nIcon) {
    // The event is logged before the request is made, so it counts attempts to create a guild, not
    // guilds that were created.
    CvSDKCall::API_EventLogS(kGuildEvent, "creategroup", kGuildEventPlatforms);
    // The icon is sent as a list of one int, while the name, being text, goes directly in the
    // call.
    int count = StoreFamilyOpValues({_nIcon});
    Request("luaFamilyCreate", "UIFamilyCreate", {_kName, count});
}

void SendData::luaJoinFamily(int family_id) {
    // As with creating a guild, this records the attempt; the answer to the application is not
    // known at this point.
    CvSDKCall::API_EventLogS(kGuildEvent, "joingroup", kGuildEventPlatforms);
    // The guild ID is passed in the call itself and not through the list table, and the same holds
    // for cancelling the application.
    Request("luaJoinFamily", "UIJoinFamily", {family_id});
}

void SendData::luaCancelJoinFamily(int family_id) {
    Request("luaCancelJoinFamily", "UICancelJoinFamily", {family_id});
}

// Requests whose values are all ints go through FamilyRequest, which takes them as one list. Those
// with a text or with no values use Request.
void SendData::luaRejectFamilyApply(int char_id) {
    FamilyRequest("luaRejectFamilyApply", "UIRejectFamilyApply", {char_id});
}

void SendData::luaAllowFamilyApply(int char_id) {
    FamilyRequest("luaAllowFamilyApply", "UIAllowFamilyApply", {char_id});
}

void SendData::luaKickFamilyMember(int char_id) {
    FamilyRequest("luaKickFamilyMember", "UIKickFamilyMember", {char_id});
}

// No ID is passed, in contrast to luaKickFamilyMember, which names the member concerned.
void SendData::luaLeaveFamilyMember() {
    Request("luaLeaveFamilyMember", "UILeaveFamilyMember", {});
}

void SendData::luaAppointFamilyMember(int char_id) {
    FamilyRequest("luaAppointFamilyMember", "UIAppointFamilyMember", {char_id});
}

void SendData::luaCheckInFamilyMember() {
    Request("luaCheckInFamilyMember", "UICheckInFamilyMember", {});
}

// The notice is handed on as it was given: an empty text is neither refused nor replaced here.
void SendData::luaChangeFamilyInfo(const std::string& _kInfo) {
    Request("luaChangeFamilyInfo", "UIChangeFamilyInfo", {_kInfo});
}

void SendData::luaChangeFamilyRecruit(const std::string& _kRecruit) {
    Request("luaChangeFamilyRecruit", "UIChangeFamilyRecruit", {_kRecruit});
}

void SendData::luaLearnFamilyTalent(int group_id) {
    FamilyRequest("luaLearnFamilyTalent", "UILearnFamilyTalent", {group_id});
}

void SendData::luaResetFamilyTalentPoint() {
    Request("luaResetFamilyTalentPoint", "UIResetFamilyTalentPoint", {});
}

void SendData::luaGetFamilyData() {
    Request("luaGetFamilyData", "UIGetFamilyData", {});
}

// This differs from luaGetFamilyData just in the label and the script function it names. The
// member list and the log have the same pair of requests, and the caller chooses between the two
// forms.
void SendData::luaGetUpdateFamilyData() {
    Request("luaGetUpdateFamilyData", "UIGetUpdateFamilyData", {});
}

void SendData::luaGetFamilyMember() {
    Request("luaGetFamilyMember", "UIGetFamilyMember", {});
}

void SendData::luaGetUpdateFamilyMember() {
    Request("luaGetUpdateFamilyMember", "UIGetUpdateFamilyMember", {});
}

void SendData::luaGetFamilyJoin(const std::string& search_name, std::int16_t type, std::int16_t order) {
    // The two 16-bit values are widened to int and keep their places: type at position 0, order at
    // position 1. Swapping them would still compile.
    int count = StoreFamilyOpValues({type, order});
    Request("luaGetFamilyJoin", "UIGetFamilyJoin", {search_name, count});
}

void SendData::luaGetFamilyApply() {
    Request("luaGetFamilyApply", "UIGetFamilyApply", {});
}

void SendData::luaGetCharApply() {
    Request("luaGetCharApply", "UIGetCharApply", {});
}

void SendData::luaGetFamilyLog() {
    Request("luaGetFamilyLog", "UIGetFamilyLog", {});
}

void SendData::luaGetUpdateFamilyLog() {
    Request("luaGetUpdateFamilyLog", "UIGetUpdateFamilyLog", {});
}

// The 16-bit value is passed on unchanged, not reduced to 0 or 1 as luaSetMemberJoinWar does with
// its bool.
void SendData::luaAutoJoin(std::int16_t join) {
    FamilyRequest("luaAutoJoin", "UIAutoJoin", {join});
}

void SendData::luaDeleteFamily() {
    Request("luaDeleteFamily", "UIDeleteFamily", {});
}

// The member comes first and the new rank second. Both are ints, so the order in the list is all
// that tells them apart.
void SendData::luaChangeMemberRank(int char_id, int rank) {
    FamilyRequest("luaChangeMemberRank", "UIChangeMemberRank", {char_id, rank});
}

void SendData::luaSetJob(int char_id, int index) {
    FamilyRequest("luaSetJob", "UISetJob", {char_id, index});
}

void SendData::luaExchangeDonate(int group) {
    FamilyRequest("luaExchangeDonate", "UIExchangeDonate", {group});
}

void SendData::luaClearDonateTime() {
    Request("luaClearDonateTime", "UIClearDonateTime", {});
}

// The version comes from the caller; no copy of it is kept or compared here.
void SendData::luaGetFamilySkill(int version) {
    FamilyRequest("luaGetFamilySkill", "UIGetFamilySkill", {version});
}

void SendData::luaSetSkillGroup(int group) {
    FamilyRequest("luaSetSkillGroup", "UISetSkillGroup", {group});
}

void SendData::luaResearchSkill(int group) {
    FamilyRequest("luaResearchSkill", "UIResearchSkill", {group});
}

void SendData::luaUseSkill(int group) {
    FamilyRequest("luaUseSkill", "UIUseSkill", {group});
}

void SendData::luaClearResearchTime(int group) {
    FamilyRequest("luaClearResearchTime", "UIClearResearchTime", {group});
}

void SendData::luaClearFamilySkillCDTime(int group) {
    // The script function's name is shorter than the label, so a search for the label's text does
    // not find the script side.
    FamilyRequest("luaClearFamilySkillCDTime", "UIClearCDTime", {group});
}

// The list holds three values in a fixed order: character, boss rank, boss scene.
void SendData::luaFamilyGuildRaid(int char_id, int boss_rank, int boss_scene_id) {
    FamilyRequest("luaFamilyGuildRaid", "UIFamilyGuildRaid", {char_id, boss_rank, boss_scene_id});
}

void SendData::luaFamilyRaidUnlock(int char_id, int unlockRank) {
    FamilyRequest("luaFamilyRaidUnlock", "UIFamilyRaidUnlock", {char_id, unlockRank});
}

// The damage is forwarded as reported by the caller, with no range check, so zero or a negative
// number goes out as well.
void SendData::luaFamilyGuildRaidDamage(int char_id, int damage) {
    FamilyRequest("luaFamilyGuildRaidDamage", "UIFamilyGuildRaidDamage", {char_id, damage});
}

void SendData::luaFamilyGuildRaidReset(int char_id) {
    FamilyRequest("luaFamilyGuildRaidReset", "UIFamilyGuildRaidDamage", {char_id});
}
