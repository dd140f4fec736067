#pragma once
// The battle mode of a guild-war attack on a castle (stronghold): the
// attacker's team against each defender's defence team in turn, one wave
// per wave of the server's preparation, each replaying the server's record
// of its round.
#include <memory>
#include <string>
#include <vector>

#include "stage/modes/IBattleSceneStrategy.h"

class BioHeroPlayerData;

class GuildCleanTowerBattleStrategy : public IBattleSceneStrategy {
public:
    // A missing attacker gives an empty team; a missing defender record an
    // empty defender in its place.
    GuildCleanTowerBattleStrategy(const SceneQueryRow* sceneRow, const std::string& prePareStr,
                                  std::shared_ptr<BioHeroPlayerData> attacker,
                                  std::vector<std::shared_ptr<BioHeroPlayerData>> defList);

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
    const std::vector<std::shared_ptr<BioHeroPlayerData>>& Defenders() const { return m_DefList; }

private:
    std::shared_ptr<BioHeroPlayerData> m_Attacker;
    std::vector<std::shared_ptr<BioHeroPlayerData>> m_DefList;
};
