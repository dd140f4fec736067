/*
 * Passes each known update flag that is set in the character record to the scripts, then clears it
 * so that it is reported once.
 */
#include "data/local/PlayerUpdateFlagManager.h"

#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "net/bridge/SendData.h"

void PlayerUpdateFlagManager::UpdateFlag() {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    if (!me || me->UpdateFlag() == 0) return;
    if ((me->UpdateFlag() & eEPUF_Achievement) != 0) {
        SendData::luaPlayerUpdateFlagManager(eEPUF_Achievement);
        // Takes out this bit alone, so daily activity is still seen below.
        me->RemoveUpdateFlag(eEPUF_Achievement);
    }
    if ((me->UpdateFlag() & eEPUF_DailyActivity) != 0) {
        SendData::luaPlayerUpdateFlagManager(eEPUF_DailyActivity);
        me->RemoveUpdateFlag(eEPUF_DailyActivity);
    }
}
