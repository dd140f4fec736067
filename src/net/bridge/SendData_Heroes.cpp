// Requests of hero and character growth: expert points, character buff
// ranks, evolving, skills, astrolabes and the team choice.
#include "net/bridge/NativeBridge.h"
#include "net/bridge/SendData.h"
#include "net/bridge/SpendReports.h"

// The talent and refine requests are noted for the spend reports their
// answers settle (SpendReports).
void SendData::luaCharacterExpertPointSet(int _expert_group_id, int _point) {
    // The note goes in before the script call, so this request is already the newest entry when a
    // spend is added; Spend always adds to the newest one.
    SpendReports::Sent(SpendReports::EAnswer::Expert);
    // The first value picks the action of "UIExpertPoint": 1 sets points, 2 unlocks a group, 0
    // resets. All three actions pass three values, with 0 where there is no group or point count.
    NativeBridge::CallLuaScript("UIExpertPoint", {1, _expert_group_id, _point});
}

void SendData::luaCharacterExpertUnlock(int _expert_group_id) {
    SpendReports::Sent(SpendReports::EAnswer::Expert);
    NativeBridge::CallLuaScript("UIExpertPoint", {2, _expert_group_id, 0});
}

void SendData::luaCharacterExpertPointReset() {
    SpendReports::Sent(SpendReports::EAnswer::Expert);
    Request("luaCharacterExpertPointReset", "UIExpertPoint", {0, 0, 0});
}

// "UIHandleBuffRefine" takes 0 for unlock, 1 for refine and 2 for apply. Each of them is noted,
// even when it spends no gems, because one answer removes one entry; a request left out would
// shift later gems onto the wrong answer.
void SendData::luaCharacterBuffRankUnlock(int _Part_type, int _Rank) {
    SpendReports::Sent(SpendReports::EAnswer::PlayerBuff);
    Request("luaCharacterBuffRankUnlock", "UIHandleBuffRefine", {0, _Part_type, _Rank});
}

void SendData::luaHandleCharacterApplyBuff(int _Part_type, int _Rank) {
    SpendReports::Sent(SpendReports::EAnswer::PlayerBuff);
    Request("luaHandleCharacterApplyBuff", "UIHandleBuffRefine", {2, _Part_type, _Rank});
}

void SendData::luaHandleCharacterRefine(int _Part_type, int _Rank) {
    SpendReports::Sent(SpendReports::EAnswer::PlayerBuff);
    Request("luaHandleCharacterRefine", "UIHandleBuffRefine", {1, _Part_type, _Rank});
}

// Evolving, skill and astrolabe requests are not noted in SpendReports, which has queues only for
// talent and refine answers.
void SendData::luaHeroEvolve(int _heroID, int _toStar) {
    NativeBridge::CallLuaScript("UIHeroEvolve", {_heroID, _toStar});
}

void SendData::luaHeroSkillLevelUp(int _heroID, int _Rank, int _SkillClass) {
    NativeBridge::CallLuaScript("UIHeroSkill", {_heroID, _Rank, _SkillClass});
}

void SendData::luaAddHeroAstrolable(int _heroID, int _astrolabeID) {
    NativeBridge::CallLuaScript("UIHeroAstrolabe", {_heroID, _astrolabeID});
}

void SendData::luaTeam(int teamID) {
    Request("lua Team", "UITeam", {teamID});
}
