/*
 * Builds item records from plain numbers and keeps their amount and buffs. Both constructors bind
 * the table row first, and the row's item kind then decides what the other numbers mean:
 * nDurability is a level for a trophy but an amount for kinds without a case of their own. If no
 * row is found, construction stops early and the buff lists stay empty, which the later methods
 * test for.
 */
#include "data/player/ItemData.h"

#include <string>

#include "data/player/ItemDB.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/CombineQueryTable.h"
#include "data/tables/EItemType.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"

ItemData::ItemData(int nUid, int nItemId, int nDurability, int nLocId, int nBuf1, int nBuf2, int nBuf3, int nBuf4,
                   int nRefineBuf1, int nRefineBuf2, int nRefineBuf3, int nRefineBuf4, int nGemEmbed, int nFlags)
    : UID(nUid), LocID(nLocId) {
    m_Buff.reserve(4);
    m_ExtraVar.reserve(ExtraVarMax);
    if (!BindRow(nItemId)) return;
    // All four entries are filled before the switch, so the cases below can overwrite m_Buff[0] by
    // index.
    m_Buff = {nBuf1, nBuf2, nBuf3, nBuf4};
    m_ExtraVar = {nRefineBuf1, nRefineBuf2, nRefineBuf3, nRefineBuf4};
    GemEmbed = 0;
    Lock = nFlags != 0;
    LV = 0;
    // One piece is the starting point for each kind; the default case below replaces it with the
    // passed amount.
    m_Amount = 1;
    const ItemQueryRow& row = *m_ItemQueryRow;
    switch (row.m_ItemType) {
        // A gem's level comes from its row and nDurability is not used. nGemEmbed is passed on as
        // the wearer value and kept in GemEmbed too.
        case EItemType::eIT_Gem:
            LV = row.m_ExtVar1;
            SetHeroEquipPosHeroID(nGemEmbed);
            GemEmbed = nGemEmbed;
            break;
        case EItemType::eIT_WeaponEquip:
        case EItemType::eIT_HeadEquip:
        case EItemType::eIT_BodyEquip:
        case EItemType::eIT_HandEquip:
            LV = nDurability;
            GemEmbed = nGemEmbed;
            break;
        case EItemType::eIT_Spirit:
            LV = row.m_ExtVar1;
            SetHeroEquipPosHeroID(nGemEmbed);
            m_Buff[0] = row.m_BuffAddID;
            break;
        case EItemType::eIT_Trophy:
            LV = nDurability;
            SetHeroEquipPosHeroID(nGemEmbed);
            // LV has to be set first because the buff id depends on it. Only the first entry is
            // replaced; the other three keep the passed values.
            m_Buff[0] = ItemDB::GetTrophyBuffs(row, LV).front();
            break;
        default:
            SetAmount(nDurability);
            break;
    }
}

ItemData::ItemData(int nUId, int nItemId, int nDurability, int locID) : UID(nUId), LocID(locID) {
    m_Buff.reserve(4);
    m_ExtraVar.reserve(ExtraVarMax);
    // Taken before the row lookup, so a record whose row is missing has its time as well.
    GetTime = engine::Clock::LocalNowTicks();
    if (!BindRow(nItemId)) return;
    m_ExtraVar.assign(ExtraVarMax, 0);
    const ItemQueryRow& row = *m_ItemQueryRow;
    // The length of m_Buff depends on the kind here: one entry for a trophy or spirit, four for a
    // gem, none in the default case. SetGemBuff and SetGemBuffChange act only on a list of four.
    switch (row.m_ItemType) {
        case EItemType::eIT_Trophy:
            LV = nDurability;
            m_Buff = ItemDB::GetTrophyBuffs(row, LV);
            m_Amount = 1;
            break;
        case EItemType::eIT_Spirit:
            LV = row.m_ExtVar1;
            m_Buff = {row.m_BuffAddID};
            m_Amount = 1;
            break;
        case EItemType::eIT_Gem:
            LV = row.m_ExtVar1;
            m_Amount = 1;
            for (int i = 0; i < 4; ++i) m_Buff.push_back(RandomGemBuff(i));
            break;
        default:
            SetAmount(nDurability);
            break;
    }
}

// A missing table and an unknown id both leave m_ItemQueryRow null and are logged alike.
bool ItemData::BindRow(int nItemId) {
    const ItemQueryTable* items = QueryDB::Item();
    m_ItemQueryRow = items != nullptr ? items->GetDataByID(nItemId) : nullptr;
    if (m_ItemQueryRow != nullptr) return true;
    engine::Log::Error("[ItemData]: Itemid: " + std::to_string(nItemId) + " find ItemQueryRow Error.");
    return false;
}

int ItemData::ItemID() const { return m_ItemQueryRow != nullptr ? m_ItemQueryRow->m_ID : 0; }

void ItemData::SetAmount(int amount) {
    if (amount < 0) {
        engine::Log::Error("[ItemData]: UID " + std::to_string(UID) + " amount " + std::to_string(amount) +
                           " below zero, kept at 0.");
        amount = 0;
    }
    m_Amount = amount;
}

// Index 0 to 3 picks the group from m_ExtVar2 to m_ExtVar5, and the table turns group and roll
// into a buff id. Without a row or table, or for another index, the result is 0.
int ItemData::RandomGemBuff(int index) const {
    if (m_ItemQueryRow == nullptr) return 0;
    int group = 0;
    switch (index) {
        case 0: group = m_ItemQueryRow->m_ExtVar2; break;
        case 1: group = m_ItemQueryRow->m_ExtVar3; break;
        case 2: group = m_ItemQueryRow->m_ExtVar4; break;
        case 3: group = m_ItemQueryRow->m_ExtVar5; break;
        default: return 0;
    }
    const int roll = engine::Random::Range(1, 101);
    const CombineQueryTable* combines = QueryDB::Combine();
    return combines != nullptr ? combines->GetBuff(group, roll) : 0;
}

void ItemData::SetGemBuff(int index, int buff) {
    if (index >= 0 && index <= 3 && m_Buff.size() == 4) m_Buff[static_cast<size_t>(index)] = buff;
}

// Writes the new buff to m_ExtraVar and leaves m_Buff as it is, so the current buff at that index
// stays in force.
void ItemData::SetGemBuffChange(int index, int buff) {
    if (index >= 0 && index <= 3 && m_Buff.size() == 4 && static_cast<size_t>(index) < m_ExtraVar.size())
        m_ExtraVar[static_cast<size_t>(index)] = buff;
}

void ItemData::SetAccessoryBuff() {
    if (m_ItemQueryRow == nullptr) return;
    // Levels outside m_ExtVar1 to m_ExtVar2 leave the buffs untouched. With a range of 1 to 10 and
    // m_BuffAddID 5000, level 3 gives 5002 and level 11 changes nothing.
    if (LV < m_ItemQueryRow->m_ExtVar1 || LV > m_ItemQueryRow->m_ExtVar2) return;
    const int buff = LV + m_ItemQueryRow->m_BuffAddID - m_ItemQueryRow->m_ExtVar1;
    if (m_Buff.empty())
        m_Buff.push_back(buff);
    else
        m_Buff[0] = buff;
}

// Reads the first buff only; no buffs, no table or an unknown buff id all give an empty text.
std::string ItemData::GetBuffTipText() const {
    if (m_Buff.empty()) return {};
    const BuffQueryTable* buffs = QueryDB::Buff();
    const BuffQueryRow* row = buffs != nullptr ? buffs->GetDataByID(m_Buff[0]) : nullptr;
    return row != nullptr ? std::string(row->m_Tip) : std::string();
}
