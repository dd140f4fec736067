#include "data/player/BioHeroData.h"

#include <string>

#include "data/player/EquipData.h"
#include "data/player/SpiritData.h"
#include "data/player/TrophyData.h"
#include "data/tables/EParamIndex.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/VarDefine.h"
#include "engine/Log.h"

BioHeroData::BioHeroData() {
    for (int slot = eHET_BaseBegin; slot < eHET_BaseEnd; ++slot)
        m_EquipList.push_back(std::make_shared<EquipData>(static_cast<EHeroEquipType>(slot)));
    for (int slot = eHET_TrophyBegin; slot < eHET_TrophyEnd; ++slot)
        m_TrophyList.push_back(std::make_shared<TrophyData>(static_cast<EHeroEquipType>(slot)));
    m_SpiritList.push_back(std::make_shared<SpiritData>(eHET_Spirit));
}

BioHeroData::BioHeroData(const BioHeroData&) = default;

BioHeroData::~BioHeroData() = default;

int BioHeroData::ToHeroID(int id) const {
    return id >= VarDefine::BIO_HERO_ID_OFFSET + 1 ? id - VarDefine::BIO_HERO_ID_OFFSET - CharID : id;
}

int BioHeroData::MaxLv() const { return m_HeroQueryRow != nullptr ? m_HeroQueryRow->m_MaxLv : 0; }

std::shared_ptr<IEquipData> BioHeroData::GetEquip(EHeroEquipType type) const {
    switch (type) {
        case eHET_Weapon:
        case eHET_Head:
        case eHET_Clothes:
        case eHET_Hand: return m_EquipList[static_cast<size_t>(type)];
        case eHET_TrophyLeft: return m_TrophyList[0];
        case eHET_TrophyRight: return m_TrophyList[1];
        case eHET_Spirit: return m_SpiritList[0];
        default: break;
    }
    engine::Log::Error("Equip Type Index Faild:" + std::to_string(static_cast<int>(type)));
    return nullptr;
}

void BioHeroData::SetIDTemplateMethod(int id) {
    m_ID = id <= VarDefine::BIO_HERO_ID_OFFSET - 1 ? id + VarDefine::BIO_HERO_ID_OFFSET + CharID : id + CharID;
    ReBindStaticData(id);
    ReComputerDynamicData();
}

void BioHeroData::ReBindStaticData(int id) { BindHeroRow(ToHeroID(id), false); }

bool BioHeroData::BindHeroRow(int heroID, bool owned) {
    const HeroQueryTable* heroes = QueryDB::Hero();
    const HeroQueryRow* row = heroes != nullptr ? heroes->GetDataByID(heroID) : nullptr;
    if (row == nullptr) {
        engine::Log::Warning("HeroData Error by id[" + std::to_string(heroID) + "]");
        return false;
    }
    m_HeroQueryRow = row;
    int awakeStar = 0;
    if (const ParameterQueryTable* parameters = QueryDB::Parameter()) parameters->GetIntValue(e332_HeroV2, awakeStar);
    HeroIcon = m_Star < awakeStar ? row->m_HeroIcon : row->m_HeroTwoIcon;
    Name = row->m_HeroName;
    JobType = row->m_JobType;
    ShootRange = row->m_ShootRange;
    FlyEffectName = row->m_ShootEffect;
    BioType = owned ? EBioType::eBT_Hero : EBioType::eBT_BioHero;
    NakeAttackSpeed = static_cast<float>(row->m_AttackSpeed);
    HitEffect = row->m_HitEffect;
    return true;
}
