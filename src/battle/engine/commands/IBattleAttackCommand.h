#pragma once
// The template of one attack of a turn battle (a normal attack, a spell or a
// unique skill): the order of its steps is fixed here, the three kinds fill
// the hooks. At enter: the entry check (a dead or locked attacker records
// its entry and hands on at once), the before-triggers, energy and rage,
// the target choice, the damage of every target computed at once (its draws
// recorded), the record entry. Then a list of presentation states, stepped
// once per frame; the attacker's animation reports its hit shares, which
// reveal the computed result and apply it at 100 percent; the death check;
// an idle command and the next command. At exit: the turn's end and the
// end-action trigger; the record entry goes to the queue.
//
// In a replay the attacker, targets and spell come from the record entry
// (FillResult) and the draws from the recorded tables. An attacker without a
// battle-view actor (a headless battle, or an actor gone) cannot show its
// attack: its results are applied at once and the attack ends as after its
// presentation, keeping the record entry written at enter.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/engine/IBattleCommand.h"
#include "battle/engine/commands/BattleAttackInitData.h"
#include "battle/engine/record/BattleAttackResultData.h"
#include "battle/engine/rules/TurnDamageResult.h"
#include "data/tables/EBattleTeamType.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"

class IActor;

namespace TzTurnBattle {

class AttackDamgeData;
class BattleAttrData;
class BattleSpell;
class IBattleActor;
class IBattleViewer;

class IBattleAttackCommand : public IBattleCommand {
public:
    enum class EAttackStateFlow : std::int32_t {
        eNone = 0,
        eMoveToFight = 1,
        eAttackIdle = 2,
        eAttack = 3,
        eMoveBack = 4,
        eIdleToNextAction = 5,
        eStandAttack = 6,
        eStandAttackBack = 7,
        eSkill = 8,
        eSkillUIShow = 9,
        eCharge = 10,
        eCutScene = 11,
    };
    // Room for the longest state flow (a spell's seven states).
    static constexpr std::size_t kStateFlowRoom = 8;
    static constexpr float ONE_COMMAND_EXECUTE_TIMER = 30.0f;
    static constexpr float ATTACK_MIN_TIMER = 0.5f;
    static constexpr float ATTACK_MAX_TIMER = 1.0f;
    static constexpr float SKILL_UI_TOTAL_SHOW_TIME = 1.2f;

    void Enter(const BattleCommandInitData& initData) override;
    void Execute(float deltaTime) override;
    BattleCommandResultData Exit() override;
    int GetID() override { return m_UID; }
    EBattleCommandType GetBattleCommandType() override { return eBCT_BattleAttack; }
    // The results applied at once, the death check, then idle and next.
    bool PreComputer() override;
    EBattleCommandName GetBattleCommandName() override { return GetBattleCommandNameTemaleMethod(); }
    // The attacker, the living recorded targets and the spell of a recorded
    // entry; none (or the crash path) when they cannot be found.
    BattleCommandInitData FillResult(TurnBattleManager* manager, BattleCommandProcess* process,
                                     const BattleCommandResultData& resultData) override;
    // An attack past its guard time is ended with its results applied.
    void GuardTimeOut(BattleCommandProcess& process) override;

    BattleAttrData* Attacker() const { return m_Attack; }
    const std::vector<BattleAttrData*>& AttackTarget() const { return m_AttackTarget; }
    BattleSpell* Spell() const { return m_Spell; }
    const TurnDamageResult& DamgeResult() const { return m_DamgeResult; }
    EAttackStateFlow NowState() const { return m_NowState; }
    EExitAttackCommandType ExitAttackCommandType() const { return m_ExitAttackCommandType; }
    // The side of the first target; the home side without targets.
    EBattleTeamType GetAttackTargetTeam();

    // Bus handlers: a hit share, a projectile launched from a dummy point of
    // the attacker's model, a spell's shoot start, its screen effect's start
    // and end (the sending actor), a death animation's end.
    void Hit(std::shared_ptr<AttackDamgeData> damge);
    void SF(engine::Ref<engine::Transform> dummy);
    void SS();
    void SUS(engine::Ref<IActor> actor);
    void SUE(engine::Ref<IActor> actor);
    void DeadEnd(engine::Ref<engine::Component> actor);

    // The render layer a spell's caster, its targets and its effects take
    // while the scene is darkened.
    static constexpr const char* UN_SCENE_BLACK_LAYER = "UnSceneBlack";

protected:
    IBattleAttackCommand();
    IBattleAttackCommand(const IBattleAttackCommand&) = default;
    IBattleAttackCommand& operator=(const IBattleAttackCommand&) = default;

    virtual EBattleCommandName GetBattleCommandNameTemaleMethod() = 0;
    // The setting at enter. Base (a normal attack, a spell): a critical hit
    // among the results asks for the slow motion.
    virtual void CommandSetting() { m_SlowMotionReay = m_DamgeResult.HasCirt; }
    virtual void EnterTemplateMethod() {}
    virtual bool ExecuteTemplateMethod(float deltaTime) {
        (void)deltaTime;
        return true;
    }
    virtual void ExitTemplateMethod() {}
    // One hit share reported by the attacker's animation. Base (a normal
    // attack): the creature's hit effect on the targets' "L04", then the
    // share shown on the targets' actors.
    virtual void HitProcess(const AttackDamgeData& damge);
    virtual void SetStateFlow() = 0;
    virtual bool EnterNextState() = 0;
    // The bus keys the kind listens to. Base: hit and death (the unique skill
    // adds its cutscene's); a normal attack adds the fly event, a spell the
    // fly, shoot-start and screen-effect events.
    virtual void EnterEventNoteRegister() { Subscribe(true, false, false); }
    virtual void ExitEventNoteUnRegister() { Subscribe(false, false, false); }

    // ---- shared steps ----
    // Energy, rage and the spell's use.
    void AttackProcess();
    void FillAttackTargetList();
    bool ExecuteStateAction(float deltaTime);
    bool EnterState();
    // Both sides kinematic, then the attacker's walk to its move point.
    void EnterMoveToFight();
    // Every target actor's body dynamic: the hits can push it.
    void SetTargetsDynamic();
    void EnterNormalAttack();
    void EnterStandAttack();
    void ProcessShooting();
    void EnterMoveBack();
    void EnterDeadCheck();
    // The attacker's walk back, and each living target's once its pushed
    // body rests (made kinematic then); true when every walk has ended.
    bool MoveBack(float deltaTime);
    bool HealProcess();
    void ActorHitProcess(const AttackDamgeData& damge);
    // The effect on each target actor's dummy point of that name (2 s) with
    // its sound; false when either name is empty.
    bool HitEffectProcess(std::string_view effectName, std::string_view dummyName);
    // A spell's second shoot effect, once per attack, at the target side's
    // second-shot point (2 s) with its sound; false when the name is empty
    // or it was shown.
    bool Shoot2EffectProcess(std::string_view effectName);
    // The attacker turns to face a point (on the ground plane).
    void FaceTo(IBattleActor* actor, const engine::Vector3& point);
    // The actor with all its parts on a render layer.
    static void SetActorLayer(IBattleActor* actor, std::string_view layerName);
    void SwitchCommandActorToIdle();
    void TriggerEndAction();
    void RemoveActionBarEffect();
    // Asks the queue for an idle command and the next command.
    void HandOn();
    // The attack cannot be shown: the results are applied at once, the death
    // check runs, and the attack hands on.
    void FinishWithoutView();

    BattleCommandProcess* Process() const { return m_AttackInitData.m_CommandProcess; }
    TurnBattleManager* Manager() const { return m_AttackInitData.m_Manager.get(); }
    IBattleViewer* Viewer() const;
    IBattleActor* ActorOf(const BattleAttrData* attr) const;
    IBattleActor* AttackerActor() const { return ActorOf(m_Attack); }
    // Hit and death always; the fly event with withFly; the shoot-start and
    // screen-effect events with withShots.
    void Subscribe(bool subscribe, bool withFly, bool withShots);

    std::vector<BattleAttrData*> m_AttackTarget;
    BattleAttrData* m_Attack = nullptr;
    BattleSpell* m_Spell = nullptr;
    BattleAttackInitData m_AttackInitData;
    BattleAttackResultData m_AttackResultData;
    TurnDamageResult m_DamgeResult;
    EExitAttackCommandType m_ExitAttackCommandType = eEACT_Normal;
    int m_UID = -1;
    EAttackStateFlow m_NowState = EAttackStateFlow::eNone;
    std::vector<EAttackStateFlow> m_StateFlow;  // still to come, the next first
    std::vector<BattleAttrData*> m_MoveToStandLineActorList;
    float m_TotalFlyTimer = 0.099999994f;
    float m_CamMoveTimer = 0.0f;
    float m_NowCamMoveTimer = 0.0f;
    engine::Vector3 m_NowFlyPos;
    bool m_Shoot2IsShooted = false;
    float m_NowSkillUIShowTime = 0.0f;
    bool m_SlowMotionReay = false;
    float m_TotalExecuTimer = 0.0f;
    bool m_HasData = false;
    bool m_Finished = false;     // the attack handed on
    bool m_DeadChecked = false;  // the death check ran
    bool m_Subscribed = false;
    bool m_SubscribedFly = false;
    bool m_SubscribedShots = false;
};

}  // namespace TzTurnBattle
