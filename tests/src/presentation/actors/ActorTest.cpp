// The actor base over the packed sample: a hero model spawned from the pool
// and bound to its actor, animation states sent to the model's animator, the
// model's clip events and layer reports reaching the actor's hooks as the
// frames go, slow motion, and buff effects on the model's dummy points.
#include "presentation/actors/IActor.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/IAsyncRequestLoad.h"
#include "assets/LoadingType.h"
#include "assets/ResourceLoader.h"
#include "battle/rules/BuffCommandData.h"
#include "battle/rules/BuffHelper.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/BioData.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/VarDefine.h"
#include "engine/App.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/pool/SpawnPool.h"
#include "presentation/actors/ActorComponents.h"
#include "presentation/actors/ActorEffectControler.h"
#include "presentation/actors/ActorLoadTool.h"
#include "presentation/actors/ActorModelData.h"
#include "presentation/actors/BaseLayerStateControler.h"
#include "presentation/actors/EffectManager.h"
#include "presentation/actors/ModelPool.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "src/presentation/staging/StagingFixture.h"

using engine::Animator;
using engine::Ref;
using engine::SceneObject;

// Records the hooks the model reaches.
class ProbeActor : public IActor {
public:
    // Calls are kept in the order they arrive, with states written as the integer value of their
    // enum, so a test can compare a whole sequence and not just find that a call happened.
    std::vector<std::string> hooks;
    // Set to true, this makes the actor veto state changes through
    // CanSwitchAniStateTemplateMethod, so SwitchAnState sends nothing to the animator.
    bool refuse = false;
    void LoadActorTemplateMethod() override { hooks.push_back("loaded"); }
    bool CanSwitchAniStateTemplateMethod(IActorAnimState) override { return !refuse; }
    void IAttackEnd() override { hooks.push_back("attack end"); }
    void IHit(int percent) override { hooks.push_back("hit " + std::to_string(percent)); }
    void IActionEnd() override { hooks.push_back("action end"); }
    void Enter(IActorAnimState s) override { hooks.push_back("enter " + std::to_string(static_cast<int>(s))); }
    void Exit(IActorAnimState s) override { hooks.push_back("exit " + std::to_string(static_cast<int>(s))); }
    void RecycleActorTemplateMethod() override { hooks.push_back("recycled"); }
};

namespace {

constexpr float kFrame = 0.05f;
// Both ids are filled during static initialisation, before a fixture runs, so the VarDefine calls
// behind them must work without anything SetUp prepares.
const int kActionId = VarDefine::ANIM_ACTIONID();
const int kTrigger = VarDefine::ANIM_TRIGGER();

class ActorTest : public tztest::StagingFixture {
protected:
    void SetUp() override {
        StagingFixture::SetUp();
        RegisterActorComponents();
        auto batch = ResourceLoader::Adapter()->AsyncRequestLoad(true);
        batch->Add("m001", LoadingType::Hero);
        batch->Add("m201", LoadingType::Bio);
        batch->Add("eff_buff01", LoadingType::Effect);
        batch->Add("eff_hit01", LoadingType::Effect);
        // A fatal failure here makes GoogleTest skip the test body, so no test goes on to spawn
        // models or effects from a batch that did not finish loading.
        ASSERT_TRUE(tztest::LoaderRun::Settle());
    }

    // The load is checked with EXPECT because GoogleTest's ASSERT macros need a function returning
    // void. A failed load therefore still returns the actor, but without model data, and callers
    // that dereference that data rely on the load having worked.
    Ref<ProbeActor> MakeActor(const char* model = "m001") {
        Ref<ProbeActor> actor = SceneObject::Create("actor")->AddComponent<ProbeActor>();
        EXPECT_TRUE(actor->LoadActor(EBioType::eBT_Hero, model));
        return actor;
    }

    // Needs an actor whose model is loaded, as the model data is dereferenced unchecked. The
    // reference belongs to the model, so it must not be used once the model has been destroyed.
    static Animator& AnimatorOf(IActor& actor) { return *actor.GetActorModelData()->m_Animator; }

    // A creature record of that id and model (no table row behind it).
    static std::shared_ptr<IBioData> Record(int id, EBioType type, const char* model) {
        // The id becomes the name of the actor's object when ActorLoadTool spawns it: 31 gives
        // "31" and -5 gives "-5".
        auto record = std::make_shared<BioData>(id);
        record->BioType = type;
        record->ModelIcon = model;
        return record;
    }
};

}  // namespace

TEST_F(ActorTest, LoadActorSpawnsAPooledModelUnderTheActorAndBindsItsModelData) {
    Ref<ProbeActor> actor = MakeActor();
    ASSERT_TRUE(actor->ModelRoot());
    EXPECT_EQ(actor->ModelRoot()->name(), "m001");
    EXPECT_EQ(actor->ModelRoot()->transform()->parent(), actor->transform());
    ASSERT_TRUE(actor->GetActorModelData());
    EXPECT_EQ(actor->GetActorModelData()->m_Actor.get(), actor.get());
    // Loading alone reports just this one hook. The enter report for the idle state comes from the
    // animator, which has not run yet; it arrives with the first Step below.
    EXPECT_EQ(actor->hooks, (std::vector<std::string>{"loaded"}));
    EXPECT_EQ(actor->BioType(), EBioType::eBT_Hero);
    // Dummies by their exact names; the cutscene rig is hidden.
    ASSERT_NE(actor->GetActorModelData()->GetDummyByName("L04"), nullptr);
    EXPECT_EQ(actor->GetActorModelData()->GetDummyByName("l04"), nullptr);
    // The model starts idle in battle mode; its first frame enters battle01.
    engine::App::Step(kFrame);
    EXPECT_EQ(AnimatorOf(*actor).CurrentStateName(0), "battle01");
    EXPECT_EQ(actor->hooks.back(), "enter " + std::to_string(static_cast<int>(IActorAnimState::Idle)));

    // A model the loader does not have falls back to the local load, which has nothing.
    Ref<ProbeActor> missing = SceneObject::Create("missing")->AddComponent<ProbeActor>();
    // The name is asked for in upper case but reported as m999, so the icon is lowercased before
    // it is used.
    EXPECT_FALSE(missing->LoadActor(EBioType::eBT_Hero, "M999"));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "LoadActor error - bioType:eBT_Hero modelIcon:m999"));
    EXPECT_FALSE(missing->GetActorModelData());
    EXPECT_FALSE(missing->LoadActor("x"));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "Model Icon InVaild"));
    // A model that was not pre-processed is held but never linked.
    Ref<SceneObject> raw = SceneObject::Create("m150");
    // The component is added by hand, so it carries none of the pre-processed data. The refusal
    // must leave no trace on either side: the model gets no back reference to the actor, and the
    // actor's load hook does not run.
    raw->AddComponent<ActorModelData>();
    Ref<ProbeActor> unlinked = SceneObject::Create("unlinked")->AddComponent<ProbeActor>();
    EXPECT_FALSE(unlinked->SetActorData(raw.get(), EBioType::eBT_Hero));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "編輯器未初始化,請確定有執行模型預先處理"));
    EXPECT_FALSE(raw->GetComponent<ActorModelData>()->m_Actor);
    EXPECT_TRUE(unlinked->hooks.empty());
}

TEST_F(ActorTest, ActorLoadToolSpawnsAModelUnderANewActorNamedByTheRecordAndBindsItsModelData) {
    Ref<ProbeActor> hero = ActorLoadTool::LoadActor<ProbeActor>(Record(31, EBioType::eBT_Hero, "m001"), {2, 0, -3});
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->gameObject()->name(), "31");
    EXPECT_TRUE(engine::Vector3::Approximately(hero->transform()->position(), {2, 0, -3}));
    EXPECT_EQ(hero->BioData()->ID(), 31);
    ASSERT_TRUE(hero->ModelRoot());
    EXPECT_EQ(hero->ModelRoot()->name(), "m001");
    EXPECT_EQ(hero->ModelRoot()->transform()->parent(), hero->transform());
    // The world position equals the one given to the actor, so the model hangs under it with no
    // offset of its own.
    EXPECT_TRUE(engine::Vector3::Approximately(hero->ModelRoot()->transform()->position(), {2, 0, -3}));
    ASSERT_TRUE(hero->GetActorModelData());
    EXPECT_EQ(hero->GetActorModelData()->m_Actor.get(), hero.get());
    EXPECT_EQ(hero->hooks, (std::vector<std::string>{"loaded"}));

    // A monster: its pre-processed model with its dummies and its own animator.
    Ref<ProbeActor> monster = ActorLoadTool::LoadActor<ProbeActor>(Record(-5, EBioType::eBT_Monster, "m201"));
    ASSERT_TRUE(monster);
    EXPECT_EQ(monster->gameObject()->name(), "-5");
    ASSERT_TRUE(monster->ModelRoot());
    EXPECT_EQ(monster->ModelRoot()->name(), "m201");
    ASSERT_TRUE(monster->GetActorModelData());
    EXPECT_EQ(monster->GetActorModelData()->m_Actor.get(), monster.get());
    // The lookup must return the very node in this spawned model's hierarchy, not one from the
    // asset or another copy; an effect attached to it would otherwise not follow this monster.
    EXPECT_EQ(monster->GetActorModelData()->GetDummyByName("L04"), monster->ModelRoot()->transform()->Find("L04").get());
    engine::App::Step(kFrame);
    EXPECT_EQ(AnimatorOf(*monster).CurrentStateName(0), "battle01");
    // SwitchAnState only sets animator parameters. The animator acts on them when a frame runs, so
    // the Step has to come before the state name is read.
    monster->SwitchAnState(IActorAnimState::Attack1);
    engine::App::Step(kFrame);
    EXPECT_EQ(AnimatorOf(*monster).CurrentStateName(0), "attack01");

    // A model the loader does not have: the actor still comes back, without a model.
    Ref<ProbeActor> missing = ActorLoadTool::LoadActor<ProbeActor>(Record(7, EBioType::eBT_Monster, "2999"));
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->gameObject()->name(), "7");
    EXPECT_FALSE(missing->GetActorModelData());
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "LoadActor error - bioType:eBT_Monster modelIcon:2999"));
    // A null record gives an empty reference, unlike a missing model, which still gives an actor.
    EXPECT_FALSE(ActorLoadTool::LoadActor<ProbeActor>(nullptr));
}

TEST_F(ActorTest, StatesBecomeAnimatorCommands) {
    using S = IActorAnimState;
    Ref<ProbeActor> actor = MakeActor();
    Animator& a = AnimatorOf(*actor);
    const int interrupt = VarDefine::ANIM_INTTERRUPT(), battle = VarDefine::ANIM_BATTLE();
    struct Case {
        S state;
        int action;
        float battle;  // -1: left as it was (1 from the start)
        int trigger, interrupt;
        S stored;
    };
    // Each row lists what one SwitchAnState call must leave behind. Attack1 sets action 201 and
    // fires the normal trigger once, while Hurt01 sets 1011 and fires the interrupt instead. Walk
    // and Move share action 302 and fire neither; the battle value alone tells them apart, 0
    // against 1. Stand is stored as Idle, so NowAnimState cannot distinguish the two.
    const Case cases[] = {
        {S::Attack1, 201, 1, 1, 0, S::Attack1}, {S::Attack2, 202, 1, 1, 0, S::Attack2},
        {S::Stand, 0, 0, 1, 0, S::Idle},        {S::Idle, 0, 1, 1, 0, S::Idle},
        {S::Walk, 302, 0, 0, 0, S::Walk},       {S::Move, 302, 1, 0, 0, S::Move},
        {S::Hurt01, 1011, 1, 0, 1, S::Hurt01},  {S::Dead, 401, 1, 1, 0, S::Dead},
        {S::Society03, 803, 1, 1, 0, S::Society03}, {S::Shoot51, 751, 1, 1, 0, S::Shoot51},
        {S::Magic01, 601, 1, 1, 0, S::Magic01},  {S::Trigger, 51, 1, 1, 0, S::Trigger},
    };
    for (const Case& c : cases) {
        a.SetFloat(battle, 1.0f);
        // The value -7 is no row's action, so a state that should write 0, such as Idle, cannot
        // pass on a leftover 0. Resetting the battle value above likewise keeps Stand's 0 from
        // leaking into the next row.
        a.SetInteger(kActionId, -7);
        // The counts keep growing over the rows, so each row is judged by its difference from
        // these starting values.
        const int triggers = a.TriggerCount(kTrigger), interrupts = a.TriggerCount(interrupt);
        actor->SwitchAnState(c.state);
        EXPECT_EQ(a.GetInteger(kActionId), c.action) << static_cast<int>(c.state);
        EXPECT_FLOAT_EQ(a.GetFloat(battle), c.battle) << static_cast<int>(c.state);
        EXPECT_EQ(a.TriggerCount(kTrigger) - triggers, c.trigger) << static_cast<int>(c.state);
        EXPECT_EQ(a.TriggerCount(interrupt) - interrupts, c.interrupt) << static_cast<int>(c.state);
        EXPECT_EQ(actor->NowAnimState(), c.stored);
    }
    // None changes nothing; an unknown value is a warning and is stored; a veto keeps the state.
    a.SetInteger(kActionId, -7);
    actor->SwitchAnState(S::None);
    EXPECT_EQ(a.GetInteger(kActionId), -7);
    // Trigger is the state of the table's last row. A row appended there changes what must be
    // expected here.
    EXPECT_EQ(actor->NowAnimState(), S::Trigger);
    actor->SwitchAnState(static_cast<S>(30));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Warning, "<color=red>Unknown State:</color> 30"));
    EXPECT_EQ(static_cast<int>(actor->NowAnimState()), 30);
    actor->refuse = true;
    actor->SwitchAnState(S::Attack1);
    // The -7 has survived both the unknown value 30 and the refused attack. An unknown state is
    // thus stored without an action id being written, which leaves the stored state and the
    // animator out of step.
    EXPECT_EQ(a.GetInteger(kActionId), -7);
    // The action texts.
    EXPECT_EQ(IActor::TransActionStringToState("3001"), S::Move);
    // This mapping is not the reverse of the table above: Walk sends action 302 too, but the text
    // "302" reads back as Move.
    EXPECT_EQ(IActor::TransActionStringToState("302"), S::Move);
    EXPECT_EQ(IActor::TransActionStringToState("1"), S::Stand);
    EXPECT_EQ(IActor::TransActionStringToState("816"), S::Society16);
    EXPECT_EQ(IActor::TransActionStringToState(""), S::None);
    EXPECT_EQ(IActor::TransActionStringToState("999"), S::None);
}

TEST_F(ActorTest, ClipEventsReachTheHooksInTimeOrderAndOneSoundPlays) {
    MakeAudioMgr();
    Ref<ProbeActor> actor = MakeActor();
    engine::App::Step(kFrame);
    // Drops the load report and the first enter into idle, so the list compared below starts with
    // the attack.
    actor->hooks.clear();
    actor->SwitchAnState(IActorAnimState::Attack1);
    // The attack (0.8 s) and the frame after it, back in battle01.
    Frames(18, kFrame);
    Complete();  // the sound's clip loads and plays
    const std::string attack = std::to_string(static_cast<int>(IActorAnimState::Attack1));
    const std::string idle = std::to_string(static_cast<int>(IActorAnimState::Idle));
    // The old state's exit comes before the new state's enter. Both hits and both end events fall
    // inside the attack, ahead of its exit, so hook code may still treat the attack as running
    // when they arrive.
    EXPECT_EQ(actor->hooks, (std::vector<std::string>{"exit " + idle, "enter " + attack, "hit 50", "hit 50",
                                                      "attack end", "action end", "exit " + attack, "enter " + idle}));
    EXPECT_EQ(Events(engine::AudioEvent::Kind::OneShot, "se_roar").size(), 1u);
    EXPECT_EQ(AnimatorOf(*actor).CurrentStateName(0), "battle01");
}

TEST_F(ActorTest, SlowMotionScalesTimeUntilItsEndAndNeverOutlivesItsState) {
    // A battle speed other than 1 makes a restored speed distinguishable from a plain reset: the
    // scale has to come back to 2, not to 1.
    GlobalPlayerSetting::SetBattleSpeed(2.0f);
    Ref<ProbeActor> actor = MakeActor();
    ActorModelData& model = *actor->GetActorModelData();
    engine::App::Step(kFrame);
    // Without the switch the event does nothing.
    model.SM(0.5f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    model.SetSlowMotion(true);
    actor->SwitchAnState(IActorAnimState::Attack1);
    bool slowed = false;
    // The limit of 40 frames keeps the test from hanging if the attack never ends. The break below
    // leaves as soon as the animator itself is out of attack01, even if the actor's stored state
    // has not changed.
    for (int i = 0; i < 40 && actor->NowAnimState() == IActorAnimState::Attack1; ++i) {
        engine::App::Step(kFrame);
        slowed = slowed || engine::Time::timeScale() == 1.0f;
        if (AnimatorOf(*actor).CurrentStateName(0) != "attack01") break;
    }
    EXPECT_TRUE(slowed);  // 2 x 0.5 between SM and EM
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.0f);
    // Hurt before the attack's EM: leaving the attack brings the battle speed back.
    engine::Time::SetTimeScale(2.0f);
    actor->SwitchAnState(IActorAnimState::Attack1);
    engine::App::Step(kFrame);
    ASSERT_EQ(AnimatorOf(*actor).CurrentStateName(0), "attack01");
    while (engine::Time::timeScale() == 2.0f && AnimatorOf(*actor).CurrentStateName(0) == "attack01")
        engine::App::Step(kFrame);
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // Hurt01 fires the interrupt trigger, so one frame is enough to leave the attack. The clip's
    // EM event is never reached, and the exit from the state has to restore the speed.
    actor->SwitchAnState(IActorAnimState::Hurt01);
    engine::App::Step(kFrame);
    EXPECT_EQ(AnimatorOf(*actor).CurrentStateName(0), "hurt01");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.0f);
    // A model switched off or destroyed while slowed brings the battle speed back too.
    model.SM(0.5f);
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    actor->HideActor();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.0f);
    actor->ShowActor();
    // The factor multiplies the battle speed and not the current scale: 2 x 0.25 = 0.5.
    model.SM(0.25f);
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    // Destroyed at once and not at the frame's end, so the speed can be checked without a Step.
    // From here on, the model reference above is dangling.
    engine::Object::DestroyImmediate(actor->ModelRoot().get());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.0f);
}

TEST_F(ActorTest, LayerControllersReportEnterAndExitByBattleMode) {
    Ref<ProbeActor> actor = MakeActor();
    Animator& a = AnimatorOf(*actor);
    auto* base = a.GetBehaviour<BaseLayerStateControler>();
    auto* move = a.GetBehaviour<MoveLayerStateControler>();
    ASSERT_TRUE(base && move);
    // Builds a state info with just the path hash set, so the controllers can be asked about a
    // state without the animator having to enter it.
    auto info = [&](const char* path) {
        engine::AnimatorStateInfo i;
        i.fullPathHash = Animator::StringToHash(path);
        return i;
    };
    a.SetFloat(VarDefine::ANIM_BATTLE(), 0.4f);
    EXPECT_EQ(base->GetAnimationState(a, info("Base Layer.battle01")), IActorAnimState::Stand);
    // The same clip state counts as Stand at 0.4 and as Idle at 0.5, so the battle threshold
    // includes 0.5 itself.
    a.SetFloat(VarDefine::ANIM_BATTLE(), 0.5f);
    EXPECT_EQ(base->GetAnimationState(a, info("Base Layer.battle01")), IActorAnimState::Idle);
    EXPECT_EQ(base->GetAnimationState(a, info("Base Layer.society16")), IActorAnimState::Society16);
    EXPECT_EQ(base->GetAnimationState(a, info("Base Layer.nowhere")), IActorAnimState::None);
    EXPECT_EQ(move->GetAnimationState(a, info("Move Layer.move")), IActorAnimState::Move);
    // Moving in battle mode, then stopping after the mode dropped: Enter(Move), then Exit(Walk).
    engine::App::Step(kFrame);
    actor->hooks.clear();
    actor->SwitchAnState(IActorAnimState::Move);
    engine::App::Step(kFrame);
    // The mode is read when a report is made, not remembered from the enter. Lowering it while the
    // move state is running turns the later exit into Walk, so hook code must not expect enter and
    // exit to come in matching pairs.
    a.SetFloat(VarDefine::ANIM_BATTLE(), 0.0f);
    actor->SetAction(0, -1);
    engine::App::Step(kFrame);
    const std::string moveS = std::to_string(static_cast<int>(IActorAnimState::Move));
    const std::string walkS = std::to_string(static_cast<int>(IActorAnimState::Walk));
    ASSERT_GE(actor->hooks.size(), 2u);
    EXPECT_EQ(actor->hooks[0], "enter " + moveS);
    EXPECT_EQ(actor->hooks[1], "exit " + walkS);
    // While the move layer works, the base layer's reports do not reach the actor.
    EXPECT_EQ(actor->GetActorModelData()->GetNowMachineBehaviour(), move);
    actor->hooks.clear();
    actor->GetActorModelData()->Enter(base, IActorAnimState::Attack1);
    EXPECT_TRUE(actor->hooks.empty());
    // A looping action fires the trigger again and leaves the mode alone.
    AnimatorBehaviour looping;
    a.SetBool(VarDefine::ANIM_LOOP(), true);
    const int triggers = a.TriggerCount(kTrigger);
    // Called directly on a behaviour that belongs to no animator, so the single extra trigger can
    // only come from this call.
    looping.OnStateEnter(a, info("Base Layer.attack01"), 0);
    EXPECT_EQ(a.TriggerCount(kTrigger), triggers + 1);
    EXPECT_FLOAT_EQ(a.GetFloat(VarDefine::ANIM_BATTLE()), 0.0f);
}

TEST_F(ActorTest, ABuffEffectSitsOnItsDummyForItsTime) {
    Ref<ProbeActor> actor = MakeActor();
    BuffQueryRow row;
    row.m_BuffID = 9101;
    row.m_BuffEffect = "eff_buff01";
    row.m_BuffLoc = "L04";
    row.m_TransEffect = "eff_hit01";
    row.m_TransLoc = "nowhere";
    row.m_TransTIme = 5;
    BuffHelper::AddNewTempBuff(row);
    BuffCommandData data;
    data.buffRemainTime = 30;  // tenths of a second
    const int id = actor->AddBuffEffect(9101, &data);
    ASSERT_NE(id, 0);
    Ref<SceneObject> effect = EffectManager::instance()->GetEffectObject(id);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->transform()->parent().get(), actor->GetActorModelData()->GetDummyByName("L04"));
    EXPECT_FLOAT_EQ(effect->GetComponent<ActorEffectControler>()->m_DestroyTimer, 3.0f);
    // The transition effect's dummy is missing: the actor's own node.
    data.isTransferBuff = true;
    const int trans = actor->AddBuffEffect(9101, &data);
    EXPECT_EQ(EffectManager::instance()->GetEffectObject(trans)->transform()->parent(), actor->transform());
    // No effect name, no row: nothing.
    row.m_BuffEffect.clear();
    // An id of 0 means no effect was made, so callers can test for it before looking the object
    // up.
    EXPECT_EQ(actor->SetEffectOnDummy(&row, false, 10), 0);
    EXPECT_EQ(actor->AddBuffEffect(9101, nullptr), 0);
    // The input is in tenths of a second, so 30 gives 3.0. The value -2 passes through because the
    // effect manager takes it as no time limit. Other values of zero or less would end there on
    // the first frame, so 0 and -5 become 1.5 s.
    for (auto [in, out] : {std::pair{-2.0f, -2.0f}, {0.0f, 1.5f}, {-5.0f, 1.5f}, {30.0f, 3.0f}})
        EXPECT_FLOAT_EQ(IActor::GetBuffExistTimer(in), out) << in;
    // Recycled, the actor's effects go back to the pool and so does its model.
    actor->RecycleActor();
    EXPECT_EQ(actor->hooks.back(), "recycled");
    // The effect is switched off within the call itself, and the reference still works because the
    // copy is pooled, not destroyed. The actor goes only with the next Step, which is why its
    // hooks can still be read above.
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_TRUE(EffectManager::instance()->effects().empty());
    engine::App::Step(kFrame);
    EXPECT_FALSE(actor);
}
