/*
 * Builds a creature record from its table row. The constructor finds the row, and setting the id
 * then copies the row's fixed values and has BioDataProcessor work out the rest.
 */
#include "data/player/BioData.h"

#include <string>

#include "data/player/BioDataProcessor.h"
#include "data/tables/BioQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Log.h"

BioData::BioData(int bioID) {
    const BioQueryTable* bios = QueryDB::Biology();
    // The row must be in place before SetID, because the binding reads it from this member.
    BioQueryData = bios != nullptr ? bios->GetDataByID(bioID) : nullptr;
    SetID(bioID);
}

void BioData::SetIDTemplateMethod(int id) {
    m_ID = id;
    // Fixed values such as the level are copied before the computed ones are worked out.
    ReBindStaticData(id);
    ReComputerDynamicData();
}

void BioData::ReBindStaticData(int id) {
    if (BioQueryData == nullptr) {
        // The id serves the log text alone; the values come from BioQueryData.
        engine::Log::Error("Monster ID Not Found:" + std::to_string(id));
        return;
    }
    const BioQueryRow& row = *BioQueryData;
    ModelIcon = row.m_Icon;
    HintIcon = row.m_HintIcon;
    MapIcon = row.m_MapIcon;
    Name = row.m_Name;
    BioType = row.m_BioType;
    JobType = row.m_JobType;
    m_Lv = row.m_Lv;
    m_BioCampType = row.m_CampType;
    BioSpecialFlag = row.m_BioSpecialFlag;
    ShootRange = row.m_AttackRange;
    FlyEffectName = row.m_ShootEffect;
    NakeAttackSpeed = static_cast<float>(row.m_AttackSpeed);
    SetAIQueryID(row.m_AIID);
    HitEffect = row.m_HitEffect;
}

void BioData::ReComputerDynamicData() { BioDataProcessor::ReComputerDynamicData(*this); }

int BioData::GetEp(const SpellQueryRow* spell) const {
    (void)spell;
    engine::Log::Error("BioData has no energy gain: GetEp is not supported for creature " + std::to_string(m_ID));
    return 0;
}
