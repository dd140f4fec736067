/*
 * Builds a field map's world in steps: Awake makes the managers, GenerateWorldItems fills them
 * from m_worldData, ResourceLoading queues what the items need, and AfterInit brings in the
 * creatures and effects. m_worldData must be set before the items are generated, or that step does
 * nothing. The static functions and the managers' removals at the end find the world through one
 * shared slot, which Awake fills and OnDestroy empties.
 */
#include "world/scene/WorldManager.h"

#include "core/Resettable.h"
#include "data/local/CharacterManager.h"
#include "data/player/SceneTransferData.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "presentation/staging/cutscenes/CutsceneController.h"
#include "world/field/BioActor.h"
#include "world/scene/BornPoints.h"
#include "world/scene/TriggerPoints.h"
#include "world/scene/WorldEventItem.h"
#include "world/scene/WorldEventManager.h"

namespace {
struct WorldManagerSlot {
    engine::Ref<WorldManager> instance;
};
WorldManagerSlot& Slot() { return Resettable<WorldManagerSlot>::Get(); }

// Ignores a missing list or an index outside it: with 3 records only 0 to 2 remove anything. Later
// records move down one place, so after removing 1 the former record 2 is at 1, and indexes kept
// from before no longer fit.
template <class T>
void RemoveAt(WorldData::List<T>& list, int index) {
    if (list && index >= 0 && index < static_cast<int>(list->size())) list->erase(list->begin() + index);
}

// Null both without a world and with a world that has no data yet; the removals below then do
// nothing.
WorldData* Data() {
    WorldManager* world = WorldManager::Instance();
    return world != nullptr ? world->m_worldData.get() : nullptr;
}
}  // namespace

bool WorldManager::IsValid() { return static_cast<bool>(Slot().instance); }
WorldManager* WorldManager::Instance() { return Slot().instance.get(); }

template <class M>
engine::Ref<M> WorldManager::MakeManager(const char* name) {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create(name, transform());
    return object->AddComponent<M>();
}

void WorldManager::Awake() {
    // Set before the managers are made, so code that runs during their creation already finds this
    // world. A later world's Awake takes the slot over.
    Slot().instance = engine::Ref<WorldManager>(this);
    CutsceneController::SetFieldWorld(engine::Ref<engine::SceneObject>(gameObject()));
    m_TriggerPoints = MakeManager<TriggerPointManager>("TriggerPointManager");
    m_BornPoints = MakeManager<BornPointManager>("BornPointManager");
    m_Spawns = MakeManager<SpawnManager>("SpawnManager");
    m_Events = MakeManager<WorldEventManager>("WorldEventManager");
    m_Sounds = MakeManager<WorldSoundManager>("WorldSoundManager");
    m_Walls = MakeManager<WallManager>("WallManager");
    m_Roadsigns = MakeManager<RoadsignManager>("RoadsignManager");
}

void WorldManager::OnDestroy() {
    // Only the world that holds the slot empties it. If a second world has already replaced this
    // one, destroying this one leaves the second in place.
    if (Slot().instance.get() == this) {
        Slot().instance = nullptr;
        CutsceneController::SetFieldWorld(engine::Ref<engine::SceneObject>());
    }
}

// An absent or empty list returns before the manager is touched, so items it already has stay.
template <class Item, class M, class T>
void WorldManager::Generate(M& manager, const WorldData::List<T>& list) {
    if (!CheckDataListAvailable(list)) return;
    // Makes a repeated call harmless: 5 records and 5 items means nothing to do. Only the counts
    // are compared, so records edited without changing their number do not cause a new generation.
    if (static_cast<int>(list->size()) == manager.GetControllerAmount()) return;
    manager.SetDataList(*list);
    manager.template GenerateControllers<Item>();
}

void WorldManager::GenerateWorldItems() {
    if (!m_worldData) return;
    const WorldData& d = *m_worldData;
    if (m_TriggerPoints) Generate<TriggerPoints>(*m_TriggerPoints, d.m_triggerPointData);
    if (m_BornPoints) Generate<BornPoints>(*m_BornPoints, d.m_bornPointData);
    if (m_Spawns) Generate<SpawnBiologies>(*m_Spawns, d.m_spawnBioData);
    if (m_Events) Generate<WorldEventItem>(*m_Events, d.m_worldEventData);
    if (m_Sounds) Generate<WorldSound>(*m_Sounds, d.m_soundData);
    if (m_Walls) Generate<Walls>(*m_Walls, d.m_wallData);
    if (m_Roadsigns) Generate<Roadsign>(*m_Roadsigns, d.m_roadsignData);
}

void WorldManager::ResourceLoading() {
    if (m_Spawns) m_Spawns->LoadResource();
    if (m_TriggerPoints) m_TriggerPoints->LoadResource();
    if (m_Events) m_Events->LoadResource();
}

WorldEventManager* WorldManager::GetWorldEventManager() const { return m_Events.get(); }
SpawnManager* WorldManager::GetSpawnManager() const { return m_Spawns.get(); }

engine::Ref<engine::Component> WorldManager::GetRoadsign(int n) const {
    // A trigger volume standing for n wins over a roadsign of index n. Both come back as a plain
    // Component, so the caller gets a place without learning which kind it is.
    if (m_TriggerPoints)
        if (engine::Ref<TriggerPoints> volume = m_TriggerPoints->GetByRoadsign(n))
            return engine::Ref<engine::Component>(volume.get());
    if (m_Roadsigns)
        if (engine::Ref<Roadsign> sign = m_Roadsigns->GetRoadsign(n)) return engine::Ref<engine::Component>(sign.get());
    return {};
}

engine::Ref<BornPoints> WorldManager::GetBornPointByNo(int n) const {
    return m_BornPoints ? m_BornPoints->GetControllerCompByNo<BornPoints>(n) : engine::Ref<BornPoints>();
}

engine::Ref<SpawnBiologies> WorldManager::GetSpawnByNo(int n) const {
    return m_Spawns ? m_Spawns->GetControllerCompByNo<SpawnBiologies>(n) : engine::Ref<SpawnBiologies>();
}

engine::Ref<TriggerPoints> WorldManager::GetTriggerPointByNo(int n) const {
    return m_TriggerPoints ? m_TriggerPoints->GetControllerCompByNo<TriggerPoints>(n) : engine::Ref<TriggerPoints>();
}

// Offline, a missing record is accepted: no creatures are made, but the effects are still shown
// and the result is true. Online, it returns false before either step.
bool WorldManager::AfterInit(bool onlineMode) {
    std::shared_ptr<SceneTransferData> record = CharacterManager::SceneTransferData();
    if (!m_Spawns || (onlineMode && !record)) return false;
    if (record) m_Spawns->GenerateBiologies(record);
    if (m_TriggerPoints)
        m_TriggerPoints->ForEachItem<TriggerPoints>([](TriggerPoints& volume) {
            if (volume.IsOn()) volume.SetEffectActive(true);
        });
    return true;
}

void WorldManager::DestroyMeetBiology() {
    // This is static, so both singletons are tested before Instance() and the character manager
    // are dereferenced.
    if (!IsValid() || !CharacterManager::IsValid()) return;
    CharacterManager* ch = CharacterManager::instance();
    engine::Ref<SpawnBiologies> spawn = Instance()->GetSpawnByNo(ch->m_battleSpawnNo);
    if (!spawn) return;
    engine::Transform* t = spawn->transform();
    // The creatures are looked for among the spawner's direct children; a child without a BioActor
    // is skipped. Both branches return after the first match, so the loop never goes on over a
    // child list that a removal has changed.
    for (int i = 0; i < t->childCount(); ++i) {
        engine::Ref<BioActor> bio = t->GetChild(i)->gameObject()->GetComponent<BioActor>();
        if (!bio || bio->GenIndex() != ch->m_battleSpanwBioIndex) continue;
        if (bio->IsTreasure()) {
            // On the chest itself, so the show stops if the chest goes first.
            bio->StartRoutine(bio->ShowTreasure());
            return;
        }
        spawn->DestroyBioByNo(ch->m_battleSpanwBioIndex);
        // Clears the spawn number only; the creature index keeps its value.
        ch->m_battleSpawnNo = 0;
        return;
    }
}

int WorldManager::BornPointCount() const { return m_BornPoints ? m_BornPoints->GetControllerAmount() : 0; }

// ---- the managers' removals from the world data ----

void BornPointManager::RemoveDataOnWorldManagerList(int index) {
    if (WorldData* d = Data()) RemoveAt(d->m_bornPointData, index);
}
void WallManager::RemoveDataOnWorldManagerList(int index) {
    if (WorldData* d = Data()) RemoveAt(d->m_wallData, index);
}
void RoadsignManager::RemoveDataOnWorldManagerList(int index) {
    if (WorldData* d = Data()) RemoveAt(d->m_roadsignData, index);
}
void WorldSoundManager::RemoveDataOnWorldManagerList(int index) {
    if (WorldData* d = Data()) RemoveAt(d->m_soundData, index);
}
void TriggerPointManager::RemoveDataOnWorldManagerList(int index) {
    if (WorldData* d = Data()) RemoveAt(d->m_triggerPointData, index);
}
void SpawnManager::RemoveDataOnWorldManagerList(int index) {
    if (WorldData* d = Data()) RemoveAt(d->m_spawnBioData, index);
}
// Defined here, apart from the class's other methods, because Data and RemoveAt are local to this
// file.
void WorldEventManager::RemoveDataOnWorldManagerList(int index) {
    if (WorldData* d = Data()) RemoveAt(d->m_worldEventData, index);
}
