/*
 * Spawns visual effects by name, gives each a numeric id and takes them back when they end. The
 * Add functions follow one path: FetchEffect supplies a copy, Register attaches a fresh
 * ActorEffectControler and lists it, and the controller is then told how long and where to play.
 * Callers keep only the id, where 0 means nothing was spawned. Removal comes by id or through the
 * destroy event, and both end in the same routine, which erases the list entry and returns the
 * copy to the pool. Without a pool, copies are built and destroyed one by one.
 */
#include "presentation/actors/EffectManager.h"

#include <algorithm>

#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "core/EventNote.h"
#include "core/UtilText.h"
#include "engine/Delegate.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/pool/SpawnPool.h"
#include "engine/rendering/ParticleSystem.h"
#include "presentation/actors/ActorComponents.h"
#include "presentation/actors/ActorEffectControler.h"
#include "presentation/actors/EffectControler.h"
#include "presentation/staging/audio/AudioPlayList.h"

// A destroyed controller gives "" instead of being followed to its object.
std::string EffectData::Name() const { return m_ActorEffectControler ? m_ActorEffectControler->gameObject()->name() : ""; }

namespace {

void SetLayerByName(engine::SceneObject* effect, std::string_view layerName) {
    const int layer = engine::Layers::NameToLayer(layerName);
    // Layer 0 is valid, so only a negative result means the name is unknown; the effect then keeps
    // the layer it had.
    if (layer < 0) {
        engine::Log::Error("EffectManager: no render layer named " + std::string(layerName));
        return;
    }
    Util::SetLayerRecursively(effect, layer);
}

}  // namespace

// ---------------------------------------------------------------- set-up

void EffectManager::Subscribe(bool add) {
    // Built the same way for adding and removing, so that Remove names the same object and methods
    // that Add registered.
    const EventNote::Message<engine::Ref<ActorEffectControler>> destroyed(this, &EffectManager::EffectDestory);
    const EventNote::Message<int> remove(this, &EffectManager::OnRemoveById);
    if (add) {
        EventNote::Add(EFFECT_DESTROY, destroyed);
        EventNote::Add(REMOVE_EFFECT_BY_ID, remove);
    } else {
        EventNote::Remove(EFFECT_DESTROY, destroyed);
        EventNote::Remove(REMOVE_EFFECT_BY_ID, remove);
    }
}

void EffectManager::OnInitialize() {
    RegisterActorComponents();
    Subscribe(true);
    // An existing pool is kept, so running this again does not replace one that still has copies
    // out.
    if (!m_effectPool) m_effectPool = engine::PoolManager::Create(EFFECT);
    if (m_effectPool && m_effectPool->group()) {
        m_effectPool->group()->SetParent(transform(), false);
        m_poolExist = true;
    }
    ResumeLayerNameToDefualt();
}

void EffectManager::OnFinalize() {
    // Unsubscribes before the base class finishes, so that no event reaches a manager that is
    // already shutting down.
    Subscribe(false);
    MonoSingleton<EffectManager>::OnFinalize();
}

ILoadAdapter* EffectManager::EffectAdapter() { return ResourceLoader::Adapter(); }

// ---------------------------------------------------------------- spawning

engine::Ref<engine::SceneObject> EffectManager::FetchEffect(std::string_view effectName) {
    if (effectName.empty()) {
        engine::Log::Error("EffectManager: Error! Can't input null/empty effect name!");
        return {};
    }
    ILoadAdapter* loader = EffectAdapter();
    if (!loader) return {};
    std::shared_ptr<const nlohmann::json> asset = loader->FetchEffect(effectName);
    if (!asset) return {};
    engine::Ref<engine::SceneObject> copy;
    if (m_effectPool) {
        const std::string key(effectName);
        // Each effect name gets its own prefab pool, created when that effect is first asked for.
        if (!m_effectPool->HasPrefabPool(key)) {
            auto pool = std::make_shared<engine::PrefabPool>(key, asset);
            // Nothing is made ahead and the number of copies is not limited. Idle copies may be
            // culled down to none, at most 10 in a pass, so clearing 25 of them takes three
            // passes.
            pool->preloadAmount = 0;
            pool->limitInstances = false;
            pool->cullDespawned = true;
            pool->cullAbove = 0;
            pool->cullDelay = 60.0f;
            pool->cullMaxPerPass = 10;
            m_effectPool->CreatePrefabPool(pool);
        }
        if (engine::Ref<engine::Transform> t = m_effectPool->Spawn(key, m_effectPool->group())) copy = t->gameObject();
    } else {
        copy = engine::ObjectTemplate::Instantiate(*asset);
    }
    // DestroyTargerEffect compares object names exactly, so a clone suffix left on the copy would
    // keep it from being found.
    if (copy) copy->SetName(Util::EliminateCloneWord(copy->name()));
    return copy;
}

EffectData& EffectManager::Register(engine::SceneObject* effect) {
    // The list holds shared pointers, so the returned reference stays good when the list grows. It
    // ends when the entry is erased, unless someone else holds the pointer.
    auto data = std::make_shared<EffectData>();
    data->m_ActorEffectControler = effect->AddComponent<ActorEffectControler>();
    data->m_EffectID = m_NextEffectID;
    data->m_ActorEffectControler->m_EffectID = m_NextEffectID;
    // After 2147483647 the count goes on at 1, which avoids signed overflow and keeps 0 free as
    // the failure value. Ids still in use are not checked after such a wrap.
    m_NextEffectID = m_NextEffectID == 0x7FFFFFFF ? 1 : m_NextEffectID + 1;
    m_EffectList.push_back(data);
    return *data;
}

int EffectManager::AddEffect(std::string_view effectName, const engine::Vector3& showPos,
                             const engine::Quaternion& showRotate, float existTime, bool isLoop) {
    engine::Ref<engine::SceneObject> effect = FetchEffect(effectName);
    if (!effect) return 0;
    effect->transform()->SetRotation(showRotate);
    EffectData& data = Register(effect.get());
    data.m_ActorEffectControler->SetEffect(existTime, showPos);
    SetLoopEffect(effect.get(), data, isLoop);
    SetLayerByName(effect.get(), NowEffectLayer);
    return data.m_EffectID;
}

// The common path for effects that hang on a node. Scale and layer are set while the copy is still
// outside the dummy, then the controller receives the dummy.
int EffectManager::AttachOnDummy(std::string_view effectName, engine::Transform* dummy, float existTime,
                                 const engine::Vector3& scale, bool isLoop, bool cutSceneLayer, bool keepRotate) {
    engine::Ref<engine::SceneObject> effect = FetchEffect(effectName);
    if (!effect) {
        engine::Log::Info("Effect Name :" + std::string(effectName) + " is Not PreLoad");
        return 0;
    }
    engine::Transform* t = effect->transform();
    // A pooled copy can come back with the pose of its last use, so the local pose is reset first.
    t->SetLocalRotation(engine::Quaternion::identity());
    t->SetLocalPosition(engine::Vector3::zero());
    t->SetLocalScale(scale);
    SetLayerByName(effect.get(), cutSceneLayer ? "CutScene" : NowEffectLayer);
    EffectData& data = Register(effect.get());
    data.m_ActorEffectControler->SetEffect(existTime, dummy);
    SetLoopEffect(effect.get(), data, isLoop);
    // Repeated after SetEffect because attaching can alter the local rotation; with keepRotate the
    // result of attaching stays.
    if (!keepRotate) t->SetLocalRotation(engine::Quaternion::identity());
    return data.m_EffectID;
}

int EffectManager::AddEffect(std::string_view effectName, engine::Transform* dummy, float existTime,
                             const engine::Vector3& scale, bool isLoop, bool cutSceneLayer) {
    // This overload takes a scale and leaves the rotation as attaching made it, while
    // AddEffectOnDummy fixes the scale at one and lets the caller choose.
    return AttachOnDummy(effectName, dummy, existTime, scale, isLoop, cutSceneLayer, true);
}

int EffectManager::AddEffectOnDummy(std::string_view effectName, engine::Transform* dummy, float existTime,
                                    bool isLoop, bool cutSceneLayer, bool keepRotate) {
    return AttachOnDummy(effectName, dummy, existTime, engine::Vector3::one(), isLoop, cutSceneLayer, keepRotate);
}

int EffectManager::AddEffectWithRotate(std::string_view effectName, engine::Transform* obj, float existTime,
                                       const engine::Quaternion& rotate, bool isLoop, bool cutSceneLayer) {
    engine::Ref<engine::SceneObject> effect = FetchEffect(effectName);
    if (!effect) return 0;
    SetLayerByName(effect.get(), cutSceneLayer ? "CutScene" : NowEffectLayer);
    const engine::Quaternion identity = engine::Quaternion::identity();
    // Identity serves as "no rotation given" and is replaced by the node's own rotation. The
    // comparison is exact: (0, 0, 0, 1) matches, but (0, 0, 0, -1), which is the same orientation,
    // does not. Without a node, identity is used as passed.
    const bool isIdentity = rotate.x == identity.x && rotate.y == identity.y && rotate.z == identity.z &&
                            rotate.w == identity.w;
    effect->transform()->SetRotation(isIdentity && obj ? obj->rotation() : rotate);
    EffectData& data = Register(effect.get());
    data.m_ActorEffectControler->SetEffect(existTime, obj);
    SetLoopEffect(effect.get(), data, isLoop);
    return data.m_EffectID;
}

int EffectManager::AddCutsceneEffect(std::string_view effectName, engine::Transform* showPos, float existTime,
                                     const engine::Quaternion& rotate, bool isLoop, bool cutSceneLayer) {
    engine::Ref<engine::SceneObject> effect = FetchEffect(effectName);
    if (!effect) return 0;
    // The sound list is switched off so that the effect plays silently here.
    // DoRemoveEffectControler switches it on again before the copy goes back to the pool, since
    // the next user may want the sound.
    if (engine::Ref<AudioPlayList> sounds = effect->GetComponent<AudioPlayList>()) sounds->SetEnabled(false);
    SetLayerByName(effect.get(), cutSceneLayer ? "CutScene" : NowEffectLayer);
    effect->transform()->SetRotation(rotate);
    EffectData& data = Register(effect.get());
    // A looping effect ignores existTime and passes -2 instead.
    data.m_ActorEffectControler->SetEffect(isLoop ? -2.0f : existTime, showPos);
    SetLoopEffect(effect.get(), data, isLoop);
    return data.m_EffectID;
}

int EffectManager::AddUIEffect(std::string_view effectName, engine::Transform* ui, float existTime) {
    engine::Ref<engine::SceneObject> effect = FetchEffect(effectName);
    if (!effect) return 0;
    EffectData& data = Register(effect.get());
    data.m_ActorEffectControler->SetEffect(existTime, ui);
    // Set after the controller has been given the UI node, so the final local scale is one
    // whatever attaching did to it. No layer is assigned here, unlike in the other Add functions.
    effect->transform()->SetLocalScale(engine::Vector3::one());
    return data.m_EffectID;
}

int EffectManager::AddFlyEffect(std::string_view effectName, const engine::Vector3& shootStartPos,
                                const engine::Vector3& shootEndPos, float speed, const engine::Quaternion& shootRotate) {
    engine::Ref<engine::SceneObject> effect = FetchEffect(effectName);
    if (!effect) return 0;
    effect->transform()->SetRotation(shootRotate);
    EffectData& data = Register(effect.get());
    data.m_ActorEffectControler->SetFlyEffect(speed, shootStartPos, shootEndPos);
    SetLayerByName(effect.get(), NowEffectLayer);
    return data.m_EffectID;
}

int EffectManager::AddTriggerEffect(std::string_view effectName, float effectDir, const engine::Vector3& showPos,
                                    std::string_view effectNameFix) {
    engine::Ref<engine::SceneObject> effect = FetchEffect(effectName);
    if (!effect) return 0;
    // Replaces the effect's own name, so a later lookup by name needs the prefix: a fix of "door"
    // gives "Effect:door".
    effect->SetName("Effect:" + std::string(effectNameFix));
    ParticleEffectRotate(effect.get(), effectDir);
    EffectData& data = Register(effect.get());
    data.m_ActorEffectControler->SetTriggerEffect(showPos);
    SetLayerByName(effect.get(), NowEffectLayer);
    return data.m_EffectID;
}

// Callers run this after SetEffect, so the length and loop flag written here are the last word.
void EffectManager::SetLoopEffect(engine::SceneObject* effect, EffectData& effectData, bool isLoop) {
    if (!isLoop || !effect || !effectData.m_ActorEffectControler) return;
    float longest = 0.0f;
    // The longest system sets the length of one round: with systems of 1.5 and 2 seconds the
    // duration is 2, and the shorter one is not cut off. Without any particle system it is 0.
    for (const auto& particles : effect->GetComponentsInChildren<engine::ParticleSystem>(false))
        longest = std::max(longest, particles->main.duration);
    effectData.m_ActorEffectControler->m_duration = longest;
    effectData.m_ActorEffectControler->m_isLoop = true;
}

void EffectManager::ParticleEffectRotate(engine::SceneObject* effect, float effectDir) {
    // A direction of 0 means "leave as authored", not "turn to 0 degrees".
    if (!effect || effectDir == 0.0f) return;
    for (const auto& particles : effect->GetComponentsInChildren<engine::ParticleSystem>(false))
        particles->main.startRotation = effectDir * engine::Mathf::Deg2Rad;
    effect->transform()->SetRotation(engine::Quaternion::Euler(engine::Vector3(0.0f, effectDir, 0.0f)));
}

void EffectManager::SetAutoDestruction(engine::SceneObject* destructionEffect) {
    if (destructionEffect) destructionEffect->AddComponent<ParticleAutoDestruction>();
}

// ---------------------------------------------------------------- by id

std::shared_ptr<EffectData> EffectManager::Find(int instanceID) const {
    // Entries whose controller is already gone are passed over, so callers can use the controller
    // of the result without testing it again. An unknown id gives null.
    for (const auto& d : m_EffectList)
        if (d->m_ActorEffectControler && d->m_EffectID == instanceID) return d;
    return nullptr;
}

engine::Ref<engine::SceneObject> EffectManager::GetEffectObject(int instanceID) {
    std::shared_ptr<EffectData> d = Find(instanceID);
    return d ? engine::Ref<engine::SceneObject>(d->m_ActorEffectControler->gameObject()) : nullptr;
}

void EffectManager::PlayEffectSound(int instanceID) {
    std::shared_ptr<EffectData> d = Find(instanceID);
    if (!d) return;
    if (engine::Ref<AudioPlayList> sounds = d->m_ActorEffectControler->GetComponent<AudioPlayList>()) sounds->Play();
}

bool EffectManager::ReStartEffect(int instanceID) {
    std::shared_ptr<EffectData> d = Find(instanceID);
    if (!d) return false;
    d->m_ActorEffectControler->Restart();
    // Looks the id up a second time, so an entry that vanished during Restart is simply not found.
    PlayEffectSound(instanceID);
    return true;
}

void EffectManager::SetEffectParent(int instanceID, engine::Transform* parent) {
    if (std::shared_ptr<EffectData> d = Find(instanceID)) d->m_ActorEffectControler->transform()->SetParent(parent, false);
}

void EffectManager::SetEffectAttach(engine::Transform* effect, engine::Transform* parent, engine::Transform* locationObj,
                                    const engine::Vector3& offect) {
    if (!effect) return;
    effect->SetParent(parent, false);
    // The offset is added to the location's local position, so it fits only if that node's local
    // space matches the new parent's. A location at (1, 0, 0) with offset (0, 2, 0) gives (1, 2,
    // 0); without a location the effect sits at the parent's origin and the offset is not used.
    effect->SetLocalPosition(locationObj ? locationObj->localPosition() + offect : engine::Vector3::zero());
}

void EffectManager::RemoveEffectByInstanceID(int instanceID) {
    for (size_t i = 0; i < m_EffectList.size(); ++i) {
        const auto& d = m_EffectList[i];
        if (!d->m_ActorEffectControler || d->m_EffectID != instanceID) continue;
        // Erases the entry at i, so the loop must end right after it.
        DoRemoveEffectControler(d->m_ActorEffectControler, i);
        return;
    }
}

void EffectManager::EffectDestory(engine::Ref<ActorEffectControler> effectControler) {
    // Compared by identity, because a controller that is being destroyed may already test as null
    // and still has to be matched to its entry.
    for (size_t i = 0; i < m_EffectList.size(); ++i)
        if (engine::ReferenceEquals(m_EffectList[i]->m_ActorEffectControler, effectControler)) {
            // The last report of a controller that is being destroyed: only its entry goes.
            if (!effectControler || effectControler->m_Destroying)
                m_EffectList.erase(m_EffectList.begin() + static_cast<std::ptrdiff_t>(i));
            else
                DoRemoveEffectControler(effectControler, i);
            return;
        }
}

void EffectManager::DoRemoveEffectControler(const engine::Ref<ActorEffectControler>& effectControler, size_t index) {
    if (!effectControler) return;
    // The parameter can refer to the field inside the list entry erased next, so a copy of the
    // reference is taken before that memory may go. Erasing first also means that a destroy report
    // raised further down finds no entry and cannot start a second removal.
    const engine::Ref<ActorEffectControler> controler = effectControler;  // the entry goes first
    m_EffectList.erase(m_EffectList.begin() + static_cast<std::ptrdiff_t>(index));
    engine::SceneObject* effect = controler->gameObject();
    if (!m_effectPool) {
        engine::Object::Destroy(effect);
        return;
    }
    if (engine::Ref<AudioPlayList> sounds = effect->GetComponent<AudioPlayList>()) sounds->SetEnabled(true);
    engine::Transform* t = effect->transform();
    t->SetParent(m_effectPool->group(), true);
    // Has to follow SetParent, since keeping the world pose while changing parents can alter the
    // local scale.
    t->SetLocalScale(engine::Vector3::one());
    if (m_effectPool->IsSpawned(t)) m_effectPool->Despawn(t);
    // The controller is removed at once, not at the end of the frame: the copy can be spawned
    // again immediately, and Register adds a new controller that must not meet the old one.
    engine::Object::DestroyImmediate(controler.get());
}

void EffectManager::DestroyTargerEffect(std::string_view deletename) {
    // Stops at the first effect of that name, even if several are playing. The list is not changed
    // here; once the controller is gone, Find skips its entry.
    for (const auto& d : m_EffectList)
        if (d->m_ActorEffectControler && d->Name() == deletename) {
            engine::Object::Destroy(d->m_ActorEffectControler->gameObject());
            return;
        }
}

void EffectManager::DestroyAllEffect() {
    std::vector<std::shared_ptr<EffectData>> all;
    // Emptied before anything is destroyed, so a destroy report raised in the loop searches an
    // empty list and does not disturb the one being walked.
    all.swap(m_EffectList);
    for (const auto& d : all) {
        if (!d->m_ActorEffectControler) continue;
        engine::SceneObject* effect = d->m_ActorEffectControler->gameObject();
        if (m_effectPool && m_effectPool->IsSpawned(effect->transform())) {
            effect->transform()->SetParent(m_effectPool->group(), true);
            m_effectPool->Despawn(effect->transform());
        }
        engine::Object::DestroyImmediate(d->m_ActorEffectControler.get());
    }
}

void EffectManager::DestroySpawnPool() {
    if (!IsValid()) return;
    EffectManager* self = instance();
    if (!self->m_effectPool) return;
    // Effects go back first, while the pool that has to take them still exists.
    self->DestroyAllEffect();
    engine::PoolManager::Destroy(EFFECT);
    // With the pointer cleared, FetchEffect falls back to building copies directly until
    // OnInitialize creates a pool again.
    self->m_effectPool = nullptr;
    self->m_poolExist = false;
}
