// The spawners' creatures: made from the node's record when the stage is set
// up, removed one by one once their encounter is settled.
#include <cstddef>
#include <memory>

#include "battle/engine/record/BattleGroupData.h"
#include "core/DataRepository.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/player/BioDB.h"
#include "data/player/BioData.h"
#include "data/player/DB.h"
#include "data/player/SceneTransferData.h"
#include "data/tables/MonsterTeamQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/VarDefine.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/text/Format.h"
#include "presentation/actors/EffectManager.h"
#include "world/field/BioActor.h"
#include "world/field/PlayerActor.h"
#include "world/scene/TriggerPoints.h"
#include "world/scene/WorldItemData.h"

namespace {

// The creature that stands for a wave on the field: the team's boss, its
// elite when the node has it born, else its first monster; 0 without one.
int LeaderOf(const SceneTransferDataDetail& wave) {
    const MonsterTeamQueryTable* teams = QueryDB::MonsterTeam();
    const MonsterTeamQueryRow* team = teams != nullptr ? teams->GetDataByID(wave.m_MonsterTeamID) : nullptr;
    // Covers both a missing table and a team id that the table does not know.
    if (team == nullptr) return 0;
    if (team->m_BossID > 0) return team->m_BossID;
    if (wave.m_IsBornElite != 0 && team->m_EliteID > 0) return team->m_EliteID;
    // Ids of 0 or less count as empty places. With no boss, elite 30 and monsters {0, 12, 13}, the
    // result is 30 when the wave has its elite born, and 12 otherwise.
    for (int id : team->MonsterIDList())
        if (id > 0) return id;
    return 0;
}

}  // namespace

// Makes at most one creature per call, standing for the first wave recorded under this spawner's
// number. A spawner that is off, has no data or has no waves does nothing and logs nothing.
void SpawnBiologies::GenerateBiology(const SceneTransferData& record) {
    if (!m_spawnBioData || !IsOn()) return;
    SceneTransferData::DetailList waves;
    if (!record.GetSceneTransferDataDetails(GetObjNo(), waves) || waves.empty()) return;
    const SceneTransferDataDetail& first = waves.front();
    // Filled from the first wave and handed over to the actor at its creation.
    auto group = std::make_shared<TzTurnBattle::BattleGroupData>();
    group->m_first = true;
    group->m_generateID = GetObjNo();
    group->m_battleGroup = first.m_MonsterTeamID;
    group->m_battleGroupType = first.m_MonsterTeamType;
    group->m_isBornElite = first.m_IsBornElite;

    // A hero team stands hidden behind its marker: it has no creature of the
    // monster table, and no model is loaded for it.
    int bioId = 0;
    const AIQueryRow* ai = nullptr;
    if (first.m_MonsterTeamType == eMTT_Biology) {
        bioId = LeaderOf(first);
        std::shared_ptr<BioData> bio;
        if (bioId > 0 && DB::IsValid() && DB::instance()->BioDB()) bio = DB::instance()->BioDB()->AddUniqueBio(bioId);
        // Reached with no leader in the team, no creature data base or no entry from it. Nothing
        // has been placed or reserved so far, so leaving here needs no undoing.
        if (!bio) {
            engine::Log::Error(engine::Format("Spawn {0}: no creature for monster team {1}", GetObjNo(),
                                              first.m_MonsterTeamID));
            return;
        }
        ai = bio->AIQueryRow();
    }

    engine::Vector3 at = m_spawnBioData->m_objPos();
    // Taken before the new actor exists, so a count of 0 gives index 0. The same number goes to
    // the actor and into m_takenPoints.
    const int index = BioCount();
    // In mode 1 the creature takes the first free point, whose position is an offset from the
    // spawner's: (10, 0, 5) with (2, 0, -1) gives (12, 0, 4). When all points are taken it stands
    // at the spawner's own position.
    if (m_spawnBioData->m_biologyMode == 1)
        for (std::size_t i = 0; i < m_spawnBioData->m_genPoints.size(); ++i) {
            GenPointData& point = m_spawnBioData->m_genPoints[i];
            if (point.m_accupy) continue;
            point.m_accupy = true;
            // Remembers which point belongs to which creature, so that ReleaseGenPoint can free it
            // by the creature's index.
            m_takenPoints.emplace_back(index, i);
            at = at + point.m_pos();
            break;
        }
    // The group is moved into the call and must not be used after this line.
    engine::Ref<BioActor> actor = BioActor::Create(transform(), bioId, at, ai, m_spawnBioData, index, std::move(group));
    if (!actor || !actor->gameObject()->activeSelf()) return;  // its data was refused
    actor->AddFixedBuffEffects();
    if (!m_spawnBioData->m_bornEffect.empty() && EffectManager::IsValid())
        EffectManager::instance()->AddEffectOnDummy(m_spawnBioData->m_bornEffect, actor->transform(),
                                                    VarDefine::NORMAL_EFFECT_EXIST_TIME, false, false, true);
    // Without a born state in the data, the actor keeps its own values for all three settings.
    if (m_spawnBioData->m_bornAnimState != IActorAnimState::None) {
        actor->LoopBorn = m_spawnBioData->m_loopBorn;
        actor->SetBornAnimState(m_spawnBioData->m_bornAnimState);
        actor->SetBornAnimPlayed(false);
    }
}

void SpawnBiologies::ReleaseGenPoint(int index) {
    for (auto it = m_takenPoints.begin(); it != m_takenPoints.end(); ++it) {
        if (it->first != index) continue;
        // The data may be gone or hold fewer points by now; the record is dropped in either case.
        if (m_spawnBioData && it->second < m_spawnBioData->m_genPoints.size())
            m_spawnBioData->m_genPoints[it->second].m_accupy = false;
        m_takenPoints.erase(it);
        // Leaving at once matters, as the erase has made the iterator invalid. An index without a
        // record changes nothing.
        return;
    }
}

// Looks for the creature among the child objects by its generation index. Its point is not freed
// here but in ReleaseGenPoint.
void SpawnBiologies::DestroyBioByNo(int index) {
    engine::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        engine::Ref<BioActor> bio = t->GetChild(i)->gameObject()->GetComponent<BioActor>();
        if (!bio || bio->GenIndex() != index) continue;
        engine::Object::Destroy(bio->gameObject());
        break;
    }
    // Sent even when no creature had this index.
    EventNote::Invoke(EventKeys::DO_AUTO_PATH_MOVE);
}

void SpawnBiologies::SetAllGenMonstersTarget() {
    PlayerActor* avatar = DataRepository::GetFirstData<PlayerActor>(EDataRespositoryKey::eDRK_MainPlayerInBattleScene);
    if (avatar == nullptr) return;
    engine::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        engine::Ref<BioActor> bio = t->GetChild(i)->gameObject()->GetComponent<BioActor>();
        // A creature that already has a target keeps it, and one without a state machine could not
        // start the chase.
        if (!bio || bio->Target() != nullptr || bio->FSM() == nullptr) continue;
        bio->SetTarget(avatar->gameObject());
        bio->SetHatredChase(true);
        // Comes last, so that the chase state begins with the target and the hatred flag already
        // in place.
        bio->FSM()->ChangeState(ChaseBioAIStates::Instance());
    }
}

// True means only that there was a record. Spawners that made no creature do not change the
// result.
bool SpawnManager::GenerateBiologies(const std::shared_ptr<SceneTransferData>& record) {
    if (!record) return false;
    ForEachItem<SpawnBiologies>([&record](SpawnBiologies& spawner) { spawner.GenerateBiology(*record); });
    return true;
}
