#pragma once
// What the battle engine asks of the action-order bar of the battle HUD
// (TurnBattleUIActionBar). As an observer of the command queue it redraws
// whenever a command is entered, reading GetNowBattleCommand.
#include <cstdint>
#include <vector>

#include "engine/EnumNames.h"

class IDataObserver;

namespace TzTurnBattle {

class BattleAttrData;
class IBattleViewer;
class SpellUseInfo;

TZ_ENUM(EBattleActionBarType, std::int32_t,
        (eBAB_Normal, 1),
        (eBAB_PVP, 2))

class IBattleActionBar {
public:
    virtual ~IBattleActionBar() = default;

    virtual void SetBarType(EBattleActionBarType type) = 0;
    virtual void SetActionBarInfo(IBattleViewer* viewer) = 0;
    // The skill marks of the queued skill uses, in queue order.
    virtual void ShowSkillEffect(const std::vector<SpellUseInfo>& uses) = 0;
    // Drops the combatant's skill mark.
    virtual void SkillEnd(BattleAttrData* attr) = 0;
    // The bar as an observer of the command queue.
    virtual IDataObserver* QueueObserver() = 0;
};

}  // namespace TzTurnBattle
