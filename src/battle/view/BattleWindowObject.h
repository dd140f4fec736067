#pragma once
// The set-up of an attack preview between a hero model and an enemy model,
// placed on scene objects: BattleWindowObject names the two models, the four
// effect objects of the attack (the shot, its flight, the second shot and
// the hit), the action to play, the hit effect's speed and node, the two
// animators and the two event objects; BattleWindowObjectEvent, on an event
// object, names the same objects and the flight's speed and spread. Only the
// wake step runs code: it hides each effect object that is set, so the
// preview starts without them. Nothing else drives the preview.
//
// Template fields: the objects and animators as paths below the component's
// own object ("m_Hero": "hero", "m_HeroAnimator": "hero"; a path that finds
// nothing leaves the field unset), "m_ActionId" (default 201),
// "m_HitEffectSpeed" (default 1), "m_HitNode"; on the event component
// "m_FlySpeed" and "m_FlyVar" (default 1 each).
//
// The action ids of the preview are the models' own (VarDefine::ACTIONID_STAND
// 1 ... ACTIONID_HURT01 1011), the node names its events aim at the models'
// dummies (ActorModelData::L01 ... W10).
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "data/tables/VarDefine.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

// The objects both components name.
struct BattleWindowObjects {
    engine::Ref<engine::SceneObject> m_Hero;
    engine::Ref<engine::SceneObject> m_Shoot1;
    engine::Ref<engine::SceneObject> m_Fly;
    engine::Ref<engine::SceneObject> m_Shoot2;
    engine::Ref<engine::SceneObject> m_Hit;
    engine::Ref<engine::SceneObject> m_Enemy;

    // Reads the six from their paths below `owner`.
    void Read(const engine::SceneObject& owner, const nlohmann::json& fields);
};

class BattleWindowObjectEvent : public engine::Component, public BattleWindowObjects {
public:
    using HitEventHandler = std::function<void()>;

    double m_FlySpeed = 1.0;
    double m_FlyVar = 1.0;

    void Deserialize(const nlohmann::json& fields) override;
};

class BattleWindowObject : public engine::Component, public BattleWindowObjects {
public:
    int m_ActionId = VarDefine::ACTIONID_ATTACK01;
    engine::Ref<BattleWindowObjectEvent> m_EventPlayObj;
    engine::Ref<BattleWindowObjectEvent> m_EventHitObj;
    double m_HitEffectSpeed = 1.0;
    std::string m_HitNode;
    engine::Ref<engine::Animator> m_HeroAnimator;
    engine::Ref<engine::Animator> m_EnemyAnimator;

    void Deserialize(const nlohmann::json& fields) override;

protected:
    // Hides each of the four effect objects that is set.
    void Awake() override;
};
