#pragma once
// The battle fixture with the real battle view in place of its double: the
// packed sample served by the resource loader (the hero models and the
// floating-text templates loaded), the sample battle root "BattleSceneRoot"
// with its stand points under the battle manager, and both sides fielding
// sample hero models.
#include <string>
#include <vector>

#include "src/battle/engine/BattleFixture.h"
#include "support/PackedLoader.h"

namespace TzTurnBattle {
class HUDText;
class TrunBattleActor;
class TurnBattleViewer;
}  // namespace TzTurnBattle

namespace tztest {

class BattleViewFixture : public BattleFixture {
protected:
    void SetUp() override;
    void AddRows(TestTables& t) override;

    // The battle root from the sample with its manager, cameras and HUD root.
    TurnBattleManager& MakeSampleManager();
    // A side of four heroes showing the sample hero models.
    static SBattlePrePareData::BioList Side(int firstId, int hp = 1000);
    TzTurnBattle::TurnBattleViewer* RealViewer();
    std::vector<TzTurnBattle::TrunBattleActor*> Actors(EBattleTeamType team);
    // The names of the floating texts on screen.
    std::vector<std::string> ShownTexts();

    std::unique_ptr<LoaderRun> m_Loader;
};

}  // namespace tztest
