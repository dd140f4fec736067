/*
 * Runs a battle stage as a state machine: event messages ask for a state, ChangeState leaves the
 * old one and enters the new one, and Update does the work that lasts over frames. A cutscene,
 * dialog or transfer effect diverts a request into eSS_InShow, and Update resumes once the show is
 * over. The stage subject, made in OnInitialize and dropped in OnFinalize, supplies the strategy
 * that switches scenes and starts battles. Battles come in through StartTransferBattle, and stages
 * finish through StageEnd or ShowRewardUI in eSS_End.
 */
#include "stage/BattleStageAdapt.h"

#include "stage/modes/IBattleSceneStrategy.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/record/SBattlePrePareData.h"
#include "battle/engine/record/SBattlePreParePassData.h"
#include "battle/engine/record/SBattlePrePareTeamData.h"
#include "battle/engine/record/SBattleStagePrePareData.h"
#include "stage/BattleStageSubject.h"
#include "world/field/IStageAvatar.h"
#include "core/DataRepository.h"
#include "core/Service.h"
#include "data/local/CharacterManager.h"
#include "data/local/IBattleEndWindow.h"
#include "data/local/IScreenManager.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/SceneTransferData.h"
#include "data/player/TeamDB.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "assets/ILoadAdapter.h"
#include "assets/IWaitIndicator.h"
#include "assets/ResourceLoader.h"
#include "presentation/actors/EffectManager.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "presentation/staging/cutscenes/CutsceneController.h"
#include "ui/framework/UIName.h"
#include "world/IDialogPreload.h"
#include "world/MissionManager.h"
#include "world/SceneStatusData.h"
#include "world/scene/ISceneScreens.h"
#include "world/scene/SceneCommonTool.h"
#include "world/scene/SceneLoader.h"
#include "world/scene/TriggerPoints.h"
#include "world/scene/WorldManager.h"

namespace TzTurnBattle {

namespace {

using EUI = TzUI::UIName::EUI;

void AvatarPeripheryOff() {
    if (IStageAvatar* avatar = BattleStageAdapt::Avatar()) avatar->SetPeripheryActive(false);
}

}  // namespace

// ---------------------------------------------------------------- statics

BattleStageSubject* BattleStageAdapt::StageSubject() {
    return IsValid() ? instance()->m_stageSubject.get() : nullptr;
}

TurnBattleManager* BattleStageAdapt::TurnManager() {
    BattleStageSubject* subject = StageSubject();
    return subject != nullptr ? subject->BattleManager() : nullptr;
}

// Without an instance the answer is eSS_Prepare, while IsStageLeaving below answers true, so
// callers asking during teardown treat the stage as leaving.
EStageState BattleStageAdapt::StageState() { return IsValid() ? instance()->m_stageState : eSS_Prepare; }

bool BattleStageAdapt::IsStageLeaving() { return !IsValid() || instance()->m_stageState == eSS_End; }

void BattleStageAdapt::SeteSceneLoader(SceneLoader* loader) {
    if (IsValid()) instance()->m_SceneLoader = loader;
}

// True while anything on screen must finish before the stage may change state. The transfer timer
// is asked last and counts only when an instance exists.
bool BattleStageAdapt::IsOnShow() {
    if (CutsceneController::IsPlaying()) return true;
    // Asked first: a dialog that has come is no longer on its way.
    if (Service<IDialogPreload>::Get().IsDialogOnItsWay()) return true;
    if (Service<IScreenManager>::Get().IsExistUI(EUI::ui_dialog)) return true;
    return IsValid() && instance()->ChangeSceneShowTimer > 0.0f;
}

// Null when no avatar is registered under the key, which itself exists only between OnInitialize
// and OnFinalize; callers must check the result.
IStageAvatar* BattleStageAdapt::Avatar() {
    return DataRepository::GetFirstData<IStageAvatar>(eDRK_MainPlayerInBattleScene);
}

engine::Ref<engine::SceneObject> BattleStageAdapt::MainLight() const {
    return m_stageSubject ? m_stageSubject->GetCurrentLight() : engine::Ref<engine::SceneObject>();
}

SceneLoader* BattleStageAdapt::StageSceneLoader() const { return m_SceneLoader.get(); }

// A non-null strategy implies that m_stageSubject is set, which is why callers that test only the
// strategy may dereference the subject.
std::shared_ptr<IBattleSceneStrategy> BattleStageAdapt::BattleSceneStrategy() const {
    return m_stageSubject ? m_stageSubject->BattleSceneStrategy : nullptr;
}

// ---------------------------------------------------------------- lifetime

void BattleStageAdapt::OnInitialize() {
    m_stageSubject = std::make_shared<BattleStageSubject>(this);
    Subscribe(true);
    DataRepository::Add(eDRK_MainPlayerInBattleScene);
    DataRepository::Add(eDRK_BioActorInMapScene);
}

// Events are unsubscribed first, so no message can reach a handler while the subject is being
// disposed.
void BattleStageAdapt::OnFinalize() {
    Subscribe(false);
    DataRepository::Remove(eDRK_MainPlayerInBattleScene);
    DataRepository::Remove(eDRK_BioActorInMapScene);
    if (m_stageSubject) {
        m_stageSubject->Dispose();
        m_stageSubject = nullptr;
    }
    MonoSingleton<BattleStageAdapt>::OnFinalize();
}

// The flag makes repeated calls with the same value harmless: a second Subscribe(true) adds
// nothing. Both branches must list the same handlers, or one would stay registered after
// OnFinalize.
void BattleStageAdapt::Subscribe(bool add) {
    if (add == m_Subscribed) return;
    m_Subscribed = add;
    using A = BattleStageAdapt;
    const EventNote::Message<EStageState> onState(this, &A::ChangeState);
    const EventNote::Message<> onPrevious(this, &A::PreviousState);
    const EventNote::Message<int> onTransfer(this, &A::StartTransferBattle);
    const EventNote::Message<bool> onRestart(this, &A::ReStartBattle);
    const EventNote::Message<EBattleResult> onResult(this, &A::BattleResult);
    const EventNote::Message<int> onEvent(this, &A::EventResult);
    const EventNote::Message<float> onEnd(this, &A::StageEnd);
    if (add) {
        EventNote::Add(CHANGE_STATE, onState);
        EventNote::Add(PREVIOUS_STATE, onPrevious);
        EventNote::Add(TRANSFER_TO_BATTLE, onTransfer);
        EventNote::Add(RESTART_TO_BATTLE, onRestart);
        EventNote::Add(BATTLE_RESULT, onResult);
        EventNote::Add(EVENT_RESULT, onEvent);
        EventNote::Add(STAGE_END, onEnd);
    } else {
        EventNote::Remove(CHANGE_STATE, onState);
        EventNote::Remove(PREVIOUS_STATE, onPrevious);
        EventNote::Remove(TRANSFER_TO_BATTLE, onTransfer);
        EventNote::Remove(RESTART_TO_BATTLE, onRestart);
        EventNote::Remove(BATTLE_RESULT, onResult);
        EventNote::Remove(EVENT_RESULT, onEvent);
        EventNote::Remove(STAGE_END, onEnd);
    }
}

// ---------------------------------------------------------------- states

void BattleStageAdapt::ChangeState(EStageState state) {
    // Asking for the current state does nothing, so its leave and enter steps do not run again.
    if (state == m_stageState) return;
    // During a show the request is parked: neither LeaveState nor EnterState runs, and the wanted
    // state is kept in m_previousState for Update to resume. A later request during the same show
    // replaces it. In battle mode the request is not kept, because Update then goes back to
    // eSS_InBattle.
    if (IsOnShow()) {
        if (!BattleStageSubject::BattleMode()) m_previousState = state;
        m_stageState = eSS_InShow;
        return;
    }
    LeaveState(m_stageState);
    m_previousState = m_stageState;
    m_stageState = state;
    EnterState(state);
    engine::Log::Info("Change to State: " + engine::EnumName(state));
}

// The state is passed by value, as ChangeState overwrites m_previousState on the way. With no show
// playing, two calls swap back and forth: after eSS_InScene to eSS_Pause, the first returns to
// eSS_InScene and the second to eSS_Pause.
void BattleStageAdapt::PreviousState() { ChangeState(m_previousState); }

void BattleStageAdapt::LeaveState(EStageState state) {
    switch (state) {
        // Undoes what entering eSS_Pause switched off, and also activates the avatar's object and
        // puts it back to standing.
        case eSS_Pause:
            if (WorldManager::IsValid()) WorldManager::Instance()->gameObject()->SetActive(true);
            if (IStageAvatar* avatar = Avatar()) {
                if (engine::SceneObject* object = avatar->AvatarObject()) object->SetActive(true);
                avatar->SetPeripheryActive(true);
                avatar->SwitchToStand();
            }
            break;
        case eSS_InBattle:
            if (std::shared_ptr<IBattleSceneStrategy> strategy = BattleSceneStrategy())
                strategy->SwitchScene(*m_stageSubject, false);
            // Runs after the strategy has switched the scene back from battle.
            if (m_SceneLoader) m_SceneLoader->UnloadUnusedSceneObjs();
            break;
        default: break;
    }
}

// Runs after m_stageState has been set, so code called from here already sees the new state.
void BattleStageAdapt::EnterState(EStageState state) {
    switch (state) {
        case eSS_InScene:
            EventNote::Invoke(m_stageSubject && m_stageSubject->IsAdventure() ? EventKeys::SWITCH_AUTO_PATH_MOVE
                                                                                : EventKeys::DO_AUTO_PATH_MOVE);
            break;
        case eSS_InBattle:
            // Battle mode already on means the battle is running, as when a show in the middle of
            // it ends; switching and starting are skipped so that it does not begin twice.
            if (!BattleStageSubject::BattleMode())
                if (std::shared_ptr<IBattleSceneStrategy> strategy = BattleSceneStrategy()) {
                    strategy->SwitchScene(*m_stageSubject, true);
                    strategy->StartBattle(*m_stageSubject);
                }
            break;
        case eSS_Pause:
            if (WorldManager::IsValid()) WorldManager::Instance()->gameObject()->SetActive(false);
            AvatarPeripheryOff();
            break;
        // Stops automatic walking and the spawn manager's object, while the rest of the world
        // stays active, unlike in eSS_Pause.
        case eSS_WaitServer:
            EventNote::Invoke(EventKeys::STOP_AUTO_PATH_MOVE);
            if (WorldManager::IsValid())
                if (SpawnManager* spawns = WorldManager::Instance()->GetSpawnManager())
                    spawns->gameObject()->SetActive(false);
            AvatarPeripheryOff();
            break;
        case eSS_ShowReward:
        case eSS_End: AvatarPeripheryOff(); break;
        default: break;
    }
}

void BattleStageAdapt::Update() {
    switch (m_stageState) {
        case eSS_Start: {
            if (!m_stageSubject) return;
            // The map type picks the way out of eSS_Start: a scene map goes to eSS_InScene, a
            // battle or PVP map straight into battle 0. With another type the state stays as it
            // is.
            const EMapType mapType = m_stageSubject->MapType();
            if (mapType == eEMT_Scene) {
                // The dynamic loader is set up before eSS_InScene is entered, because entering it
                // can set the avatar walking.
                if (m_SceneLoader)
                    if (std::shared_ptr<IBattleSceneStrategy> strategy = BattleSceneStrategy())
                        m_SceneLoader->InitDynamicLoader(*strategy);
                EventNote::Invoke(EventKeys::TIP_STAGE_START);
                ChangeState(eSS_InScene);
            } else if (mapType == eEMT_Battle || mapType == eEMT_PVP) {
                Service<ISceneScreens>::Get().HideTopUI();
                StartTransferBattle(0);
            }
            break;
        }
        case eSS_InShow:
            if (IsOnShow()) {
                // The timer is counted down only here. With 0.05 seconds left and frames of 0.02
                // it goes to 0.03, 0.01 and -0.01, and the fourth frame leaves the show, provided
                // no cutscene or dialog holds it.
                if (ChangeSceneShowTimer > 0.0f) ChangeSceneShowTimer -= engine::Time::deltaTime();
                Service<IWaitIndicator>::Get().TempCloseWaitLoading(true);
                break;
            }
            // m_previousState holds the parked request; in battle mode it is ignored and the
            // battle resumes.
            if (BattleStageSubject::BattleMode()) ChangeState(eSS_InBattle);
            else ChangeState(m_previousState);
            // Pairs with the call made on each frame of the show.
            Service<IWaitIndicator>::Get().TempCloseWaitLoading(false);
            break;
        case eSS_ShowReward: ShowRewardUI(); break;
        // Repeated every frame while the stage is ending, so an end window that appears late is
        // closed too. Clearing the battle flag also keeps PauseApp from acting.
        case eSS_End:
            AvatarPeripheryOff();
            if (Service<IScreenManager>::Get().IsExistWindowUI(EUI::window_end))
                Service<IScreenManager>::Get().CloseWindow(EUI::window_end);
            BattleStageSubject::SetIsBattle(false);
            break;
        default: break;
    }
}

// ---------------------------------------------------------------- battles

void BattleStageAdapt::StartTransferBattle(int index) {
    std::shared_ptr<IBattleSceneStrategy> strategy = BattleSceneStrategy();
    if (!strategy) return;
    // Only a scene map needs the preload. Other maps start the transfer at once, within this call.
    if (strategy->MapType() != eEMT_Scene) {
        _TransferBattle(index);
        return;
    }
    StartRoutine(TransferAfterPreload(index));
}

// Spreads the transfer over frames: the objects for this battle are requested, then the routine
// waits for the loader. Without a load adapter it goes on without waiting.
engine::Routine BattleStageAdapt::TransferAfterPreload(int index) {
    if (m_SceneLoader) m_SceneLoader->PreloadSceneObjs(index);
    if (ILoadAdapter* loader = ResourceLoader::Adapter()) co_await loader->WaitLoading();
    _TransferBattle(index);
}

void BattleStageAdapt::_TransferBattle(int index) {
    std::shared_ptr<IBattleSceneStrategy> strategy = BattleSceneStrategy();
    // Checked again because the stage may have been finalized while the routine waited.
    if (!strategy || !m_stageSubject) return;
    if (SBattleStagePrePareData* stage = strategy->BattleStagePrePareData().get())
        stage->SetCurrentBattlePrePareData(index);
    if (m_stageSubject->MapType() == eEMT_Scene) {
        if (EffectManager* effects = EffectManager::instance())
            effects->AddEffectOnDummy(kTransferEffect, m_stageSubject->TransCanvas(), kTransferShowSeconds, false,
                                      false, true);
        AudioMgr::PlayOneShot(kTransferSound);
        // The timer must be set before the state changes, since it is what makes IsOnShow true. On
        // a scene map outside battle mode, the eSS_InBattle request at the end is then parked, and
        // the battle starts only after the effect has run its time.
        ChangeSceneShowTimer = kTransferShowSeconds;
        ChangeState(eSS_InShow);
        m_stageSubject->SetSceneUIActive(false);
    }
    // On a battle or PVP map with no show playing, this enters the battle immediately.
    ChangeState(eSS_InBattle);
}

// Restarts through the strategy without going through ChangeState. The old battle is cleared
// before the new one starts, and a missing strategy or a failed start sends the player home.
void BattleStageAdapt::ReStartBattle(bool fullHp) {
    if (!m_stageSubject) return;
    if (TurnBattleManager* manager = m_stageSubject->BattleManager()) manager->Clear();
    // A missing battle, round or home team only skips this step; the restart still goes ahead.
    if (fullHp)
        if (SBattlePrePareData* battle = m_stageSubject->CurrentBattle())
            if (SBattlePreParePassData* round = battle->GetCurrentRound(); round != nullptr && round->m_HomeTeam)
                round->m_HomeTeam->Alive();
    std::shared_ptr<IBattleSceneStrategy> strategy = BattleSceneStrategy();
    if (!strategy || !strategy->StartBattle(*m_stageSubject)) BackToHome();
}

void BattleStageAdapt::BattleResult(EBattleResult result) {
    if (std::shared_ptr<IBattleSceneStrategy> strategy = BattleSceneStrategy())
        strategy->BattleResult(*m_stageSubject, result);
}

// The event number is saved before the mission is checked. A completed mission moves the stage to
// eSS_WaitServer; otherwise the stage state is left alone and only the audio status changes.
void BattleStageAdapt::EventResult(int eventNo) {
    auto status = std::make_shared<SceneStatusData>();
    status->m_EventID = eventNo;
    EventNote::Invoke(EventKeys::SAVE_SCENE_STATUS, status);
    if (m_stageSubject && m_stageSubject->IsMissionComplete()) EventNote::Invoke(EventKeys::CHANGE_STATE, eSS_WaitServer);
    else AudioMgr::StatusChange(EAudioMgrStatusName::MapScene, false, 1.0f);
}

void BattleStageAdapt::StageEnd(float delaySeconds) {
    ChangeState(eSS_End);
    // Invoke finds the method by name, so it has to be registered first; the check keeps a second
    // StageEnd from registering it again.
    if (!HasMethod("BackToHome")) RegisterMethod("BackToHome", &BattleStageAdapt::BackToHome);
    Invoke("BackToHome", delaySeconds);
}

void BattleStageAdapt::BackToHome() {
    // Does nothing after StageEnd has already set eSS_End, but is needed when ReStartBattle calls
    // this directly.
    ChangeState(eSS_End);
    EventNote::Invoke(EventKeys::ACTIVE_CAMERA, std::string("LoadingCamera"));
    if (IStageAvatar* avatar = Avatar()) {
        avatar->SetPeripheryActive(false);
        avatar->SwitchToStand();
    }
    // The transfer data, node drops, mission info, scene buffs and team changes of this stage are
    // reset before BACK_TO_HOME is sent, so its listeners do not see leftovers from the stage.
    CharacterManager::SetSceneTransferData(std::make_shared<SceneTransferData>());
    CharacterManager::ClearNodeDrop();
    if (CharacterManager::IsValid())
        if (const std::shared_ptr<MissionManager>& missions = CharacterManager::instance()->MissionManager())
            missions->ClearCurrentMissionInfo();
    CharacterManager::ClearSceneBuffs();
    if (DB* db = DB::instance(); db != nullptr && db->TeamDB() != nullptr)
        db->TeamDB()->RevertTeamData(CharacterManager::GetNowTeamIndex());
    EventNote::Invoke(EventKeys::BACK_TO_HOME);
}

// Called from Update in eSS_ShowReward. The ChangeState call leaves that state, for eSS_End or for
// eSS_InShow during a show, so the rewards are not opened again on the next frame.
void BattleStageAdapt::ShowRewardUI() {
    Service<IWaitIndicator>::Get().CloseWaitLoading();
    EventNote::Invoke(EventKeys::EVENT_ACTIVE_CONTROL_CAMERA, false);
    Service<ISceneScreens>::Get().ResetCullingSetting();
    ChangeState(eSS_End);
    CharacterManager* ch = CharacterManager::IsValid() ? CharacterManager::instance() : nullptr;
    // With a treasure drop the reward screen waits for kTreasureRewardDelay seconds; without one
    // it opens in this call.
    if (ch != nullptr && ch->m_pkTreasureDrop) {
        if (!HasMethod("ContinueShowRewardUI"))
            RegisterMethod("ContinueShowRewardUI", &BattleStageAdapt::ContinueShowRewardUI);
        Invoke("ContinueShowRewardUI", kTreasureRewardDelay);
        return;
    }
    ContinueShowRewardUI();
}

void BattleStageAdapt::ContinueShowRewardUI() { SceneCommonTool::ShowRewardUI(); }

// Acts on the return to the application, not on leaving it, and only once a character with a
// non-zero ID is loaded.
void BattleStageAdapt::OnApplicationPause(bool paused) {
    if (paused) return;
    std::shared_ptr<CharData> ch = CharacterManager::GetCharData();
    if (ch && ch->ID() != 0) PauseApp();
}

void BattleStageAdapt::PauseApp() {
    if (!BattleStageSubject::IsBattle()) return;
    // The pause event is sent even when the end window is already open; the check below only
    // prevents a second window.
    EventNote::Invoke(EventKeys::BATTLE_PAUSE, true);
    IScreenManager& screens = Service<IScreenManager>::Get();
    if (screens.IsExistWindowUI(EUI::window_end)) return;
    Service<IBattleEndWindow>::Get().OpenEndWindow(EWindowEndType::eET_BattleLeave);
}

}  // namespace TzTurnBattle
