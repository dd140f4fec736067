/*
 * Creates one effect on enter and remembers its instance ID so that it can be removed later. The
 * effect hangs either on the actor's own transform or on a dummy point of its model. An ID of 0
 * means that no effect is held, and both Enter and RemoveEffect rely on that. Exit, Reverse and
 * RootDisabled all lead to RemoveEffect.
 */
#include "presentation/staging/cutscenes/KyEffectClip.h"

#include <nlohmann/json.hpp>

#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/text/Format.h"
#include "presentation/actors/ActorModelData.h"
#include "presentation/actors/EffectManager.h"
#include "presentation/staging/cutscenes/KyCulling.h"

namespace {

// Returns the passed value unchanged unless the key holds an array of exactly three entries.
engine::Vector3 ReadVector(const nlohmann::json& f, const char* key, engine::Vector3 v) {
    if (auto it = f.find(key); it != f.end() && it->is_array() && it->size() == 3)
        v = engine::Vector3((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>());
    return v;
}

}  // namespace

void KyEffectClip::Deserialize(const nlohmann::json& f) {
    ReadTimes(f);
    m_effectName = f.value("m_effectName", m_effectName);
    m_effectAtActorPart = static_cast<EActorPart>(f.value("m_effectAtActorPart", static_cast<int>(m_effectAtActorPart)));
    m_effectSize = ReadVector(f, "m_effectSize", m_effectSize);
    m_effectRotation = ReadVector(f, "m_effectRotation", m_effectRotation);
    m_isLoop = f.value("m_isLoop", m_isLoop);
}

void KyEffectClip::Enter() {
    // Entering again while an effect is held must not create a second one, since only one ID can
    // be remembered.
    if (m_effectInstanceID != 0) return;
    engine::SceneObject* object = actor();
    if (object == nullptr) return;
    // Tells the effect manager whether the actor is on the cutscene layer at this moment, for
    // instance because a KyCulling clip entered earlier.
    const bool cutSceneLayer = object->layer() == engine::Layers::NameToLayer(KyCulling::CUTSCENE_LAYER);
    engine::Transform* holder = nullptr;
    engine::Quaternion rotation = engine::Quaternion::Euler(m_effectRotation);
    if (m_effectAtActorPart == eAP_None) {
        holder = object->transform();
        // On the actor itself a zero rotation means the holder's rotation; at a dummy point zero
        // stays the identity rotation.
        if (m_effectRotation == engine::Vector3::zero()) rotation = holder->rotation();
    } else {
        engine::Ref<ActorModelData> model = object->GetComponentInChildren<ActorModelData>(true);
        if (!model) return;
        // eAP_L01 asks for "L01" and eAP_L12 for "L12".
        holder = model->GetDummyByName(engine::Format("L{0:D2}", static_cast<int>(m_effectAtActorPart)));
    }
    if (holder == nullptr) return;
    EffectManager* effects = EffectManager::instance();
    if (effects == nullptr) return;
    m_effectInstanceID = effects->AddCutsceneEffect(m_effectName, holder, m_length, rotation, m_isLoop, cutSceneLayer);
    engine::Log::Info(engine::Format("Create Effect: {0}", m_effectInstanceID));
}

void KyEffectClip::Exit() {
    // An effect of a clip without length outlives the exit and stays until Reverse or RootDisabled
    // removes it.
    if (m_length > 0.0f) RemoveEffect();
}

void KyEffectClip::RemoveEffect() {
    if (m_effectInstanceID == 0) return;
    // The manager may already be gone; the ID is cleared in either case, so a second call does
    // nothing.
    if (EffectManager::IsValid()) EffectManager::instance()->RemoveEffectByInstanceID(m_effectInstanceID);
    m_effectInstanceID = 0;
}
