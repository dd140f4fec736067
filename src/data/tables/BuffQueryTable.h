/*
 * Describes one buff row and the table that holds such rows. The row's constructor registers the
 * cell where the instruction slots begin, and ProcessSpecialRowData takes over there and folds the
 * slots into a single list. The column list ties the members to the sheet, so its order, the cell
 * constant and the reader must change together.
 */
#pragma once
// The buff table: every buff's presentation, kind and flags, its numbered
// instructions, priorities, stack limit and the state it can change into.
#include <string>
#include <vector>

#include "data/tables/EBuffFlag.h"
#include "data/tables/EBuffTransitionMethod.h"
#include "data/tables/EBuffType.h"
#include "data/tables/IQueryTable.h"
#include "data/tables/InstVariables.h"

class BuffQueryRow : public QueryRow {
public:
    // The nine columns from m_BuffID to m_BuffFlag take cells 0 to 8, so the first slot starts at
    // 9; a column put in before m_InstList moves this number too.
    static constexpr int InstListIndex = 9;
    // A slot is one id cell followed by InstVariables::InstVarCount value cells, which sets how
    // far the reader moves the walk.
    static constexpr int InstSlotCount = 4;

    int m_BuffID = 0;
    TableText m_Icon;
    TableText m_BuffAction;
    TableText m_BuffEndAction;
    TableText m_BuffEffect;
    TableText m_BuffLoc;
    TableText m_Name;
    EBuffType m_BuffType = eBFT_None;
    EBuffFlag m_BuffFlag = eBF_None;
    // A slot without a positive id adds no entry, so if slot 1 is blank, slot 2 stands at index 0.
    TableList<InstVariables> m_InstList;  // at most 4, in slot order
    int m_EffectRange = 0;
    int m_HighQuaity = 0;
    int m_LowQuaity = 0;
    int m_StackLimit = 0;
    int m_TransInst = 0;
    EBuffTransitionMethod m_TransMethod = eBTM_None;
    int m_TransProb = 0;
    int m_TransTIme = 0;
    int m_TransGap = 0;
    TableText m_TransIcon;
    EBuffType m_BuffTransType = eBFT_None;
    EBuffFlag m_BuffTransFlag = eBF_None;
    int m_TransBuffAction = 0;
    TableText m_TransEffect;
    TableText m_TransLoc;
    int m_TransCD = 0;
    int m_TransHigh = 0;
    int m_TransLow = 0;
    int m_TransStackLimit = 0;
    TableText m_Tip;
    TableText m_infoText;
    TableText m_transInfoText;
    TableText m_HeroEffectIcon;
    TableText m_TransHeroEffectIcon;

    BuffQueryRow() { m_SpecialProcessRowIndex = {InstListIndex}; }

    int ID() const { return m_BuffID; }
    void ProcessSpecialRowData(SheetCells::Cells cells, int& position);

    TZ_QUERY_COLUMNS(BuffQueryRow, m_BuffID, m_Icon, m_BuffAction, m_BuffEndAction, m_BuffEffect, m_BuffLoc, m_Name,
                     m_BuffType, m_BuffFlag, m_InstList, m_EffectRange, m_HighQuaity, m_LowQuaity, m_StackLimit,
                     m_TransInst, m_TransMethod, m_TransProb, m_TransTIme, m_TransGap, m_TransIcon, m_BuffTransType,
                     m_BuffTransFlag, m_TransBuffAction, m_TransEffect, m_TransLoc, m_TransCD, m_TransHigh,
                     m_TransLow, m_TransStackLimit, m_Tip, m_infoText, m_transInfoText, m_HeroEffectIcon,
                     m_TransHeroEffectIcon)
};

class BuffQueryTable : public IQueryTable<BuffQueryRow> {
public:
    TZ_QUERY_TABLE(BuffQueryTable, "C_Enchant", "一般BUFF表")
};
