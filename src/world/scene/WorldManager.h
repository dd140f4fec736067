#pragma once
// The world of a field map, on the scene object "WorldManager": the world
// data of the stage and one manager per kind of world item on a child
// object, generated from it. One per field stage; Instance() is it.
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "world/scene/WorldData.h"

class BornPoints;
class BornPointManager;
class IWorldItemManager;
class Roadsign;
class RoadsignManager;
class SpawnBiologies;
class SpawnManager;
class TriggerPointManager;
class TriggerPoints;
class WallManager;
class WorldEventManager;
class WorldSoundManager;

class WorldManager : public engine::Component {
public:
    static constexpr const char* kObjectName = "WorldManager";

    static bool IsValid();
    static WorldManager* Instance();

    void Awake() override;
    void OnDestroy() override;

    // True when the list exists and is not empty.
    template <class T>
    static bool CheckDataListAvailable(const WorldData::List<T>& list) {
        return list && !list->empty();
    }
    // Per kind, in the order trigger volumes, born points, spawners, world
    // events, sounds, walls, roadsigns: when its list passes the check and
    // its length differs from the manager's item count, the items are made.
    void GenerateWorldItems();
    // The spawners, trigger volumes and world events queue their resources.
    void ResourceLoading();
    // The stage's set-up is done: the spawners create their creatures from
    // the node's record and the switched-on trigger volumes show their
    // effects. False when the spawners cannot take the node's record (none
    // in an online stage).
    bool AfterInit(bool onlineMode);

    // The creature the last encounter recorded (the character manager's
    // spawn number and creature index): a chest shows its reward (its own
    // routine), any other creature leaves its spawner. Nothing without a
    // world or without that creature.
    static void DestroyMeetBiology();

    WorldEventManager* GetWorldEventManager() const;
    SpawnManager* GetSpawnManager() const;
    // The trigger volume standing for roadsign n, else the roadsign of index n; none without.
    engine::Ref<engine::Component> GetRoadsign(int n) const;
    // The born point numbered n; none without (any n, in range or not).
    engine::Ref<BornPoints> GetBornPointByNo(int n) const;
    engine::Ref<SpawnBiologies> GetSpawnByNo(int n) const;
    // The trigger volume of stored number n; none without.
    engine::Ref<TriggerPoints> GetTriggerPointByNo(int n) const;
    int BornPointCount() const;

    std::shared_ptr<WorldData> m_worldData;

private:
    template <class M>
    engine::Ref<M> MakeManager(const char* name);
    template <class Item, class M, class T>
    void Generate(M& manager, const WorldData::List<T>& list);

    engine::Ref<TriggerPointManager> m_TriggerPoints;
    engine::Ref<BornPointManager> m_BornPoints;
    engine::Ref<SpawnManager> m_Spawns;
    engine::Ref<WorldEventManager> m_Events;
    engine::Ref<WorldSoundManager> m_Sounds;
    engine::Ref<WallManager> m_Walls;
    engine::Ref<RoadsignManager> m_Roadsigns;
};
