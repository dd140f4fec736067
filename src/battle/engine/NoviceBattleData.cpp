/*
 * Sends battle moments to the tutorial over the event bus, and builds the event value only when
 * something listens.
 */
#include "battle/engine/NoviceBattleData.h"

#include <memory>

#include "core/EventKeys.h"
#include "core/EventNote.h"

bool NoviceBattleData::Listened() { return EventNote::ValueHandlerCount(EventKeys::BATTLE_JUDGE) != 0; }

void NoviceBattleData::Report(int camp, int locate, ENoviceBattleType conditionType, int conditionValue) {
    // Without a listener the call allocates nothing.
    if (!Listened()) return;
    EventNote::Invoke(EventKeys::BATTLE_JUDGE, std::make_shared<NoviceBattleData>(camp, locate, conditionType, conditionValue));
}
