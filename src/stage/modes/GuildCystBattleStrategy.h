#pragma once
// The battle mode of a guild-war attack on a crystal: the attacker's team
// against the crystal's guards the server's preparation names, one wave per
// wave of the text, each replaying the server's record of its round.
#include <memory>
#include <string>

#include "stage/modes/IBattleSceneStrategy.h"

class BioHeroPlayerData;

class GuildCystBattleStrategy : public IBattleSceneStrategy {
public:
    // A missing attacker gives an empty team.
    GuildCystBattleStrategy(const SceneQueryRow* sceneRow, const std::string& prePareStr,
                            std::shared_ptr<BioHeroPlayerData> attacker);

    EBattleSceneStrategyType GetStrategyType() const override { return eBSST_GuildFight; }

    // The battle scene's preload.
    engine::Routine PreLoadScene(SceneLoader& sceneLoader) override;
    // Both teams of every round of the current battle.
    void PreLoadActor(SceneLoader& sceneLoader) override;
    // The battle-only switch.
    void SwitchScene(TzTurnBattle::BattleStageSubject& stageSubject, bool isEnterBattle) override;
    // The guild war data is asked for (while the guild is at war), then the stage ends.
    void BattleResult(TzTurnBattle::BattleStageSubject& stageSubject, TzTurnBattle::EBattleResult battleResult) override;

    const std::shared_ptr<BioHeroPlayerData>& Attacker() const { return m_Attacker; }

private:
    std::shared_ptr<BioHeroPlayerData> m_Attacker;
};
