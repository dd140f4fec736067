#pragma once
// The spell table: every skill of heroes and monsters, its presentation,
// rules and skill groups.
#include <string>
#include <vector>

#include "data/tables/EAutoMaxPriorityType.h"
#include "data/tables/ESpellDetailType.h"
#include "data/tables/ESpellEffectType.h"
#include "data/tables/ESpellTarget.h"
#include "data/tables/ESpellTargetJobPriority.h"
#include "data/tables/ESpellType.h"
#include "data/tables/IQueryTable.h"

class SpellQueryRow : public QueryRow {
public:
    int m_ID = 0;
    TableText m_Icon;  // with its ".png" ending
    TableText m_ChargeAction;
    TableText m_ShootAction;
    TableText m_ChargeEffect;
    TableText m_ShootEffect1;
    TableText m_ShootEffect2;
    TableText m_FlyEffect;
    TableText m_FlyLoc;
    TableText m_FlySpeed;
    TableText m_HitEffect;
    TableText m_HitPos;
    TableText m_CutScene;
    TableText m_Name;
    ESpellType m_SpellType = ESpellType::eST_None;
    ESpellDetailType m_SpellDetailType = ESpellDetailType::eSDT_None;
    // 4: no floating hit text for the spell's hits; 8: its buff is not added after its hit.
    int m_SpellOperFlag = 0;
    ESpellTarget m_SpellTarget = ESpellTarget::eST_NoTarget;
    ESpellTargetJobPriority m_SpellTargetJobPriority = eSTJP_None;
    int m_AddEp = 0;
    int m_UseAp = 0;
    int m_SkillStandByTime = 0;
    int m_SkillCD = 0;
    int m_RowScope = 0;
    int m_ColScope = 0;
    int m_MaxActionTarget = 0;
    int m_ExtendSpellID = 0;
    TableText m_SpellSound;
    int m_PowerAdd = 0;
    int m_SpellDamgeRange = 0;
    int m_SpellCirtFixed = 0;
    int m_BuffAddID = 0;
    int m_BuffProb = 0;
    int m_BuffExistTime = 0;
    int m_SkillGroup1 = 0;
    int m_SkillGroup2 = 0;
    int m_SkillGroup3 = 0;
    TableText m_SkillTip;
    int m_SelfAddBuffID = 0;
    int m_SelfAddBuffProb = 0;
    int m_SelfAddBuffTime = 0;
    EAutoMaxPriorityType m_AutoMaxPriority = eAMPT_None;
    TableText m_SkillShoIcon;
    TableText m_spellTake;
    // 0: attacks from its place; 1: moves to the first target; above 1: to the field's centre.
    int m_IsForward = 0;
    TableText m_LevelUpTip;
    TableText m_SpellUIIcon;

    // Provided, so that a row made for a table's load (which reads every
    // column) is not first filled with zeros, as a row of an implicit
    // constructor is.
    SpellQueryRow() {}

    int ID() const { return m_ID; }

    // The icon's name without any ".png" in it, under which it is loaded.
    std::string Icon() const;
    int SkillCD() const { return m_SkillCD; }
    // The effect of a kind; empty for any other value.
    const TableText& GetSpellEffect(ESpellEffectType type) const;
    // The three skill groups in column order, zeros included.
    std::vector<int> GetSkillGroups() const { return {m_SkillGroup1, m_SkillGroup2, m_SkillGroup3}; }

    TZ_QUERY_COLUMNS(SpellQueryRow, m_ID, m_Icon, m_ChargeAction, m_ShootAction, m_ChargeEffect, m_ShootEffect1,
                     m_ShootEffect2, m_FlyEffect, m_FlyLoc, m_FlySpeed, m_HitEffect, m_HitPos, m_CutScene, m_Name,
                     m_SpellType, m_SpellDetailType, m_SpellOperFlag, m_SpellTarget, m_SpellTargetJobPriority, m_AddEp,
                     m_UseAp, m_SkillStandByTime, m_SkillCD, m_RowScope, m_ColScope, m_MaxActionTarget,
                     m_ExtendSpellID, m_SpellSound, m_PowerAdd, m_SpellDamgeRange, m_SpellCirtFixed, m_BuffAddID,
                     m_BuffProb, m_BuffExistTime, m_SkillGroup1, m_SkillGroup2, m_SkillGroup3, m_SkillTip,
                     m_SelfAddBuffID, m_SelfAddBuffProb, m_SelfAddBuffTime, m_AutoMaxPriority, m_SkillShoIcon,
                     m_spellTake, m_IsForward, m_LevelUpTip, m_SpellUIIcon)
};

class SpellQueryTable : public IQueryTable<SpellQueryRow> {
public:
    TZ_QUERY_TABLE(SpellQueryTable, "C_Spell", "技能表")
};
