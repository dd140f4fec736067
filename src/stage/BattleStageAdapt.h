#pragma once
// BattleStageAdapt: the stage adapter, a per-stage singleton component on the
// battle scene root. It owns the stage state machine (EStageState) and the
// stage controller (BattleStageSubject), relays the stage's bus events to
// them, runs the per-frame work of the current state and leads the player
// home at the end. The scene flow adds it when a stage has loaded, calls the
// controller's InitStage and raises "CHANGE_STATE" eSS_Start; everything
// after follows from bus events and the per-frame work. The home scene load
// destroys it with the stage.
#include <memory>
#include <string_view>

#include "battle/engine/BattleTypes.h"
#include "battle/engine/EStageState.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/MonoSingleton.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class IBattleSceneStrategy;
class SceneLoader;

namespace TzTurnBattle {

class BattleStageSubject;
class IStageAvatar;
class TurnBattleManager;

class BattleStageAdapt : public MonoSingleton<BattleStageAdapt> {
public:
    static constexpr EventKey STAGE_END = EventKeys::STAGE_END;
    static constexpr EventKey CHANGE_STATE = EventKeys::CHANGE_STATE;
    static constexpr EventKey PREVIOUS_STATE = EventKeys::PREVIOUS_STATE;
    static constexpr EventKey TRANSFER_TO_BATTLE = EventKeys::TRANSFER_TO_BATTLE;
    static constexpr EventKey RESTART_TO_BATTLE = EventKeys::RESTART_TO_BATTLE;
    static constexpr EventKey BATTLE_RESULT = EventKeys::BATTLE_RESULT;
    static constexpr EventKey EVENT_RESULT = EventKeys::EVENT_RESULT;
    // The scene-change effect and sound of a field battle, and how long it
    // counts as a show.
    static constexpr const char* kTransferEffect = "s90471";
    static constexpr const char* kTransferSound = "battlestart";
    static constexpr float kTransferShowSeconds = 1.0f;
    // The wait before the reward screen when a treasure was picked up.
    static constexpr float kTreasureRewardDelay = 3.0f;

    // ---- the current stage ----
    static BattleStageSubject* StageSubject();
    static TurnBattleManager* TurnManager();
    static EStageState StageState();
    // True without an adapter or at the stage's end.
    static bool IsStageLeaving();
    static void SeteSceneLoader(SceneLoader* loader);
    // True while a cutscene plays, the story dialog is open or the
    // scene-change effect runs.
    static bool IsOnShow();
    // The avatar bound in the repository; null without.
    static IStageAvatar* Avatar();

    void Update() override;
    // The application is back from a pause: PauseApp while a character is
    // signed in.
    void OnApplicationPause(bool paused) override;

    engine::Ref<engine::SceneObject> MainLight() const;
    std::shared_ptr<IBattleSceneStrategy> BattleSceneStrategy() const;
    SceneLoader* StageSceneLoader() const;
    EStageState CurrentState() const { return m_stageState; }
    EStageState PreviousStateValue() const { return m_previousState; }

    // ---- bus handlers and the steps they run ----
    void ChangeState(EStageState state);
    void PreviousState();
    void StartTransferBattle(int index);
    void ReStartBattle(bool fullHp);
    void BattleResult(EBattleResult result);
    void EventResult(int eventNo);
    void StageEnd(float delaySeconds);
    void BackToHome();
    void ShowRewardUI();
    void ContinueShowRewardUI();
    // The application is no longer paused: during a battle the battle pauses
    // and the end window opens on its leave page.
    void PauseApp();

    bool IsUseTrapItem = false;
    bool PreviousShowLoading = false;
    float ChangeSceneShowTimer = 0.0f;

protected:
    void OnInitialize() override;
    void OnFinalize() override;

private:
    void LeaveState(EStageState state);
    void EnterState(EStageState state);
    void _TransferBattle(int index);
    engine::Routine TransferAfterPreload(int index);
    void Subscribe(bool add);

    std::shared_ptr<BattleStageSubject> m_stageSubject;
    EStageState m_stageState = eSS_Prepare;
    EStageState m_previousState = eSS_Prepare;
    engine::Ref<SceneLoader> m_SceneLoader;
    bool m_Subscribed = false;
};

}  // namespace TzTurnBattle
