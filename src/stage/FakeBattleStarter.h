#pragma once
// FakeBattleStarter: the part of the opening battle's scene content that
// enters its battle. A stage in the fake-battle mode does not enter a battle
// by itself: once the opening stage stands started (eSS_Start) and
// m_Delay seconds more have passed, the starter raises "TRANSFER_TO_BATTLE"
// once with m_BattleID, one of the opening stage's two battles (0, or the
// generated FAKEBATTLE_GEN_ID, the default). It sits on the loader's object,
// so it lives through the opening's scene loads and ends with the loader.
#include <nlohmann/json_fwd.hpp>

#include "stage/modes/FakeBattleSceneStragtegy.h"
#include "engine/Component.h"

namespace TzTurnBattle {

class FakeBattleStarter : public engine::Component {
public:
    FakeBattleStarter() = default;
    FakeBattleStarter(const FakeBattleStarter&) = default;

    int m_BattleID = FakeBattleSceneStragtegy::FAKEBATTLE_GEN_ID;
    float m_Delay = 0.0f;

    void Update() override;
    void Deserialize(const nlohmann::json& fields) override;

    bool Started() const { return m_Started; }

private:
    float m_Waited = 0.0f;
    bool m_Started = false;
};

}  // namespace TzTurnBattle
