#pragma once
// The battle view fixture with the battle HUD: the sample's "ui_game" made
// from its template as the battle UI root, the HUD's provider wired, a UI
// event system for taps, heroes of the player's own kind with a normal skill
// (gaining 200 energy) and a unique skill (costing 600), and the bus keys the
// HUD raises written to Events().
#include <string>
#include <vector>

#include "src/battle/view/BattleViewFixture.h"
#include "engine/Vector2.h"

namespace TzTurnBattle {
class TurnBattleUI;
class TurnHeroIconControler;
}  // namespace TzTurnBattle

namespace tztest {

class BattleHUDFixture : public BattleViewFixture {
protected:
    static constexpr int kNormalSkill = 701;
    static constexpr int kUniqueSkill = 702;
    static constexpr int kBoss = 10016;        // a boss of three hit-point layers on the model m201
    static constexpr int kGradeScene = 2004;   // a battle scene with five grade thresholds
    static constexpr int kRaidScene = 2005;    // a guild raid scene
    static constexpr int kItemScene = 2006;    // a battle scene offering stage items
    static constexpr int kWarScene = 2007;     // a guild war scene
    static constexpr int kLeaveItemScene = 2008;  // stage items in the leave window only (m_CanUseItem 2)
    static constexpr int kRestartCost = 50;
    static constexpr int kHealCost = 20;
    static constexpr int kAbility = 703;       // the leader's one ability

    void SetUp() override;
    void AddRows(TestTables& t) override;

    // The sample battle root with "ui_game" as its HUD.
    TurnBattleManager& MakeHUDManager();
    // `count` of the player's own heroes (uids 1..count) with both skills.
    static SBattlePrePareData::BioList OwnHeroes(int count, int hp = 1000);
    // A wave of the player's heroes against four sample heroes (or the
    // given away side), started.
    void StartBattle(int heroCount = 4);
    void StartBattle(int heroCount, const SBattlePrePareData::BioList& away);
    // The screen manager from the sample's "UI/UIManager".
    void MakeScreenManager();
    // One frame for the HUD's layout, then the recorded events cleared.
    void Settle();
    TzTurnBattle::TurnBattleUI* HUD();
    TzTurnBattle::TurnHeroIconControler* Icon(int index);
    static engine::Vector2 Centre(const engine::SceneObject* node);
    // Steps one frame for the UI to take the fed pointer events.
    void Frame() { Step(1); }
    std::vector<std::string>& HudEvents() { return m_HudEvents; }

    engine::Ref<engine::SceneObject> m_UIRoot;

private:
    std::vector<std::string> m_HudEvents;
};

}  // namespace tztest
