#include "data/player/HeroData.h"

#include <string>

#include "data/player/EquipData.h"
#include "data/tables/HeroGrowQueryTable.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/HeroStarLvQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Log.h"

HeroData::HeroData(int charID, int seq, int heroID, int lv, int star, uint32_t nEarnTime) {
    CharID = charID;
    Seq = seq;
    m_Lv = lv;
    m_Star = star;
    m_ID = heroID;
    EarnTime = nEarnTime;
    ReBindStaticData(heroID);
    if (!CheckGrowthAndStar()) return;
    const HeroStarLvQueryRow* starRow = QueryDB::HeroStarLv()->GetDataByIndexAndStar(heroID, star);
    for (size_t slot = 0; slot < m_EquipList.size(); ++slot) {
        const int itemID = slot < starRow->m_Equip.size() ? starRow->m_Equip[slot] : 0;
        m_EquipList[slot]->ReBindEquip(*this, itemID);
    }
    ReComputerDynamicData();
}

bool HeroData::CheckGrowthAndStar() const {
    const HeroGrowQueryTable* growth = QueryDB::HeroGrow();
    if (growth == nullptr || growth->GetDataByID(m_Lv) == nullptr) {
        engine::Log::Warning("C_HeroGrow don't find Lv data " + std::to_string(m_Lv));
        return false;
    }
    const HeroStarLvQueryTable* stars = QueryDB::HeroStarLv();
    if (stars == nullptr || stars->GetDataByIndexAndStar(GetHeroID(), m_Star) == nullptr) {
        engine::Log::Warning("C_HeroStar don't find ID , Star data: " + std::to_string(GetHeroID()) + " , " +
                             std::to_string(m_Star));
        return false;
    }
    return true;
}

void HeroData::SetIDTemplateMethod(int id) {
    m_ID = id;
    ReBindStaticData(id);
    ReComputerDynamicData();
}

void HeroData::ReBindStaticData(int id) {
    if (!BindHeroRow(id, true)) return;
    InfoText = m_HeroQueryRow->m_HeroRivew;
    Tip = m_HeroQueryRow->m_HeroTip;
    EnterBattleVoice = m_HeroQueryRow->m_EnterBattleVoice;
    WinnerVoice = m_HeroQueryRow->m_WinnerVoice;
}
