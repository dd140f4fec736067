/*
 * Turns a model name into a scene copy from a shared spawn pool and takes copies back for reuse. A
 * spawn fetches the loaded template, makes the asset's sub-pool if needed, then names, scales and
 * places the copy. A despawn moves the copy back under the pool's node, or destroys it when there
 * is no pool. The static calls pass through the singleton instance, which holds the pool.
 */
#include "presentation/actors/ModelPool.h"

#include <nlohmann/json.hpp>

#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "core/TransformExtension.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/pool/SpawnPool.h"
#include "engine/text/Format.h"

ModelPool* ModelPool::CreateModelPool() { return instance(); }

ILoadAdapter* ModelPool::ModelAdapter() { return ResourceLoader::Adapter(); }

void ModelPool::OnInitialize() {
    if (!m_modelPool) m_modelPool = engine::PoolManager::Create(MODEL);
    if (m_modelPool && m_modelPool->transform()) {
        m_modelPool->transform()->SetParent(transform(), false);
        m_poolExist = true;
    }
}

engine::Ref<engine::SceneObject> ModelPool::SpawnModel(std::string_view modelName, PoolSpwanType spawnType,
                                                      bool resetTransform, engine::Transform* parent) {
    ModelPool* pool = instance();
    return pool ? pool->_SpawnModel(modelName, spawnType, resetTransform, parent) : nullptr;
}

engine::Ref<engine::SceneObject> ModelPool::_SpawnModel(std::string_view modelName, PoolSpwanType spawnType,
                                                       bool resetTransform, engine::Transform* parent) {
    if (modelName.empty()) {
        engine::Log::Error("ModelManager: Error! Can't input null/empty model name!");
        return nullptr;
    }
    std::string name(modelName);
    float scale = 1.0f;
    std::string variant;
    ObjectTemplatePtr prefab;
    ILoadAdapter* loader = ModelAdapter();
    switch (spawnType) {
        case PoolSpwanType::ePT_Hero:
            if (loader) prefab = loader->FetchHero(name);
            break;
        case PoolSpwanType::ePT_Bio:
            if (loader) prefab = loader->FetchBio(name);
            // The template is fetched by the full name first; only then is name cut to the model
            // id, while variant and scale are filled in. A scale part of 150 percent gives 1.5 on
            // all three axes.
            name = ResourceLoader::BiologyName(modelName, variant, scale);
            break;
        case PoolSpwanType::ePT_Char:
            break;
    }
    if (!prefab) {
        engine::Log::Error(engine::Format("SpawnModel::modelPrefab is null modelName:{0}", name));
        return nullptr;
    }
    // The sub-pool key is the asset's own name, so monster names that differ only in variant or
    // scale can share copies. That is why texture, name and scale are set again on every spawn: a
    // reused copy still carries those of its last use.
    const std::string assetName = prefab->value("name", name);
    if (m_modelPool && !m_modelPool->HasPrefabPool(assetName)) {
        auto sub = std::make_shared<engine::PrefabPool>(assetName, prefab);
        sub->preloadAmount = 0;
        sub->limitInstances = false;
        sub->cullDespawned = true;
        sub->cullAbove = 2;
        sub->cullDelay = 5.0f;
        sub->cullMaxPerPass = 5;
        m_modelPool->CreatePrefabPool(sub);
    }
    if (!m_modelPool) return nullptr;
    engine::Ref<engine::Transform> copy = m_modelPool->Spawn(assetName, m_modelPool->transform());
    if (!copy) return nullptr;
    if (spawnType == PoolSpwanType::ePT_Bio && loader) loader->SetBioTexture(copy->gameObject(), name, variant);
    copy->gameObject()->SetName(name);
    copy->SetLocalScale({scale, scale, scale});
    // The reset happens while the copy is under the pool's node, so it is relative to that node
    // and not to the caller's parent.
    if (resetTransform) TransformExtension::ResetPosAndRotate(copy.get());
    // The caller's own node stays where the caller put it.
    copy->SetParent(parent ? parent : m_modelPool->transform(), true);
    return copy->gameObject();
}

void ModelPool::DespawnModel(engine::SceneObject* modelGo) {
    if (!modelGo || !IsValid()) return;
    instance()->_DespawnModel(modelGo->transform());
}

void ModelPool::DespawnModel(engine::Transform* modelTs) {
    if (!modelTs) return;
    if (ModelPool* pool = instance()) pool->_DespawnModel(modelTs);
}

void ModelPool::_DespawnModel(engine::Transform* modelTs) {
    // Both are tested because DestroySpawnPool clears the pool but leaves the flag set; a model
    // returned after that is destroyed.
    if (!m_poolExist || !m_modelPool) {
        engine::Object::Destroy(modelTs->gameObject());
        return;
    }
    // Leaving the caller's node first keeps the idle copy from being destroyed along with that
    // node.
    modelTs->SetParent(m_modelPool->transform(), true);
    m_modelPool->Despawn(modelTs);
}

// The name must be the asset's name, the key used at spawn, not a monster's full name with variant
// and scale.
void ModelPool::DestroySpawnPool(std::string_view modelName) {
    if (!IsValid()) return;
    ModelPool* pool = instance();
    if (pool->m_modelPool) pool->m_modelPool->RemovePrefabPool(modelName);
}

void ModelPool::DestroySpawnPool() {
    if (!IsValid()) return;
    ModelPool* pool = instance();
    if (!pool->m_modelPool) return;
    pool->m_modelPool->DespawnAll();
    engine::PoolManager::Destroy(MODEL);
    // With the field cleared, a later spawn returns null until OnInitialize makes a pool again.
    pool->m_modelPool = nullptr;
}
