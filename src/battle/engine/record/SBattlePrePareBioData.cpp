/*
 * Holds the state one combatant brings into a wave: filled from its creature record, put back to
 * full by Reset, and overwritten by a matching entry in DeseriFromJson. Whether the record is a
 * hero decides the cooldown, which heroes store themselves and others take from a parameter.
 */
#include "battle/engine/record/SBattlePrePareBioData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "battle/engine/BattleParams.h"
#include "battle/engine/record/PrePareJson.h"
#include "data/player/BioDataComputer.h"
#include "data/player/BioHeroData.h"
#include "data/player/IBioData.h"
#include "data/tables/BioQueryTable.h"
#include "data/tables/MonsterDataQueryTable.h"
#include "data/tables/QueryDB.h"

namespace TzTurnBattle {

SBattlePrePareBioData::SBattlePrePareBioData(std::shared_ptr<IBioData> bioData, int standLoc)
    : m_StandLoc(standLoc), BioData(std::move(bioData)) {
    // The member is tested, not the parameter, which has already been moved from.
    if (BioData) {
        m_ID = BioData->ID();
        m_Angry = BioData->NowAngry();
        m_AngryTimes = BioData->AngryTimes;
    }
    Reset();
}

SBattlePrePareBioData::SBattlePrePareBioData(std::shared_ptr<IBioData> bioData, int hp, int standLoc)
    : SBattlePrePareBioData(std::move(bioData), standLoc) {
    // Has to follow the delegated constructor, whose Reset has just set the hit points to the
    // maximum.
    m_Hp = hp;
}

bool SBattlePrePareBioData::IsHero() const { return BioData != nullptr && BioData->AsHero() != nullptr; }

int SBattlePrePareBioData::MaxHp() const {
    if (!BioData) return 0;
    const BioQueryTable* creatures = QueryDB::Biology();
    const BioQueryRow* row = creatures != nullptr ? creatures->FindDataByID(m_ID) : nullptr;
    const MonsterDataQueryTable* levels = QueryDB::MonsterData();
    const MonsterDataRow* level = levels != nullptr ? levels->FindDataByID(BioData->Lv()) : nullptr;
    if (row == nullptr || level == nullptr) return 0;
    // The level's value is scaled by the creature's percentage: 1200 at 150 gives 1800, with any
    // fraction dropped. The 64-bit product cannot overflow before the clamp.
    const std::int64_t hp =
        static_cast<std::int64_t>(level->GetAttr(row->m_BioType, MonsterDataRow::eHp)) * row->m_Hp / 100;
    return static_cast<int>(std::clamp<std::int64_t>(hp, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

int SBattlePrePareBioData::NormalSpellCD() const {
    return IsHero() ? m_NormalSpellNowCD : IntParam(e400_MonsterSpellCD);
}

void SBattlePrePareBioData::SetNormalSpellCD(int value) {
    // Other combatants ignore the value, so DeseriFromJson can pass on a cooldown without checking
    // the kind.
    if (IsHero()) m_NormalSpellNowCD = value;
}

void SBattlePrePareBioData::Reset() {
    if (!BioData) return;
    BioDataComputer::ClampBioNowHP(BioData.get(), nullptr, 0);
    m_Hp = BioDataComputer::GetBioMaxHP(BioData.get(), nullptr, 0);
    if (IsHero()) SetNormalSpellCD(IntParam(e398_HeroFirstBattleSpellCD));
}

bool SBattlePrePareBioData::DeseriFromJson(const nlohmann::json& node) {
    int id = 0;
    int hp = 0;
    int cd = 0;
    int loc = 0;
    // All four values go into locals first, so a malformed entry leaves the combatant unchanged.
    if (!PrePareJson::IntAt(node, 0, id) || !PrePareJson::IntAt(node, 1, hp) || !PrePareJson::IntAt(node, 2, cd) ||
        !PrePareJson::IntAt(node, 3, loc))
        return false;
    // An entry for another creature is well formed but not meant for this one; it is skipped and
    // still counts as success.
    if (id != m_ID) return true;
    m_Hp = hp;
    SetNormalSpellCD(cd);
    m_StandLoc = loc;
    return true;
}

}  // namespace TzTurnBattle
