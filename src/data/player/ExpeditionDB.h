#pragma once
// The expedition (abyss) store: the expedition state, the rival and layer of
// the current fight, the rival's team as fought, and both teams' remaining
// hit points at the end of the last expedition battle.
#include <memory>
#include <vector>

#include "data/player/ExpeditionData.h"
#include "data/player/ExpeditionSimpleHeroProtocol.h"

class BioHeroPlayerData;
class HeroData;
class IBioData;

class ExpeditionDB {
public:
    ExpeditionDB() : ExpedIdionData(std::make_shared<ExpeditionData>()) {}

    // The layer index of a scene: scene id minus the first abyss scene
    // (parameter 523), -1 below it, at most the last layer (parameter 520).
    static int StageIndex(int sceneID);
    // The hero's stored remaining hit points; its full maximum when none is stored.
    int GetExpedNowHp(const HeroData& hero) const;
    int GetExpedNowHp(const IBioData& hero) const;
    // GetExpedNowHp divided by the hero's maximum hit points; 0 with an error
    // line when the maximum is below 1.
    float GetExpedHpPer(const HeroData& hero) const;

    int AttackRivalUID = 0;
    int AttackSceneID = 0;
    std::shared_ptr<BioHeroPlayerData> FightEnemy;  // the rival's team for the current fight
    std::shared_ptr<ExpeditionData> ExpedIdionData;
    std::vector<ExpeditionSimpleHeroProtocol> MyTeam;
    std::vector<ExpeditionSimpleHeroProtocol> EnemyTeam;
};
