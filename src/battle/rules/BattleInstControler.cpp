#include "battle/rules/BattleInstControler.h"

const std::shared_ptr<BattleInstTriggerResult>& BattleInstControler::GenBattleInstTriggerResult(int uid) {
    std::shared_ptr<BattleInstTriggerResult>& result = m_BattleTriggerResult[uid];
    if (result == nullptr) result = std::make_shared<BattleInstTriggerResult>(m_Process);
    return result;
}
