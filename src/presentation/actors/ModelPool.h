#pragma once
// ModelPool: hero and monster models spawned from the spawn pool "Model" and
// taken back, so that each model asset is copied into the scene once and its
// copies are reused. One sub-pool per model asset (keyed by the asset's
// name, made on its first spawn): nothing made in advance, no instance limit,
// idle copies culled down to 2 after 5 seconds, at most 5 a pass.
//
// The assets come from the resource loader (they must be loaded already): a
// hero by its name, a monster by its full name (model id, texture variant,
// "$" and a scale in percent), which names the copy with the model id, gives
// it that uniform scale and the variant's textures.
//
// A spawn with a parent puts the copy under the parent, keeping its world
// placement; the parent itself stays where the caller has it.
#include <cstdint>
#include <string_view>

#include "core/MonoSingleton.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class SpawnPool;
class Transform;
}  // namespace engine

class ILoadAdapter;

enum class PoolSpwanType : int32_t { ePT_Hero = 0, ePT_Bio = 1, ePT_Char = 2 };

class ModelPool : public MonoSingleton<ModelPool> {
public:
    static constexpr const char* MODEL = "Model";

    static ModelPool* CreateModelPool();
    static ILoadAdapter* ModelAdapter();
    static engine::Ref<engine::SceneObject> SpawnModel(std::string_view modelName, PoolSpwanType spawnType,
                                                       bool resetTransform, engine::Transform* parent);
    engine::Ref<engine::SceneObject> _SpawnModel(std::string_view modelName, PoolSpwanType spawnType,
                                                 bool resetTransform, engine::Transform* parent);
    static void DespawnModel(engine::SceneObject* modelGo);
    static void DespawnModel(engine::Transform* modelTs);
    void _DespawnModel(engine::Transform* modelTs);
    // Drops the sub-pool of a model asset with every copy of it.
    static void DestroySpawnPool(std::string_view modelName);
    // Despawns every model and destroys the pool "Model".
    static void DestroySpawnPool();

    const engine::Ref<engine::SpawnPool>& pool() const { return m_modelPool; }
    bool poolExist() const { return m_poolExist; }

protected:
    void OnInitialize() override;
    // The slot stays (there is nothing to let go of).
    void OnFinalize() override {}

private:
    engine::Ref<engine::SpawnPool> m_modelPool;
    bool m_poolExist = false;
};
