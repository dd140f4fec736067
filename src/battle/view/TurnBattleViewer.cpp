/*
 * Turns the battle engine's calls into scene work: cameras through bus events, actors through a
 * map from uid to actor, effects through the effect manager and floating texts through a timed
 * queue. InitBattleStageViewer has to come first, since the HUD, the text component, the skill
 * staging and the stick are made there; until then the calls that need them do nothing or return
 * false. An actor is loaded by LoadActor and becomes reachable once AddActor has entered it. Team
 * queries start from the manager's records and look the actors up by uid. Reset empties the map
 * and the queue for the next battle.
 */
#include "battle/view/TurnBattleViewer.h"

#include "battle/engine/ITurnBattleStage.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "battle/engine/IBattleUI.h"
#include "battle/view/HUDText.h"
#include "battle/view/IBattleUIProvider.h"
#include "core/Service.h"
#include "battle/view/TrunBattleActor.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/UtilScene.h"
#include "core/UtilText.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/BioDataComputer.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/Camera.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "presentation/actors/ActorModelData.h"
#include "presentation/actors/EffectManager.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "presentation/staging/cameras/CameraEventData.h"
#include "presentation/staging/cutscenes/CutsceneController.h"
#include "presentation/paths/HermiteSpline.h"

namespace TzTurnBattle {

void TurnBattleViewer::Awake() {
    static const char* const kClips[7] = {"BT_AE", "BT_AU", "BT_Cri", "BT_Heal", "BT_CriHeal", "BT_BuffUp",
                                          "BT_BuffDown"};
    // The index is the numeric value of a text's type, which ShowHUDText uses to pick the clip:
    // type 0 plays "BT_AE", type 3 "BT_Heal", type 6 "BT_BuffDown". A change to the order of the
    // type enum has to be made here too.
    for (int i = 0; i < 7; ++i) m_BattleTextAniList[i] = kClips[i];
}

void TurnBattleViewer::Update() { DelayPopHUD(); }

// The stage's battle root (BattleStageAdapt.TurnManager).
TurnBattleManager* TurnBattleViewer::Manager() { return Service<ITurnBattleStage>::Get().TurnManager(); }

std::vector<BattleAttrData*> TurnBattleViewer::TeamOf(EBattleTeamType team) {
    TurnBattleManager* manager = Manager();
    TurnBattleDataBase* database = manager != nullptr ? manager->DataBase() : nullptr;
    if (database == nullptr) return {};
    // Any value other than the away team gives the home team, eBBTT_None included.
    return team == eBBTT_AwayTeam ? database->AwayTeam().TeamActor() : database->HomeTeam().TeamActor();
}

// ---- set-up and visibility ----

void TurnBattleViewer::InitBattleStageViewer(engine::Transform* flyDummy, engine::SceneObject* bossCam,
                                             engine::SceneObject* normalCam, engine::SceneObject* battleUIRoot) {
    m_BattleUIRoot = battleUIRoot;
    if (battleUIRoot != nullptr) {
        m_BattleUI = Service<IBattleUIProvider>::Get().AttachBattleUI(*battleUIRoot, *this);
        m_HudText = battleUIRoot->GetComponentInChildren<HUDText>(true);
        if (!m_HudText) {
            // A child of its own: the texts' canvas stretches over the HUD's
            // without touching the HUD root's own layout.
            engine::Ref<engine::SceneObject> texts = engine::SceneObject::Create("HUDText", battleUIRoot->transform());
            texts->AddComponent<engine::RectTransform>();
            m_HudText = texts->AddComponent<HUDText>();
        }
        // Set for a text component found under the root as well as for one made here, so both
        // kinds place their texts under the same canvas.
        m_HudText->CanvasParent = battleUIRoot->transform();
    }
    m_FlyDummy = flyDummy;
    // A repeated set-up keeps the skill component it already has, while the stick on the next line
    // is built anew each time.
    if (!m_UniSkillViewer) m_UniSkillViewer = AddComponent<TurnUniqueSkillControler>();
    m_joyStick.emplace(EJoyStickType::eJST_FreeCam);
    auto cameraOf = [](engine::SceneObject* object) {
        return object != nullptr ? object->GetComponent<engine::Camera>() : engine::Ref<engine::Camera>();
    };
    // The two names registered here are the tags SetActiveCam sends later, so they must stay the
    // same in both places. A null camera object is still announced, with an empty camera
    // reference.
    EventNote::Invoke(EventKeys::ADD_CAMERA_INFO, std::make_shared<CameraInfo>("BossCamera", cameraOf(bossCam)));
    EventNote::Invoke(EventKeys::ADD_CAMERA_INFO, std::make_shared<CameraInfo>("NormalCamera", cameraOf(normalCam)));
    engine::Ref<HermiteSpline> path = engine::Object::FindObjectOfType<HermiteSpline>();
    // The spline is sent as a reference to its base type Points, not as a HermiteSpline; a
    // listener has to read the payload as that type.
    EventNote::Invoke(EventKeys::EVENT_SET_FREECAM_PATH, engine::Ref<Points>(path.get()));
}

void TurnBattleViewer::SetActiveCam(ECameraType type, bool visible) {
    std::string tag;
    if (type == eNormalCam) tag = "NormalCamera";
    else if (type == eBossCam) tag = "BossCamera";
    else return;
    // Only the named camera gets an event. Changing from normal to boss therefore takes a call
    // that hides the one and a call that shows the other.
    EventNote::Invoke(visible ? EventKeys::ACTIVE_CAMERA : EventKeys::INACTIVE_CAMERA, tag);
    // True only when the normal camera is being shown: (normal, true) turns the free camera on,
    // while (normal, false) and both boss calls turn it off.
    EventNote::Invoke(EventKeys::USE_FREECAM, type == eNormalCam && visible);
    EventNote::Invoke(EventKeys::USE_BATTLECAMCTRL, visible);
    // Kept on hiding too, so SetVisible(false) followed by SetVisible(true) brings back the same
    // camera.
    m_NowCamType = type;
}

void TurnBattleViewer::SetUIVisible(bool visible) {
    if (m_BattleUIRoot) m_BattleUIRoot->SetActive(visible);
    // Closing the skill windows and the area frame belongs to showing: the HUD comes back without
    // the windows left open when it was hidden.
    if (!visible) return;
    if (IBattleUI* ui = BattleUI()) {
        ui->CloseSkillWindows();
        ui->AreaFrameSwitch(false);
    }
}

void TurnBattleViewer::HideJoyStickImage(bool hide) {
    if (m_joyStick) m_joyStick->HideImage(hide);
}

// A cross-cast from the component to the HUD interface. It gives null before set-up or when the
// component does not implement the interface, so callers test the result.
IBattleUI* TurnBattleViewer::BattleUI() { return dynamic_cast<IBattleUI*>(m_BattleUI.get()); }

void TurnBattleViewer::SetVisible(bool visible) {
    SetActiveCam(m_NowCamType, visible);
    SetUIVisible(visible);
}

// ---- actors ----

IBattleActor* TurnBattleViewer::LoadActor(BattleAttrData& attr, const engine::Vector3& position) {
    engine::Ref<engine::SceneObject> object =
        engine::SceneObject::Create(engine::Format("BattleActor_{0}", attr.UId), transform());
    object->transform()->SetPosition(position);
    engine::Ref<TrunBattleActor> actor = object->AddComponent<TrunBattleActor>();
    if (!actor->LoadBioActor(attr.BioData)) {
        // A failed load leaves no half-built object under the battle root. On success the actor is
        // still not in the map; GetActor finds it only after AddActor.
        engine::Object::DestroyImmediate(object.get());
        return nullptr;
    }
    return actor.get();
}

void TurnBattleViewer::AddActor(int uid, IBattleActor* actor) {
    // A null actor, or one that is not a TrunBattleActor, is stored as an empty reference. That is
    // why GetActor can return null for a known uid and the loops over the map test each entry. An
    // entry already under the uid is replaced.
    m_ActorMapping[uid] = engine::Ref<TrunBattleActor>(dynamic_cast<TrunBattleActor*>(actor));
}

TrunBattleActor* TurnBattleViewer::GetActor(int uid) {
    auto it = m_ActorMapping.find(uid);
    return it != m_ActorMapping.end() ? it->second.get() : nullptr;
}

void TurnBattleViewer::ActorRecyle(int uid) {
    TrunBattleActor* actor = GetActor(uid);
    if (actor == nullptr) return;
    // The culling mode is set while the actor still has its model, before RecycleActor below.
    if (const engine::Ref<ActorModelData>& model = actor->GetActorModelData(); model && model->m_Animator)
        model->m_Animator->cullingMode = engine::AnimatorCullingMode::CullUpdateTransforms;
    RemoveUniqueEffect(uid);
    actor->RecycleActor();
}

std::vector<TrunBattleActor*> TurnBattleViewer::BattleActorList(EBattleTeamType team) {
    std::vector<TrunBattleActor*> actors;
    // Combatants without a record or an actor are left out, so a position in this list need not
    // match the position in the team: with no actor for the second of three, the third is at index
    // 1.
    for (BattleAttrData* attr : TeamOf(team))
        if (TrunBattleActor* actor = attr != nullptr ? GetActor(attr->UId) : nullptr) actors.push_back(actor);
    return actors;
}

void TurnBattleViewer::SetAllActorVisible(bool visible) {
    for (auto& [uid, actor] : m_ActorMapping)
        if (actor) actor->gameObject()->SetActive(visible);
}

void TurnBattleViewer::SetAllActorLayer(std::string_view layerName) {
    const int layer = engine::Layers::NameToLayer(layerName);
    if (layer < 0) {
        engine::Log::Error(engine::Format("Layer {0} is not named", layerName));
        return;
    }
    for (auto& [uid, actor] : m_ActorMapping)
        if (actor) Util::SetLayerRecursively(actor->gameObject(), layer);
}

void TurnBattleViewer::SetForceKinematic(EBattleTeamType team) {
    for (TrunBattleActor* actor : BattleActorList(team)) actor->SetForceKinematic();
}

bool TurnBattleViewer::HasDeadProcess() {
    if (Manager() == nullptr) return false;
    // Starts at most one death per call, away team first. With two combatants below 1 HP the first
    // call starts one and returns true, the next starts the other, and a later call returns false
    // once both actors are in the Dead state.
    for (EBattleTeamType team : {eBBTT_AwayTeam, eBBTT_HomeTeam}) {
        for (BattleAttrData* attr : TeamOf(team)) {
            if (attr == nullptr) continue;
            if (BioDataComputer::GetBioNowHP(attr->BioData.get(), attr->InstControler(), attr->UId) >= 1) continue;
            TrunBattleActor* actor = GetActor(attr->UId);
            // Skipping actors already in the Dead state keeps a death from being started again and
            // lets the search reach the next one.
            if (actor == nullptr || actor->NowState() == IActorAnimState::Dead) continue;
            actor->SwitchAnState(IActorAnimState::Dead);
            return true;
        }
    }
    return false;
}

bool TurnBattleViewer::AllInIdle() {
    if (Manager() == nullptr) return false;
    for (EBattleTeamType team : {eBBTT_AwayTeam, eBBTT_HomeTeam})
        for (TrunBattleActor* actor : BattleActorList(team))
            if (actor->NowState() != IActorAnimState::Idle) return false;
    return true;
}

void TurnBattleViewer::Reset() {
    // The manager clears its combatant records before it resets the view, so
    // an actor's record may be gone: the map's uids name the actors, and the
    // actors let go of their records before they are recycled.
    std::vector<int> uids;
    // The uids are collected first, so the map is not being walked while the recycle calls below
    // run.
    for (auto& [uid, actor] : m_ActorMapping) {
        if (!actor) continue;
        actor->SetAttrData(nullptr);
        uids.push_back(uid);
    }
    TurnBattleManager* manager = Manager();
    for (int uid : uids) {
        if (manager != nullptr) manager->ActorRecyle(uid);
        else ActorRecyle(uid);
    }
    // Cleared only after the recycling, because ActorRecyle finds its actor through this map.
    m_ActorMapping.clear();
    m_hudTextQueue.clear();
    RemoveNowUIEffect();
    if (IBattleUI* ui = BattleUI()) ui->Reset();
}

// ---- effects ----

void TurnBattleViewer::AddUniqueEffect(BattleAttrData* attr) {
    if (attr == nullptr || Manager() == nullptr) return;
    TrunBattleActor* actor = GetActor(attr->UId);
    if (actor == nullptr) return;
    // The effect's ID is kept under the uid, not the actor, so the aura can still be removed after
    // Reset has taken the actor's record away.
    m_UniueEffectMapping[attr->UId] =
        EffectManager::instance()->AddEffectOnDummy(UNIQUE_EFFECT, actor->transform(), 60.0f, false, false, true);
}

void TurnBattleViewer::RemoveUniqueEffectByActor(TrunBattleActor* actor) {
    if (actor == nullptr || actor->AttrData() == nullptr) return;
    RemoveUniqueEffect(actor->AttrData()->UId);
}

void TurnBattleViewer::RemoveUniqueEffect(int uid) {
    auto it = m_UniueEffectMapping.find(uid);
    if (it == m_UniueEffectMapping.end()) return;
    if (EffectManager::IsValid()) EffectManager::instance()->RemoveEffectByInstanceID(it->second);
    // The entry goes even when the effect manager no longer exists, so an old ID is not used
    // later.
    m_UniueEffectMapping.erase(it);
}

void TurnBattleViewer::AddDeadEffect(BattleAttrData* attr) {
    if (Manager() == nullptr) {
        engine::Log::Error("BattleStageAdapt.TurnManager is null!!");
        return;
    }
    // A null record is looked up as uid 0 and normally ends in the error below.
    const int uid = attr != nullptr ? attr->UId : 0;
    TrunBattleActor* actor = GetActor(uid);
    if (actor == nullptr) {
        engine::Log::Error(engine::Format("Can't find TurnBattleActor UID({0})", uid));
        return;
    }
    actor->SetDeadEffect();
}

void TurnBattleViewer::AddUIEffect(std::string_view effectName, float existTime) {
    // Only one ID is stored, so the previous effect must be removed before the new one overwrites
    // it.
    RemoveNowUIEffect();
    engine::Transform* ui = m_BattleUIRoot ? m_BattleUIRoot->transform() : transform();
    m_UIEffectID = EffectManager::instance()->AddUIEffect(effectName, ui, existTime);
}

void TurnBattleViewer::RemoveNowUIEffect() {
    if (m_UIEffectID != 0 && EffectManager::IsValid()) EffectManager::instance()->RemoveEffectByInstanceID(m_UIEffectID);
    // 0 stands for no effect, which makes a second removal harmless.
    m_UIEffectID = 0;
}

int TurnBattleViewer::AddEffectOnDummy(std::string_view name, engine::Transform* dummy, float existTime, bool isLoop,
                                       bool cutSceneLayer, bool keepRotate) {
    return EffectManager::instance()->AddEffectOnDummy(name, dummy, existTime, isLoop, cutSceneLayer, keepRotate);
}

int TurnBattleViewer::AddEffect(std::string_view name, const engine::Vector3& position,
                                const engine::Quaternion& rotation, float existTime, bool isLoop) {
    return EffectManager::instance()->AddEffect(name, position, rotation, existTime, isLoop);
}

int TurnBattleViewer::AddFlyEffect(std::string_view name, const engine::Vector3& start, const engine::Vector3& end,
                                   float travel, const engine::Quaternion& rotation) {
    return EffectManager::instance()->AddFlyEffect(name, start, end, travel, rotation);
}

void TurnBattleViewer::PlayEffectSound(int instanceID) {
    if (instanceID != 0 && EffectManager::IsValid()) EffectManager::instance()->PlayEffectSound(instanceID);
}

void TurnBattleViewer::SetCutsceneBattleState(bool inBattle) { CutsceneController::SetIsBattleState(inBattle); }

bool TurnBattleViewer::IsCutscenePlaying() { return CutsceneController::IsPlaying(); }

void TurnBattleViewer::PlayCutSceneAudio(std::string_view name, bool isLoop) {
    if (AudioMgr::getInstance() != nullptr) AudioMgr::PlayCutSceneAudio(name, isLoop);
}

void TurnBattleViewer::PlayHeroVoice_4(int heroID) {
    // The hero number is padded to three digits: hero 7 gives "h007_4", hero 123 gives "h123_4".
    if (AudioMgr::getInstance() != nullptr) AudioMgr::PlayVoice(engine::Format("h{0:D3}_4", heroID));
}

void TurnBattleViewer::StopVoice() {
    if (AudioMgr::getInstance() != nullptr) AudioMgr::StopVoice();
}

bool TurnBattleViewer::StageUniqueSkill(BattleAttrData* attack, const std::vector<BattleAttrData*>& targets,
                                        const SpellQueryRow* spell) {
    return m_UniSkillViewer && m_UniSkillViewer->SetPlayer(attack, targets, spell);
}

void TurnBattleViewer::EndUniqueSkillStaging() {
    if (m_UniSkillViewer) m_UniSkillViewer->CutSceneEnd();
}

void TurnBattleViewer::SetSkillUiShow(const SpellQueryRow* spell, bool isEnemy) {
    if (IBattleUI* ui = BattleUI()) ui->SkillUIhow(spell, isEnemy);
}

void TurnBattleViewer::SetAbilitySkillUIShow(const SpellQueryRow* spell) {
    if (IBattleUI* ui = BattleUI()) ui->AbilitySkillUIhow(spell);
}

// ---- floating texts ----

void TurnBattleViewer::PushHUDData(const std::shared_ptr<SHUDTextData>& data) {
    if (!data) return;
    // Buff notices skip the queue and can therefore appear before damage numbers pushed earlier.
    if (data->m_isBuffInfo) ShowHUDText(data);
    else m_hudTextQueue.push_back(data);
}

void TurnBattleViewer::ShowHUDText(const std::shared_ptr<SHUDTextData>& data) {
    // The actor is looked up when the text is shown, not when it is pushed, since it may have left
    // the field while the text waited. Such a text is logged and dropped.
    TrunBattleActor* actor = GetActor(data->m_Uid);
    if (actor == nullptr) {
        engine::Log::Info(engine::Format("Actor{0} already died!! Faild Hud Text : {1}", data->m_Uid, data->m_HudTxt));
        return;
    }
    const int kind = static_cast<int>(data->m_Type);
    // Guards the seven-entry clip list; only 0 to 6 are valid indexes.
    if (kind < 0 || kind > 6) {
        Util::ErrorProcess("UnProcess Error");
        return;
    }
    data->SetAniName(m_BattleTextAniList[kind]);
    data->SetTrans(engine::Ref<engine::Transform>(actor->transform()));
    if (m_HudText) m_HudText->NewText(data, true);
}

void TurnBattleViewer::PopHUDText() {
    if (m_hudTextQueue.empty()) return;
    std::shared_ptr<SHUDTextData> data = m_hudTextQueue.front();
    // Taken off before it is shown, so a text that cannot be shown does not block those behind it,
    // though it still uses up its turn.
    m_hudTextQueue.pop_front();
    ShowHUDText(data);
}

void TurnBattleViewer::DelayPopHUD() {
    if (m_hudPopTimer > HUD_POP_DELAY) {
        if (m_hudTextQueue.empty()) {
            // Holds the timer at the limit while nothing waits, so idle time does not build up.
            // The test is strictly greater, so a new text may wait one more frame until the timer
            // passes 0.1 again.
            m_hudPopTimer = HUD_POP_DELAY;
            return;
        }
        PopHUDText();
        // At 0.03 s a frame the timer goes 0.03, 0.06, 0.09, 0.12 after a text, and the next one
        // is shown on the following update.
        m_hudPopTimer = 0.0f;
    }
    // Real seconds: the gap holds at every battle speed and through the slow
    // motion of attack clips; a battle speed of 0 holds the timer.
    if (GlobalPlayerSetting::BattleSpeed() != 0.0f) m_hudPopTimer += engine::Time::unscaledDeltaTime();
}

}  // namespace TzTurnBattle
