#pragma once
// The battle mode of the scripted opening battle: a stage of two battles
// (ids 0 and FAKEBATTLE_GEN_ID) made alike from configured line-ups, run on
// the client only, its results handled like a node's.
#include <memory>
#include <vector>

#include "stage/modes/IBattleSceneStrategy.h"

class IBioData;

namespace TzTurnBattle {

class FakeBattleSceneStragtegy : public IBattleSceneStrategy {
public:
    static constexpr int FAKEBATTLE_GEN_ID = 102;
    using BioList = std::vector<std::shared_ptr<IBioData>>;

    // Both sides from the line-ups.
    FakeBattleSceneStragtegy(std::shared_ptr<SceneTransferData> transData, const SceneQueryRow* sceneRow,
                             const BioList& home, const BioList& away);
    // The away side, the cutscene and the music from a monster team row
    // ("怪物隊伍編號錯誤:" and the id without the row: the away side is empty).
    FakeBattleSceneStragtegy(std::shared_ptr<SceneTransferData> transData, const SceneQueryRow* sceneRow,
                             int monsterTeamID, const BioList& home);

    EBattleSceneStrategyType GetStrategyType() const override { return eBSST_Normal; }
    engine::Routine PreLoadScene(SceneLoader& sceneLoader) override;
    void PreLoadActor(SceneLoader& sceneLoader) override;
    void SwitchScene(BattleStageSubject& stageSubject, bool isEnterBattle) override;
    void BattleResult(BattleStageSubject& stageSubject, EBattleResult battleResult) override;
};

}  // namespace TzTurnBattle
