#pragma once
// One hit of an attack animation: the battle actor whose animation reported
// it and the percent share of the whole attack it carries (0 counts as 100).
// The value of "EVENT_BATTLE_HIT" (as std::shared_ptr<AttackDamgeData>).
#include "engine/Component.h"
#include "engine/Ref.h"

namespace TzTurnBattle {

class AttackDamgeData {
public:
    AttackDamgeData(engine::Ref<engine::Component> actor, int damgePer) : m_Actor(std::move(actor)), m_DamgePer(damgePer) {}

    engine::Ref<engine::Component> m_Actor;  // the reporting actor's component
    int m_DamgePer = 0;
};

}  // namespace TzTurnBattle
