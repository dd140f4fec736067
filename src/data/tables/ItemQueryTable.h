#pragma once
// The item table: every item the player can own, with its kind, slot, use
// flags, colour, buff, stack limit, price, free values and attributes.
#include <string>
#include <unordered_map>
#include <vector>

#include "data/tables/EItemColorType.h"
#include "data/tables/EItemEquipFlag.h"
#include "data/tables/EItemOpFlag.h"
#include "data/tables/EItemPrice.h"
#include "data/tables/EItemSexuality.h"
#include "data/tables/EItemTimerType.h"
#include "data/tables/EItemType.h"
#include "data/tables/IQueryTable.h"

class ItemQueryRow : public QueryRow {
public:
    static constexpr int ExtVar1Index = 16;

    int m_ID = 0;
    TableText m_Icon;
    TableText m_LookIcon;
    TableText m_Name;
    EItemType m_ItemType = EItemType::eIT_None;
    EItemEquipFlag m_ItemEquipFlag = eIEF_None;
    EItemOpFlag m_ItemOpFlag = eIOF_None;
    EItemSexuality m_ItemSex = EItemSexuality::eIS_None;
    EItemColorType m_ItemColor = eICT_None;
    int m_BuffAddID = 0;
    EItemTimerType m_TimeType = EItemTimerType::eITT_None;
    int m_EffectTime = 0;
    int m_StackLimit = 0;
    EItemPrice m_PriceUnit = eIP_None;
    int m_SystemPrice = 0;
    TableText m_Tip;
    int m_ExtVar1 = 0;  // by kind: the drop row of a lucky bag; never 0 for a gacha ticket
    int m_ExtVar2 = 0;  // gems: combination groups of the four random buff slots
    int m_ExtVar3 = 0;
    int m_ExtVar4 = 0;
    int m_ExtVar5 = 0;
    int m_Hp = 0;
    int m_Atk = 0;
    int m_Def = 0;
    int m_Cirt = 0;

    ItemQueryRow() { m_SpecialProcessRowIndex = {ExtVar1Index}; }

    int ID() const { return m_ID; }
    void ProcessSpecialRowData(SheetCells::Cells cells, int& position);

    TZ_QUERY_COLUMNS(ItemQueryRow, m_ID, m_Icon, m_LookIcon, m_Name, m_ItemType, m_ItemEquipFlag, m_ItemOpFlag,
                     m_ItemSex, m_ItemColor, m_BuffAddID, m_TimeType, m_EffectTime, m_StackLimit, m_PriceUnit,
                     m_SystemPrice, m_Tip, m_ExtVar1, m_ExtVar2, m_ExtVar3, m_ExtVar4, m_ExtVar5, m_Hp, m_Atk, m_Def,
                     m_Cirt)
};

class ItemQueryTable : public IQueryTable<ItemQueryRow> {
public:
    TZ_QUERY_TABLE(ItemQueryTable, "C_Item", "物品表")

    // Item kind to its rows in table order. A row whose id repeats an
    // earlier one is left out (it is not reachable by id either).
    std::unordered_map<int, std::vector<const ItemQueryRow*>> m_ItemMapping;

    bool RuntimeInitQueryTable() override;

    // The rows of a kind; null when the table has none.
    const std::vector<const ItemQueryRow*>* GetItemsByType(EItemType type) const;
};
