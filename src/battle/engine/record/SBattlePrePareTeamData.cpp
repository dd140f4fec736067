/*
 * Holds the creature records of one side and carries their state from wave to wave.
 * SaveBattleResult writes a finished wave's outcome into the records, and InherBattleResult copies
 * it from there into the next wave's records, so saving has to come first. Both match creatures by
 * m_ID, because positions may differ between the lists, while the JSON reader matches by position.
 * The side's energy starts at 0 and is replaced as a whole by each of these three steps.
 */
#include "battle/engine/record/SBattlePrePareTeamData.h"

#include "battle/engine/BattleParams.h"
#include "battle/engine/record/PrePareJson.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/BattleSpell.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/DB.h"
#include "data/player/FriendBattle.h"
#include "data/player/FriendDB.h"
#include "data/player/IBioData.h"
#include "data/player/SceneTransferData.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/text/Numbers.h"

namespace TzTurnBattle {

namespace {

// The friend raid's remaining boss hit points of a friend-battle stage.
bool FriendBossHp(const SceneTransferData* transfer, int& hp) {
    // hp is written only together with a true result, so the caller's value counts only then.
    if (transfer == nullptr || transfer->ScnenData() == nullptr ||
        transfer->ScnenData()->m_sceneType != ESceneType::eST_FriendBattle)
        return false;
    const FriendDB* friends = DB::instance()->FriendDB();
    std::shared_ptr<FriendBattle> raid = friends != nullptr ? friends->GetNowFriendBattle(transfer->m_Var1) : nullptr;
    if (!raid) return false;
    hp = raid->MonsterHp;
    return true;
}

}  // namespace

SBattlePrePareTeamData::SBattlePrePareTeamData(const BioList& bioBySeat, const SceneTransferData* transfer) {
    for (std::size_t seat = 0; seat < bioBySeat.size(); ++seat) {
        const std::shared_ptr<IBioData>& bio = bioBySeat[seat];
        if (!bio) continue;
        // The seat index is kept although empty seats get no record: seats A, empty, B give two
        // records with stand positions 0 and 2. The reference is valid only until the next
        // emplace_back, hence its use within this pass alone.
        SBattlePrePareBioData& record = m_BioDataList.emplace_back(bio, static_cast<int>(seat));
        int bossHp = 0;
        if (bio->BioType == EBioType::eBT_Boss && FriendBossHp(transfer, bossHp)) record.m_Hp = bossHp;
    }
    m_NowEP = 0;
}

SBattlePrePareTeamData::SBattlePrePareTeamData(const BioHeroPlayerData& record, bool useExtraLineUp)
    : m_HpAdjust(record.m_HpAdjust),
      m_DamgeAdjust(record.m_DamgeAdjust),
      m_DefenseAdjust(record.m_DefenseAdjust),
      m_ExtBuff(record.m_ExtBuff.begin(), record.m_ExtBuff.end()),
      m_AbilitySpellBuff(record.m_AbilityBuff) {
    const BioList& lineUp = useExtraLineUp ? record.m_ExBioHeroData : record.m_BioHeroData;
    for (std::size_t seat = 0; seat < lineUp.size(); ++seat)
        if (lineUp[seat]) m_BioDataList.emplace_back(lineUp[seat], static_cast<int>(seat));
    m_NowEP = 0;
}

SBattlePrePareTeamData::BioList SBattlePrePareTeamData::GetBioList() const {
    BioList list;
    list.reserve(m_BioDataList.size());
    // An index in this list is a record's position, not its seat: with seat 1 empty, the creature
    // of seat 2 is at index 1.
    for (const SBattlePrePareBioData& record : m_BioDataList) list.push_back(record.GetBioData());
    return list;
}

bool SBattlePrePareTeamData::HasBoss() const {
    for (const SBattlePrePareBioData& record : m_BioDataList)
        if (record.GetBioData() && record.GetBioData()->BioType == EBioType::eBT_Boss) return true;
    return false;
}

bool SBattlePrePareTeamData::HasElite() const {
    for (const SBattlePrePareBioData& record : m_BioDataList)
        if (record.GetBioData() && record.GetBioData()->BioType == EBioType::eBT_Elite) return true;
    return false;
}

void SBattlePrePareTeamData::Alive() {
    for (SBattlePrePareBioData& record : m_BioDataList) record.Alive();
}

void SBattlePrePareTeamData::InherBattleResult(const SBattlePrePareTeamData& source) {
    for (SBattlePrePareBioData& record : m_BioDataList) {
        for (const SBattlePrePareBioData& from : source.m_BioDataList) {
            // A record whose id is not in the source keeps its own values; with duplicate ids the
            // first match counts.
            if (from.m_ID != record.m_ID) continue;
            record.m_Hp = from.m_Hp;
            record.SetNormalSpellCD(from.NormalSpellCD());
            record.m_Angry = from.m_Angry;
            record.m_AngryTimes = from.m_AngryTimes;
            break;
        }
    }
    // Energy belongs to the side, so it is taken over even when no creature matched.
    m_NowEP = source.m_NowEP;
}

void SBattlePrePareTeamData::SaveBattleResult(TurnBattleTeam& battleTeam, bool inheritHp, bool inheritEp,
                                              int percentBack, bool inheritCd, bool inheritAngry) {
    const std::vector<BattleAttrData*>& members = battleTeam.TeamActor();
    // Finds the record of a battle member by id, or null for a member without one, which the steps
    // below then pass over.
    auto recordOf = [this](const BattleAttrData* attr) -> SBattlePrePareBioData* {
        for (SBattlePrePareBioData& record : m_BioDataList)
            if (record.m_ID == attr->BioID) return &record;
        return nullptr;
    };
    if (inheritCd) {
        for (BattleAttrData* attr : members) {
            SBattlePrePareBioData* record = recordOf(attr);
            if (record == nullptr) continue;
            // A fallen creature gets the fixed cooldown from the battle parameter, a living one
            // the turns its normal skill still has to wait. A living one without that skill keeps
            // its recorded cooldown.
            if (attr->GetHp() < 1) {
                record->SetNormalSpellCD(IntParam(e399_HeroDeadAliveBattleSpellCD));
            } else if (BattleSpell* spell = attr->GetBattleSpellByClass(eSC_NormalSkill1)) {
                record->SetNormalSpellCD(spell->NowCountDownTurn());
            }
        }
    }
    if (inheritHp)
        for (BattleAttrData* attr : members)
            if (SBattlePrePareBioData* record = recordOf(attr)) record->m_Hp = attr->GetHp();
    // Has to follow the hit point step, which writes the fallen creature's final value; this one
    // replaces it with a share of the maximum. With 15 percent and a maximum of 333, 4995 / 100
    // gives 49, rounded down. Dividing first would give 0 for each share below 100. Living
    // creatures are left alone.
    if (percentBack > 0) {
        for (BattleAttrData* attr : members) {
            SBattlePrePareBioData* record = recordOf(attr);
            if (record == nullptr || attr->GetHp() >= 1) continue;
            int maxHp = 0;
            if (!attr->TryGetMaxHp(maxHp)) maxHp = 0;
            record->m_Hp = percentBack * maxHp / 100;
        }
    }
    if (inheritAngry) {
        for (BattleAttrData* attr : members) {
            SBattlePrePareBioData* record = recordOf(attr);
            if (record == nullptr || !attr->BioData) continue;
            record->m_Angry = attr->BioData->NowAngry();
            record->m_AngryTimes = attr->BioData->AngryTimes;
        }
    }
    // Assigned in both cases, so without inheritance the energy of an earlier wave does not
    // linger.
    m_NowEP = inheritEp ? engine::SaturateToInt(battleTeam.NowEp()) : 0;
}

bool SBattlePrePareTeamData::DeseriFromJson(const nlohmann::json& node) {
    const nlohmann::json* list = PrePareJson::ArrayAt(node, 0);
    int energy = 0;
    if (list == nullptr || !PrePareJson::IntAt(node, 1, energy)) return false;
    // Another length counts as success but changes nothing: three entries against five records
    // leave both the records and the energy as they were. The energy must be readable even then,
    // as it is checked first.
    if (list->size() != m_BioDataList.size()) return true;
    // Entries belong to records by position, so the list must follow the order of the occupied
    // seats. The energy is stored only after each record has been read.
    for (std::size_t k = 0; k < m_BioDataList.size(); ++k)
        if (!m_BioDataList[k].DeseriFromJson((*list)[k])) return false;
    m_NowEP = energy;
    return true;
}

}  // namespace TzTurnBattle
