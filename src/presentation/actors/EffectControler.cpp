/*
 * Spawns timed child effects and removes finished particle objects. Awake schedules one GenEffect
 * call per list entry, and each call takes the entry at a shared index, so the list must be filled
 * by Deserialize before Awake.
 */
#include "presentation/actors/EffectControler.h"

#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/rendering/ParticleSystem.h"

EffectControler::EffectControler() { RegisterMethod("GenEffect", &EffectControler::GenEffect); }

void EffectControler::Awake() {
    // Delays all count from this moment, not from the previous entry. With delays 0.5 and 0.2, the
    // call at 0.2 would play the first entry.
    for (const GenEffectData& entry : m_EffectGenList) Invoke("GenEffect", entry.m_TimeSec);
}

void EffectControler::GenEffect() {
    if (m_nowIndex < 0 || m_nowIndex >= static_cast<int>(m_EffectGenList.size())) return;
    const GenEffectData& entry = m_EffectGenList[static_cast<size_t>(m_nowIndex)];
    if (entry.m_EffectList)
        if (engine::Ref<engine::SceneObject> copy = engine::ObjectTemplate::Instantiate(*entry.m_EffectList))
            copy->transform()->SetParent(transform(), false);
    // Advances even when nothing was spawned, which keeps calls and entries in step.
    ++m_nowIndex;
}

void EffectControler::Deserialize(const nlohmann::json& fields) {
    auto it = fields.find("m_EffectGenList");
    if (it == fields.end() || !it->is_array()) return;
    for (const auto& e : *it) {
        if (!e.is_object()) continue;
        GenEffectData entry;
        if (auto t = e.find("m_TimeSec"); t != e.end() && t->is_number()) entry.m_TimeSec = t->get<float>();
        if (auto tpl = e.find("m_EffectList"); tpl != e.end() && tpl->is_object())
            entry.m_EffectList = std::make_shared<const nlohmann::json>(*tpl);
        m_EffectGenList.push_back(std::move(entry));
    }
}

void ParticleAutoDestruction::Start() {
    thisparticleSystem = GetComponent<engine::ParticleSystem>();
    // Looping systems have no end to wait for, so their object stays.
    if (thisparticleSystem && !thisparticleSystem->main.loop)
        engine::Object::Destroy(gameObject(), thisparticleSystem->main.duration);
}
