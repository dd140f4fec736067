#pragma once
// The player's leader character in a battle: its leader abilities (from the
// spells of parameters 451 to 453 that are leader skills), the ability
// chosen for use, and its standing as an acting side for the abilities'
// target rules (always the home side, uid 0).
#include <memory>
#include <vector>

#include "battle/engine/state/IBattleTargetAble.h"
#include "battle/engine/state/ITurnBattleAble.h"
#include "core/ISubject.h"

class CharData;

namespace TzTurnBattle {

class CharInitiativeAbility;

class TrunBattleCharacter : public ISubject, public ITurnBattleAble, public IBattleTargetAble {
public:
    // Without a character record it has no abilities.
    explicit TrunBattleCharacter(const CharData* charData);

    CharInitiativeAbility* NowUseAbility() const { return m_NowUseAbility.get(); }
    // The previous pick, when there is one, restarts its cooldown; notifies.
    void SetNowUseAbility(std::shared_ptr<CharInitiativeAbility> ability);
    // Clears the pick without restarting its cooldown.
    void ResetNowUseAbility();
    bool UseAbilityed = false;
    const std::vector<std::shared_ptr<CharInitiativeAbility>>& CharInitiativeAbilityList() const {
        return m_CharInitiativeAbilityList;
    }

    void StartTurn() override {}
    // Every ability counts one turn down; notifies.
    void EndTurn() override;

    EBattleTeamType GetBattleTeam() override { return eBBTT_HomeTeam; }
    int GetUID() override { return 0; }
    // The first living combatant of the player's side of the stage's battle.
    BattleAttrData* GetAttr() override;
    BattleCommandProcess* GetBattleProcess() override;

private:
    std::shared_ptr<CharInitiativeAbility> m_NowUseAbility;
    std::vector<std::shared_ptr<CharInitiativeAbility>> m_CharInitiativeAbilityList;
};

}  // namespace TzTurnBattle
