/*
 * Keeps a hero record's derived values in step with its id, level, star, gear and spell ranks.
 * Binding picks the hero's table row, and a recompute then has HeroDataProcessor work out the
 * attributes and fill the spell lists. The bonus layers build on one another: gear sums first,
 * then trophy and gem buffs, then talent buffs, and last the final values in HeroPowerAttr. Owner,
 * level and star have to be set before binding and recomputing, since the id arithmetic, the icons
 * and the table lookups read them. The awakening checks at the end only read the record, the
 * tables and the player's stock.
 */
#include "data/player/BioHeroData.h"

#include <algorithm>
#include <string>

#include "battle/rules/BuffProcessStrategy.h"
#include "core/UDebug.h"
#include "data/player/BioDataComputer.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/EquipData.h"
#include "data/player/HeroDataProcessor.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "data/player/SBioHeroEquip.h"
#include "data/player/SpiritData.h"
#include "data/player/TrophyData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/EParamIndex.h"
#include "data/tables/HeroGrowQueryTable.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/HeroSpellLearnQueryTable.h"
#include "data/tables/HeroStarLvQueryTable.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SpellQueryTable.h"
#include "data/tables/VarDefine.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"

namespace {

using Util::IntParameter;

const HeroStarLvQueryRow* StarRow(int heroID, int star) {
    const HeroStarLvQueryTable* stars = QueryDB::HeroStarLv();
    return stars != nullptr ? stars->GetDataByIndexAndStar(heroID, star) : nullptr;
}

bool HasGrowthRow(int lv) {
    const HeroGrowQueryTable* growth = QueryDB::HeroGrow();
    return growth != nullptr && growth->m_DictTable.contains(lv);
}

void Append(std::vector<int>& ids, const IEquipData* piece) {
    if (piece != nullptr) ids.insert(ids.end(), piece->EquipBuffList.begin(), piece->EquipBuffList.end());
}

// A record's two spell lists made together: one block holds both lists (the
// learning rows in the block itself), each list's pointer sharing it.
struct SpellLists {
    SpellLearnList learned;
    std::vector<const SpellQueryRow*> spells;
};

// Whether both pointers share one block (whatever else shares it).
template <class A, class B>
bool SameBlock(const std::shared_ptr<A>& a, const std::shared_ptr<B>& b) {
    // owner_before compares the shared blocks and not the addresses pointed to, so two pointers to
    // different members of one block count as the same.
    return !a.owner_before(b) && !b.owner_before(a);
}

// The attributes that ReComputerBuffedAttr stores. A kind added here also needs a case in its
// switch, or the value is worked out and dropped.
constexpr EHeroAttr kFinalOrder[] = {eHA_Hp, eHA_Atk, eHA_Def, eHA_Cri, eHA_EP, eHA_AttackSpeed};

// The seven empty gear records of a new hero, made (in slot order) in one
// block; each slot's pointer shares the block, so the records live as long
// as any of them is held.
struct NewGear {
    EquipData weapon{eHET_Weapon};
    EquipData head{eHET_Head};
    EquipData clothes{eHET_Clothes};
    EquipData hand{eHET_Hand};
    TrophyData trophyLeft{eHET_TrophyLeft};
    TrophyData trophyRight{eHET_TrophyRight};
    SpiritData spirit{eHET_Spirit};
};
// Stops the build when the slot ranges change, because NewGear and the default constructor name
// four base pieces and two trophies by hand.
static_assert(eHET_BaseEnd - eHET_BaseBegin == 4 && eHET_TrophyEnd - eHET_TrophyBegin == 2);

}  // namespace

BioHeroData::BioHeroData() {
    // Each slot's pointer is made in its list's place (no copies of it made
    // and dropped), the last one taking the block's own.
    std::shared_ptr<NewGear> gear = std::make_shared<NewGear>();
    m_EquipList.emplace_back(gear, &gear->weapon);
    m_EquipList.emplace_back(gear, &gear->head);
    m_EquipList.emplace_back(gear, &gear->clothes);
    m_EquipList.emplace_back(gear, &gear->hand);
    m_TrophyList.emplace_back(gear, &gear->trophyLeft);
    m_TrophyList.emplace_back(gear, &gear->trophyRight);
    // Read while gear still holds the block; the next line hands gear's own reference over to the
    // list.
    SpiritData* const spirit = &gear->spirit;
    m_SpiritList.emplace_back(std::move(gear), spirit);
}

BioHeroData::BioHeroData(int charID, int seq, int heroID, int lv, int star, uint32_t exp,
                         const std::vector<SBioHeroEquip>& EquipArray, int Trophy_ID_0, int Trophy_ID_1,
                         int Trophy_0_Lv, int Trophy_1_Lv, int Spirit, int SpellClass_0, int SpellClass_1,
                         int SpellClass_2, int SpellClass_3, int SpellClass_4, int SpellClass_5, int love,
                         int love_lv, uint32_t earnTime, int64_t AstrolabesBits)
    : BioHeroData() {
    (void)seq;
    (void)exp;
    (void)love;
    (void)love_lv;
    (void)earnTime;
    // This only warns: a hero made up from the tables has owner 0 and is still built.
    if (charID < 1) engine::Log::Warning("CharID <= 0");
    CharID = charID;
    m_Lv = lv;
    m_Star = star;
    m_ID = heroID;
    // Needs CharID and m_Star already set: ToHeroID subtracts the owner from a record id, and the
    // star decides the icon.
    ReBindStaticData(heroID);
    // Returning here or at the star check below leaves a record that has its id, level and star,
    // but only empty gear and no spell ranks.
    if (!HasGrowthRow(lv)) {
        engine::Log::Warning("C_HeroGrow don't find Lv data " + std::to_string(lv));
        return;
    }
    if (StarRow(GetHeroID(), star) == nullptr) {
        engine::Log::Warning(engine::Format("C_HeroStar don't find ID , Star data: {0},{1} ", GetHeroID(), star));
        return;
    }
    // The set is read unsigned: bit 63 (the sign bit) is node 64, which the
    // review cache writes for a hero holding it.
    const auto bits = static_cast<uint64_t>(AstrolabesBits);
    // Bit n stands for node n + 1, and the nodes are listed in ascending order: a set with bits 0
    // and 2 gives nodes 1 and 3.
    for (int bit = 0; bit < 64; ++bit)
        if (((bits >> bit) & 1u) != 0) Astrolabes.push_back(bit + 1);
    // Stops at the shorter list, so slots without an entry stay empty and surplus entries are
    // ignored.
    for (size_t slot = 0; slot < m_EquipList.size() && slot < EquipArray.size(); ++slot)
        m_EquipList[slot]->ReBindEquip(EquipArray[slot], m_Lv, m_Star);
    m_TrophyList[0]->ReBindTrophy(Trophy_ID_0, Trophy_0_Lv);
    m_TrophyList[1]->ReBindTrophy(Trophy_ID_1, Trophy_1_Lv);
    const ItemQueryTable* items = QueryDB::Item();
    // Binding a spirit takes a value from its item row, so an id without a row leaves the slot
    // empty.
    if (const ItemQueryRow* spiritRow = items != nullptr ? items->GetDataByID(Spirit) : nullptr)
        m_SpiritList[0]->ReBindSpirit(Spirit, spiritRow->m_ExtVar1);
    SetID(m_ID);
    SetSpellRanks({SpellClass_0, SpellClass_1, SpellClass_2, SpellClass_3, SpellClass_4, SpellClass_5});
    // Has to follow SetSpellRanks, because refilling the spell lists reads the ranks stored there.
    ReComputerDynamicData();
}

BioHeroData::BioHeroData(const BioHeroData&) = default;

BioHeroData& BioHeroData::operator=(const BioHeroData&) = default;

BioHeroData::~BioHeroData() = default;

// An assigned hero id comes first, because a record moved to another id no longer fits the sum
// that ToHeroID takes apart.
int BioHeroData::GetHeroID() const { return m_AssignedHeroID != 0 ? m_AssignedHeroID : ToHeroID(m_ID); }

// Undoes the record id rule: 70128 of owner 123 gives 70128 - 70000 - 123 = 5, while an id up to
// 70000 is returned as it is. The first test answers for this record's own id once AssignRecordID
// has moved it.
int BioHeroData::ToHeroID(int id) const {
    if (m_AssignedHeroID != 0 && id == m_ID) return m_AssignedHeroID;
    return id >= VarDefine::BIO_HERO_ID_OFFSET + 1 ? id - VarDefine::BIO_HERO_ID_OFFSET - CharID : id;
}

void BioHeroData::AssignRecordID(int recordID) {
    if (recordID == m_ID) return;
    // Must be read before m_ID changes: once hero 6 of owner 122 has moved from 70128 to 70129,
    // the subtraction would give hero 7.
    const int heroID = GetHeroID();
    m_ID = recordID;
    m_AssignedHeroID = heroID;
}

void BioHeroData::SetIDData(int charID, uint32_t exp, int seq, int lv, int star, int heroID, int love, int loveLv,
                            uint32_t nEarnTime) {
    (void)exp;
    (void)seq;
    (void)love;
    (void)loveLv;
    (void)nEarnTime;
    CharID = charID;
    m_Lv = lv;
    m_Star = star;
    m_ID = heroID;
    // Cleared before binding, because ToHeroID would otherwise answer with the hero id kept from
    // an earlier AssignRecordID and bind that hero's row.
    m_AssignedHeroID = 0;
    ReBindStaticData(heroID);
}

int BioHeroData::MaxLv() const { return m_HeroQueryRow != nullptr ? m_HeroQueryRow->m_MaxLv : 0; }

std::shared_ptr<IEquipData> BioHeroData::GetEquip(EHeroEquipType type) const {
    // A slot missing from its list reads as an empty slot, as a null entry does.
    const auto at = [](const auto& list, size_t i) -> std::shared_ptr<IEquipData> {
        return i < list.size() ? list[i] : nullptr;
    };
    switch (type) {
        case eHET_Weapon:
        case eHET_Head:
        case eHET_Clothes:
        // A base slot's enum value is also its index, in the order the default constructor fills
        // the list. Trophies and the spirit sit in lists of their own at fixed places.
        case eHET_Hand: return at(m_EquipList, static_cast<size_t>(type));
        case eHET_TrophyLeft: return at(m_TrophyList, 0);
        case eHET_TrophyRight: return at(m_TrophyList, 1);
        case eHET_Spirit: return at(m_SpiritList, 0);
        default: break;
    }
    engine::Log::Error("Equip Type Index Faild:" + std::to_string(static_cast<int>(type)));
    return nullptr;
}

const SpellLearnData* BioHeroData::GetSpellLearnData(int spellClass) const {
    // The list pointer can still be null on a record that has not been recomputed yet, so null
    // here may mean "not filled" as well as "no such class".
    if (SpellLearnInfoList == nullptr || spellClass < 0 ||
        static_cast<size_t>(spellClass) >= SpellLearnInfoList->size())
        return nullptr;
    return (*SpellLearnInfoList)[static_cast<size_t>(spellClass)];
}

void BioHeroData::SetIDTemplateMethod(int id) {
    // A plain hero id gets the offset and the owner added: hero 5 of owner 123 becomes 70128,
    // which ToHeroID turns back into 5.
    m_ID = id <= VarDefine::BIO_HERO_ID_OFFSET - 1 ? id + VarDefine::BIO_HERO_ID_OFFSET + CharID : id + CharID;
    m_AssignedHeroID = 0;
    ReBindStaticData(id);
    ReComputerDynamicData();
}

void BioHeroData::ReBindStaticData(int id) { BindHeroRow(ToHeroID(id), false); }

bool BioHeroData::BindHeroRow(int heroID, bool owned) {
    const HeroQueryTable* heroes = QueryDB::Hero();
    const HeroQueryRow* row = heroes != nullptr ? heroes->GetDataByID(heroID) : nullptr;
    // Nothing has been written up to this point, so an unknown hero leaves the earlier binding
    // whole.
    if (row == nullptr) {
        engine::Log::Warning("HeroData Error by id[" + std::to_string(heroID) + "]");
        return false;
    }
    m_HeroQueryRow = row;
    // The star held at the moment of binding decides between the two icons; from parameter
    // e332_HeroV2 on it is the second.
    HeroIcon = m_Star < IntParameter(e332_HeroV2) ? row->m_HeroIcon : row->m_HeroTwoIcon;
    Name = row->m_HeroName;
    JobType = row->m_JobType;
    ShootRange = row->m_ShootRange;
    FlyEffectName = row->m_ShootEffect;
    SetAIQueryID(row->m_HeroAI);
    BioType = owned ? EBioType::eBT_Hero : EBioType::eBT_BioHero;
    NakeAttackSpeed = static_cast<float>(row->m_AttackSpeed);
    HitEffect = row->m_HitEffect;
    return true;
}

void BioHeroData::SetSpellRanks(const int (&ranks)[6]) {
    // The list is made with six ranks once and overwritten in place afterwards; a list of another
    // length takes only as many ranks as it has room for.
    if (SpellLearnRankList.empty()) SpellLearnRankList.assign(6, 0);
    for (size_t i = 0; i < 6 && i < SpellLearnRankList.size(); ++i) SpellLearnRankList[i] = ranks[i];
}

void BioHeroData::ReComputerDynamicData() {
    const int heroID = GetHeroID();
    // An absent star row keeps the old nickname, and an absent hero row the old model icon; the
    // attributes and spell lists are recomputed in either case.
    if (const HeroStarLvQueryRow* starRow = StarRow(heroID, m_Star)) NickName = starRow->m_NickName;
    if (m_HeroQueryRow != nullptr) ModelIcon = HeroDataProcessor::GetHeroIcon(m_Star, m_HeroQueryRow);
    HeroDataProcessor::BioHeroAttr(*this);
    RefillSpellLists(heroID);
}

// The same recompute for a caller that already holds both table rows. They must belong to this
// hero's m_Lv and m_Star, because the model icon and the spell lists are still worked out from
// those fields.
void BioHeroData::ReComputerDynamicData(const HeroGrowQueryRow& growth, const HeroStarLvQueryRow& star) {
    NickName = star.m_NickName;
    if (m_HeroQueryRow != nullptr) ModelIcon = HeroDataProcessor::GetHeroIcon(m_Star, m_HeroQueryRow);
    HeroDataProcessor::BioHeroAttr(*this, growth, star);
    RefillSpellLists(GetHeroID());
}

void BioHeroData::RefillSpellLists(int heroID) {
    // The lists the record holds are emptied and filled again when nothing
    // else holds them (the record holds its block twice, or each list of its
    // own once); else both are made anew in one block, and a copy of the
    // record that shares the old ones keeps them as they were.
    const bool alone = SpellLearnInfoList != nullptr && SpellInfoList != nullptr &&
                       (SameBlock(SpellLearnInfoList, SpellInfoList)
                            ? SpellLearnInfoList.use_count() == 2
                            : SpellLearnInfoList.use_count() == 1 && SpellInfoList.use_count() == 1);
    if (alone) {
        SpellLearnInfoList->clear();
        SpellInfoList->clear();
    } else {
        // Both pointers refer to this one block, which is why an unshared record counts 2 above. A
        // copied record shares both pointers, raises the count to 4 and so comes here when it is
        // recomputed.
        std::shared_ptr<SpellLists> lists = std::make_shared<SpellLists>();
        lists->spells.reserve(6);
        SpellLearnInfoList = std::shared_ptr<SpellLearnList>(lists, &lists->learned);
        std::vector<const SpellQueryRow*>* const spells = &lists->spells;
        SpellInfoList = std::shared_ptr<std::vector<const SpellQueryRow*>>(std::move(lists), spells);
    }
    // On either branch both lists exist and are empty by now, so the rows of an earlier level or
    // rank cannot remain beside the new ones.
    HeroDataProcessor::SpellLearnRankList(heroID, m_Lv, SpellLearnRankList, *SpellLearnInfoList, *SpellInfoList);
}

SBaseAttr BioHeroData::NakedAttr() const {
    return SBaseAttr(NakedHp, NakedAtk, NakedDef, NakedCirt, NakedEpGen, engine::SaturateToInt(NakeAttackSpeed));
}

void BioHeroData::ReComputerEquipAttr() {
    // Both sums start from zero, since the loop only adds; without this every recompute would
    // count the gear once more.
    EquipTotalAttr.Clear();
    EquipStrengthenTotalAttr.Clear();
    for (int slot = eHET_BaseBegin; slot < eHET_BaseEnd; ++slot) {
        // A slot missing from the list reads as an empty slot (GetEquip).
        const size_t at = static_cast<size_t>(slot);
        // The piece's values as HeroDataProcessor::GetEquipValue and
        // GetEquipStrengthenValue read them, the piece found once for the eight.
        const IEquipData* piece = at < m_EquipList.size() ? m_EquipList[at].get() : nullptr;
        const EquipData* equip = piece != nullptr ? piece->AsEquipData() : nullptr;
        if (equip == nullptr) continue;
        EquipTotalAttr.m_Hp += equip->Hp;
        EquipTotalAttr.m_Atk += equip->Atk;
        EquipTotalAttr.m_Def += equip->Def;
        EquipTotalAttr.m_Cri += equip->Cri;
        EquipStrengthenTotalAttr.m_Hp += equip->StrengthenHp;
        EquipStrengthenTotalAttr.m_Atk += equip->StrengthenAtk;
        EquipStrengthenTotalAttr.m_Def += equip->StrengthenDef;
        EquipStrengthenTotalAttr.m_Cri += equip->StrengthenCri;
    }
}

void BioHeroData::RebindEquipBuff() {
    // The buff ids are gathered in a list whose room the thread keeps from
    // record to record (so a recompute allocates none once it is as long as
    // the longest gathering), not the record. It is taken while in use: a
    // recompute inside this one (from a line the binding logs) gathers in a
    // list of its own.
    thread_local std::vector<int> room;
    std::vector<int> ids = std::move(room);
    ids.clear();
    for (const auto& piece : m_TrophyList) Append(ids, piece.get());
    // Trophy buffs work from the naked values plus the gear sums, gem buffs from the gear sums
    // plus their strengthening without the naked values. ReComputerEquipAttr therefore has to run
    // before this method.
    m_TrophyBuffStrengthen.ReBindBuff(JobType, NakedAttr() + EquipTotalAttr, ids);
    ids.clear();
    for (const auto& piece : m_EquipList) Append(ids, piece.get());
    m_GemBuffStrengthen.ReBindBuff(JobType, EquipTotalAttr + EquipStrengthenTotalAttr, ids);
    room = std::move(ids);
}

void BioHeroData::RebindCharTalentBuff(const std::vector<int>& buffList) {
    UDebug::Log("-------Rebind Talent Buff End-----");
    // The base already contains the trophy and gem results, so RebindEquipBuff has to come first.
    // The strengthening sum is counted once here, although the final attribute adds it twice.
    const SBaseAttr base = NakedAttr() + EquipStrengthenTotalAttr + EquipTotalAttr +
                           m_TrophyBuffStrengthen.StrengthenAttr + m_GemBuffStrengthen.StrengthenAttr;
    m_CharTalentsBuffStrengthen.ReBindBuff(JobType, base, buffList);
    // Stores the final values with the new talent buffs, a step that RebindEquipBuff leaves to its
    // caller.
    ReComputerBuffedAttr();
}

void BioHeroData::ReComputerBuffedAttr() {
    const SBaseAttr naked = NakedAttr();
    for (const EHeroAttr heroAttr : kFinalOrder) {
        // The naked values are the record's own, the ones the buffs are bound to, so the amounts
        // kept in the buffs are used and not worked out again.
        const int value = PreComputerHeroAttr(heroAttr, naked.GetAttr(heroAttr), false);
        switch (heroAttr) {
            case eHA_Hp: HeroPowerAttr.m_Hp = value; break;
            case eHA_Atk: HeroPowerAttr.m_Atk = value; break;
            case eHA_Def: HeroPowerAttr.m_Def = value; break;
            case eHA_Cri: HeroPowerAttr.m_Cri = value; break;
            case eHA_EP: HeroPowerAttr.m_Ep = value; break;
            case eHA_AttackSpeed: HeroPowerAttr.m_AttackSpeed = value; break;
        }
    }
}

// Adds every bonus layer to nakedValue, which may differ from the record's own. With
// reComputerNake the trophy and talent amounts are worked out for that value; otherwise the kept
// ones are added. With naked 100, E 20, S 5, T 10, G 3 and C 2 the result is 100 + 20 + 5 + 5 + 10
// + 3 + 2 = 145.
int BioHeroData::PreComputerHeroAttr(EHeroAttr heroAttr, int nakedValue, bool reComputerNake) const {
    const int E = EquipTotalAttr.GetAttr(heroAttr);
    const int S = EquipStrengthenTotalAttr.GetAttr(heroAttr);
    // The strengthening sum enters twice: every shown and battle attribute
    // of a hero carries it that way.
    if (!reComputerNake)
        return nakedValue + E + S + S + m_TrophyBuffStrengthen.GetStrengthenAttr(heroAttr) +
               m_GemBuffStrengthen.GetStrengthenAttr(heroAttr) + m_CharTalentsBuffStrengthen.GetStrengthenAttr(heroAttr);
    // The order matters, since T and G are part of the talent base: 138 in the example above. G is
    // read as kept, because the gem base holds no naked value and so does not change with
    // nakedValue.
    const int T = m_TrophyBuffStrengthen.PreComputerStrengthAttr(heroAttr, nakedValue + E);
    const int G = m_GemBuffStrengthen.GetStrengthenAttr(heroAttr);
    const int C = m_CharTalentsBuffStrengthen.PreComputerStrengthAttr(heroAttr, nakedValue + E + S + T + G);
    return nakedValue + E + S + S + T + G + C;
}

int BioHeroData::GetEp(const SpellQueryRow* spell) const {
    // The spell's energy takes the place of the naked value, so the buffs that depend on it are
    // worked out for this spell and not taken from the stored result.
    if (spell != nullptr) return PreComputerHeroAttr(eHA_EP, spell->m_AddEp, true);
    return HeroPowerAttr.m_Ep;
}

int BioHeroData::Power() const {
    // The null controller and uid 0 keep battle bonuses out of the speed, so the power does not
    // move during a battle because of them. The five attributes are added unweighted, and the job
    // type is applied to their sum.
    return HeroDataProcessor::GetPower(
        JobType, BioDataComputer::GetBioAttackSpeed(this, nullptr, 0) + GetMaxHp() + GetAtk() + GetDef() + GetCri());
}

// The ids come in slot order, and an id carried by two pieces is listed twice.
std::vector<int> BioHeroData::GetGemBuffIDList() const {
    std::vector<int> ids;
    for (const auto& piece : m_EquipList) Append(ids, piece.get());
    return ids;
}

std::vector<int> BioHeroData::GetTrophyBuffIDList() const {
    std::vector<int> ids;
    for (const auto& piece : m_TrophyList) Append(ids, piece.get());
    return ids;
}

std::vector<int> BioHeroData::GetSpiritBuffIDList() const {
    std::vector<int> ids;
    for (const auto& piece : m_SpiritList) Append(ids, piece.get());
    return ids;
}

std::vector<int> BioHeroData::GetNonEquipBuffIDList() const {
    std::vector<int> ids;
    GetNonEquipBuffIDList(ids);
    return ids;
}

void BioHeroData::GetNonEquipBuffIDList(std::vector<int>& ids) const {
    // Empties the list but keeps its room, so a caller can pass the same vector again and again
    // without a new allocation.
    ids.clear();
    const auto take = [&ids](const IEquipData* piece) {
        if (piece == nullptr) return;
        for (const int id : piece->EquipBuffList)
            if (!BuffProcessStrategy::IsEquipBuff(id)) ids.push_back(id);
    };
    for (const auto& piece : m_EquipList) take(piece.get());
    for (const auto& piece : m_TrophyList) take(piece.get());
    for (const auto& piece : m_SpiritList) take(piece.get());
    // Talent buffs are held as table rows and not as ids, so they are tested by row. They come
    // last, after gear, trophies and spirit.
    for (const BuffQueryRow* buff : m_CharTalentsBuffStrengthen.BattleStrengthenBuffs)
        if (!BuffProcessStrategy::IsEquipBuff(buff)) ids.push_back(buff->m_BuffID);
}

void BioHeroData::AddAngry(int addAngry) {
    // Below 6 stars a hero gains no anger at all. Past that, 0 asks for the default amount from
    // the parameter and does not mean "no change".
    if (m_Star < 6) return;
    const int amount = addAngry == 0 ? IntParameter(e469_BeAtkAddAngry) : addAngry;
    SetNowAngry(NowAngry() + amount);
}

bool BioHeroData::IsAwake() const { return m_Star >= IntParameter(e332_HeroV2); }

// d counts the stars from the awakening star on. With MaxLv 60 a hero at that star may reach 60 x
// 2 - 1 = 119 and one star higher 179, in both cases no more than parameter e529_AwakeHeroLimitLv.
int BioHeroData::GetMaxLv() const {
    const int M = MaxLv();
    const int d = m_Star - IntParameter(e332_HeroV2);
    if (d < 0) return M;
    return std::min(M * (d + 2) - 1, IntParameter(e529_AwakeHeroLimitLv));
}

// From the awakening star on, levels are counted from 1 again: with MaxLv 60, level 60 reads as 1
// and level 119 as 60.
int BioHeroData::GetNowLv(int level) const {
    const int d = m_Star - IntParameter(e332_HeroV2);
    return d < 0 ? level : level - MaxLv() + 1;
}

// The highest level in the counting of GetNowLv. With MaxLv 60 and a limit of 150, d = 0 has cap
// 119 and shows 60; d = 1 has cap 179, above the limit, and shows 150 - 60 + 1 = 91.
int BioHeroData::GetMaxLvView() const {
    const int M = MaxLv();
    const int d = m_Star - IntParameter(e332_HeroV2);
    if (d < 0) return M;
    const int cap = M * (d + 2) - 1;
    const int limit = IntParameter(e529_AwakeHeroLimitLv);
    if (cap < limit) return cap - M + 1;
    if (limit > M) return limit - M + 1;
    return cap;
}

bool BioHeroData::CanAwake() const {
    const HeroStarLvQueryTable* stars = QueryDB::HeroStarLv();
    const int highest = stars != nullptr ? stars->GetMaxStarNumberByHeroID(m_ID) : 0;
    // Five stars are needed now, and the star table must also reach the awakening star for this
    // hero. Without the table highest is 0.
    return m_Star > 4 && highest >= IntParameter(e332_HeroV2);
}

bool BioHeroData::CheckAwakeCondition() const {
    if (!CanAwake()) return false;
    const HeroStarLvQueryTable* stars = QueryDB::HeroStarLv();
    // At the highest star there is nothing left to rise to, whatever the level.
    if (m_Star >= (stars != nullptr ? stars->GetMaxStarNumberByHeroID(m_ID) : 0)) return false;
    // An awakened hero may rise at any level; one that is not awakened yet first has to reach
    // MaxLv.
    if (IsAwake()) return true;
    return GetNowLv() >= MaxLv();
}

bool BioHeroData::CheckAwakeItems() const {
    const HeroStarLvQueryRow* next = StarRow(m_ID, m_Star + 1);
    if (next == nullptr) return false;
    const ItemQueryTable* items = QueryDB::Item();
    const ItemDB* bag = DB::instance()->ItemDB();
    for (const EvolutionNeedData& need : next->m_Evolutions) {
        // A need with item id 0 or an id the item table does not know asks for nothing and cannot
        // block the rise.
        if (items == nullptr || need.m_ItemID == 0 || !items->m_DictTable.contains(need.m_ItemID)) continue;
        int owned = 0;
        // The amounts of all stacks are added up, so stacks of 30 and 25 meet a need of 50.
        for (const auto& item : bag->GetItemsByID(EItemContainerType::eICT_Item, need.m_ItemID)) owned += item->Amount();
        if (owned < need.m_ItemNumber) return false;
    }
    const size_t index = static_cast<size_t>(m_Star + 1);
    // The points are listed up to star 10; a hero with no next entry cannot rise.
    if (m_Star + 1 < 0 || index >= VarDefine::EvolveNeedNumber.size()) return false;
    const std::shared_ptr<CharData>& character = DB::instance()->CharDB()->CharData();
    const int points = character != nullptr ? character->HeroClips() : 0;
    // The entry names the parameter that holds the price, not the price itself, and is chosen by
    // the star to be reached: a hero at 5 stars reads entry 6. Without character data the points
    // count as 0.
    return points >= IntParameter(VarDefine::EvolveNeedNumber[index]);
}
