/*
 * Writes an idle step count as a one-element array and reads it back from that array or from a
 * bare integer, bounding it on the way in.
 */
#include "battle/engine/record/BattleIdleResultData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "battle/engine/record/BattleRecordJson.h"
#include "engine/Log.h"
#include "engine/text/Format.h"

namespace TzTurnBattle {

std::string BattleIdleResultData::ToStr(const BattleResultDataBase&) const {
    return "[" + std::to_string(m_UpdateCount) + "]";
}

void BattleIdleResultData::ResumeJsonResult(const BattleResultDataBase&, const nlohmann::json& node) {
    const int count = node.is_array() ? BattleRecordJson::IntAt(node, 0) : BattleRecordJson::Int(node);
    // A recorded 600 becomes 500 and -3 becomes 0, each with a logged error; unreadable content
    // has already become 0 and passes silently.
    m_UpdateCount = std::clamp(count, 0, kMaxUpdateCount);
    if (m_UpdateCount != count)
        engine::Log::Error(engine::Format("[BattleIdleResultData], ResumeJsonResult: idle count {0} is outside 0 .. {1}; {2} is used",
                                          count, kMaxUpdateCount, m_UpdateCount));
}

}  // namespace TzTurnBattle
