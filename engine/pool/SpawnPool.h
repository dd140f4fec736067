#pragma once
// The object pool manager: named spawn pools that hand out copies of pooled
// assets and take them back, so that each asset is copied into the scene
// once and its copies are reused.
//
// engine::SpawnPool (a component; its object is the pool's root node) holds
// one engine::PrefabPool per pooled asset, keyed by a name. Spawn hands out an
// idle copy of the asset when the sub-pool has one (it keeps its instance id)
// and makes a new copy from the template only otherwise; the copy is active
// and placed under the given parent (the root node without one). Despawn
// deactivates a copy and puts it back under the root node, keeping its world
// placement. A sub-pool with culling on destroys idle copies once more than
// `cullAbove` copies exist: the first pass waits `cullDelay` seconds (scaled
// time) after the despawn that passed the count, then destroys at most
// `cullMaxPerPass` idle copies (oldest first) per pass, one pass every
// `cullDelay` seconds, until the count is down or no copy is idle.
// With `limitInstances` a sub-pool makes at most `limitAmount` copies; a spawn
// beyond that gives null (with `limitFIFO`, the oldest spawned copy is
// handed out again instead).
//
// engine::PoolManager creates, finds and destroys pools by name (the pool's
// object is named after the pool). Pools are scene objects: they go with their
// scene, and every pool is forgotten by a world reset.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {

class Transform;

class PrefabPool {
public:
    PrefabPool(std::string name, std::shared_ptr<const nlohmann::json> prefab)
        : m_Name(std::move(name)), m_Prefab(std::move(prefab)) {}

    // Settings (as a new sub-pool has them).
    int preloadAmount = 1;
    bool limitInstances = false;
    int limitAmount = 100;
    bool limitFIFO = false;
    bool cullDespawned = false;
    int cullAbove = 50;
    float cullDelay = 60.0f;
    int cullMaxPerPass = 5;

    const std::string& name() const { return m_Name; }
    const std::shared_ptr<const nlohmann::json>& prefab() const { return m_Prefab; }
    // Copies handed out, oldest first, and idle copies, oldest first (copies
    // destroyed meanwhile are left out).
    std::vector<Ref<Transform>> spawned() const;
    std::vector<Ref<Transform>> despawned() const;
    int totalCount() const { return static_cast<int>(spawned().size() + despawned().size()); }

private:
    friend class SpawnPool;
    void Prune();
    std::string m_Name;
    std::shared_ptr<const nlohmann::json> m_Prefab;
    std::vector<Ref<Transform>> m_Spawned;
    std::vector<Ref<Transform>> m_Despawned;
    bool m_Culling = false;
};

class SpawnPool : public Component {
public:
    const std::string& poolName() const { return m_PoolName; }
    Transform* group() const { return transform(); }

    // Adds a sub-pool (and makes its preloaded idle copies); false when one of
    // that name exists.
    bool CreatePrefabPool(std::shared_ptr<PrefabPool> pool);
    std::shared_ptr<PrefabPool> GetPrefabPool(std::string_view name) const;
    bool HasPrefabPool(std::string_view name) const { return GetPrefabPool(name) != nullptr; }
    const std::vector<std::shared_ptr<PrefabPool>>& prefabPools() const { return m_Pools; }

    // A copy of the named sub-pool's asset under parent (the root node when
    // null). Without such a sub-pool, one with the default settings is made
    // for `prefab` when it is given; otherwise null and an error.
    Ref<Transform> Spawn(std::string_view name, Transform* parent = nullptr,
                         std::shared_ptr<const nlohmann::json> prefab = nullptr);
    // Whether the object is a copy this pool has handed out.
    bool IsSpawned(const Transform* instance) const;
    // Takes a handed-out copy back; anything else is a logged warning.
    void Despawn(Transform* instance);
    void DespawnAll();
    // Removes the sub-pool and destroys every copy of it, handed out or idle.
    bool RemovePrefabPool(std::string_view name);

    void OnDestroy() override;

private:
    friend class PoolManager;
    Ref<Transform> MakeCopy(PrefabPool& pool);
    Routine CullDespawned(std::shared_ptr<PrefabPool> pool);

    std::string m_PoolName;
    std::vector<std::shared_ptr<PrefabPool>> m_Pools;
};

class PoolManager {
public:
    // A new pool on a new object of that name (in the active scene); the pool
    // of that name when one exists.
    static Ref<SpawnPool> Create(std::string_view poolName);
    static Ref<SpawnPool> Find(std::string_view poolName);
    // Destroys the pool's object (with the idle copies under it) at once;
    // false when there is no such pool.
    static bool Destroy(std::string_view poolName);
    static std::vector<std::string> Names();
};

}  // namespace engine
