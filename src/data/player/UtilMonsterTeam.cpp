/*
 * Turns a monster-team row into a filled team and counts the creature kinds in a row. Placement
 * runs in a fixed order, members, elite, boss, and a later step overwrites the slot of an earlier
 * one. Creature records are created in the shared store along the way, while the counting only
 * reads tables.
 */
#include "data/player/UtilMonsterTeam.h"

#include "data/player/BioDB.h"
#include "data/player/BioData.h"
#include "data/player/DB.h"
#include "data/player/TeamData.h"
#include "data/tables/BioQueryTable.h"
#include "data/tables/MonsterTeamQueryTable.h"
#include "data/tables/QueryDB.h"

namespace Util {
namespace {

constexpr int kBossSlot = 1;

// The stored record of the id, made when the store has none; null for an id
// the creature table does not know.
std::shared_ptr<BioData> StoreRecord(int id) {
    BioDB* store = DB::instance()->BioDB();
    // An existing record is reused, so repeated ids and later battles share one record.
    if (std::shared_ptr<BioData> known = store->GetBioDataByID(id)) return known;
    return store->AddUniqueBio(id);
}

void TakeCutscene(const BioQueryRow* row, std::string& cutscene) {
    if (row != nullptr && !row->m_AppearCutscene.empty()) cutscene = row->m_AppearCutscene;
}

}  // namespace

std::shared_ptr<TeamData> ProceMonsterTeamData(const MonsterTeamQueryRow& row, std::string& cutscene, std::string& bgm,
                                               int bornElite, int injectBossID) {
    auto team = std::make_shared<TeamData>(&row);
    const auto& members = row.MonsterIDList();
    for (size_t i = 0; i < members.size(); ++i) {
        const int id = members[i];
        if (id <= 0) continue;
        const std::shared_ptr<BioData> record = StoreRecord(id);
        // The id is placed even when no record could be made; a position past the sixth is ignored
        // by SetID.
        team->SetID(static_cast<int>(i), id);
        TakeCutscene(record != nullptr ? record->BioQueryData : nullptr, cutscene);
    }
    if (bornElite == 1 && row.m_EliteID != 0) {
        StoreRecord(row.m_EliteID);
        // m_EliteLoc counts from 1: 3 fills slot 2, and 0 becomes -1, which SetID ignores. The
        // elite's own cutscene is not taken.
        team->SetID(row.m_EliteLoc - 1, row.m_EliteID);
    }
    const int bossID = injectBossID != 0 ? injectBossID : row.m_BossID;
    if (bossID != 0) {
        // A boss the creature table does not know gets no record (the store
        // logs it) and leaves slot 1 as the members left it.
        if (const std::shared_ptr<BioData> boss = StoreRecord(bossID)) {
            // Running last lets the boss replace a member or elite in slot 1 and its cutscene
            // replace theirs.
            team->SetID(kBossSlot, boss->ID());
            TakeCutscene(boss->BioQueryData, cutscene);
        }
    }
    bgm = row.m_MonsterBGM;
    return team;
}

void GetMonsterNum(int monsterTeamID, int& bossNum, int& eliteNum, int& normalNum) {
    bossNum = 0;
    eliteNum = 0;
    normalNum = 0;
    const MonsterTeamQueryTable* teams = QueryDB::MonsterTeam();
    const MonsterTeamQueryRow* row = teams != nullptr ? teams->GetDataByID(monsterTeamID) : nullptr;
    if (row == nullptr) return;
    // Counted apart from the members: a row with a boss id and one boss-kind member gives 2. This
    // count stands even if the creature table is not loaded.
    if (row->m_BossID > 0) bossNum = 1;
    const BioQueryTable* bios = QueryDB::Biology();
    if (bios == nullptr) return;
    for (const int id : row->MonsterIDList()) {
        const auto entry = bios->m_DictTable.find(id);
        if (entry == bios->m_DictTable.end()) continue;
        switch (entry->second->m_BioType) {
            case EBioType::eBT_Monster: ++normalNum; break;
            case EBioType::eBT_Elite: ++eliteNum; break;
            case EBioType::eBT_Boss: ++bossNum; break;
            default: break;
        }
    }
}

}  // namespace Util
