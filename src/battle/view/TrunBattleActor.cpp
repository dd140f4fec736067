/*
 * Drives one actor of a turn battle: animation states, walking, reactions to hits, floating texts
 * and attached effects. Numbers come from m_Attr and the visible body from m_ActorModelData;
 * either may be absent, and many methods then return early. State changes requested through
 * SwitchAnState pass CanSwitchAniStateTemplateMethod, which lets death and buff actions hold back
 * other animations. Animation callbacks such as IHit only raise events, while DoHurt turns one
 * share of an attack into text, animation and push. Effects are tracked by instance id so that
 * RecycleActorTemplateMethod can remove them, and LoadActorTemplateMethod starts the id lists
 * afresh.
 */
#include "battle/view/TrunBattleActor.h"

#include <cstdlib>

#include "battle/engine/BattleParams.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/state/AttackDamgeData.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/rules/BattleInstControler.h"
#include "battle/rules/BattleInstTriggerResult.h"
#include "battle/rules/BuffCommandData.h"
#include "battle/rules/BuffController.h"
#include "battle/rules/BuffHelper.h"
#include "battle/rules/ShiledData.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/UtilText.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/ETextIndex.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/text/Format.h"
#include "platform/sdk/CvCrashHandlePlugin.h"
#include "presentation/actors/ActorColorControler.h"
#include "presentation/actors/ActorModelData.h"
#include "presentation/actors/EffectManager.h"

namespace TzTurnBattle {

namespace {

// Speeds up to this count as standing still in IsRigidBodyStop, so a body with a tiny leftover
// drift does not hold up a caller waiting for it.
constexpr float kStopSpeed = 0.01f;

// Turns a percentage into a factor: 30 gives 0.3, while 0 or less means the whole amount and gives
// 1.
float ShareOf(int percent) { return percent <= 0 ? 1.0f : static_cast<float>(percent) / 100.0f; }

// Gives null for a null pointer and for an attribute object of another type; DoHurt relies on this
// to refuse such an attacker.
BattleAttrData* AsAttr(IBaseAttr* attr) { return dynamic_cast<BattleAttrData*>(attr); }

}  // namespace

void TrunBattleActor::Awake() {
    m_RigidBody = GetComponent<engine::Rigidbody>();
    // Only an actor without a body gets these settings and the capsule; a body already on the
    // object keeps its own. The new body starts kinematic, so forces do not move it until
    // SetForceDyna.
    if (!m_RigidBody) {
        m_RigidBody = AddComponent<engine::Rigidbody>();
        m_RigidBody->SetKinematic(true);
        m_RigidBody->mass = 3.0f;
        m_RigidBody->drag = 3.0f;
        m_RigidBody->angularDrag = 0.05f;
        m_RigidBody->useGravity = true;
        m_RigidBody->constraints = 114;
        engine::Ref<engine::CapsuleCollider> collider = AddComponent<engine::CapsuleCollider>();
        collider->center = engine::Vector3(0.0f, 0.7f, 0.0f);
        collider->radius = 0.5f;
        collider->height = 1.4f;
    }
    m_MoveSpeed = FloatParam(EParamIndex::e333_BattleMoveSpeed);
    m_NowMoveSec = 0.0f;
    m_TotalMoveTime = 1.0f;
    m_MoveMode = false;
}

void TrunBattleActor::Start() {
    if (!m_ActorModelData) {
        // A model that did not load is reported to the crash handler; the
        // actor stays without its model's back-reference.
        engine::Log::Error("ExceptionLog: TurnBattleActor Start");
        CvCrashHandlePlugin::ExceptionCrash("ExceptionLog", "TurnBattleActor Start", "");
        return;
    }
    m_ActorModelData->m_Actor = engine::Ref<IActor>(this);
}

// ---- actor base hooks ----

void TrunBattleActor::LoadActorTemplateMethod() {
    // The ids are only forgotten here. Their effects must already have been removed, which
    // RecycleActorTemplateMethod does through RemoveAllEffect.
    m_BuffEffectInstanceIDMapping.clear();
    m_TransBuffEffectInstanceIDMapping.clear();
    m_OtherEffectInstanceID.clear();
    // The colour controller works the meshes of the model just bound; they
    // stay hidden until the battle shows the actor.
    m_ColorControler = GetComponent<ActorColorControler>();
    if (!m_ColorControler) m_ColorControler = AddComponent<ActorColorControler>();
    m_ColorControler->SetMeshEnable(false);
}

// Decides whether an animation state may start. This is more than a query: letting Dead through
// also ends the running buff action.
bool TrunBattleActor::CanSwitchAniStateTemplateMethod(IActorAnimState newState) {
    // Death is final: no state, not even Dead again, is accepted after it.
    if (m_NowState == IActorAnimState::Dead) return false;
    // At zero HP only Dead may start, so a late hit or idle request cannot animate a fallen actor.
    if (newState != IActorAnimState::Dead && m_Attr != nullptr && m_Attr->GetHp() <= 0) return false;
    // While a buff action holds the actor, only the two Condition states pass here. For example,
    // Hurt01 is refused during Condition, so the hit does not break the buff pose.
    if (m_BuffAction == IActorAnimState::None || newState == IActorAnimState::Condition ||
        newState == IActorAnimState::Condition02)
        return true;
    if (newState != IActorAnimState::Dead) return false;
    // The buff action and its loop are dropped so that they do not outlast the death animation.
    m_BuffAction = IActorAnimState::None;
    SetActionLoop(false);
    return true;
}

void TrunBattleActor::RecycleActorTemplateMethod() {
    RemoveAllEffect();
    // Undoes the hiding done in LoadActorTemplateMethod, so the model is handed back with its
    // meshes visible.
    if (m_ColorControler) m_ColorControler->SetMeshEnable(true);
}

void TrunBattleActor::IShootStart() { EventNote::Invoke(EventKeys::EVENT_BATTLE_SS); }

void TrunBattleActor::IDeadEnd() {
    if (m_Attr == nullptr) return;
    // The manager recycles the actor by its UId, and only once the death animation has reported
    // its end.
    if (TurnBattleManager* manager = m_Attr->Manager()) manager->ActorRecyle(m_Attr->UId);
}

void TrunBattleActor::ICutSceneStart() {
    // Shoot51 does not announce a cut scene start, whereas ICutSceneEnd raises its event in every
    // state.
    if (m_NowState != IActorAnimState::Shoot51) EventNote::Invoke(EventKeys::EVENT_CUT_SCENE_START);
}

void TrunBattleActor::ICutSceneEnd() { EventNote::Invoke(EventKeys::EVENT_CUT_SCENE_END); }

void TrunBattleActor::ISF(const std::string& dummy) {
    // The point is null when there is no model. The event is raised even so, and its listeners
    // must cope with an empty point.
    engine::Transform* point = m_ActorModelData ? m_ActorModelData->GetDummyByName(dummy) : nullptr;
    EventNote::Invoke(EventKeys::EVENT_BATTLE_SF, engine::Ref<engine::Transform>(point));
}

void TrunBattleActor::IHit(int parenct) {
    // No damage is applied here; the event carries this actor and the percentage of the attack
    // that this hit stands for.
    EventNote::Invoke(EventKeys::EVENT_BATTLE_HIT,
                      std::make_shared<AttackDamgeData>(engine::Ref<engine::Component>(this), parenct));
}

// Records the state without asking the gate that SwitchAnState uses.
void TrunBattleActor::Enter(IActorAnimState state) { m_NowState = state; }

// ---- turn ----

void TrunBattleActor::StartTurn() {
    if (m_Attr != nullptr) m_Attr->StartTurn();
    // The push total counts per turn. DoHurt adds to it and stops pushing once it passes
    // MAX_ADD_FORCE, so both ends of the turn clear it.
    m_NowForce = 0.0f;
}

void TrunBattleActor::EndTurn() {
    if (m_Attr != nullptr) m_Attr->EndTurn();
    m_NowForce = 0.0f;
}

int TrunBattleActor::RepositoryUID() {
    if (m_Attr == nullptr) return Util::ErrorProcess("UnProcess Error");
    return m_Attr->UId;
}

// ---- state and placement ----

void TrunBattleActor::SwitchAnState(IActorAnimState state) {
    // None is never a real request. A refused state leaves both the animation and m_NowState
    // unchanged.
    if (state == IActorAnimState::None || !CanSwitchAniStateTemplateMethod(state)) return;
    IActor::SwitchAnState(state);
    m_NowState = state;
}

void TrunBattleActor::AnimatorInterrupt() {
    if (m_ActorModelData) m_ActorModelData->AnimatorInterrupt();
}

void TrunBattleActor::SetAnimateAlways() {
    if (m_ActorModelData && m_ActorModelData->m_Animator)
        m_ActorModelData->m_Animator->cullingMode = engine::AnimatorCullingMode::AlwaysAnimate;
}

bool TrunBattleActor::HasModel() { return static_cast<bool>(m_ActorModelData); }

engine::Transform* TrunBattleActor::GetDummyByName(std::string_view name) {
    return m_ActorModelData ? m_ActorModelData->GetDummyByName(name) : nullptr;
}

void TrunBattleActor::SetSlowMotion(bool on) {
    if (m_ActorModelData) m_ActorModelData->SetSlowMotion(on);
}

void TrunBattleActor::SetStandDummy(engine::Transform* point) {
    m_StandDummy = point;
    // The attack point is the first child of the stand point, and is empty when there is no stand
    // point or it has no children.
    m_AttackDummy = point != nullptr && point->childCount() > 0 ? point->GetChild(0) : engine::Ref<engine::Transform>();
}

// The rotation is stored as well as applied, because UpdateMove turns the actor while walking and
// restores this facing on arrival.
void TrunBattleActor::SetSourceRot(const engine::Quaternion& rotation) {
    transform()->SetRotation(rotation);
    m_SourceRotation = rotation;
}

void TrunBattleActor::ResumeToSourceRot() { transform()->SetRotation(m_SourceRotation); }

void TrunBattleActor::SetVisible(bool visible) {
    if (m_ColorControler) m_ColorControler->SetMeshEnable(visible);
}

void TrunBattleActor::SwitchMoveSpeed(bool isEnter) {
    // The speed is read when a move begins, so a change here affects the next MoveToDummy and not
    // a walk under way.
    m_MoveSpeed = FloatParam(isEnter ? EParamIndex::e334_EnterBatleMoveSpeed : EParamIndex::e333_BattleMoveSpeed);
}

// Prepares a walk that UpdateMove carries out. False means no walk was started, because there is
// no target or it is too near.
bool TrunBattleActor::MoveToDummy(engine::Transform* dummy) {
    if (dummy == nullptr) return false;
    m_TargetPos = dummy->position();
    m_SourcePos = transform()->position();
    const float distance = engine::Vector3::Distance(m_SourcePos, m_TargetPos);
    // Within 0.6 of the target the actor stays where it is and is not snapped to the point.
    if (distance <= 0.6f) return false;
    m_NowMoveSec = 0.0f;
    // A move speed the parameters do not give (0 or less) moves in one step.
    m_TotalMoveTime = m_MoveSpeed > 0.0f ? distance / m_MoveSpeed : 0.0f;
    m_MoveMode = true;
    return true;
}

// Advances the walk by one frame and returns true while it is still going. The call that reaches
// the target returns false, as does a call for a dead actor or with no walk running.
bool TrunBattleActor::UpdateMove(float deltaTime) {
    if (!IsAlive() || !m_MoveMode) return false;
    // The strict comparison also guards the division below: a total time of 0 skips straight to
    // the arrival step.
    if (m_NowMoveSec < m_TotalMoveTime) {
        transform()->SetPosition(engine::Vector3::Lerp(m_SourcePos, m_TargetPos, m_NowMoveSec / m_TotalMoveTime));
        const engine::Vector3 look = m_TargetPos - transform()->position();
        // At the target the direction is a zero vector, which gives no facing to turn to, so the
        // old rotation is kept.
        if (look.SqrMagnitude() > 0.0f) transform()->SetRotation(engine::Quaternion::LookRotation(look));
        // Time is added after the position is set, so the first call still stands at the source
        // point and the last step is left to the arrival code.
        m_NowMoveSec += deltaTime;
        return true;
    }
    transform()->SetRotation(m_SourceRotation);
    // Lands on the exact target, since the last interpolated position may fall short of it.
    transform()->SetPosition(m_TargetPos);
    m_MoveMode = false;
    return false;
}

// ---- hits ----

void TrunBattleActor::GetDamgeUIText(int damage, EBattleTextType& type, std::string& text, EBuffType& buffType,
                                     bool& buffInfo) {
    // The type is left as the caller set it when there is damage to show; only a result below 1
    // replaces it.
    buffType = eBFT_None;
    buffInfo = false;
    // An amount below 1 is shown as a buff notice with the zero-damage text instead of a number,
    // so it uses the buff label.
    if (damage < 1) {
        type = eBTT_BuffUp;
        text = Util::GetTextIndex(ETextIndex::eTI_980_ZeroDamge);
        buffType = eBFT_Positive;
        buffInfo = true;
    } else {
        text = std::to_string(damage);
    }
}

void TrunBattleActor::RaiseHud(const std::string& text, EBattleTextType type, float delay, bool buffInfo,
                               EBuffType buffType) {
    // Without attributes the text is still raised, under uid 0.
    const int uid = m_Attr != nullptr ? m_Attr->UId : 0;
    EventNote::Invoke(EventKeys::EVENT_UI_SHOW_HUD,
                      std::make_shared<SHUDTextData>(text, uid, type, delay, buffInfo, buffType));
}

// Shows one share of an attack on this actor. An attack may arrive in several calls whose
// percentages add up in m_ShownPer, and the amounts already shown build up in NowTurnViewDamge.
// The result is the amount as text even when the floating text is hidden, and empty when there is
// no amount to show.
std::string TrunBattleActor::DoHurt(bool finalAttack, bool hasForce, int damgePer, const STurnDamageData& damage,
                                    bool hideHID) {
    (void)finalAttack;
    BattleAttrData* attacker = AsAttr(damage.m_InAttacker);
    if (attacker == nullptr || m_Attr == nullptr) {
        Util::ErrorProcess("UnProcess Error");
        return {};
    }
    // A percentage of 0 or less means the attack comes as a single hit.
    const int percent = damgePer <= 0 ? 100 : damgePer;
    if (m_ShownPer == 0) m_NowForce = 0.0f;  // a new attack on this actor
    m_ShownPer += percent;
    const bool completes = m_ShownPer >= 100;
    // Back to zero, so the next call counts as a new attack. Shares of 30 and 70 complete on the
    // second call; a lone 100 completes at once.
    if (completes) m_ShownPer = 0;
    // This share's part of the turn's damage; the share that completes the
    // attack takes what the earlier shares left.
    auto amountOf = [&](int total) {
        // The remainder makes the shares add up despite rounding down. With a total of 7 in two
        // halves, the first shows 3 and the second 7 - 3 = 4.
        if (completes) return total - m_Attr->NowTurnViewDamge();
        return static_cast<int>(static_cast<float>(total) * ShareOf(percent));
    };
    switch (damage.BattleDamageAct()) {
        case eBDA_Heal: {
            const int amount = amountOf(m_Attr->NowTurnDirectDamge);
            const int shown = std::abs(amount);
            // The signed amount is added, not the shown one, so that the final remainder is taken
            // from the same kind of number as the total.
            m_Attr->SetNowTurnViewDamge(m_Attr->NowTurnViewDamge() + amount);
            if (shown >= 1 && !hideHID)
                RaiseHud(std::to_string(shown), damage.m_OutCirt ? eBTT_CriHeal : eBTT_Heal, 0.0f, false, eBFT_None);
            // A healed actor is made kinematic, so physics forces no longer push it.
            SetForceKinematic();
            // Only a hero healed by someone else plays this reaction; healing oneself does not
            // trigger it.
            if (m_Attr->BattleBioType == eBBT_Hero && attacker != m_Attr) SwitchAnState(IActorAnimState::Society01);
            return std::to_string(shown);
        }
        case eBDA_AttrGain:
            if (m_Attr->BattleBioType == eBBT_Hero && attacker != m_Attr) SwitchAnState(IActorAnimState::Society01);
            return {};
        case eBDA_Attack: {
            EBattleTextType type = eBTT_AU;
            TurnBattleManager* manager = m_Attr->Manager();
            TurnBattleDataBase* database = manager != nullptr ? manager->DataBase() : nullptr;
            // A critical hit takes precedence over the check for who attacked. GetDamgeUIText may
            // still replace the type when the amount is below 1.
            if (damage.m_OutCirt) type = eBTT_Cri;
            else if (database != nullptr && database->IsPlayer(attacker->BioID)) type = eBTT_AE;
            const int amount = amountOf(m_Attr->NowTurnDirectDamge);
            std::string text;
            EBuffType buffType = eBFT_None;
            bool buffInfo = false;
            GetDamgeUIText(amount, type, text, buffType, buffInfo);
            m_Attr->SetNowTurnViewDamge(m_Attr->NowTurnViewDamge() + amount);
            // This spell flag hides only the floating text. The shown total, the shield, the hurt
            // animation and the push go on as usual.
            const bool hiddenBySpell = damage.m_InSpellData != nullptr && (damage.m_InSpellData->m_SpellOperFlag & 4) != 0;
            if (!hideHID && !hiddenBySpell) RaiseHud(text, type, 0.0f, buffInfo, buffType);
            if (BattleInstControler* controler = m_Attr->InstControler())
                if (const auto& result = controler->GenBattleInstTriggerResult(m_Attr->UId); result && result->Shiled)
                    result->Shiled->HitShiled(static_cast<float>(percent));
            m_Attr->NotifyAll();
            SwitchAnState(IActorAnimState::Hurt01);
            if (hasForce) {
                // An attacker with a shoot range above 0 pushes with the shooting force, any other
                // with the close one.
                const float force = attacker->ShootRange > 0 ? m_ShootForce : m_CloseForce;
                m_NowForce += force;
                // The force is counted before the test, so the hit that takes the total past the
                // limit gives no push itself. The push goes against the actor's forward direction.
                if (m_NowForce <= MAX_ADD_FORCE && m_RigidBody)
                    m_RigidBody->AddForce(transform()->forward() * -force);
            }
            return text;
        }
        default: return {};
    }
}

void TrunBattleActor::DoSpecialDeferDamgeAction(int damgePer, const STurnDamageData& damage) {
    // The delay grows before each text is raised, so three results appear at 0.2, 0.4 and 0.6 and
    // do not cover each other at once.
    float delay = 0.0f;
    for (int value : damage.MultiDamgeResultList) {
        delay += 0.2f;
        EBattleTextType type = eBTT_AE;
        std::string text;
        EBuffType buffType = eBFT_None;
        bool buffInfo = false;
        // Each result is scaled on its own: 250 at 50 percent shows 125. Shares are not tracked
        // here as they are in DoHurt.
        GetDamgeUIText(static_cast<int>(static_cast<float>(value) * ShareOf(damgePer)), type, text, buffType, buffInfo);
        RaiseHud(text, type, delay, buffInfo, buffType);
    }
}

// Shows what the actor absorbed and what was thrown back at it, each scaled to this share. The
// turn's totals are only read, so calling this does not change them.
void TrunBattleActor::DoSpecialAttackDamgeAction(int damgePer) {
    if (m_Attr == nullptr) return;
    const float share = ShareOf(damgePer);
    float delay = 0.0f;
    if (m_Attr->NowTurnAbsorbDamage >= 1) {
        RaiseHud(std::to_string(static_cast<int>(share * static_cast<float>(m_Attr->NowTurnAbsorbDamage))), eBTT_Heal,
                 0.0f, false, eBFT_None);
        // The rebound text waits only when an absorb text was shown before it; otherwise it
        // appears at once.
        delay = 0.2f;
    }
    if (m_Attr->NowTurnReboundDamage >= 1) {
        EBattleTextType type = eBTT_AE;
        std::string text;
        EBuffType buffType = eBFT_None;
        bool buffInfo = false;
        // The test above looks at the whole total, so a small share can still come to 0.
        // GetDamgeUIText then gives the zero-damage notice.
        GetDamgeUIText(static_cast<int>(share * static_cast<float>(m_Attr->NowTurnReboundDamage)), type, text,
                       buffType, buffInfo);
        RaiseHud(text, type, delay, buffInfo, buffType);
    }
}

// ---- physics ----

void TrunBattleActor::SetForceKinematic() {
    if (m_RigidBody) m_RigidBody->SetKinematic(true);
}

void TrunBattleActor::SetForceDyna() {
    if (m_RigidBody) m_RigidBody->SetKinematic(false);
}

bool TrunBattleActor::IsRigidBodyStop() {
    // No body, or a kinematic one, counts as stopped, since neither is being carried along by
    // forces.
    return !m_RigidBody || m_RigidBody->isKinematic() || m_RigidBody->velocity().Magnitude() <= kStopSpeed;
}

// ---- buffs and effects ----

void TrunBattleActor::SetBuffAction(std::string_view action) {
    const IActorAnimState state = TransActionStringToState(action);
    if (state == IActorAnimState::None) return;
    // Condition02 outranks Condition, so the weaker request does not replace it.
    if (NowAnimState() == IActorAnimState::Condition02 && state == IActorAnimState::Condition) return;
    SwitchAnState(state);
    SetActionLoop(true);
    // Set only after the switch: the gate refuses states other than Condition, Condition02 and
    // Dead while a buff action is held, so setting it earlier could block the very state being
    // started.
    m_BuffAction = state;
}

void TrunBattleActor::RefreshBuffAction() {
    if (m_Attr == nullptr) return;
    const std::vector<int>& actions = m_Attr->BuffActionIDList();
    if (!actions.empty()) {
        // Only the first buff in the list decides the pose; the others have no say while it is
        // there.
        const int buffID = actions.front();
        std::shared_ptr<BuffCommandData> data =
            m_Attr->BuffIntegrate ? m_Attr->BuffIntegrate->GetBuffCommandData(buffID, false) : nullptr;
        const BuffQueryRow* row = BuffHelper::GetBuffDataFromQueryRowAndTempData(buffID);
        if (!data || row == nullptr) return;
        // A transferred buff has its own action code in the row, a number that is turned into text
        // for the same lookup.
        const std::string code = data->isTransferBuff ? std::to_string(row->m_TransBuffAction) : std::string(row->m_BuffAction);
        const IActorAnimState state = TransActionStringToState(code);
        if (state != IActorAnimState::None) SwitchAnState(state);
        return;
    }
    SetActionLoop(false);
    if (m_BuffAction != IActorAnimState::None) {
        // Cleared before the switch, because the gate would refuse Idle while a buff action is
        // still held.
        m_BuffAction = IActorAnimState::None;
        SwitchAnState(IActorAnimState::Idle);
    }
}

void TrunBattleActor::RemoveEffect(int instanceID) {
    // An id of 0 stands for no effect, so callers can pass an unset id. The validity check avoids
    // reaching for the manager when there is none to use.
    if (instanceID != 0 && EffectManager::IsValid()) EffectManager::instance()->RemoveEffectByInstanceID(instanceID);
}

void TrunBattleActor::RefreshBuffEffect(int buffID, bool isTransferred, std::string_view effectName,
                                        std::string_view locationName) {
    // Own and transferred buffs are tracked apart, so the same buff id can hold one effect of each
    // kind.
    std::map<int, int>& mapping = isTransferred ? m_TransBuffEffectInstanceIDMapping : m_BuffEffectInstanceIDMapping;
    if (auto it = mapping.find(buffID); it != mapping.end()) {
        // The old effect goes first, so a refresh replaces it instead of stacking a second one
        // that no id would track.
        RemoveEffect(it->second);
        mapping.erase(it);
    }
    // An empty name therefore just takes the buff's effect away.
    if (effectName.empty()) return;
    engine::Transform* dummy = m_ActorModelData ? m_ActorModelData->GetDummyByName(locationName) : nullptr;
    if (dummy == nullptr) {
        Util::ErrorProcess("Buff位置措誤:" + std::string(locationName));
        return;
    }
    const int id = EffectManager::instance()->AddEffectOnDummy(effectName, dummy, -2.0f, false, false, true);
    mapping[buffID] = id;
}

void TrunBattleActor::RemoveBuffEffect(const BuffQueryRow* row, bool isTransferred) {
    if (row == nullptr) return;
    std::map<int, int>& mapping = isTransferred ? m_TransBuffEffectInstanceIDMapping : m_BuffEffectInstanceIDMapping;
    // A buff that has no tracked effect is passed over, so removing it twice does no harm.
    if (auto it = mapping.find(row->m_BuffID); it != mapping.end()) {
        RemoveEffect(it->second);
        mapping.erase(it);
    }
}

void TrunBattleActor::RemoveAllEffect() {
    for (const auto& [buff, id] : m_BuffEffectInstanceIDMapping) RemoveEffect(id);
    for (const auto& [buff, id] : m_TransBuffEffectInstanceIDMapping) RemoveEffect(id);
    // This list also holds the lasting shield effects, since they are added through
    // AddOtherEffect.
    for (int id : m_OtherEffectInstanceID) RemoveEffect(id);
}

void TrunBattleActor::AddBuffInfoText(const BuffQueryRow* row, bool isTransferred) {
    if (row == nullptr) return;
    const std::string& text = isTransferred ? row->m_transInfoText : row->m_infoText;
    const EBuffType type = isTransferred ? row->m_BuffTransType : row->m_BuffType;
    if (text.empty()) return;
    // Other buff types raise no text, even when the row has words for them.
    if (type == eBFT_Positive) RaiseHud(text, eBTT_BuffUp, 0.0f, true, eBFT_Positive);
    else if (type == eBFT_Negative) RaiseHud(text, eBTT_BuffDown, 0.0f, true, eBFT_Negative);
}

int TrunBattleActor::AddOtherEffect(std::string_view name, engine::Transform* at, float existTime, bool keepRotate) {
    const int id = EffectManager::instance()->AddEffectOnDummy(name, at, existTime, false, false, keepRotate);
    // Only a real id is recorded, so RemoveAllEffect can later take down what was added here.
    if (id != 0) m_OtherEffectInstanceID.push_back(id);
    return id;
}

bool TrunBattleActor::IsBoss() { return m_Attr != nullptr && m_Attr->GetBioType() == EBioType::eBT_Boss; }

// The node that holds the model, or the actor's own node when the model is absent or has no
// parent, so callers get a usable place in either case.
engine::Transform* TrunBattleActor::ModelParent() {
    if (!m_ActorModelData) return transform();
    engine::Ref<engine::Transform> parent = m_ActorModelData->transform()->parent();
    return parent ? parent.get() : transform();
}

void TrunBattleActor::SetHitEffect(std::string_view effectName) {
    AddOtherEffect(effectName, m_ActorModelData ? m_ActorModelData->GetDummyByName("L04") : nullptr, 2.0f, true);
}

void TrunBattleActor::SetDeadEffect() {
    // A boss gets its own effect at the model's parent node; others get theirs at a named point of
    // the model, which is null without a model.
    if (IsBoss()) AddOtherEffect("s90502", ModelParent(), 2.0f, true);
    else AddOtherEffect("s90501", m_ActorModelData ? m_ActorModelData->GetDummyByName("L12") : nullptr, 2.0f, true);
}

// Each kind of shield has a gain, a lasting and a release effect, with separate names for bosses.
// Only the lasting ones have their ids kept, because a later release must find and remove them.
void TrunBattleActor::SetShieldEffect(EShieldState state) {
    const bool boss = IsBoss();
    engine::Transform* l04 = m_ActorModelData ? m_ActorModelData->GetDummyByName("L04") : nullptr;
    switch (state) {
        case ESS_GetCountShield: AddOtherEffect(boss ? "s01444" : "s01304", l04, 2.0f, true); break;
        case ESS_KeepCountShield:
            // The count and value shields use separate ids, so releasing one leaves the other's
            // effect running.
            m_KeepCountShieldID = AddOtherEffect(boss ? "s01445" : "s01305", ModelParent(), -2.0f, false);
            break;
        case ESS_ReleaseCountShield:
            AddOtherEffect(boss ? "s01446" : "s01306", l04, 2.0f, true);
            // The lasting effect is removed by its stored id, which is then set to 0. A release
            // without a kept shield passes 0, and RemoveEffect does nothing.
            RemoveEffect(m_KeepCountShieldID);
            m_KeepCountShieldID = 0;
            break;
        case ESS_GetValueShield: AddOtherEffect(boss ? "s01441" : "s01301", l04, 2.0f, true); break;
        case ESS_KeepValueShield:
            m_KeepValueShieldID = AddOtherEffect(boss ? "s01442" : "s01302", ModelParent(), -2.0f, false);
            break;
        case ESS_ReleaseValueShield:
            AddOtherEffect(boss ? "s01443" : "s01303", l04, 2.0f, true);
            RemoveEffect(m_KeepValueShieldID);
            m_KeepValueShieldID = 0;
            break;
    }
}

}  // namespace TzTurnBattle
