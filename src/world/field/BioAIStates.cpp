// The field creature's states: born, wander, wait, path, return, idle,
// chase and dead. Shared, stateless instances; the creature and its
// behaviour object hold everything per creature. Setting the speed value v
// makes the creature cover v x 0.25 units a second.
#include "engine/Transform.h"
#include "world/field/BioActor.h"

namespace {

// None means that no animation is set, so the creature keeps the one it is playing.
void Play(BioActor& actor, IActorAnimState state) {
    if (state != IActorAnimState::None) actor.SwitchAnState(state);
}

void Chase(BioActor& actor) { actor.FSM()->ChangeState(ChaseBioAIStates::Instance()); }

// True when the behaviour object is bound to this very creature. The born and idle states check it
// before they use the behaviour.
bool Valid(BioActor& actor) { return actor.Behaviour().Actor() == &actor; }

}  // namespace

// The function-local static is built on first use and shared by all creatures, so a state class
// must not hold data about one of them.
#define TZ_BIO_INSTANCE(Name)     \
    Name* Name::Instance() {      \
        static Name instance;     \
        return &instance;         \
    }
TZ_BIO_INSTANCE(BornBioAIStates)
TZ_BIO_INSTANCE(WanderBioAIStates)
TZ_BIO_INSTANCE(WaitBioAIStates)
TZ_BIO_INSTANCE(PathBioAIStates)
TZ_BIO_INSTANCE(ReturnAIStates)
TZ_BIO_INSTANCE(IdleBioAIStates)
TZ_BIO_INSTANCE(ChaseBioAIStates)
TZ_BIO_INSTANCE(DeadBioAIStates)
#undef TZ_BIO_INSTANCE

void BornBioAIStates::Enter(BioActor& actor) {
    if (!Valid(actor)) return;
    actor.Behaviour().SetMoveSpeed(actor.MoveSpeed());
    Play(actor, actor.BornAnimState());
    // Stand and Idle are left out here; for other born animations LoopBorn decides whether they
    // repeat. One that does not repeat leads on to the normal states through BioActor::IActionEnd.
    if (actor.BornAnimState() != IActorAnimState::Stand && actor.BornAnimState() != IActorAnimState::Idle)
        actor.SetActionLoop(actor.LoopBorn);
}
void BornBioAIStates::Execute(BioActor& actor) {
    if (Valid(actor) && actor.Behaviour().EnemyDetection()) Chase(actor);
}

void WanderBioAIStates::Enter(BioActor& actor) {
    actor.Behaviour().SetMoveSpeed(actor.MoveSpeed());
    Play(actor, IActorAnimState::Stand);
    Play(actor, IActorAnimState::Walk);
}
void WanderBioAIStates::Execute(BioActor& actor) {
    SceneActorBehaviour& b = actor.Behaviour();
    // The order is the priority: an enemy comes first, then leaving the range, and only then the
    // next step. A Move that returns false leads to a wait.
    if (b.EnemyDetection()) Chase(actor);
    else if (!b.ActRangeCheck()) actor.FSM()->ChangeState(ReturnAIStates::Instance());
    else if (!b.Move()) actor.FSM()->ChangeState(WaitBioAIStates::Instance());
}

void WaitBioAIStates::Enter(BioActor& actor) {
    actor.Behaviour().SetMoveSpeed(0.0f);
    Play(actor, IActorAnimState::Stand);
}
void WaitBioAIStates::Execute(BioActor& actor) {
    SceneActorBehaviour& b = actor.Behaviour();
    if (b.EnemyDetection()) Chase(actor);
    else if (b.Wait()) actor.ResetFSM();
}

void PathBioAIStates::Enter(BioActor& actor) {
    actor.Behaviour().SetMoveSpeed(actor.MoveSpeed());
    Play(actor, IActorAnimState::Walk);
}
void PathBioAIStates::Execute(BioActor& actor) {
    SceneActorBehaviour& b = actor.Behaviour();
    if (b.EnemyDetection()) Chase(actor);
    else if (!b.GotoNextPoint()) actor.FSM()->ChangeState(WanderBioAIStates::Instance());
}

void ReturnAIStates::Enter(BioActor& actor) {
    actor.Behaviour().SetMoveSpeed(actor.MoveSpeed());
    Play(actor, IActorAnimState::Stand);
    Play(actor, IActorAnimState::Walk);
}
void ReturnAIStates::Execute(BioActor& actor) {
    SceneActorBehaviour& b = actor.Behaviour();
    // Reaching the born position resets the states. Until then a detected enemy can still turn the
    // creature round into a new chase, with its hatred flag kept.
    if (b.EnemyDetection()) Chase(actor);
    else if (b.ReturnBornPos()) actor.ResetFSM();
}

void IdleBioAIStates::Enter(BioActor& actor) {
    if (!Valid(actor)) return;
    actor.Behaviour().SetMoveSpeed(actor.MoveSpeed());
    Play(actor, IActorAnimState::Stand);
}
void IdleBioAIStates::Execute(BioActor& actor) {
    // Idle ends only when the target leaves the seek range; being in battle distance does not
    // start another chase.
    if (Valid(actor) && actor.Behaviour().CheckOutOfSeekRange()) actor.ResetFSM();
}

void ChaseBioAIStates::Enter(BioActor& actor) {
    SceneActorBehaviour& b = actor.Behaviour();
    if (actor.IsBattleMonster()) {
        // The flag is still set when the chase follows a return that was broken off. Such a
        // creature runs at once; a first chase turns to the target and starts the countdown
        // instead. ResetFSM clears the flag.
        if (actor.HatredChase()) {
            b.SetMoveSpeed(actor.ChaseSpeed());
            Play(actor, IActorAnimState::Idle);
            Play(actor, IActorAnimState::Move);
            return;
        }
        b.Reset();
        Play(actor, IActorAnimState::Stand);
        b.LookTarget();
        b.InitChaseCountDown();
        actor.SetHatredChase(true);
        return;
    }
    if (actor.IsNPC()) {
        b.Reset();
        Play(actor, IActorAnimState::Stand);
        b.LookTarget();
    }
}
void ChaseBioAIStates::Execute(BioActor& actor) {
    SceneActorBehaviour& b = actor.Behaviour();
    // Leaving the seek range is tested first and resets everything; leaving the chase range sends
    // the creature home; battle distance stops it. Only when none of these holds does it turn or
    // run.
    if (b.CheckOutOfSeekRange()) {
        actor.ResetFSM();
    } else if (b.CheckOutOfChaseRange()) {
        actor.FSM()->ChangeState(ReturnAIStates::Instance());
    } else if (b.CheckBattleDistance()) {
        actor.FSM()->ChangeState(IdleBioAIStates::Instance());
    } else if (actor.IsBattleMonster()) {
        // Until the countdown is over the monster stays in place and keeps facing the target.
        if (!b.ChaseCountDown()) {
            b.LookTarget();
            return;
        }
        // The comparison keeps the run animation from being started anew in each frame once the
        // chase speed is set.
        if (b.MoveSpeedValue() != actor.ChaseSpeed()) {
            b.SetMoveSpeed(actor.ChaseSpeed());
            Play(actor, IActorAnimState::Idle);
            Play(actor, IActorAnimState::Move);
        }
        b.Chase();
    } else if (actor.IsNPC()) {
        b.LookTarget();
    }
}

void DeadBioAIStates::Enter(BioActor& actor) { Play(actor, IActorAnimState::Dead); }
// Nothing here leaves the dead state; a change has to come from outside, as ResetFSM does.
void DeadBioAIStates::Execute(BioActor& actor) { (void)actor; }
