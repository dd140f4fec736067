/*
 * Derives both kinds from the stored pointers on every call and caches nothing, so the attacker
 * and spell must be filled in before either method is asked.
 */
#include "battle/rules/STurnDamageData.h"

#include "battle/rules/IBaseAttr.h"

EAttackDamageType STurnDamageData::AttackDamgeType() const {
    if (m_InSpellData == nullptr) return eADT_NormalAttack;
    if (m_InSpellData->m_SpellType == ESpellType::eST_UniqueSkill) return eADT_UniqueSkillAttack;
    return eADT_SpellAttack;
}

EBattleDamageAct STurnDamageData::BattleDamageAct() const {
    if (m_InSpellData == nullptr) {
        // A record without an attacker still gets an answer here: it counts as an attack.
        const bool healer = m_InAttacker != nullptr && m_InAttacker->GetJobType() == eBJT_Heal;
        return healer ? eBDA_Heal : eBDA_Attack;
    }
    switch (m_InSpellData->m_SpellDetailType) {
        case ESpellDetailType::eSDT_Attack: return eBDA_Attack;
        case ESpellDetailType::eSDT_Heal: return eBDA_Heal;
        default: return eBDA_AttrGain;
    }
}
