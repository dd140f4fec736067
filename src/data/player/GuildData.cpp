/*
 * Files members by rank and then by id, so a lookup or removal by id alone tries one rank after
 * another, while adding goes straight to the rank the record carries. Listing and counting start
 * at rank 1 and leave applicants out; finding and deleting start at rank 0 and include them.
 * Technologies are filed by group, and the guard ability count is worked out from there through
 * two query tables on each call.
 */
#include "data/player/GuildData.h"

#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/ChatData.h"
#include "data/player/DB.h"
#include "data/player/GuildSkillData.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/GuildSkillQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Log.h"
#include "engine/text/Numbers.h"

GuildData::GuildData() = default;

GuildData::~GuildData() = default;

GuildData::MemberList& GuildData::GetMemberData() {
    // The list is emptied in place, so a reference kept from an earlier call shows the new content
    // and its iterators become invalid.
    m_JoinedMember.clear();
    for (int rank = EGM_R1; rank <= EGM_Owner; ++rank) {
        const MemberMap* members = m_MemberDic.get(static_cast<EGuildMemberRank>(rank));
        if (members == nullptr) continue;
        for (const auto& [id, member] : *members) m_JoinedMember.push_back(member);
    }
    return m_JoinedMember;
}

std::shared_ptr<GuildMemberData> GuildData::GetMemberData(int ID) const {
    for (int rank = EGM_WaitToJoin; rank <= EGM_Owner; ++rank) {
        const MemberMap* members = m_MemberDic.get(static_cast<EGuildMemberRank>(rank));
        if (members == nullptr) continue;
        if (const auto* member = members->get(ID)) return *member;
    }
    return nullptr;
}

void GuildData::AddMember(std::shared_ptr<GuildMemberData> memberData) {
    if (memberData == nullptr) return;
    engine::Log::Warning("AddMember Rank" + engine::EnumName(memberData->Rank()));
    // Only this rank is checked for the id, so a member whose rank changed must be deleted before
    // being added again, or two ranks would hold it.
    m_MemberDic[memberData->Rank()].try_emplace(memberData->ID, memberData);
}

void GuildData::DeleteMember(int ID) {
    for (int rank = EGM_WaitToJoin; rank <= EGM_Owner; ++rank) {
        MemberMap* members = m_MemberDic.get(static_cast<EGuildMemberRank>(rank));
        if (members != nullptr && members->erase(ID) > 0) return;
    }
}

int GuildData::GetJoinWarMembers() const {
    int count = 0;
    for (int rank = EGM_R1; rank <= EGM_Owner; ++rank) {
        const MemberMap* members = m_MemberDic.get(static_cast<EGuildMemberRank>(rank));
        if (members == nullptr) continue;
        for (const auto& [id, member] : *members)
            if (member->JoinWar()) ++count;
    }
    return count;
}

void GuildData::AddTechnologyData(std::shared_ptr<GuildSkillData> SkillData) {
    if (SkillData == nullptr) return;
    m_Technology.try_emplace(SkillData->GroupID(), SkillData);
}

std::shared_ptr<GuildSkillData> GuildData::GetTechnologyByID(int ID) const {
    const auto* skill = m_Technology.get(ID);
    return skill != nullptr ? *skill : nullptr;
}

int GuildData::GetGuildWarBuffs() const {
    const std::shared_ptr<GuildSkillData> skill = GetTechnologyByID(kGuardSkillGroup);
    // A technology not filed is looked up as level 0 instead of ending here, so a level 0 row can
    // still grant abilities.
    const int level = skill != nullptr ? skill->Lv() : 0;
    const GuildSkillQueryTable* skills = QueryDB::GuildSkill();
    if (skills == nullptr) return 0;
    const GuildSkillQueryRow* row = skills->GetDataByID(skills->GetGuildSkillIDByIDLevel(kGuardSkillGroup, level));
    if (row == nullptr) return 0;
    const BuffQueryTable* buffs = QueryDB::Buff();
    // The row's m_SkillID serves as the buff id.
    const BuffQueryRow* buff = buffs != nullptr ? buffs->GetDataByID(row->m_SkillID) : nullptr;
    if (buff == nullptr) return 0;
    // An instruction 4004 without values is passed over and the search goes on.
    for (const InstVariables& inst : buff->m_InstList)
        if (inst.m_InstID == kGuardAbilityInst && !inst.m_InstVar.empty()) return engine::SaturateToInt(inst.m_InstVar[0]);
    return 0;
}

void GuildData::ClearData() {
    // An id of 0 makes IsHaveGuild false.
    m_ID = 0;
    m_Technology.clear();
    m_Message.clear();
    m_MemberDic.clear();
    m_Job.clear();
    DB* db = DB::instance();
    if (const std::shared_ptr<CharData>& charData = db->CharDB()->CharData())
        charData->ClearChatData(EChatChannelType::eCCT_Family);
}
