/*
 * Finds the opening battle's marker in the data repository, where its presence is the signal.
 */
#include "battle/engine/NoviceTechBattleFlag.h"

#include "core/DataRepository.h"

namespace TzTurnBattle {

NoviceTechBattleFlag* NoviceTechBattleFlag::Bound() {
    return DataRepository::GetFirstData<NoviceTechBattleFlag>(EDataRespositoryKey::eDRT_NoviceTechBattle);
}

}  // namespace TzTurnBattle
