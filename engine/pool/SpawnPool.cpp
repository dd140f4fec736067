/*
 * Hands out copies of template assets and takes them back, moving each between its sub-pool's
 * spawned and despawned lists. Reuse, recycling and culling take from the front of a list and
 * additions go to the back, so both stay ordered from oldest to newest. Copies destroyed elsewhere
 * leave empty references behind, so Prune has to run before a list's front is used. A despawn that
 * leaves too many copies starts a culling routine, and one registry lets the PoolManager functions
 * find pools by name.
 */
#include "engine/pool/SpawnPool.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace engine {

// ---------------------------------------------------------------- prefab pool

namespace {
std::vector<Ref<Transform>> Alive(const std::vector<Ref<Transform>>& list) {
    std::vector<Ref<Transform>> out;
    for (const Ref<Transform>& t : list)
        if (t) out.push_back(t);
    return out;
}
}  // namespace

std::vector<Ref<Transform>> PrefabPool::spawned() const { return Alive(m_Spawned); }
std::vector<Ref<Transform>> PrefabPool::despawned() const { return Alive(m_Despawned); }

void PrefabPool::Prune() {
    std::erase_if(m_Spawned, [](const Ref<Transform>& t) { return !t; });
    std::erase_if(m_Despawned, [](const Ref<Transform>& t) { return !t; });
}

// ---------------------------------------------------------------- spawn pool

Ref<Transform> SpawnPool::MakeCopy(PrefabPool& pool) {
    if (!pool.m_Prefab) {
        Log::Error("SpawnPool " + m_PoolName + ": sub-pool " + pool.m_Name + " has no asset to copy");
        return nullptr;
    }
    Ref<SceneObject> copy = ObjectTemplate::Instantiate(*pool.m_Prefab, group(), true);
    return copy ? Ref<Transform>(copy->transform()) : nullptr;
}

bool SpawnPool::CreatePrefabPool(std::shared_ptr<PrefabPool> pool) {
    if (!pool) return false;
    if (HasPrefabPool(pool->name())) {
        Log::Warning("SpawnPool " + m_PoolName + ": a sub-pool " + pool->name() + " exists already");
        return false;
    }
    m_Pools.push_back(pool);
    for (int i = 0; i < pool->preloadAmount; ++i) {
        // The limit also holds for preloading: preloadAmount 5 with limitAmount 3 makes three idle
        // copies.
        if (pool->limitInstances && pool->totalCount() >= pool->limitAmount) break;
        Ref<Transform> copy = MakeCopy(*pool);
        if (!copy) break;
        copy->gameObject()->SetActive(false);
        pool->m_Despawned.push_back(copy);
    }
    return true;
}

std::shared_ptr<PrefabPool> SpawnPool::GetPrefabPool(std::string_view name) const {
    for (const auto& p : m_Pools)
        if (p->name() == name) return p;
    return nullptr;
}

Ref<Transform> SpawnPool::Spawn(std::string_view name, Transform* parent, std::shared_ptr<const nlohmann::json> prefab) {
    std::shared_ptr<PrefabPool> pool = GetPrefabPool(name);
    if (!pool) {
        if (!prefab) {
            Log::Error("SpawnPool " + m_PoolName + ": nothing to spawn for " + std::string(name));
            return nullptr;
        }
        pool = std::make_shared<PrefabPool>(std::string(name), std::move(prefab));
        // No preloading here, since the branch at the end of this method makes the one copy that
        // is needed.
        pool->preloadAmount = 0;
        CreatePrefabPool(pool);
    }
    // Drops destroyed copies first, so the fronts taken below refer to live objects.
    pool->Prune();
    Transform* under = parent ? parent : group();
    Ref<Transform> instance;
    if (!pool->m_Despawned.empty()) {
        instance = pool->m_Despawned.front();
        pool->m_Despawned.erase(pool->m_Despawned.begin());
        instance->SetParent(under, true);
    } else if (pool->limitInstances && pool->totalCount() >= pool->limitAmount) {
        // At the limit with no idle copy, limitFIFO moves the oldest spawned copy to the back of
        // the list. With a limit of 2 and A, B handed out, the next spawn returns A and leaves B,
        // A.
        if (!pool->limitFIFO || pool->m_Spawned.empty()) return nullptr;
        instance = pool->m_Spawned.front();
        pool->m_Spawned.erase(pool->m_Spawned.begin());
        instance->SetParent(under, true);
    } else {
        instance = MakeCopy(*pool);
        if (!instance) return nullptr;
        // MakeCopy has already put the copy under the root node, so it moves only when another
        // parent was asked for.
        if (under != group()) instance->SetParent(under, false);
    }
    pool->m_Spawned.push_back(instance);
    instance->gameObject()->SetActive(true);
    return instance;
}

bool SpawnPool::IsSpawned(const Transform* instance) const {
    if (!instance) return false;
    for (const auto& p : m_Pools)
        for (const Ref<Transform>& t : p->m_Spawned)
            if (t.get() == instance) return true;
    return false;
}

void SpawnPool::Despawn(Transform* instance) {
    if (!instance) return;
    for (const auto& p : m_Pools) {
        auto it = std::find_if(p->m_Spawned.begin(), p->m_Spawned.end(),
                               [instance](const Ref<Transform>& t) { return t.get() == instance; });
        if (it == p->m_Spawned.end()) continue;
        // Erased before the calls below, which may run component code that changes this list and
        // would make the iterator invalid.
        p->m_Spawned.erase(it);
        instance->SetParent(group(), true);
        instance->gameObject()->SetActive(false);
        p->m_Despawned.push_back(Ref<Transform>(instance));
        p->Prune();
        // The count includes copies still handed out. m_Culling keeps a sub-pool to one routine at
        // a time, however many despawns follow during its wait.
        if (p->cullDespawned && !p->m_Culling && p->totalCount() > p->cullAbove) {
            p->m_Culling = true;
            StartRoutine(CullDespawned(p));
        }
        return;
    }
    Log::Warning("SpawnPool " + m_PoolName + ": " + instance->gameObject()->name() + " was not spawned by it");
}

void SpawnPool::DespawnAll() {
    // Works from a copy of the lists because Despawn erases from m_Spawned. References are tested
    // again below, as taking one copy back may destroy another.
    std::vector<Ref<Transform>> all;
    for (const auto& p : m_Pools) {
        p->Prune();
        all.insert(all.end(), p->m_Spawned.begin(), p->m_Spawned.end());
    }
    for (const Ref<Transform>& t : all)
        if (t) Despawn(t.get());
}

bool SpawnPool::RemovePrefabPool(std::string_view name) {
    auto it = std::find_if(m_Pools.begin(), m_Pools.end(), [&](const auto& p) { return p->name() == name; });
    if (it == m_Pools.end()) return false;
    // Keeps the sub-pool alive after it leaves m_Pools, while its copies are destroyed.
    std::shared_ptr<PrefabPool> pool = *it;
    m_Pools.erase(it);
    for (const Ref<Transform>& t : pool->m_Spawned)
        if (t) Object::Destroy(t->gameObject());
    for (const Ref<Transform>& t : pool->m_Despawned)
        if (t) Object::Destroy(t->gameObject());
    // A culling routine still waiting shares this sub-pool; with the lists empty it ends at its
    // next check.
    pool->m_Spawned.clear();
    pool->m_Despawned.clear();
    return true;
}

// The pointer is taken by value so that the coroutine keeps the sub-pool alive across its waits.
// With 62 idle copies, cullAbove 50 and cullMaxPerPass 5, the passes destroy 5, 5 and 2.
Routine SpawnPool::CullDespawned(std::shared_ptr<PrefabPool> pool) {
    co_await WaitForSeconds(pool->cullDelay);
    while (true) {
        pool->Prune();
        if (pool->totalCount() <= pool->cullAbove || pool->m_Despawned.empty()) break;
        for (int i = 0; i < pool->cullMaxPerPass; ++i) {
            if (pool->totalCount() <= pool->cullAbove || pool->m_Despawned.empty()) break;
            Ref<Transform> oldest = pool->m_Despawned.front();
            // Leaving the list lowers totalCount at once, so the loop's test does not depend on
            // when the destruction takes effect.
            pool->m_Despawned.erase(pool->m_Despawned.begin());
            Object::Destroy(oldest->gameObject());
        }
        pool->Prune();
        // Tested again here so that a finished cull clears its flag now and not after one more
        // delay.
        if (pool->totalCount() <= pool->cullAbove || pool->m_Despawned.empty()) break;
        co_await WaitForSeconds(pool->cullDelay);
    }
    pool->m_Culling = false;
}

void SpawnPool::OnDestroy() {
    // Sub-pools are shared and may outlive this component; a flag left set would keep Despawn from
    // starting a new cull for them.
    for (const auto& p : m_Pools) p->m_Culling = false;
}

// ---------------------------------------------------------------- pool manager

namespace {
// The pools made by PoolManager, in creation order; forgotten by a world reset.
std::vector<Ref<SpawnPool>>& Registry() {
    // The initializer runs once, on first use, and registers the reset with it. The reset calls
    // Registry() later, when the list is already built.
    static std::vector<Ref<SpawnPool>> pools = [] {
        App::RegisterReset([] { Registry().clear(); });
        return std::vector<Ref<SpawnPool>>{};
    }();
    return pools;
}

std::vector<Ref<SpawnPool>> AllPools() {
    // Pools can vanish with their objects, so dead references are dropped before each lookup.
    // Callers get a copy of the list.
    std::erase_if(Registry(), [](const Ref<SpawnPool>& p) { return !p; });
    return Registry();
}
}  // namespace

Ref<SpawnPool> PoolManager::Find(std::string_view poolName) {
    for (const Ref<SpawnPool>& p : AllPools())
        if (p->m_PoolName == poolName) return p;
    return nullptr;
}

Ref<SpawnPool> PoolManager::Create(std::string_view poolName) {
    if (Ref<SpawnPool> existing = Find(poolName)) return existing;
    Ref<SceneObject> object = SceneObject::Create(std::string(poolName));
    Ref<SpawnPool> pool = object->AddComponent<SpawnPool>();
    pool->m_PoolName = std::string(poolName);
    Registry().push_back(pool);
    return pool;
}

bool PoolManager::Destroy(std::string_view poolName) {
    Ref<SpawnPool> pool = Find(poolName);
    if (!pool) return false;
    // Handed-out copies placed under other parents are not below this object and so are not
    // destroyed with it.
    Object::DestroyImmediate(pool->gameObject());
    return true;
}

std::vector<std::string> PoolManager::Names() {
    std::vector<std::string> names;
    for (const Ref<SpawnPool>& p : AllPools()) names.push_back(p->m_PoolName);
    return names;
}

}  // namespace engine
