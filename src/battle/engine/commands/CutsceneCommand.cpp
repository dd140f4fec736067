/*
 * Steps m_cutsceneState from play to call-next to end, at most one step a frame. Enter hides the
 * battle and raises the play event, Execute waits until the viewer reports that no cutscene is
 * playing, LeaveCutscene shows the battle again, and CallNext queues what follows. GuardTimeOut
 * takes the remaining steps in one call.
 */
#include "battle/engine/commands/CutsceneCommand.h"

#include <memory>

#include "battle/engine/BattleCommandProcess.h"
#include "battle/engine/IBattleUI.h"
#include "battle/engine/IBattleViewer.h"
#include "battle/engine/TurnBattleManager.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/UDebug.h"
#include "presentation/staging/CutsceneNameData.h"

namespace TzTurnBattle {

IBattleViewer* CutsceneCommand::Viewer() const {
    TurnBattleManager* manager = m_CutsceneInitData.m_Manager.get();
    return manager != nullptr ? manager->Viewer() : nullptr;
}

void CutsceneCommand::Enter(const BattleCommandInitData& initData) {
    const CutsceneInitData* data = std::get_if<CutsceneInitData>(&initData);
    // True only for the right kind of data with a process in it. CallNext uses m_Process unchecked
    // and relies on this flag having been tested by its callers.
    m_HasData = data != nullptr && data->m_Process != nullptr;
    if (!m_HasData) {
        UDebug::LogError("CutSceneCommand Init Failed!");
        return;
    }
    // Must be stored before Viewer() is called, which takes the manager from this copy.
    m_CutsceneInitData = *data;
    m_cutsceneState = eCS_Play;
    IBattleViewer* viewer = Viewer();
    IBattleUI* ui = viewer != nullptr ? viewer->BattleUI() : nullptr;
    if (viewer != nullptr) viewer->SetCutsceneBattleState(true);
    m_setCutsceneUI = true;
    EventNote::Invoke(EventKeys::BATTLE_PAUSE, false);
    if (ui != nullptr) ui->SetCutsceneUI(true, false);
    EventNote::Invoke(EventKeys::TEMPCANCEL_SPEEDUP, true);
    if (viewer != nullptr) viewer->SetAllActorVisible(false);
    if (ui != nullptr) ui->SetAllHIDVisible(false);
    EventNote::Invoke(EventKeys::PLAY_CUTSCENE_DELAY,
                      std::make_shared<CutsceneNameData>(m_CutsceneInitData.m_CutSceneName, true));
}

void CutsceneCommand::LeaveCutscene() {
    m_cutsceneState = eCS_CallNext;
    IBattleViewer* viewer = Viewer();
    IBattleUI* ui = viewer != nullptr ? viewer->BattleUI() : nullptr;
    if (viewer != nullptr) viewer->SetCutsceneBattleState(false);
    m_setCutsceneUI = false;
    EventNote::Invoke(EventKeys::TEMPCANCEL_SPEEDUP, false);
    if (ui != nullptr) ui->SetCutsceneUI(false, false);
    if (viewer != nullptr) viewer->SetAllActorVisible(true);
    if (ui != nullptr) ui->SetAllHIDVisible(true);
}

void CutsceneCommand::CallNext() {
    // Set before the next command is entered, so a further Execute or time-out cannot queue a
    // second follow-up.
    m_cutsceneState = eCS_End;
    BattleCommandProcess& process = *m_CutsceneInitData.m_Process;
    if (m_CutsceneInitData.m_IsFinal) process.InsertGameFinalCommand();
    else process.InsertEnterMoveCommand();
    process.EnterNextCommand();
}

void CutsceneCommand::Execute(float) {
    if (!m_HasData) return;
    if (m_cutsceneState == eCS_Play) {
        IBattleViewer* viewer = Viewer();
        // Without a viewer the cutscene counts as over, so the queue is not held up.
        if (viewer != nullptr && viewer->IsCutscenePlaying()) return;
        LeaveCutscene();
    } else if (m_cutsceneState == eCS_CallNext) {
        CallNext();
    }
}

void CutsceneCommand::GuardTimeOut(BattleCommandProcess& process) {
    if (!m_HasData) {
        // Without its data the command cannot know what follows: the entry
        // walk, which leads on to the turns.
        process.InsertEnterMoveCommand();
        process.EnterNextCommand();
        return;
    }
    // Two separate checks on purpose: LeaveCutscene sets the state to eCS_CallNext, so both run in
    // this one call. In eCS_End neither does.
    if (m_cutsceneState == eCS_Play) LeaveCutscene();
    if (m_cutsceneState == eCS_CallNext) CallNext();
}

}  // namespace TzTurnBattle
