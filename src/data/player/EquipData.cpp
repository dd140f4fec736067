/*
 * Turns an equipment piece and its hero's level and star into the stat its slot gives. The three
 * ReBindEquip overloads start from an inventory slot, another player's record or a bare item id,
 * fill in identity, level and gem, and then pass the item row to ReComputerAttr. That order
 * matters, because ReComputerAttr reads Lv and EquipeType from the object. A failed lookup logs
 * and returns early, so a piece can have an ID while its values are still zero.
 */
#include "data/player/EquipData.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "data/player/DB.h"
#include "data/player/HeroData.h"
#include "data/player/ItemDB.h"
#include "data/player/SBioHeroEquip.h"
#include "data/player/UtilParameter.h"
#include "data/tables/EParamIndex.h"
#include "data/tables/EquipDataQueryTable.h"
#include "data/tables/EquipStrengthQueryTable.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"

namespace {
const ItemQueryRow* ItemRow(int itemID) {
    const ItemQueryTable* items = QueryDB::Item();
    return items != nullptr ? items->GetDataByID(itemID) : nullptr;
}

// "_itemData: null LocID = <slot id>", made on the stack: every empty slot of
// every hero bound from its server record logs it.
void LogNoItemAt(int locID) {
    constexpr std::string_view kText = "_itemData: null LocID = ";
    // Twelve extra characters hold any 32-bit number, the longest being -2147483648 with eleven.
    // No terminator is written; the end pointer from to_chars sets the length of the view.
    char line[kText.size() + 12];
    char* const number = std::copy(kText.begin(), kText.end(), line);
    engine::Log::Error(std::string_view(line, std::to_chars(number, line + sizeof line, locID).ptr));
}

// The value widened to double and rounded to the nearest integer, halves to even.
int R(float value) { return engine::RoundHalfEvenToInt(static_cast<double>(value)); }
}  // namespace

EquipData::EquipData(EHeroEquipType equipType) {
    // The list gets its four entries here, because Clear and the gem copies only overwrite
    // existing entries and never add any.
    EquipBuffList.assign(4, 0);
    EquipeType = equipType;
    Clear();
    if (equipType > eHET_Hand) engine::Log::Error("Equip Type Faild:" + std::to_string(static_cast<int>(equipType)));
}

// EquipeType is left alone: the slot is fixed at construction and survives each rebind.
void EquipData::Clear() {
    ID = 0;
    Lv = 0;
    Exp = 0;
    LocID = 0;
    Atk = Hp = Def = Cri = 0;
    StrengthenAtk = StrengthenHp = StrengthenDef = StrengthenCri = 0;
    GemItemID = 0;
    GemLocID = 0;
    std::fill(EquipBuffList.begin(), EquipBuffList.end(), 0);
}

void EquipData::ReBindEquip(int nItemLocID, int heroLv, int heroStar) {
    // Clearing before the lookups means an empty or unknown slot leaves an empty piece, not the
    // values of the piece worn before.
    Clear();
    ItemDB* itemDB = DB::instance()->ItemDB();
    const std::shared_ptr<ItemData> item = itemDB->GetItem(EItemContainerType::eICT_Equip, nItemLocID);
    if (item == nullptr) {
        LogNoItemAt(nItemLocID);
        return;
    }
    if (item->m_ItemQueryRow == nullptr) {
        engine::Log::Error("_itemData: itemQueryRow null");
        return;
    }
    ID = item->m_ItemQueryRow->m_ID;
    LocID = nItemLocID;
    Lv = item->LV;
    GemItemID = 0;
    GemLocID = item->GemEmbed;
    // Slot id 0 means no gem is embedded, so the values are computed at once and the buff entries
    // stay 0.
    if (GemLocID == 0) {
        ReComputerAttr(item->m_ItemQueryRow, heroLv, heroStar);
        return;
    }
    const std::shared_ptr<ItemData> gem = itemDB->GetItem(EItemContainerType::eICT_Gem, GemLocID);
    if (gem == nullptr || gem->m_ItemQueryRow == nullptr) {
        engine::Log::Error("Gem Item Data Null Loc ID Is:" + std::to_string(GemLocID));
        return;
    }
    GemItemID = gem->m_ItemQueryRow->m_ID;
    const std::vector<int>& gemBuffs = gem->Buff();
    // A gem with fewer than four buffs leaves the remaining entries at the 0 that Clear set.
    for (size_t i = 0; i < 4 && i < gemBuffs.size() && i < EquipBuffList.size(); ++i) EquipBuffList[i] = gemBuffs[i];
    ReComputerAttr(item->m_ItemQueryRow, heroLv, heroStar);
}

// Another player's piece is in none of the local containers, so both slot ids stay 0 and the gem
// is known only by its item id and the buffs sent with it.
void EquipData::ReBindEquip(const SBioHeroEquip& equip, int heroLv, int heroStar) {
    Clear();
    const ItemQueryRow* row = ItemRow(equip.m_EquipItemID);
    if (row == nullptr) {
        engine::Log::Error(engine::Format("_itemData {0} : itemQueryRow null", equip.m_EquipItemID));
        return;
    }
    ID = row->m_ID;
    LocID = 0;
    Lv = equip.m_EquipLv;
    GemLocID = 0;
    GemItemID = equip.m_EquipEmbedGemID;
    for (size_t i = 0; i < equip.m_EquipGemBuff.size() && i < EquipBuffList.size(); ++i)
        EquipBuffList[i] = equip.m_EquipGemBuff[i];
    ReComputerAttr(row, heroLv, heroStar);
}

void EquipData::ReBindEquip(const HeroData& heroData, int equipItemID) {
    // The lookup comes before Clear here, unlike in the other overloads, so that an unknown item
    // does not wipe the record. Lv is 0 after Clear, so the strengthening row used is the one for
    // level 0.
    const ItemQueryRow* row = ItemRow(equipItemID);
    if (row == nullptr) {
        engine::Log::Error(engine::Format("_itemData {0} : itemQueryRow null", equipItemID));
        return;
    }
    Clear();
    ID = row->m_ID;
    ReComputerAttr(row, heroData.Lv(), heroData.Star());
}

void EquipData::ReComputerAttr(const ItemQueryRow* itemQueryRow, int heroLv, int heroStar) {
    if (itemQueryRow == nullptr) return;
    int growthIndex = 0;
    int strengthenIndex = 0;
    // The star parameters lie in two separate runs, each indexed by offset: star 3 reads
    // e09_HeroStar1 + 2 and star 7 reads e498_HeroStar6 + 1. This relies on the ids within a run
    // being consecutive. Any star outside 1 to 10 stops before a value changes.
    if (heroStar >= 1 && heroStar <= 5) {
        growthIndex = e09_HeroStar1 + (heroStar - 1);
        strengthenIndex = e62_HeroStar1_EquipSF + (heroStar - 1);
    } else if (heroStar >= 6 && heroStar <= 10) {
        growthIndex = e498_HeroStar6 + (heroStar - 6);
        strengthenIndex = e503_HeroStar6_EquipSF + (heroStar - 6);
    } else {
        engine::Log::Error("Hero Start Error:" + std::to_string(heroStar));
        return;
    }
    const float g = Util::FloatParameter(static_cast<EParamIndex>(growthIndex));
    const float s = Util::FloatParameter(static_cast<EParamIndex>(strengthenIndex));

    const EquipDataQueryTable* formulas = QueryDB::EquipData();
    // The base row is keyed by the hero's level, while the strengthening row below is keyed by the
    // piece's own level.
    const EquipDataQueryRow* F = formulas != nullptr ? formulas->GetDataByID(heroLv) : nullptr;
    if (F == nullptr) {
        engine::Log::Error(engine::Format("C_EquipFormula don't find Lv( {0} ) data", heroLv));
        return;
    }
    const EquipStrengthQueryTable* strengths = QueryDB::EquipStrength();
    const EquipStrengthQueryRow* S = strengths != nullptr ? strengths->GetDataByID(Lv) : nullptr;
    if (S == nullptr) {
        engine::Log::Error(engine::Format("C_Equip don't find Lv data {0}", Lv));
        return;
    }

    // Single precision in the written order: F x (item / 100) first, then x (g / 100).
    const auto base = [&](int factor, int itemValue) {
        // Item value and star value are both percentages: factor 200, item value 150 and g 120
        // give 200 x 1.5 x 1.2 = 360.
        return R(static_cast<float>(factor) * (static_cast<float>(itemValue) / 100.0f) * (g / 100.0f));
    };
    const auto strengthen = [&](int value) { return R((s / 100.0f) * static_cast<float>(value)); };
    // Each slot writes one stat pair and does not touch the others, which are 0 only because the
    // binders call Clear first.
    switch (EquipeType) {
        case eHET_Weapon:
            Atk = base(F->m_Weapon, itemQueryRow->m_Atk);
            StrengthenAtk = strengthen(S->m_Weapon);
            break;
        case eHET_Head:
            Hp = base(F->m_Head, itemQueryRow->m_Hp);
            StrengthenHp = strengthen(S->m_Head);
            break;
        case eHET_Clothes:
            Def = base(F->m_Body, itemQueryRow->m_Def);
            StrengthenDef = strengthen(S->m_Body);
            break;
        case eHET_Hand:
            Cri = base(F->m_Hand, itemQueryRow->m_Cirt);
            StrengthenCri = strengthen(S->m_Hand);
            break;
        default:
            break;
    }
}
