// The unique skill's close-up on the attacker's model with the real view:
// defenders lifted onto the model's slots (one more defender than slots stays
// on the field), the layers, the battle camera hidden; the end puts every
// actor back where it stood, turned as it was, the attacker included; a
// staging that fails part way puts back what it had moved.
#include <gtest/gtest.h>

#include "BattleViewFixture.h"
#include "assets/IAsyncRequestLoad.h"
#include "assets/LoadingType.h"
#include "assets/ResourceLoader.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "battle/view/TrunBattleActor.h"
#include "battle/view/TurnBattleViewer.h"
#include "battle/view/TurnUniqueSkillControler.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/tables/SpellQueryTable.h"
#include "engine/Layers.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"
#include "presentation/actors/ActorModelData.h"

namespace tztest {
namespace {

using namespace TzTurnBattle;
using engine::Quaternion;
using engine::Vector3;

// Stages a unique skill's close-up directly through the real viewer, on a battle whose combatants
// have already entered the field, and compares each actor's parent, pose and layer before and
// after. The set-up runs the wave until everyone stands, then disables the manager, so the tests
// alone start and end the staging. Each test first swaps the attacker model's dummy points for a
// rig with a chosen number of slots, then calls StageUniqueSkill with the fixture's spell row. One
// test ends a successful staging twice, the other makes the staging fail and checks that nothing
// stays moved.
class UniqueSkillStagingTest : public BattleViewFixture {
protected:
    void SetUp() override {
        BattleViewFixture::SetUp();
        // Layers are found by name, so index 8 is named before any staging; it also differs from
        // layer 0, which the actors must be back on at the end.
        engine::Layers::SetName(8, TurnUniqueSkillControler::CUTSCENE_LAYER);
        auto batch = ResourceLoader::Adapter()->AsyncRequestLoad(true);
        batch->Add("eff_hit01", LoadingType::Effect);
        // The effect has to be loaded before a test stages with it, so a load that does not settle
        // stops the set-up here.
        ASSERT_TRUE(LoaderRun::Settle());
        MakeSampleManager();
        Stage(Side(1), {Side(11)});
        StartWave();
        Step(12);  // everyone on the field
        // Disabled only after the steps above, which the actors need to reach their places.
        m_Manager->SetEnabled(false);
        // Registered after the wave has started, so m_Hidden holds only the tags raised from here
        // on.
        EventNote::Add(EventKeys::INACTIVE_CAMERA, EventNote::Message<std::string>::FromCallable(
                                                       [this](std::string tag) { m_Hidden.push_back(tag); }));
        m_Spell.m_ShootEffect1 = "eff_hit01";
    }
    // An index outside the team throws from at(), negative ones included, since the cast turns
    // them into huge values.
    BattleAttrData* Attr(EBattleTeamType team, int index) {
        const auto& members = team == eBBTT_HomeTeam ? m_Manager->DataBase()->HomeTeam().TeamActor()
                                                     : m_Manager->DataBase()->AwayTeam().TeamActor();
        return members.at(static_cast<std::size_t>(index));
    }
    // Goes by the combatant's UId, so attr must not be null.
    TrunBattleActor* ActorOf(BattleAttrData* attr) { return RealViewer()->GetActor(attr->UId); }
    // The attacker's model gets, in place of its own, a camera rig and
    // `slots` target slots named with blanks ("camera root", "monster root").
    void Rig(TrunBattleActor* attacker, int slots) {
        ActorModelData* model = attacker->GetActorModelData().get();
        // Null entries are kept, as the predicate is false for them; only the model's own two
        // roots go, leaving the new ones as the sole candidates.
        std::erase_if(model->m_PreRefDummy, [](const engine::Ref<engine::Transform>& d) {
            return d && (d->name() == "camera_root" || d->name() == "monster_root");
        });
        engine::Ref<engine::SceneObject> rig = engine::SceneObject::Create("camera root", model->transform());
        engine::SceneObject::Create("cam", rig->transform())->AddComponent<engine::Camera>();
        // Starts inactive, so an active rig later shows that the staging switched it on.
        rig->SetActive(false);
        engine::Ref<engine::SceneObject> row = engine::SceneObject::Create("monster root", model->transform());
        for (int k = 0; k < slots; ++k) engine::SceneObject::Create("slot" + std::to_string(k), row->transform());
        model->m_PreRefDummy.push_back(rig->transform());
        model->m_PreRefDummy.push_back(row->transform());
        // Has to follow the changes to m_PreRefDummy, so that the table is built from the new
        // points.
        model->InitDummyPointTable();
        m_Rig = rig;
    }

    // Handed to the staging by address; as a fixture member it outlives both the staging and its
    // end.
    SpellQueryRow m_Spell;
    std::vector<std::string> m_Hidden;
    engine::Ref<engine::SceneObject> m_Rig;
};

TEST_F(UniqueSkillStagingTest, StagesOnTheSlotsAndPutsEveryActorBackAsItWas) {
    BattleAttrData* attack = Attr(eBBTT_HomeTeam, 0);
    TrunBattleActor* attacker = ActorOf(attack);
    // Two slots for three defenders: the first two get slot0 and slot1, the third gets none.
    Rig(attacker, 2);
    // A turn of 30 degrees makes a lost rotation show up when the pose is compared at the end.
    attacker->transform()->SetRotation(Quaternion::Euler(0, 30, 0));
    const std::vector<BattleAttrData*> defenders{Attr(eBBTT_AwayTeam, 0), Attr(eBBTT_AwayTeam, 1),
                                                 Attr(eBBTT_AwayTeam, 2)};
    struct Pose {
        engine::Transform* parent;
        Vector3 position;
        Quaternion rotation;
    };
    // Index 0 is the attacker and 1 to 3 are the defenders, so before[3] belongs to defenders[2].
    std::vector<Pose> before;
    for (TrunBattleActor* actor : {attacker, ActorOf(defenders[0]), ActorOf(defenders[1]), ActorOf(defenders[2])})
        before.push_back({actor->transform()->parent().get(), actor->transform()->position(), actor->transform()->rotation()});

    TurnUniqueSkillControler* staging = RealViewer()->UniSkillViewer();
    ASSERT_NE(staging, nullptr);
    ASSERT_TRUE(RealViewer()->StageUniqueSkill(attack, defenders, &m_Spell));
    EXPECT_TRUE(m_Rig->activeSelf());
    EXPECT_FLOAT_EQ(m_Rig->GetComponentInChildren<engine::Camera>(true)->nearClipPlane, 0.01f);
    EXPECT_EQ(ActorOf(defenders[0])->transform()->parent()->name(), "slot0");
    EXPECT_EQ(ActorOf(defenders[1])->transform()->parent()->name(), "slot1");
    // Compared exactly, because an actor that was never moved has no rounding error; the restored
    // ones below get a tolerance.
    EXPECT_EQ(ActorOf(defenders[2])->transform()->position(), before[3].position);  // no slot: stays
    EXPECT_TRUE(staging->ActorInDefCutSceneing(ActorOf(defenders[1])));
    EXPECT_FALSE(staging->ActorInDefCutSceneing(ActorOf(defenders[2])));
    const int cutscene = engine::Layers::NameToLayer("CutScene");
    EXPECT_EQ(attacker->gameObject()->layer(), cutscene);
    EXPECT_EQ(ActorOf(defenders[0])->gameObject()->layer(), cutscene);
    ASSERT_NE(staging->CutSceneEffect(), nullptr);
    EXPECT_EQ(staging->CutSceneEffect()->layer(), cutscene);
    // Comparing the whole vector also proves that the event came exactly once.
    EXPECT_EQ(m_Hidden, std::vector<std::string>{"NormalCamera"});

    RealViewer()->EndUniqueSkillStaging();
    EXPECT_FALSE(m_Rig->activeSelf());
    // Same order as in before, since the loop pairs the two by index.
    std::vector<TrunBattleActor*> actors{attacker, ActorOf(defenders[0]), ActorOf(defenders[1]), ActorOf(defenders[2])};
    for (std::size_t k = 0; k < actors.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(actors[k]->transform()->parent().get(), before[k].parent);
        EXPECT_LT(Vector3::Distance(actors[k]->transform()->position(), before[k].position), 1e-4f);
        EXPECT_LT(Quaternion::Angle(actors[k]->transform()->rotation(), before[k].rotation), 0.01f);
        EXPECT_EQ(actors[k]->gameObject()->layer(), 0);
    }
    // A second end repeats the restore harmlessly.
    RealViewer()->EndUniqueSkillStaging();
    EXPECT_LT(Vector3::Distance(attacker->transform()->position(), before[0].position), 1e-4f);
}

TEST_F(UniqueSkillStagingTest, AFailedStagingPutsBackTheDefendersItMoved) {
    BattleAttrData* attack = Attr(eBBTT_HomeTeam, 1);
    TrunBattleActor* attacker = ActorOf(attack);
    // Three slots for one defender, so a lack of slots cannot be what makes this staging fail.
    Rig(attacker, 3);
    BattleAttrData* defender = Attr(eBBTT_AwayTeam, 3);
    const Vector3 place = ActorOf(defender)->transform()->position();
    m_Spell.m_ShootEffect1.clear();  // no cutscene effect
    EXPECT_FALSE(RealViewer()->StageUniqueSkill(attack, {defender}, &m_Spell));
    // On the field an actor's parent is the viewer's transform, so a defender left on a slot would
    // fail here.
    EXPECT_EQ(ActorOf(defender)->transform()->parent().get(), RealViewer()->transform());
    EXPECT_LT(Vector3::Distance(ActorOf(defender)->transform()->position(), place), 1e-4f);
    EXPECT_FALSE(m_Rig->activeSelf());
    // Nothing to stage without defenders or without the attacker's actor.
    EXPECT_FALSE(RealViewer()->StageUniqueSkill(attack, {}, &m_Spell));
    EXPECT_FALSE(RealViewer()->StageUniqueSkill(nullptr, {defender}, &m_Spell));
}

}  // namespace
}  // namespace tztest
