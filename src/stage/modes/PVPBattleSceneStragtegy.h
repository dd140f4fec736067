#pragma once
// The battle mode of an arena fight and of the replay of a past one: the
// server computes the fight and sends its preparation text; the mode holds
// the two teams and the one prepared battle that replays the server's
// record.
#include <memory>
#include <string>

#include "stage/modes/IBattleSceneStrategy.h"

class BioHeroPlayerData;

class PVPBattleSceneStragtegy : public IBattleSceneStrategy {
public:
    // One battle of one wave, the own team against the opponent's, checked
    // against the preparation text's versions (an empty text is not
    // checked). A missing team gives an empty one.
    PVPBattleSceneStragtegy(const std::string& prePareStr, std::shared_ptr<BioHeroPlayerData> SelfBioHeroPlayer,
                            std::shared_ptr<BioHeroPlayerData> EnemyBioHeroPlayer, const SceneQueryRow* sceneRow);

    EBattleSceneStrategyType GetStrategyType() const override { return eBSST_PVP; }

    // The battle scene's preload.
    engine::Routine PreLoadScene(SceneLoader& sceneLoader) override;
    // Both teams of the current round.
    void PreLoadActor(SceneLoader& sceneLoader) override;
    // The battle-only switch.
    void SwitchScene(TzTurnBattle::BattleStageSubject& stageSubject, bool isEnterBattle) override;
    // The server holds the result: the stage ends at once ("STAGE_END" 0), nothing is sent.
    void BattleResult(TzTurnBattle::BattleStageSubject& stageSubject, TzTurnBattle::EBattleResult battleResult) override;

    const std::shared_ptr<BioHeroPlayerData>& SelfBioHeroPlayer() const { return m_SelfBioHeroPlayer; }
    const std::shared_ptr<BioHeroPlayerData>& EnemyBioHeroPlayer() const { return m_EnemyBioHeroPlayer; }

private:
    std::shared_ptr<BioHeroPlayerData> m_SelfBioHeroPlayer;
    std::shared_ptr<BioHeroPlayerData> m_EnemyBioHeroPlayer;
};
