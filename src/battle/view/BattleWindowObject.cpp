/*
 * Fills the preview components from their JSON fields by turning path strings into objects and
 * components below the owner. Both Deserialize methods go through the shared Read, then take their
 * own values. References are assigned anew on each read, so a missing key empties them, while
 * numbers and the hit node keep their earlier value. Awake then works on whatever references were
 * found.
 */
#include "battle/view/BattleWindowObject.h"

#include <nlohmann/json.hpp>

#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"

namespace {

// A missing key or a value that is not a string gives an empty reference, not an error.
engine::Ref<engine::SceneObject> ObjectAt(const engine::SceneObject& owner, const nlohmann::json& fields,
                                          const char* key) {
    auto it = fields.find(key);
    if (it == fields.end() || !it->is_string()) return {};
    return owner.FindChild(it->get<std::string>());
}

template <class T>
engine::Ref<T> ComponentAt(const engine::SceneObject& owner, const nlohmann::json& fields, const char* key) {
    engine::Ref<engine::SceneObject> object = ObjectAt(owner, fields, key);
    return object ? object->GetComponent<T>() : engine::Ref<T>();
}

// Leaves the value untouched when the key is missing or not a number, which is how the defaults in
// the class survive.
void ReadNumber(const nlohmann::json& fields, const char* key, double& value) {
    if (auto it = fields.find(key); it != fields.end() && it->is_number()) value = it->get<double>();
}

}  // namespace

void BattleWindowObjects::Read(const engine::SceneObject& owner, const nlohmann::json& fields) {
    m_Hero = ObjectAt(owner, fields, "m_Hero");
    m_Shoot1 = ObjectAt(owner, fields, "m_Shoot1");
    m_Fly = ObjectAt(owner, fields, "m_Fly");
    m_Shoot2 = ObjectAt(owner, fields, "m_Shoot2");
    m_Hit = ObjectAt(owner, fields, "m_Hit");
    m_Enemy = ObjectAt(owner, fields, "m_Enemy");
}

void BattleWindowObjectEvent::Deserialize(const nlohmann::json& fields) {
    Read(*gameObject(), fields);
    ReadNumber(fields, "m_FlySpeed", m_FlySpeed);
    ReadNumber(fields, "m_FlyVar", m_FlyVar);
}

void BattleWindowObject::Deserialize(const nlohmann::json& fields) {
    const engine::SceneObject& owner = *gameObject();
    Read(owner, fields);
    // Only a whole number is taken; 201.5 would be ignored and the present id kept.
    if (auto it = fields.find("m_ActionId"); it != fields.end() && it->is_number_integer()) m_ActionId = it->get<int>();
    m_EventPlayObj = ComponentAt<BattleWindowObjectEvent>(owner, fields, "m_EventPlayObj");
    m_EventHitObj = ComponentAt<BattleWindowObjectEvent>(owner, fields, "m_EventHitObj");
    ReadNumber(fields, "m_HitEffectSpeed", m_HitEffectSpeed);
    if (auto it = fields.find("m_HitNode"); it != fields.end() && it->is_string()) m_HitNode = it->get<std::string>();
    m_HeroAnimator = ComponentAt<engine::Animator>(owner, fields, "m_HeroAnimator");
    m_EnemyAnimator = ComponentAt<engine::Animator>(owner, fields, "m_EnemyAnimator");
}

void BattleWindowObject::Awake() {
    // The list holds pointers to the fields, so no reference is copied. The hero and enemy models
    // are left out and stay visible.
    for (const engine::Ref<engine::SceneObject>* effect : {&m_Shoot1, &m_Fly, &m_Shoot2, &m_Hit})
        if (*effect) (*effect)->SetActive(false);
}
