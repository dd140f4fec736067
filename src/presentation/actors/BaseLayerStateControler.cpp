/*
 * Turns the animator's enter and exit callbacks into actor states and hands them to a receiver.
 * The shared base class asks its subclass for the state through GetAnimationState and calls Enter
 * or Exit only when the answer is not None and the receiver's owner still lives. SetReciver has to
 * run first, since both subclasses answer None without a receiver. A third behaviour works on the
 * animator's parameters alone, and the function at the end makes the behaviour types known to the
 * engine.
 */
#include "presentation/actors/BaseLayerStateControler.h"

#include <array>
#include <utility>

#include "data/tables/VarDefine.h"
#include "presentation/actors/IStateReciver.h"

namespace {

// One row of the lookup table. The path includes the layer name, since that whole text is what
// gets hashed and compared.
struct PathState {
    const char* path;
    IActorAnimState state;
};

// The base layer's states in the order they are compared ("battle01" first,
// which depends on the battle mode).
constexpr PathState kBaseStates[] = {
    {"Base Layer.attack01", IActorAnimState::Attack1},     {"Base Layer.attack02", IActorAnimState::Attack2},
    {"Base Layer.dead01", IActorAnimState::Dead},          {"Base Layer.condition01", IActorAnimState::Condition},
    {"Base Layer.condition02", IActorAnimState::Condition02}, {"Base Layer.hurt01", IActorAnimState::Hurt01},
    {"Base Layer.shoot01", IActorAnimState::Shoot1},       {"Base Layer.shoot02", IActorAnimState::Shoot2},
    {"Base Layer.shoot03", IActorAnimState::Shoot3},       {"Base Layer.shoot04", IActorAnimState::Shoot4},
    {"Base Layer.shoot51", IActorAnimState::Shoot51},      {"Base Layer.magic01", IActorAnimState::Magic01},
    {"Base Layer.trigger01", IActorAnimState::Trigger},    {"Base Layer.society01", IActorAnimState::Society01},
    {"Base Layer.society02", IActorAnimState::Society02},  {"Base Layer.society03", IActorAnimState::Society03},
    {"Base Layer.society04", IActorAnimState::Society04},  {"Base Layer.society05", IActorAnimState::Society05},
    {"Base Layer.society06", IActorAnimState::Society06},  {"Base Layer.society07", IActorAnimState::Society07},
    {"Base Layer.society08", IActorAnimState::Society08},  {"Base Layer.society09", IActorAnimState::Society09},
    {"Base Layer.society10", IActorAnimState::Society10},  {"Base Layer.society11", IActorAnimState::Society11},
    {"Base Layer.society12", IActorAnimState::Society12},  {"Base Layer.society13", IActorAnimState::Society13},
    {"Base Layer.society14", IActorAnimState::Society14},  {"Base Layer.society15", IActorAnimState::Society15},
    {"Base Layer.society16", IActorAnimState::Society16},
};

// The hashes, worked out once.
const std::array<std::pair<int, IActorAnimState>, std::size(kBaseStates)>& BaseHashes() {
    // Built on the first call and shared by all controllers afterwards. The array takes its size
    // from kBaseStates, so a new row there needs no change here.
    static const auto hashes = [] {
        std::array<std::pair<int, IActorAnimState>, std::size(kBaseStates)> h{};
        for (size_t i = 0; i < std::size(kBaseStates); ++i)
            h[i] = {engine::Animator::StringToHash(kBaseStates[i].path), kBaseStates[i].state};
        return h;
    }();
    return hashes;
}

// The limit itself counts as battle: 0.5 gives true, 0.49 gives false. AnimatorBehaviour below
// writes only 1 or 0 to this parameter.
bool InBattleMode(engine::Animator& animator) { return animator.GetFloat(VarDefine::ANIM_BATTLE()) >= 0.5f; }

}  // namespace

void LayerStateControler::SetReciver(IStateReciver* stateReciver, engine::Ref<engine::Object> owner) {
    m_StateReciver = stateReciver;
    m_ReciverOwner = std::move(owner);
}

void LayerStateControler::clearReciver() {
    m_StateReciver = nullptr;
    m_ReciverOwner = nullptr;
}

// The raw pointer is given out only while the owner is alive, so a destroyed owner silences the
// controller even if clearReciver was not called.
IStateReciver* LayerStateControler::Reciver() const { return m_ReciverOwner ? m_StateReciver : nullptr; }

void LayerStateControler::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int) {
    // Stored before the None check, so entering an unlisted state replaces the previous value with
    // None as well.
    m_ActorAnimState = GetAnimationState(animator, stateInfo);
    if (m_ActorAnimState == IActorAnimState::None) return;
    if (IStateReciver* r = Reciver()) r->Enter(this, m_ActorAnimState);
}

void LayerStateControler::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int) {
    // Leaving does not touch m_ActorAnimState. If "Battle" fell from 1 to 0 inside "battle01",
    // Enter reported Idle and this reports Stand.
    const IActorAnimState state = GetAnimationState(animator, stateInfo);
    if (state == IActorAnimState::None) return;
    if (IStateReciver* r = Reciver()) r->Exit(this, state);
}

int BaseLayerStateControler::State_Battle01() {
    static const int hash = engine::Animator::StringToHash("Base Layer.battle01");
    return hash;
}

IActorAnimState BaseLayerStateControler::GetAnimationState(engine::Animator& animator,
                                                          const engine::AnimatorStateInfo& stateInfo) {
    if (!Reciver()) return IActorAnimState::None;
    // Tested apart from the table because this one path stands for two states.
    if (stateInfo.fullPathHash == State_Battle01())
        return InBattleMode(animator) ? IActorAnimState::Idle : IActorAnimState::Stand;
    for (const auto& [hash, state] : BaseHashes())
        if (stateInfo.fullPathHash == hash) return state;
    return IActorAnimState::None;
}

int MoveLayerStateControler::Move_State() {
    static const int hash = engine::Animator::StringToHash("Move Layer.move");
    return hash;
}

IActorAnimState MoveLayerStateControler::GetAnimationState(engine::Animator& animator,
                                                          const engine::AnimatorStateInfo& stateInfo) {
    if (!Reciver()) return IActorAnimState::None;
    if (stateInfo.fullPathHash == Move_State())
        return InBattleMode(animator) ? IActorAnimState::Move : IActorAnimState::Walk;
    return IActorAnimState::None;
}

void AnimatorBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // The looping case returns early, so "Battle" keeps its value while an action repeats.
    if (animator.GetBool(VarDefine::ANIM_LOOP())) {
        animator.SetTrigger(VarDefine::ANIM_TRIGGER());
        return;
    }
    // Layer 0 is asked whatever layer this behaviour sits on; the passed state info and layer
    // index are not used.
    const engine::AnimatorStateInfo current = animator.GetCurrentAnimatorStateInfo(0);
    if (current.tagHash == 0) return;  // untagged (the hash of no text is 0)
    animator.SetFloat(VarDefine::ANIM_BATTLE(), current.tagHash == VarDefine::TAG_BATTLE() ? 1.0f : 0.0f);
}

void RegisterActorStateBehaviours() {
    // The static initializer runs on the first call only, so later calls do not register the types
    // again.
    static const bool done = [] {
        engine::StateMachineBehaviour::Register<BaseLayerStateControler>();
        engine::StateMachineBehaviour::Register<MoveLayerStateControler>();
        engine::StateMachineBehaviour::Register<AnimatorBehaviour>();
        return true;
    }();
    (void)done;
}
