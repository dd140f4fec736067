#pragma once
// The monster group of one node wave: the generator it belongs to, the
// monster team or hero team it fights, and the elite flag. The value of
// "SAVE_BATTLE_DATA" (as std::shared_ptr<BattleGroupData>).
#include "data/tables/EMonsterTeamType.h"

namespace TzTurnBattle {

class BattleGroupData {
public:
    bool m_first = false;  // the battle's first wave
    int m_generateID = 0;
    int m_battleGroup = 0;  // monster team id or hero team id
    EMonsterTeamType m_battleGroupType = eMTT_Biology;
    int m_isBornElite = 0;
};

}  // namespace TzTurnBattle
