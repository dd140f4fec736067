#pragma once
// ActorModelData: the behaviour on the root of every character model (hero
// and monster templates, assembled player characters, display models). It
// is the model's side of the actor (IActor):
// - it drives the model's animator through the shared parameters "ActionID",
//   "Trigger", "Interrupt", "Loop" and "Battle";
// - it keeps the model's dummy points (attachment nodes such as "L04" or
//   "W01") by exact name, and the weapon trails and particle systems that
//   hang directly below weapon dummies;
// - it builds a hero model's cutscene camera rig;
// - it receives the animation events the model's clips call by name and the
//   layer controllers' state reports (IStateReciver) and passes them on to
//   the actor's hooks while its actor link is alive;
// - it plays the sounds and voices events name, scales time for slow motion
//   (the battle speed times the event's factor while SlowMotion is on; back
//   to the battle speed at "EM" and at every action end) and hides rider
//   meshes while the model moves out of battle mode.
//
// Slow motion also ends, back at the battle speed, when the state that
// slowed time is left or the model is switched off or destroyed before its
// "EM": time never stays slowed after the action that slowed it.
//
// Template fields ("stored" by the model pre-processing; paths below the
// component's object): "initEnd": bool, "dummies": [path, ...],
// "weaponTrails": [path, ...], "particleSystems": [path, ...],
// "riders": [path, ...], "animator": path ("" for its own object).
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "presentation/actors/IActorAnimState.h"
#include "presentation/actors/IStateReciver.h"

namespace engine {
class Animator;
class ParticleSystem;
class SkinnedMeshRenderer;
class Transform;
class WeaponTrail;
}  // namespace engine

class BaseLayerStateControler;
class IActor;
class MoveLayerStateControler;

enum class EActorModelType : int32_t { eNone = 0, eHuman = 1, eHero = 2, eMonster = 3 };

class ActorModelData : public engine::Component, public IStateReciver {
public:
    static constexpr const char* L01 = "L01";
    static constexpr const char* L04 = "L04";
    static constexpr const char* L05 = "L05";
    static constexpr const char* L06 = "L06";
    static constexpr const char* L11 = "L11";
    static constexpr const char* L12 = "L12";
    static constexpr const char* L13 = "L13";
    static constexpr const char* L17 = "L17";
    static constexpr const char* W01 = "W01";
    static constexpr const char* W02 = "W02";
    static constexpr const char* W03 = "W03";
    static constexpr const char* W04 = "W04";
    static constexpr const char* W05 = "W05";
    static constexpr const char* W06 = "W06";
    static constexpr const char* W07 = "W07";
    static constexpr const char* W08 = "W08";
    static constexpr const char* W09 = "W09";
    static constexpr const char* W10 = "W10";
    static constexpr const char* ShootEffectDummyStr = "W01";
    static constexpr const char* HitEffectDummyStr = "L04";
    static constexpr const char* CutSceneCameraRootDummyStr = "camera_root";
    static constexpr const char* CutSceneCameraStr = "_cam";
    static constexpr const char* CutSceneCameraTargetStr = "_cam.Target";
    static constexpr const char* CutSceneMonsterDummyRoot = "monster_root";
    static constexpr const char* CutSceneLayerStr = "CutScene";
    static constexpr const char* DefaultLayerStr = "Default";

    ActorModelData();
    // A copy keeps the stored fields and the switches; it belongs to no actor
    // and finds its controllers and dummy table anew.
    ActorModelData(const ActorModelData& other);

    int m_AttackCount = 2;
    engine::Ref<IActor> m_Actor;
    bool m_InitEnd = false;
    std::vector<engine::Ref<engine::Transform>> m_PreRefDummy;
    std::vector<engine::Ref<engine::WeaponTrail>> m_WeaponTrailList;
    std::vector<engine::Ref<engine::ParticleSystem>> m_ParticleSystemList;
    engine::Ref<engine::Animator> m_Animator;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> m_RiderSkinnedMeshRenderList;
    bool m_enableEventTriggerFunc = true;

    bool SlowMotion() const { return m_SlowMotion; }
    void SetSlowMotion(bool on) { m_SlowMotion = on; }

    // ---- animator commands (nothing without an animator) ----
    void SetToBattleMode();
    void SetToStandMode();
    void SetActionLoop(bool bIsLoop);
    void SetAction(int ActionID);
    void SetMove();
    void SetActionMove(float battle);
    void SetStopMove();
    void SetAnimatorCullMode(int mode);
    void TriggerAnimatorInterrupt();
    void AnimatorInterrupt();
    float GetBattleValue() const;
    void HideRider(int actionID);
    void SetRiderMeshEnable(bool bEnable);
    void SetAnimatorInit();

    // ---- dummy points ----
    engine::Transform* GetDummyByName(std::string_view name);
    engine::Vector3 GetDummyPos(std::string_view dummyName);
    engine::Vector3 GetShootDummyPos();
    void InitDummyPointTable();
    bool InitPrefabModelDB();
    void RuntimeInit();

    // ---- weapon effects ----
    void CloseBoneTrail();
    void CloseBoneTrail(engine::Transform* dummy);
    void OpenBoneEffect(engine::Transform* dummy);

    // ---- pre-processing ----
    void FillPreRefDummy(EActorModelType actorType);
    engine::Transform* SearchDummyToPreRef(std::string_view dummyName, bool logError);
    bool GetEffectFromDummy(engine::Transform* dummy);
    void ProcessCutSceneCamera(std::string_view realName);
    static EActorModelType GetActorModelType(std::string_view modelName);

    void SetShaderPara();

    // ---- animation events ----
    void SM(float slowPer);
    void EM();
    void attack01End();
    void shoot01End();
    void shoot51Start();
    void shoot51End();
    void hurt01End();
    void death01End();
    void society01End();
    void SS();
    void Hit(int percent);
    void SF(const std::string& dummy);
    void SUS();
    void SUE();
    void WS(const std::string& bornname);
    void WE(const std::string& bornname);
    void SE(const std::string& soundsname);
    void VE(const std::string& soundsname);
    // The end of an action: the actor's IActionEnd, then the battle speed.
    void ActionEnd();

    // ---- state reports ----
    engine::StateMachineBehaviour* GetNowMachineBehaviour() override { return m_NowWorkStateMachine; }
    void Enter(engine::StateMachineBehaviour* controller, IActorAnimState state) override;
    void Exit(engine::StateMachineBehaviour* controller, IActorAnimState state) override;
    void Execute(engine::StateMachineBehaviour* controller, IActorAnimState state) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Deserialize(const nlohmann::json& fields) override;

private:
    void SetStateReciver();
    void NoEvent() {}
    void BackToBattleSpeed();
    IActor* LiveActor() const;

    std::unordered_map<std::string, engine::Ref<engine::Transform>> m_DummyPointHashTable;
    bool m_DummyTableBuilt = false;
    bool m_SlowMotion = false;
    bool m_SlowedTime = false;  // an SM event slowed time and nothing has brought it back yet
    engine::StateMachineBehaviour* m_NowWorkStateMachine = nullptr;
    BaseLayerStateControler* m_BaseLayerControler = nullptr;
    MoveLayerStateControler* m_MoveLayerStateControler = nullptr;
};
