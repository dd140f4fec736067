#pragma once
// The guided tutorial as the turn battle reaches it (IBattleTutorial): the
// opening battle's tutorial started when its entry move ends, the battle
// screen's tutorial, and the running tutorial type for the stage's automatic
// walk. Each answers neutrally while no tutorial manager exists.
#include <cstdint>

#include "battle/engine/IBattleTutorial.h"

class BattleTutorialLink : public TzTurnBattle::IBattleTutorial {
public:
    static constexpr int kBattleTeachEventID = 906;
    static constexpr const char* kBattleTeachPlatforms = "1:2:3";
    static constexpr const char* kBattleTeachName = "novice_fight";

    bool IsValid() override;
    void StartBattleTeach() override;
    void CheckBattleUINovice() override;
    ENoviceType NowType() override;
    void NoviceLooked(ENoviceType type) override;
    std::int32_t* BattleTeachEndCount() override;
    std::int32_t* BattleTeachEndSkill() override;
};
