#pragma once
// EffectManager: shows the visual effects (hits, shots, buffs, markers, UI
// effects). It spawns an effect from the spawn pool "Effect" (one sub-pool
// per effect asset: nothing made in advance, no limit, idle copies culled
// down to 0 after 60 seconds, at most 10 a pass), places it (at a position,
// on a dummy node, on a UI element, along a flight, as a field marker),
// gives it a fresh ActorEffectControler that times it, keeps every live
// effect in spawn order and returns it to the pool when it ends ("EFFECT_
// DESTROY" from its controller), when a caller removes it by id (also
// through "REMOVE_EFFECT_BY_ID"), or when its object is destroyed. Effect
// assets must be loaded beforehand by the resource loader; an effect that
// is not loaded is not shown (0).
//
// Effect ids: every spawn gets an id of its own (never 0), also when the
// pool hands out the same copy again, so an id kept from an effect that has
// ended never reaches a newer effect of the same copy.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventKey.h"
#include "core/MonoSingleton.h"
#include "engine/Quaternion.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {
class SceneObject;
class SpawnPool;
class Transform;
}  // namespace engine

class ActorEffectControler;
class ILoadAdapter;

class EffectData {
public:
    engine::Ref<ActorEffectControler> m_ActorEffectControler;
    int m_EffectID = 0;
    // The effect object's name ("" once the controller is gone).
    std::string Name() const;
};

class EffectManager : public MonoSingleton<EffectManager> {
public:
    static constexpr EventKey EFFECT_DESTROY = "EFFECT_DESTROY";
    static constexpr EventKey REMOVE_EFFECT_BY_ID = "REMOVE_EFFECT_BY_ID";
    static constexpr const char* EFFECT = "Effect";

    std::string NowEffectLayer = "Default";

    int AddEffect(std::string_view effectName, const engine::Vector3& showPos, const engine::Quaternion& showRotate,
                  float existTime, bool isLoop);
    int AddEffect(std::string_view effectName, engine::Transform* dummy, float existTime, const engine::Vector3& scale,
                  bool isLoop, bool cutSceneLayer);
    int AddEffectOnDummy(std::string_view effectName, engine::Transform* dummy, float existTime, bool isLoop,
                         bool cutSceneLayer, bool keepRotate);
    int AddEffectWithRotate(std::string_view effectName, engine::Transform* obj, float existTime,
                            const engine::Quaternion& rotate, bool isLoop, bool cutSceneLayer);
    int AddCutsceneEffect(std::string_view effectName, engine::Transform* showPos, float existTime,
                          const engine::Quaternion& rotate, bool isLoop, bool cutSceneLayer);
    // On a UI element's node (the element's GetTransform()).
    int AddUIEffect(std::string_view effectName, engine::Transform* ui, float existTime);
    int AddFlyEffect(std::string_view effectName, const engine::Vector3& shootStartPos,
                     const engine::Vector3& shootEndPos, float speed, const engine::Quaternion& shootRotate);
    int AddTriggerEffect(std::string_view effectName, float effectDir, const engine::Vector3& showPos,
                         std::string_view effectNameFix);

    engine::Ref<engine::SceneObject> GetEffectObject(int instanceID);
    void PlayEffectSound(int instanceID);
    bool ReStartEffect(int instanceID);
    void SetEffectParent(int instanceID, engine::Transform* parent);
    static void SetEffectAttach(engine::Transform* effect, engine::Transform* parent, engine::Transform* locationObj,
                                const engine::Vector3& offect);
    void RemoveEffectByInstanceID(int instanceID);
    void EffectDestory(engine::Ref<ActorEffectControler> effectControler);
    void DestroyTargerEffect(std::string_view deletename);
    void DestroyAllEffect();
    static void DestroySpawnPool();
    void SetLayerName(std::string layerName) { NowEffectLayer = std::move(layerName); }
    void ResumeLayerNameToDefualt() { NowEffectLayer = "Default"; }
    static void SetAutoDestruction(engine::SceneObject* destructionEffect);
    engine::Ref<engine::SceneObject> FetchEffect(std::string_view effectName);
    static void SetLoopEffect(engine::SceneObject* effect, EffectData& effectData, bool isLoop);
    static void ParticleEffectRotate(engine::SceneObject* effect, float effectDir);
    void DoRemoveEffectControler(const engine::Ref<ActorEffectControler>& effectControler, size_t index);
    static ILoadAdapter* EffectAdapter();

    const std::vector<std::shared_ptr<EffectData>>& effects() const { return m_EffectList; }
    const engine::Ref<engine::SpawnPool>& pool() const { return m_effectPool; }

protected:
    void OnInitialize() override;
    void OnFinalize() override;

private:
    // The two spawns on a dummy node: under the pool's root at the origin with
    // the scale, then attached to the dummy (its rotation taken unless kept).
    int AttachOnDummy(std::string_view effectName, engine::Transform* dummy, float existTime,
                      const engine::Vector3& scale, bool isLoop, bool cutSceneLayer, bool keepRotate);
    // Steps 3 to 5 of every spawn: a fresh controller, registered under a new id.
    EffectData& Register(engine::SceneObject* effect);
    std::shared_ptr<EffectData> Find(int instanceID) const;
    void Subscribe(bool add);
    void OnRemoveById(int instanceID) { RemoveEffectByInstanceID(instanceID); }

    std::vector<std::shared_ptr<EffectData>> m_EffectList;
    engine::Ref<engine::SpawnPool> m_effectPool;
    bool m_poolExist = false;
    int m_NextEffectID = 1;
};
