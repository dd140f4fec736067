/*
 * Fills an owned hero from table rows, from saved values or from a server record, and answers
 * small questions about it. Each fill stores the plain fields first, binds the static row of the
 * id, looks up the growth and star rows, then binds the gear and computes the attributes last. The
 * order matters because the later steps read the level, star and id already stored. A fill that
 * misses one of the two rows stops there, with the plain fields already changed.
 */
#include "data/player/HeroData.h"

#include <algorithm>
#include <string>

#include "data/player/DB.h"
#include "data/player/EquipData.h"
#include "data/player/ExpeditionDB.h"
#include "data/player/SHeroAttrib.h"
#include "data/player/SpiritData.h"
#include "data/player/TrophyData.h"
#include "data/tables/HeroGrowQueryTable.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/HeroStarLvQueryTable.h"
#include "data/tables/LevelQueryTable.h"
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
    // The check reads m_Lv, m_Star and m_ID, so it has to follow the assignments above.
    const GrowthAndStar rows = CheckGrowthAndStar();
    if (!rows) return;
    const HeroStarLvQueryRow* starRow = rows.star;
    for (size_t slot = 0; slot < m_EquipList.size(); ++slot) {
        // A slot beyond the end of the star row's equipment list gets item id 0: with three listed
        // items, slot 3 is bound to 0.
        const int itemID = slot < starRow->m_Equip.size() ? starRow->m_Equip[slot] : 0;
        m_EquipList[slot]->ReBindEquip(*this, itemID);
    }
    ReComputerDynamicData(*rows.growth, *rows.star);
}

HeroData::HeroData(int charID, int seq, int heroID, int lv, int star, uint32_t exp, int WeaponEquip, int HeadEquip,
                   int BodyEquip, int HandEquip, int Trophy_Loc_0, int Trophy_Loc_1, int Spirit, int SpellClass_0,
                   int SpellClass_1, int SpellClass_2, int SpellClass_3, int SpellClass_4, int SpellClass_5, int love,
                   int love_lv, uint32_t earnTime) {
    CharID = charID;
    SetExp(exp);
    Seq = seq;
    // Copied before m_Lv is overwritten; in a new hero this is the level the object started with.
    OldLv = m_Lv;
    m_Lv = lv;
    m_Star = star;
    m_ID = heroID;
    Love = love;
    LoveLv = love_lv;
    EarnTime = earnTime;
    ReBindStaticData(heroID);
    const GrowthAndStar rows = CheckGrowthAndStar();
    if (!rows) return;
    BindGear(rows, {WeaponEquip, HeadEquip, BodyEquip, HandEquip}, Trophy_Loc_0, Trophy_Loc_1, Spirit,
             {SpellClass_0, SpellClass_1, SpellClass_2, SpellClass_3, SpellClass_4, SpellClass_5});
}

void HeroData::BindGear(const GrowthAndStar& rows, const int (&equipSlots)[4], int trophyLoc0, int trophyLoc1,
                        int spiritLoc, const int (&spellRanks)[6]) {
    // The second bound keeps the index inside equipSlots should the equipment list be longer. The
    // pieces take the hero's level and star, so both must be stored before this call.
    for (size_t slot = 0; slot < m_EquipList.size() && slot < 4; ++slot)
        m_EquipList[slot]->ReBindEquip(equipSlots[slot], m_Lv, m_Star);
    m_TrophyList[0]->ReBindTrophy(trophyLoc0);
    m_TrophyList[1]->ReBindTrophy(trophyLoc1);
    m_SpiritList[0]->ReBindSpirit(spiritLoc);
    SetSpellRanks(spellRanks);
    ReComputerDynamicData(*rows.growth, *rows.star);
}

HeroData::HeroData(int playerid, const SHeroAttrib& info) { UpdateHeroData(playerid, info); }

void HeroData::UpdateHeroData(int playerid, const SHeroAttrib& info) {
    CharID = playerid;
    SetExp(info.Exp);
    Seq = info.Order;
    // The old level must be saved first: a hero at 10 receiving 12 ends with OldLv 10 and m_Lv 12.
    // Applying the same record again makes both 12.
    OldLv = m_Lv;
    m_Lv = info.LV;
    m_Star = info.StarLv;
    m_ID = info.ID;
    Love = info.Love;
    LoveLv = info.LoveLV;
    EarnTime = info.EarnTime;
    ReBindStaticData(info.ID);
    // The naked attributes include the values of the lit nodes, so the list is replaced before
    // BindGear has them computed.
    Astrolabes = info.Astrolabes;
    const GrowthAndStar rows = CheckGrowthAndStar(true);
    if (!rows) return;
    BindGear(rows, {info.WeaponEquip, info.HeadEquip, info.BodyEquip, info.HandEquip}, info.Trophy_0, info.Trophy_1,
             info.Spirit,
             {info.SpellClass_0, info.SpellClass_1, info.SpellClass_2, info.SpellClass_3, info.SpellClass_4,
              info.SpellClass_5});
}

// Type 2 covers nodes 21 to 30; with 21, 22 and 23 lit the result is 24. The walk starts at the
// type's first node and ends at the first id above its last, so it relies on the nodes of a type
// following each other in ascending order.
int HeroData::GetAstrolabeAvailableLevel(int type) const {
    const int first = type * 10 + 1;
    const int last = type * 10 + 10;
    const auto start = std::find(Astrolabes.begin(), Astrolabes.end(), first);
    if (start == Astrolabes.end()) return first;
    int lit = first;
    for (auto it = start; it != Astrolabes.end() && *it <= last; ++it) lit = *it;
    // With node 30 lit the result stays 30, since 31 is already the first node of type 3.
    return lit == last ? last : lit + 1;
}

int HeroData::GetExpedNowHp() const {
    const ::ExpeditionDB* store = DB::instance()->ExpeditionDB();
    return store != nullptr ? store->GetExpedNowHp(*this) : 0;
}

int HeroData::GetLoveSortValue() const {
    const LevelQueryTable* levels = QueryDB::Level();
    return levels != nullptr ? levels->GetLoveValue(LoveLv, Love) : 0;
}

// The growth row is tested first, so when both rows are missing only the level is logged. A
// failure returns a fresh empty pair, never a growth row without its star row.
HeroData::GrowthAndStar HeroData::CheckGrowthAndStar(bool asError) const {
    const auto log = [asError](const std::string& line) {
        if (asError) engine::Log::Error(line);
        else engine::Log::Warning(line);
    };
    GrowthAndStar rows;
    const HeroGrowQueryTable* growth = QueryDB::HeroGrow();
    if (growth == nullptr || (rows.growth = growth->GetDataByID(m_Lv)) == nullptr) {
        log("C_HeroGrow don't find Lv data " + std::to_string(m_Lv));
        return {};
    }
    const HeroStarLvQueryTable* stars = QueryDB::HeroStarLv();
    if (stars == nullptr || (rows.star = stars->GetDataByIndexAndStar(GetHeroID(), m_Star)) == nullptr) {
        log("C_HeroStar don't find ID , Star data: " + std::to_string(GetHeroID()) + " , " + std::to_string(m_Star));
        return {};
    }
    return rows;
}

// Prefetching is only a hint to the processor. The addresses come from the record's own fields,
// and null ones are skipped, such as those of lists not yet created.
void HeroData::PrefetchParts() const {
    const auto ask = [](const void* at) {
        if (at != nullptr) __builtin_prefetch(at);
    };
    if (!m_EquipList.empty()) ask(m_EquipList.front().get());
    ask(SpellLearnInfoList.get());
    ask(SpellInfoList.get());
    ask(NormalAttackSeq.data());
    ask(AIUseSkillProbList.data());
    ask(SwitchAttackSeqCountList.data());
}

// The level, star and gear are left as they are; the static row is bound before the attributes are
// computed again.
void HeroData::SetIDTemplateMethod(int id) {
    m_ID = id;
    ReBindStaticData(id);
    ReComputerDynamicData();
}

void HeroData::ReBindStaticData(int id) { BindHeroRow(id, true); }

std::string_view HeroData::InfoText() const {
    return m_HeroQueryRow != nullptr ? m_HeroQueryRow->m_HeroRivew.view() : std::string_view();
}

std::string_view HeroData::Tip() const {
    return m_HeroQueryRow != nullptr ? m_HeroQueryRow->m_HeroTip.view() : std::string_view();
}

std::string_view HeroData::EnterBattleVoice() const {
    return m_HeroQueryRow != nullptr ? m_HeroQueryRow->m_EnterBattleVoice.view() : std::string_view();
}

std::string_view HeroData::WinnerVoice() const {
    return m_HeroQueryRow != nullptr ? m_HeroQueryRow->m_WinnerVoice.view() : std::string_view();
}
