// Field creatures on a plain floor: the values they take from the spawn
// record and the AI row, their walking speed, paths of the three kinds, the
// state cycle of an ended path, the walk home, the encounter distance.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "data/local/IScreenManager.h"
#include "data/tables/AIQueryTable.h"
#include "engine/App.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSurface.h"
#include "world/field/BioActor.h"
#include "world/field/PlayerActor.h"
#include "world/scene/WorldItemData.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

// Thirty steps of this length make one second, which is how the frame counts below turn into
// distances.
constexpr float kFrame = 1.0f / 30.0f;

// Each test builds its own creatures on the floor that SetUp lays. Spawn makes the record, Make
// turns it into a running creature, and the test then steps the frames itself, so nothing moves
// between two calls of App::Step.
class FieldCreature : public ::testing::Test {
protected:
    // The ground is one square polygon of 40 by 40 units around the origin at height 0. Every
    // point used in these tests lies well inside it, so no path is cut short by an edge.
    void SetUp() override {
        Ref<SceneObject> ground = SceneObject::Create("ground");
        ground->AddComponent<engine::NavMeshSurface>()->polygons = {{{-20, 0, -20}, {20, 0, -20}, {20, 0, 20}, {-20, 0, 20}}};
    }

    // Gives a record with every range and speed above 0, so a test that wants a fallback value
    // must set that field to 0 itself. The ranges are nested: detect 2, move 3, chase 6. The
    // points are added in the order given, which is the order the path modes refer to.
    std::shared_ptr<SpawnBiologyData> Spawn(int mode, std::vector<Vector3> points = {}) {
        auto spawn = std::make_shared<SpawnBiologyData>();
        spawn->m_biologyMode = mode;
        spawn->m_moveRange = 3.0f;
        spawn->m_chaseRange = 6.0f;
        spawn->m_detectRange = 2.0f;
        spawn->m_battleDistance = 1.0f;
        spawn->m_moveSpeed = 4.0f;
        spawn->m_chaseSpeed = 10.0f;
        for (const Vector3& p : points) {
            GenPointData point;
            point._genPos = SerialVector3(p);
            spawn->m_genPoints.push_back(point);
        }
        return spawn;
    }

    // The object stays inactive until its place, kind, data and Init are done, because activation
    // already runs creature code: the resume event counted in the last test is raised by it. A
    // caller that must set something before the first activation can't use this helper and has to
    // build the creature by hand.
    Ref<BioActor> Make(const std::shared_ptr<SpawnBiologyData>& spawn, const AIQueryRow* ai, int battleGroup = 3) {
        auto group = std::make_shared<TzTurnBattle::BattleGroupData>();
        group->m_generateID = 40;
        group->m_battleGroup = battleGroup;
        Ref<SceneObject> object = SceneObject::Create("bio");
        object->transform()->SetPosition(spawn->m_objPos());
        object->SetActive(false);
        Ref<BioActor> bio = object->AddComponent<BioActor>();
        bio->SetKind(EBioType::eBT_Monster);
        // EXPECT rather than ASSERT, since the fatal form returns without a value and so doesn't
        // compile in a function that returns one.
        EXPECT_TRUE(bio->SetData(ai, spawn, 0, group));
        bio->Init();
        object->SetActive(true);
        return bio;
    }
};

// Three sources are tried in turn and a 0 passes on to the next. The detect range is 0 in both
// record and row, so it ends at 1. The move range is 0 only in the record, so the row's 7 counts.
// The move speed of 4 is set in the record and stays.
TEST_F(FieldCreature, ValuesComeFromTheSpawnRecordElseTheAiRowElseFixedOnes) {
    AIQueryRow ai;
    ai.m_moveScope = 7;
    ai.m_DetectScope = 0;
    ai.m_FollowSpeed = 12;
    auto spawn = Spawn(0);
    spawn->m_moveRange = 0.0f;   // from the row: 7
    spawn->m_detectRange = 0.0f; // both 0: 1
    spawn->m_chaseSpeed = 0.0f;  // from the row: 12
    Ref<BioActor> a = Make(spawn, &ai);
    EXPECT_FLOAT_EQ(a->WanderRange(), 7.0f);
    EXPECT_FLOAT_EQ(a->SeekRange(), 1.0f);
    EXPECT_FLOAT_EQ(a->ChaseSpeed(), 12.0f);
    EXPECT_FLOAT_EQ(a->MoveSpeed(), 4.0f);
    // Without a row the record's ranges of 3, 6 and 2 don't count either: all three come out as 1.
    // The speeds are 4 and 10, the same numbers that Spawn writes.
    Ref<BioActor> b = Make(Spawn(0), nullptr);  // no row: the fixed values
    EXPECT_FLOAT_EQ(b->WanderRange(), 1.0f);
    EXPECT_FLOAT_EQ(b->ChaseRange(), 1.0f);
    EXPECT_FLOAT_EQ(b->SeekRange(), 1.0f);
    EXPECT_FLOAT_EQ(b->MoveSpeed(), 4.0f);
    EXPECT_FLOAT_EQ(b->ChaseSpeed(), 10.0f);
    EXPECT_FLOAT_EQ(b->MoveProb(), 80.0f);
    // Without a battle group the data is refused.
    Ref<SceneObject> object = SceneObject::Create("lost");
    // Kept inactive so that the creature isn't enabled without data.
    object->SetActive(false);
    EXPECT_FALSE(object->AddComponent<BioActor>()->SetData(&ai, Spawn(0), 0, nullptr));
}

// A field creature is no battle combatant: its buff controller, made once on
// first use, has it as its owner.
TEST_F(FieldCreature, ItsBuffControllerIsMadeOnceWithTheCreatureAsOwner) {
    Ref<BioActor> a = Make(Spawn(0), nullptr);
    BuffController& buffs = a->BioBuff();
    // Comparing addresses shows that the second call returns the same controller and not an equal
    // copy.
    EXPECT_EQ(&a->BioBuff(), &buffs);
    // The cast picks the IInstAble part of the creature, so that both sides are pointers to the
    // same base.
    EXPECT_EQ(buffs.GetBuffControllerOwner(), static_cast<IInstAble*>(a.get()));
    EXPECT_FALSE(a->IsBattleInster());
    EXPECT_EQ(a->GetAttrData(), nullptr);
    EXPECT_EQ(a->GetInstAbleID(), a->RepositoryUID());
}

TEST_F(FieldCreature, PathsOfTheThreeKindsAreWalkedInTheirOrderAtAQuarterOfTheSpeedValue) {
    // With the origin, where the creature starts, these points form a square with sides of 2
    // units. At 1 unit a second a side takes about two seconds and the loop's diagonal from the
    // last point to the first about 2.8.
    const std::vector<Vector3> abc = {{2, 0, 0}, {2, 0, 2}, {0, 0, 2}};
    struct Case {
        int mode;
        std::vector<Vector3> expected;
    };
    const Case cases[] = {
        {2, {abc[0], abc[1], abc[2], abc[0], abc[1]}},  // loop
        {3, {abc[0], abc[1], abc[2], abc[1], abc[0]}},  // back and forth
        {4, {abc[0], abc[1], abc[2]}},                  // one way, then it stays
    };
    const AIQueryRow ai;
    for (const Case& c : cases) {
        Ref<BioActor> bio = Make(Spawn(c.mode, abc), &ai);
        // Holds the destinations in the order they are taken up, not the places arrived at: an
        // entry is added in the frame in which the destination changes.
        std::vector<Vector3> reached;
        // A start value that no destination has, so the first one counts as a change.
        Vector3 last(99, 99, 99);
        // Fourteen seconds at most. The loop needs about 10.8 to take up its sixth destination (2
        // + 2 + 2 + 2.8 + 2), and a path that gets stuck still ends the test.
        for (int frame = 0; frame < 30 * 14 && reached.size() < c.expected.size() + 1; ++frame) {
            engine::App::Step(kFrame);
            const Vector3 dest = bio->Behaviour().MoveDestPos();
            // Destinations at the origin are left out, as none of the three points lies there.
            if (dest != last && Vector3::Distance(dest, Vector3(0, 0, 0)) > 0.01f) reached.push_back(dest);
            last = dest;
        }
        // The loop above may gather one destination more than expected. The minimum keeps a list
        // that came out too short from being padded with zero vectors, which would blur the
        // failure message.
        reached.resize(std::min(reached.size(), c.expected.size()));
        EXPECT_EQ(reached, c.expected) << c.mode;
        // The old creature is removed and a frame run before the next mode starts, so creatures of
        // two modes don't share the floor.
        engine::Object::Destroy(bio->gameObject());
        engine::App::Step(kFrame);
    }
    // A speed value of 4 walks 1 unit a second.
    Ref<BioActor> walker = Make(Spawn(2, {{10, 0, 0}}), &ai);
    engine::App::StepFrames(2, kFrame);  // the state chosen, the first point taken
    const float x0 = walker->transform()->position().x;
    // 30 frames x 1/30 s x 4 x 0.25 = 1 unit along x, as the only point lies straight ahead at x =
    // 10.
    engine::App::StepFrames(30, kFrame);
    EXPECT_NEAR(walker->transform()->position().x - x0, 1.0f, 0.01f);
}

// Each frame a walker steps straight toward its point by a quarter of its
// speed value a second and faces the way it steps, across the whole leg.
TEST_F(FieldCreature, AWalkerStepsStraightAtItsPointAndFacesItsStep) {
    const AIQueryRow ai;
    // A 3-4-5 triangle: the leg is 5 units long and runs across both axes, so a mistake in either
    // one shows.
    const Vector3 point(-3, 0, 4);
    Ref<BioActor> walker = Make(Spawn(2, {point}), &ai);
    engine::App::StepFrames(2, kFrame);  // the state chosen, the point taken
    ASSERT_EQ(walker->Behaviour().MoveDestPos(), point);
    int steps = 0;
    // The last 0.2 units are left out, so the arrival itself isn't judged. The remaining 4.8 units
    // take about 144 steps, below the limit of 180.
    for (Vector3 at = walker->transform()->position(); Vector3::Distance(at, point) > 0.2f; ++steps) {
        ASSERT_LT(steps, 30 * 6);
        engine::App::Step(kFrame);
        const Vector3 now = walker->transform()->position();
        // One step is 4 x 1/30 x 0.25 = 0.033 units. It is worked out from the position of the
        // frame before, so rounding errors don't add up over the leg.
        const Vector3 expected = at + (point - at).Normalized() * (4.0f * kFrame * 0.25f);
        EXPECT_NEAR(now.x, expected.x, 1e-5f) << steps;
        EXPECT_NEAR(now.z, expected.z, 1e-5f) << steps;
        EXPECT_EQ(now.y, 0.0f);
        // Directions are compared instead of angles, which could differ by a full turn and still
        // mean the same way.
        const Vector3 facing = walker->transform()->rotation() * Vector3::forward();
        const Vector3 way = Vector3(point.x - at.x, 0.0f, point.z - at.z).Normalized();
        EXPECT_TRUE(Vector3::Approximately(facing, way, 1e-4f)) << steps;
        at = now;
    }
    EXPECT_GT(steps, 100);  // 5 units at 1 a second
}

TEST_F(FieldCreature, AnEndedOneWayPathCyclesPathWanderWaitWithoutMoving) {
    const AIQueryRow ai;
    // The only point is where the creature already stands, so the one-way path has ended as soon
    // as it begins.
    Ref<BioActor> bio = Make(Spawn(4, {{0, 0, 0}}), &ai);
    engine::App::StepFrames(4, kFrame);
    const Vector3 at = bio->transform()->position();
    // Each state is a single shared object, so pointers are enough to tell which one was current
    // in a frame.
    std::vector<IState<BioActor>*> seen;
    // Six frames hold two rounds of the three states. Together with the check that neighbours
    // differ, this shows that none of the states holds the creature for a second frame.
    for (int i = 0; i < 6; ++i) {
        engine::App::Step(kFrame);
        seen.push_back(bio->FSM()->CurrentState());
    }
    EXPECT_NE(std::find(seen.begin(), seen.end(), PathBioAIStates::Instance()), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), WanderBioAIStates::Instance()), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), WaitBioAIStates::Instance()), seen.end());
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_NE(seen[i], seen[i - 1]);  // one change a frame
    EXPECT_EQ(bio->transform()->position(), at);
}

TEST_F(FieldCreature, AWandererOutOfItsRangeWalksHomeAndWandersAgain) {
    const AIQueryRow ai;
    Ref<BioActor> bio = Make(Spawn(0), &ai);
    engine::App::StepFrames(2, kFrame);
    // Led off beyond its wander range of 3 (by a chase it gave up), wandering again.
    bio->transform()->SetPosition(Vector3(5, 0, 0));
    bio->FSM()->ChangeState(WanderBioAIStates::Instance());
    // One frame is enough: at 5 units from home with a range of 3, the wander state hands over to
    // the return state at its first update.
    engine::App::Step(kFrame);
    EXPECT_TRUE(bio->FSM()->IsInState(ReturnAIStates::Instance()));
    // Six seconds leave room for the 5 units even at the walking pace of 1 unit a second.
    engine::App::StepFrames(30 * 6, kFrame);
    EXPECT_LT(Vector3::Distance(bio->transform()->position(), Vector3(0, 0, 0)), 0.05f);
    EXPECT_FALSE(bio->FSM()->IsInState(ReturnAIStates::Instance()));
}

TEST_F(FieldCreature, ALoopingBornAnimationKeepsTheBornStateUntilTheAvatarIsNoticed) {
    const AIQueryRow ai;
    auto spawn = Spawn(0);
    // Built by hand, because LoopBorn and the born animation must be set before the first
    // activation and Make activates the creature before it returns.
    Ref<SceneObject> object = SceneObject::Create("bio");
    object->SetActive(false);
    Ref<BioActor> bio = object->AddComponent<BioActor>();
    bio->SetKind(EBioType::eBT_Monster);
    auto group = std::make_shared<TzTurnBattle::BattleGroupData>();
    group->m_battleGroup = 3;
    bio->SetData(&ai, spawn, 0, group);
    bio->LoopBorn = true;
    bio->SetBornAnimState(IActorAnimState::Society01);
    object->SetActive(true);
    // Two seconds with no avatar in the scene, so nothing can end the born state by being noticed.
    engine::App::StepFrames(60, kFrame);
    EXPECT_TRUE(bio->FSM()->IsInState(BornBioAIStates::Instance()));
    // Shown again after being hidden, it is born again.
    object->SetActive(false);
    object->SetActive(true);
    // No frame runs after the switch off and on, so the mark is cleared by the switching itself
    // and not by an update.
    EXPECT_FALSE(bio->BornAnimPlayed());
}

TEST_F(FieldCreature, TheEncounterDistanceCoversBothBodiesAndMeetsAtItsEdge) {
    const AIQueryRow ai;
    Ref<SceneObject> avatarObject = SceneObject::Create("avatar");
    Ref<PlayerActor> avatar = avatarObject->AddComponent<PlayerActor>();
    avatar->Init(1);
    std::vector<int> battles;
    EventNote::Add(EventKeys::TRANSFER_TO_BATTLE, EventNote::Message<int>::FromCallable([&battles](int id) { battles.push_back(id); }));
    struct Case {
        float battleDistance;
        float gap;
        int battleGroup;
        bool meets;
    };
    // Agent radii 0.3 (avatar) and 0.4: a distance of 0.5 becomes 0.8.
    const Case cases[] = {{0.5f, 0.8f, 3, true}, {0.5f, 0.85f, 3, false}, {1.0f, 1.0f, 3, true},
                          {1.0f, 1.01f, 3, false}, {1.0f, 0.5f, 0, false}};
    // The pairs sit on both sides of the edge: 0.8 meets and 0.85 doesn't, 1.0 meets and 1.01
    // doesn't. The last case is well within reach, but its battle group is 0, so no meeting comes
    // of it.
    for (const Case& c : cases) {
        battles.clear();
        auto spawn = Spawn(0);
        spawn->m_battleDistance = c.battleDistance;
        spawn->SetObjPos(Vector3(c.gap, 0, 0));
        Ref<BioActor> bio = Make(spawn, &ai, c.battleGroup);
        // Set before the check, since the radius is part of the distance that is tested.
        bio->Agent()->radius = 0.4f;
        bio->SetTarget(avatarObject.get());
        bio->FSM()->ChangeState(ChaseBioAIStates::Instance());
        // Called directly and without a frame in between, so the creature hasn't moved and the gap
        // is exactly the one of the case.
        EXPECT_EQ(bio->Behaviour().CheckBattleDistance(), c.meets) << c.battleDistance << " " << c.gap;
        EXPECT_EQ(battles.size(), c.meets ? 1u : 0u);
        // A meeting marks the avatar as in battle. The mark is taken back so that it can't decide
        // the next case.
        avatar->SetIsInBattle(false);
        engine::Object::Destroy(bio->gameObject());
        engine::App::Step(kFrame);
    }
}

}  // namespace

// The screen manager with the story dialog open or not.
struct DialogScreens : IScreenManager {
    bool dialogOpen = false;
    // Says yes for the story dialog alone, so a question about another window can't hold the
    // resume back.
    bool IsExistUI(EUI ui) override { return dialogOpen && ui == EUI::ui_dialog; }
};

TEST_F(FieldCreature, EnablingResumesTheAutoPathUnlessTheStoryDialogIsShowing) {
    // The test keeps its own pointer so that it can open and close the dialog after the service is
    // wired.
    auto screens = std::make_shared<DialogScreens>();
    Service<IScreenManager>::Wire(screens);
    int resumes = 0;
    // Kept in a variable because the same message object is needed again to remove the handler.
    EventNote::Message<> onResume = EventNote::Message<>::FromCallable([&resumes] { ++resumes; });
    EventNote::Add(EventKeys::DO_AUTO_PATH_MOVE, onResume);
    Ref<BioActor> bio = Make(Spawn(0), nullptr);
    // The activation at the end of Make is the first resume. Hiding and showing with the dialog
    // open adds none, and doing so with it closed adds the second.
    EXPECT_EQ(resumes, 1);
    screens->dialogOpen = true;
    bio->gameObject()->SetActive(false);
    bio->gameObject()->SetActive(true);
    EXPECT_EQ(resumes, 1);
    screens->dialogOpen = false;
    bio->gameObject()->SetActive(false);
    bio->gameObject()->SetActive(true);
    EXPECT_EQ(resumes, 2);
    // The handler refers to the local counter, so it is taken off before the counter goes out of
    // scope.
    EventNote::Remove(EventKeys::DO_AUTO_PATH_MOVE, onResume);
}
