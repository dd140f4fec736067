#include "data/player/BioData.h"

#include <string>

#include "data/tables/BioQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Log.h"

BioData::BioData(int bioID) {
    const BioQueryTable* bios = QueryDB::Biology();
    BioQueryData = bios != nullptr ? bios->GetDataByID(bioID) : nullptr;
    SetID(bioID);
}

void BioData::SetIDTemplateMethod(int id) {
    m_ID = id;
    ReBindStaticData(id);
    ReComputerDynamicData();
}

void BioData::ReBindStaticData(int id) {
    if (BioQueryData == nullptr) {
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
    HitEffect = row.m_HitEffect;
}
