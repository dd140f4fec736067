#pragma once
// A cutscene in the battle: the HUD in cutscene mode, actors and bars hidden,
// "PLAY_CUTSCENE_DELAY" raised; once the cutscene player has stopped,
// everything is shown again and, a frame later, the final command (a final
// cutscene) or the entry walk follows.
#include <cstdint>

#include "battle/engine/BattleCommandData.h"
#include "battle/engine/IBattleCommand.h"
#include "engine/EnumNames.h"

namespace TzTurnBattle {

class IBattleViewer;

class CutsceneCommand : public BattleCommand<CutsceneCommand> {
public:
    TZ_MEMBER_ENUM(ECutsceneState, std::int32_t, (eCS_None, 0), (eCS_Play, 1), (eCS_CallNext, 2), (eCS_End, 3))
    // A cutscene may play this long before the queue ends it.
    static constexpr float kCutsceneGuardTime = 300.0f;

    void Enter(const BattleCommandInitData& initData) override;
    void Execute(float deltaTime) override;
    BattleCommandResultData Exit() override { return {}; }
    int GetID() override { return 0; }
    EBattleCommandType GetBattleCommandType() override { return eBCT_Normal; }
    bool PreComputer() override { return true; }
    EBattleCommandName GetBattleCommandName() override { return eBCN_CutScene; }
    float GuardTime() override { return kCutsceneGuardTime; }
    // Ends the cutscene as if the player had stopped and hands on.
    void GuardTimeOut(BattleCommandProcess& process) override;

    ECutsceneState State() const { return m_cutsceneState; }

private:
    IBattleViewer* Viewer() const;
    void LeaveCutscene();
    void CallNext();

    CutsceneInitData m_CutsceneInitData;
    bool m_HasData = false;
    ECutsceneState m_cutsceneState = eCS_None;
    bool m_setCutsceneUI = false;
};

}  // namespace TzTurnBattle
