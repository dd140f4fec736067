/*
 * Adds up frame time while a valid stage stands in eSS_Start and raises the transfer event when
 * the delay is used up. Deserialize fills the battle id and the delay; a field that is absent or
 * of the wrong type leaves the value it had.
 */
#include "stage/FakeBattleStarter.h"

#include <nlohmann/json.hpp>

#include "stage/BattleStageAdapt.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace TzTurnBattle {

void FakeBattleStarter::Update() {
    if (m_Started || !BattleStageAdapt::IsValid() || BattleStageAdapt::StageState() != eSS_Start) return;
    m_Waited += engine::Time::deltaTime();
    if (m_Waited < m_Delay) return;
    // Set before the event goes out, so an Update reached from one of its listeners returns at the
    // first test.
    m_Started = true;
    EventNote::Invoke(EventKeys::TRANSFER_TO_BATTLE, m_BattleID);
}

void FakeBattleStarter::Deserialize(const nlohmann::json& fields) {
    if (auto it = fields.find("m_BattleID"); it != fields.end()) {
        if (it->is_number_integer()) m_BattleID = it->get<int>();
        else engine::Log::Error("FakeBattleStarter: the field m_BattleID is not a whole number");
    }
    if (auto it = fields.find("m_Delay"); it != fields.end()) {
        if (it->is_number()) m_Delay = it->get<float>();
        else engine::Log::Error("FakeBattleStarter: the field m_Delay is not a number");
    }
}

}  // namespace TzTurnBattle
