// The battle root: the damage-score grading, the rules it applies when
// combatants are placed and fall, the wave's end from outside the queue, and
// its life on the battle scene.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BattleFixture.h"
#include "assets/IRequestAsset.h"
#include "battle/engine/record/SBattlePreParePassData.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "battle/rules/BuffController.h"
#include "battle/rules/SHUDTextData.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "data/player/BioData.h"
#include "data/tables/BioQueryTable.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "src/data/player/CreatureRows.h"
#include "assets/ResourceLoader.h"
#include "support/PackedLoader.h"

namespace tztest {
namespace {

constexpr int kActivity = 2002;       // activity battle, scored, its top grade ends it
constexpr int kActivityFour = 2003;   // activity battle with four texts in its variable list
constexpr int kFixedBuffMonster = 10008;

// Adds two scored scenes, two buffs and a monster with a fixed buff to the common tables, and a
// shortcut that starts a single wave on a chosen scene.
class BattleManagerTest : public BattleFixture {
protected:
    void AddRows(TestTables& t) override {
        for (int id : {kActivity, kActivityFour}) {
            SceneQueryRow scene;
            scene.m_ID = id;
            scene.m_sceneType = ESceneType::eST_ActivityBattle;
            scene.m_sceneFlag = {1, 5};
            // The first entry is not a threshold; the numbers after it are. Both scenes have the
            // same type and flags, so the length of this list is what makes one graded and the
            // other not.
            scene.m_Variable1 = id == kActivity ? std::vector<std::string>{"x", "100", "200", "300", "400"}
                                                : std::vector<std::string>{"x", "100", "200", "300"};
            t.Row<SceneQueryTable>(scene);
        }
        // 56022 is the buff that the healer test looks for, and 904 is the fixed buff given to
        // kFixedBuffMonster below.
        for (int id : {56022, 904}) {
            BuffQueryRow buff;
            buff.m_BuffID = id;
            buff.m_BuffType = eBFT_Positive;
            t.Row<BuffQueryTable>(buff);
        }
        AddCreature(t, kFixedBuffMonster, EBioType::eBT_Monster, 1, eBJT_Melee).m_FixedBuff2 = 904;
    }
    // Starts one wave on the given scene, which must have a row because the lookup is
    // dereferenced. Every call makes a new manager, so the returned reference belongs to that
    // call's manager and should not be kept across the next one.
    TurnBattleDataBase& Wave(int scene, const SBattlePrePareData::BioList& home, const SBattlePrePareData::BioList& away) {
        MakeManager();
        Stage(home, {away});
        SBattlePreParePassData& wave = *m_Stage->CurrentBattle()->GetCurrentRound();
        // Stage builds its waves on kScene, so the id and the type are both replaced here, before
        // InitBattleGame reads the wave.
        wave.m_SceneID = scene;
        wave.m_SceneType = Scene(scene)->m_sceneType;
        m_Manager->InitBattleGame(wave);
        return *m_Manager->DataBase();
    }
};

// Thresholds 100, 200, 300, 400 (texts 1 to 4): each grade is a quarter of
// the bar.
TEST_F(BattleManagerTest, TheDamageScoreIsGradedByTheScenesThresholds) {
    Wave(kActivity, Heroes({50}), Monsters({10001}));
    EXPECT_TRUE(m_Manager->TotalDamgeMode);
    EXPECT_TRUE(m_Manager->TotalDamgeEndMode);
    EXPECT_EQ(m_Manager->DamgeEvaluateValue(), (std::vector<int>{100, 200, 300, 400}));
    struct Case {
        int damage;
        float bar;
        int grade;
        bool ends;
    };
    // The grade is the index of the highest threshold reached, or -1 below the first. Damage 50 is
    // half way to 100, so the bar is half of a quarter, 0.125. Damage 350 has passed three
    // thresholds and half of the next step, 0.75 + 0.125 = 0.875, with grade 2. Damage 900 stays
    // at a full bar and grade 3.
    for (const Case& c : {Case{0, 0.0f, -1, false}, Case{50, 0.125f, -1, false}, Case{300, 0.75f, 2, false},
                          Case{350, 0.875f, 2, false}, Case{400, 1.0f, 3, true}, Case{900, 1.0f, 3, true}}) {
        SCOPED_TRACE(c.damage);
        // The list is replaced, not added to, so the total is this case's damage alone. The
        // manager works from it on request and no frame has to be stepped.
        m_Stage->CurrentBattle()->TotalDamgeList = {c.damage};
        EXPECT_FLOAT_EQ(m_Manager->NowTotalDamgePer(), c.bar);
        EXPECT_EQ(m_Manager->DamgeEvaluateIndex(), c.grade);
        EXPECT_EQ(m_Manager->CheckTotalDamgeModeEnd(), c.ends);
        // This share is plain damage over the top threshold and is not capped: 900 gives 2.25
        // where the bar stops at 1.
        EXPECT_FLOAT_EQ(m_Manager->NowDamgePer(), static_cast<float>(c.damage) / 400.0f);
    }
    // A variable list of another length grades nothing.
    Wave(kActivityFour, Heroes({50}), Monsters({10001}));
    EXPECT_TRUE(m_Manager->DamgeEvaluateValue().empty());
    EXPECT_EQ(m_Manager->NowTotalDamgePer(), 0.0f);
    // The same -1 as for damage below the first threshold, so the index alone does not tell an
    // ungraded scene from a low score.
    EXPECT_EQ(m_Manager->DamgeEvaluateIndex(), -1);
}

TEST_F(BattleManagerTest, TheLastOneToThreeHealersOfASideGetTheirBuff) {
    struct Case {
        int healers;
        bool withMelee;
        bool buffed;
    };
    // The counts are those left after the defender falls. Three healers get the buff, four are too
    // many, and two healers with a living melee hero are not a side of healers alone.
    for (const Case& c : {Case{3, false, true}, Case{4, false, false}, Case{2, true, false}}) {
        SCOPED_TRACE(std::to_string(c.healers) + (c.withMelee ? " with a melee" : ""));
        // The defender, uid 9, is there to fall, since the rule is applied on a death. Healers
        // take uids from 1, so uid 1 is a healer in every case.
        SBattlePrePareData::BioList home = {std::make_shared<TestHero>(9, eBJT_Defense, 1000, 100, 10)};
        for (int k = 0; k < c.healers; ++k) home.push_back(std::make_shared<TestHero>(k + 1, eBJT_Heal, 1000, 100, 10));
        if (c.withMelee) home.push_back(std::make_shared<TestHero>(8, eBJT_Melee, 1000, 100, 10));
        TurnBattleDataBase& database = Wave(kScene, home, Monsters({10001}));
        // No frame is stepped between this and the check, so the buff has to be laid while the
        // death is being handled.
        database.HomeTeam().GetAttr(9)->SetHp(0);
        EXPECT_EQ(database.HomeTeam().GetAttr(1)->BuffIntegrate->ContainsBuff(56022), c.buffed);
    }
}

TEST_F(BattleManagerTest, AMonsterPlacedWithoutHitPointsGetsNoActorButItsFixedBuffs) {
    auto fallen = std::make_shared<BioData>(kFixedBuffMonster);
    MakeManager();
    Stage(Heroes({50}), {{fallen}});
    // The hit points are changed in the wave's own team data, which exists only after Stage and is
    // read by StartWave, so the edit has to sit between the two.
    m_Stage->CurrentBattle()->GetCurrentRound()->m_AwayTeam->m_BioDataList[0].m_Hp = 0;
    StartWave();
    // The fallen monster is fetched through the team's list, which still holds it although the
    // view made no actor for it.
    BattleAttrData* monster = m_Manager->DataBase()->AwayTeam().TeamActor()[0];
    EXPECT_EQ(monster->GetHp(), 0);
    EXPECT_EQ(Viewer()->GetActor(monster->UId), nullptr);
    EXPECT_TRUE(monster->BuffIntegrate->ContainsBuff(904));
    // The hero was placed: an actor bound to it, facing the away side.
    TestBattleActor* actor = Viewer()->GetActor(1);
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(actor->AttrData(), m_Manager->DataBase()->GetBattleBioAttr(1));
    EXPECT_EQ(actor->Forward(), 1);
    EXPECT_TRUE(actor->AnimateAlways());
}

TEST_F(BattleManagerTest, AWinFromOutsideWaitsForTheRunningAttack) {
    MakeManager();
    Stage(Heroes({50}), {Monsters({10001})});
    StartWave();
    // Zero damage on both sides keeps everyone alive, so the win can come only from the event
    // raised below.
    ScriptDamage(0);
    // Waits up to 100 frames, 10 s of game time, for an attack to be running. The loop also ends
    // at the limit, so the assertion after it makes sure that the attack was reached.
    for (int k = 0; k < 100 && Process().GetNowBattleCommandName() != eBCN_BattleNormalAttack; ++k) Step();
    ASSERT_EQ(Process().GetNowBattleCommandName(), eBCN_BattleNormalAttack);
    // The event is handled inside Invoke: the winner is set and the timer stopped at once, but the
    // running attack stays current and the next-battle command goes to the front of the queue. The
    // result is raised only once frames are stepped again.
    EventNote::Invoke(EventKeys::EVENT_WIN_BATTLE);
    EXPECT_EQ(m_Manager->WinnerTeam, eBBTT_HomeTeam);
    EXPECT_TRUE(HasEvent("TIMER_ACTIVE false"));
    EXPECT_EQ(Process().GetNowBattleCommandName(), eBCN_BattleNormalAttack);
    EXPECT_EQ(Process().WaitingNames().front(), eBCN_NextBattle);
    ASSERT_GT(RunUntilResult(), 0);
    EXPECT_EQ(Events().back(), "BATTLE_RESULT eBR_BattleWin");
}

TEST_F(BattleManagerTest, LeavingClosesTheQueueAndClearsTheBattle) {
    MakeManager();
    Stage(Heroes({50}), {Monsters({10001})});
    StartWave();
    EventNote::Invoke(EventKeys::EVENT_LEAVE_BATTLE);
    EXPECT_EQ(Process().GetNowBattleCommand(), nullptr);
    EXPECT_EQ(Process().WaitingCount(), 0u);
    EXPECT_FALSE(m_Stage->isBattle);
    EXPECT_TRUE(m_Manager->DataBase()->BattleBioDB().empty());
    EXPECT_EQ(m_Stage->CurrentBattle()->NowPass, 1);
    // Frames after leaving must not start a command again, which shows that the queue stays closed
    // and was not just emptied once.
    Step(5);
    EXPECT_EQ(Process().GetNowBattleCommand(), nullptr);
}

TEST_F(BattleManagerTest, EnergyPercentsAreOfAThousandAndTextsGoToTheView) {
    MakeManager();
    Stage(Heroes({50}), {Monsters({10001})});
    StartWave();
    BattleAttrData* hero = m_Manager->DataBase()->GetBattleBioAttr(1);
    // 10 percent of 1000 is 100 energy. It is passed in for a hero but read from the home team,
    // which holds the energy.
    m_Manager->ReceiveAddEpPer(hero, 10.0f);
    EXPECT_EQ(m_Manager->DataBase()->HomeTeam().NowEp(), 100.0f);
    auto text = std::make_shared<SHUDTextData>("0", 1, TzTurnBattle::eBTT_AE, 0.0f, false, eBFT_None);
    EventNote::Invoke(EventKeys::EVENT_UI_SHOW_HUD, text);
    ASSERT_EQ(Viewer()->huds.size(), 1u);
    // Compares the pointers, so the view must receive the very object that was sent and not a
    // copy.
    EXPECT_EQ(Viewer()->huds[0], text);
}

// A battle scene short of a camera is refused with an error that names what
// it lacks; the battle root keeps no view and no data.
TEST_F(BattleManagerTest, ABattleSceneWithoutItsCamerasIsRefusedWithAnError) {
    struct Case {
        std::vector<const char*> cameras;
        const char* error;
    };
    const Case cases[] = {
        {{}, "Missing Camera: the battle scene BattleSceneRoot has no CommCam/Camera1 and CommCam/Camera2"},
        {{"Camera2"}, "Missing Camera: the battle scene BattleSceneRoot has no CommCam/Camera1"},
        {{"Camera1"}, "Missing Camera: the battle scene BattleSceneRoot has no CommCam/Camera2"},
    };
    for (const Case& c : cases) {
        // Clears the log so that the count of exactly one error below covers this case alone.
        engine::Log::ClearCaptured();
        // The tree is built by hand because MakeManager creates both cameras and expects the scene
        // to be accepted.
        engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("BattleRoot");
        engine::Ref<TurnBattleManager> manager = root->AddComponent<TurnBattleManager>();
        engine::Ref<engine::SceneObject> scene = engine::SceneObject::Create("BattleSceneRoot");
        engine::Ref<engine::SceneObject> cams = engine::SceneObject::Create("CommCam", scene->transform());
        for (const char* camera : c.cameras) engine::SceneObject::Create(camera, cams->transform());
        EXPECT_FALSE(manager->SetStageGameObject(scene.get(), nullptr)) << c.error;
        EXPECT_EQ(manager->Viewer(), nullptr) << c.error;
        EXPECT_EQ(manager->DataBase(), nullptr) << c.error;
        ASSERT_EQ(engine::Log::Captured().size(), 1u) << c.error;
        EXPECT_EQ(engine::Log::Captured()[0].type, engine::LogType::Error);
        EXPECT_EQ(engine::Log::Captured()[0].text, c.error);
    }
}

// The stage asks the battle root for a batch that loads the battle scene's
// root: a new batch of its own with that one template.
TEST_F(BattleManagerTest, TheBattleSceneRootIsLoadedInABatchOfItsOwn) {
    MakeManager();
    // Has to come before LoaderRun below, which provides the loader; without one the manager
    // returns null instead of a batch.
    EXPECT_EQ(m_Manager->GetBattleAsyncRequestLoad(), nullptr);  // no loader
    LoaderRun loader;
    // The loader's shared batch is fetched for comparison. The manager's batch must be a different
    // object, and the shared one must still be empty at the end.
    std::shared_ptr<IAsyncRequestLoad> shared = ResourceLoader::Adapter()->AsyncRequestLoad(false);
    std::shared_ptr<IAsyncRequestLoad> batch = m_Manager->GetBattleAsyncRequestLoad();
    ASSERT_NE(batch, nullptr);
    EXPECT_NE(batch, shared);
    auto* asset = dynamic_cast<IRequestAsset*>(batch.get());
    ASSERT_NE(asset, nullptr);
    // The size is asserted, not just expected, because the next lines index the first request.
    ASSERT_EQ(asset->RequestList().size(), 1u);
    EXPECT_EQ(asset->RequestList()[0]->name, "BattleSceneRoot");
    EXPECT_EQ(asset->RequestList()[0]->loadingType, LoadingType::Prefab);
    EXPECT_TRUE(dynamic_cast<IRequestAsset*>(shared.get())->RequestList().empty());
}

TEST_F(BattleManagerTest, DestroyingTheBattleRootPutsTheBattleSpeedBack) {
    MakeManager();
    // Destruction takes effect inside this call, so the speed event is already recorded on the
    // next line. The Ref then tests false although it was never reset, and helpers that go through
    // m_Manager can no longer be used.
    engine::Object::DestroyImmediate(m_Manager->gameObject());
    EXPECT_TRUE(HasEvent("BATTLE_SPEEDUP 0"));
    EXPECT_FALSE(m_Manager);
}

}  // namespace
}  // namespace tztest
