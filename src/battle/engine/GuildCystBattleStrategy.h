#pragma once
// The battle mode of a guild-war attack on a crystal: the attacker's team
// against the crystal's guards the server's preparation names, one wave per
// wave of the text, each replaying the server's record of its round.
#include <memory>
#include <string>

#include "battle/engine/IBattleSceneStrategy.h"

class BioHeroPlayerData;

class GuildCystBattleStrategy : public IBattleSceneStrategy {
public:
    // A missing attacker gives an empty team.
    GuildCystBattleStrategy(const SceneQueryRow* sceneRow, const std::string& prePareStr,
                            std::shared_ptr<BioHeroPlayerData> attacker);

    EBattleSceneStrategyType GetStrategyType() const override { return eBSST_GuildFight; }

    const std::shared_ptr<BioHeroPlayerData>& Attacker() const { return m_Attacker; }

private:
    std::shared_ptr<BioHeroPlayerData> m_Attacker;
};
