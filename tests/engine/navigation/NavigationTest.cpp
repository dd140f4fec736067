// The navigation mesh baked from walkable polygons, carving obstacles, the
// nearest-point sample, paths around a wall, and agents that run a path at
// their speed and stop short by their stopping distance or step by offsets.
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"

namespace {

using engine::NavMesh;
using engine::NavMeshAgent;
using engine::NavMeshHit;
using engine::NavMeshObstacle;
using engine::NavMeshPath;
using engine::NavMeshPathStatus;
using engine::NavMeshSurface;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

// A 20 x 10 floor from (0, 0) to (20, 10).
Ref<NavMeshSurface> Floor(float y = 0.0f) {
    Ref<SceneObject> ground = SceneObject::Create("ground");
    Ref<NavMeshSurface> surface = ground->AddComponent<NavMeshSurface>();
    surface->polygons = {{{0, y, 0}, {20, y, 0}, {20, y, 10}, {0, y, 10}}};
    surface->Rebuild();
    return surface;
}

// A carving wall across x = 10 from z = 0 to z = 8 (a gap above z = 8).
Ref<NavMeshObstacle> Wall() {
    Ref<SceneObject> wall = SceneObject::Create("wall");
    wall->transform()->SetPosition(Vector3(10, 0, 4));
    wall->transform()->SetLocalScale(Vector3(1, 2, 8));
    Ref<NavMeshObstacle> obstacle = wall->AddComponent<NavMeshObstacle>();
    obstacle->carving = true;
    engine::App::Step(0.02f);  // carving takes effect with the obstacle's first frame
    return obstacle;
}

TEST(NavigationTest, PolygonsFromATemplateBakeIntoWalkableGroundAtTheirHeight) {
    Ref<SceneObject> ground = SceneObject::Create("slope");
    Ref<NavMeshSurface> surface = ground->AddComponent<NavMeshSurface>();
    surface->Deserialize(nlohmann::json::parse(
        R"({"cellSize": 0.5, "polygons": [[[0,0,0],[10,0,0],[10,5,10],[0,5,10]], [[0,0], "x"], [[20,0,0],[22,0,0],[21,0,2]]]})"));
    surface->Rebuild();
    ASSERT_EQ(surface->polygons.size(), 2u);  // the broken polygon is left out with an error
    EXPECT_FLOAT_EQ(NavMesh::CellSize(), 0.5f);
    float h = -1.0f;
    ASSERT_TRUE(NavMesh::GroundHeight(Vector3(5.1f, 0, 4.1f), h));
    EXPECT_NEAR(h, 2.125f, 1e-4f);  // the plane's height at the cell's centre (5.25, 4.25)
    EXPECT_TRUE(NavMesh::IsWalkable(Vector3(21, 0, 0.5f)));
    EXPECT_FALSE(NavMesh::IsWalkable(Vector3(15, 0, 5)));
    EXPECT_FALSE(NavMesh::IsWalkable(Vector3(-1, 0, 5)));
    ground->SetActive(false);  // a switched-off surface leaves the mesh
    EXPECT_FALSE(NavMesh::HasData());
}

// The ground under a point is its cell's: the quotient of its offset by the
// cell side, floored (a side that is a power of two multiplies by its exact
// inverse instead), read where the cell is open. Points on and just short of
// cell edges, on a slope whose height tells the cells apart, and a carved wall.
TEST(NavigationTest, TheGroundUnderAPointIsItsCellsOnAndBesideTheCellEdges) {
    for (const float cell : {0.25f, 0.5f, 0.3f, 0.7f}) {
        engine::App::ResetWorld();
        Ref<SceneObject> ground = SceneObject::Create("slope");
        Ref<NavMeshSurface> surface = ground->AddComponent<NavMeshSurface>();
        surface->cellSize = cell;
        surface->polygons = {{{0, 0, 0}, {20, 0, 0}, {20, 5, 10}, {0, 5, 10}}};  // height z / 2
        surface->Rebuild();
        Wall();
        for (int k = 1; k * cell < 9.5f; ++k)
            for (const float z : {k * cell, std::nextafter(k * cell, 0.0f), k * cell + 1e-4f}) {
                const float x = 5.0f + z * 0.4f;  // short of the wall
                const float iz = std::floor(z / cell);
                float h = -1.0f;
                ASSERT_TRUE(NavMesh::GroundHeight(Vector3(x, 0, z), h)) << cell << " " << z;
                EXPECT_NEAR(h, (iz + 0.5f) * cell * 0.5f, 1e-4f) << cell << " " << z;
                const Vector3 atTheWall(10.0f, 0.0f, z);
                EXPECT_EQ(NavMesh::GroundHeight(atTheWall, h), NavMesh::IsWalkable(atTheWall)) << cell << " " << z;
            }
        float h = -1.0f;
        EXPECT_FALSE(NavMesh::GroundHeight(Vector3(10, 0, 4), h)) << cell;  // under the wall
        EXPECT_EQ(h, -1.0f);
    }
}

TEST(NavigationTest, SamplePositionFindsTheNearestWalkablePointWithinReach) {
    Floor();
    struct Case {
        Vector3 source;
        float maxDistance;
        bool found;
        Vector3 at;
    };
    const Case cases[] = {
        {{5, 0, 5}, 0.1f, true, {5, 0, 5}},      // on the ground
        {{5, 2, 5}, 3.0f, true, {5, 0, 5}},      // above it
        {{5, 2, 5}, 1.0f, false, {}},            // too high for the reach
        {{-2, 0, 5}, 3.0f, true, {0, 0, 5}},     // beside it: the nearest edge point
        {{-2, 0, 5}, 1.0f, false, {}},
        {{1e30f, 0, 5}, 5.0f, false, {}},        // far off, no overflow
    };
    for (const Case& c : cases) {
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.source, hit, c.maxDistance), c.found) << c.source.x << " " << c.source.y;
        EXPECT_EQ(hit.hit, c.found);
        if (c.found) {
            EXPECT_LT(engine::Vector3::Distance(hit.position, c.at), 0.01f);
        }
    }
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(5, 0, 5), hit, 1.0f, 0));  // no area
}

TEST(NavigationTest, ACarvingWallBlocksTheStraightWayAndPathsGoRoundItsEnd) {
    Floor();
    Ref<NavMeshObstacle> wall = Wall();
    EXPECT_FALSE(NavMesh::IsWalkable(Vector3(10, 0, 4)));
    EXPECT_TRUE(NavMesh::IsWalkable(Vector3(10, 0, 9)));
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::Raycast(Vector3(5, 0, 2), Vector3(15, 0, 2), hit));
    EXPECT_LT(hit.position.x, 10.0f);
    EXPECT_GT(hit.position.x, 9.0f);

    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(5, 0, 2), Vector3(15, 0, 2), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_TRUE(Vector3::Approximately(path.corners.front(), Vector3(5, 0, 2), 1e-4f));
    EXPECT_TRUE(Vector3::Approximately(path.corners.back(), Vector3(15, 0, 2), 1e-4f));
    for (size_t i = 1; i < path.corners.size(); ++i)  // each leg walkable: round the wall's end
        EXPECT_FALSE(NavMesh::Raycast(path.corners[i - 1], path.corners[i], hit)) << i;
    bool pastTheEnd = false;
    for (const Vector3& c : path.corners) pastTheEnd = pastTheEnd || c.z > 8.0f;
    EXPECT_TRUE(pastTheEnd);

    // The wall switched off opens the straight way again.
    wall->SetEnabled(false);
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(5, 0, 2), Vector3(15, 0, 2), NavMesh::AllAreas, path));
    EXPECT_EQ(path.corners.size(), 2u);
}

TEST(NavigationTest, ASearchSeesNothingOfTheSearchesBeforeIt) {
    Floor();
    Wall();
    // The same search first, then after searches that reach other cells (one
    // from the far side, one cut off partway), gives the same corners.
    NavMeshPath first;
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(5, 0, 2), Vector3(15, 0, 2), NavMesh::AllAreas, first));
    ASSERT_GE(first.corners.size(), 3u);
    NavMeshPath other;
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(15, 0, 1), Vector3(5, 0, 3), NavMesh::AllAreas, other));
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(14, 0, 2), Vector3(6, 0, 2), NavMesh::AllAreas, other));
    NavMeshPath again;
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(5, 0, 2), Vector3(15, 0, 2), NavMesh::AllAreas, again));
    EXPECT_EQ(again.status, first.status);
    ASSERT_EQ(again.corners.size(), first.corners.size());
    for (size_t i = 0; i < first.corners.size(); ++i)
        EXPECT_TRUE(again.corners[i] == first.corners[i]) << i;
}

TEST(NavigationTest, APathToAPlaceCutOffEndsPartialAtTheNearestReachedPoint) {
    Floor();
    // A wall across the whole floor at x = 10.
    Ref<SceneObject> wall = SceneObject::Create("wall");
    wall->transform()->SetPosition(Vector3(10, 0, 5));
    wall->transform()->SetLocalScale(Vector3(1, 2, 12));
    wall->AddComponent<NavMeshObstacle>()->carving = true;
    engine::App::Step(0.02f);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(2, 0, 5), Vector3(18, 0, 5), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    EXPECT_LT(path.corners.back().x, 10.0f);
    EXPECT_GT(path.corners.back().x, 9.0f);
    EXPECT_FALSE(NavMesh::CalculatePath(Vector3(2, 0, 50), Vector3(18, 0, 5), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
}

TEST(NavigationTest, AnAgentRunsItsPathAtItsSpeedAndStopsShortByItsStoppingDistance) {
    Floor();
    Ref<SceneObject> walker = SceneObject::Create("walker");
    walker->transform()->SetPosition(Vector3(2, 0.4f, 5));
    Ref<NavMeshAgent> agent = walker->AddComponent<NavMeshAgent>();
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_FLOAT_EQ(walker->transform()->position().y, 0.0f);  // put on the ground
    agent->speed = 2.0f;
    agent->acceleration = 1000.0f;
    agent->angularSpeed = 0.0f;
    agent->stoppingDistance = 1.0f;
    ASSERT_TRUE(agent->SetDestination(Vector3(12, 0, 5)));
    EXPECT_FLOAT_EQ(agent->remainingDistance(), 10.0f);
    engine::App::Step(0.5f);
    EXPECT_NEAR(walker->transform()->position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(agent->velocity().x, 2.0f, 1e-4f);
    engine::App::StepFrames(20, 0.5f);
    EXPECT_NEAR(walker->transform()->position().x, 11.0f, 1e-4f);  // stopped 1 short
    EXPECT_EQ(agent->velocity(), Vector3::zero());
    EXPECT_EQ(walker->transform()->rotation(), engine::Quaternion::identity());  // angular speed 0: no turn
}

// An agent that stood frames without a path, or stopped, sets off when given
// a destination or started again, and a velocity given without a path lasts
// until its next frame, as for an agent that never stood.
TEST(NavigationTest, AnAgentThatStoodSetsOffWhenGivenAPathAStartOrAVelocity) {
    Floor();
    Ref<SceneObject> walker = SceneObject::Create("walker");
    walker->transform()->SetPosition(Vector3(2, 0, 5));
    Ref<NavMeshAgent> agent = walker->AddComponent<NavMeshAgent>();
    agent->speed = 2.0f;
    agent->acceleration = 1000.0f;
    agent->angularSpeed = 0.0f;
    engine::App::StepFrames(3, 0.5f);
    ASSERT_TRUE(agent->SetDestination(Vector3(12, 0, 5)));
    engine::App::Step(0.5f);
    EXPECT_NEAR(walker->transform()->position().x, 3.0f, 1e-4f);
    agent->SetIsStopped(true);
    engine::App::StepFrames(3, 0.5f);
    EXPECT_NEAR(walker->transform()->position().x, 3.0f, 1e-4f);
    EXPECT_EQ(agent->velocity(), Vector3::zero());
    agent->SetIsStopped(false);
    engine::App::Step(0.5f);
    EXPECT_NEAR(walker->transform()->position().x, 4.0f, 1e-4f);
    agent->ResetPath();
    engine::App::StepFrames(3, 0.5f);
    EXPECT_NEAR(walker->transform()->position().x, 4.0f, 1e-4f);
    agent->SetVelocity(Vector3(1, 0, 0));
    EXPECT_EQ(agent->velocity(), Vector3(1, 0, 0));
    engine::App::Step(0.5f);
    EXPECT_EQ(agent->velocity(), Vector3::zero());
    ASSERT_TRUE(agent->SetDestination(Vector3(6, 0, 5)));
    engine::App::StepFrames(4, 0.5f);
    EXPECT_NEAR(walker->transform()->position().x, 6.0f, 1e-4f);
}

TEST(NavigationTest, AnAgentWithoutAccelerationNeverSetsOffByItself) {
    Floor();
    Ref<SceneObject> walker = SceneObject::Create("walker");
    walker->transform()->SetPosition(Vector3(2, 0, 5));
    Ref<NavMeshAgent> agent = walker->AddComponent<NavMeshAgent>();
    agent->acceleration = 0.0f;
    agent->SetDestination(Vector3(12, 0, 5));
    engine::App::StepFrames(10, 0.1f);
    EXPECT_EQ(walker->transform()->position(), Vector3(2, 0, 5));
}

TEST(NavigationTest, AnAgentTurnsTowardWhereItRunsAtItsAngularSpeed) {
    Floor();
    Ref<SceneObject> walker = SceneObject::Create("walker");
    walker->transform()->SetPosition(Vector3(2, 0, 5));
    Ref<NavMeshAgent> agent = walker->AddComponent<NavMeshAgent>();
    agent->acceleration = 1000.0f;
    agent->angularSpeed = 45.0f;
    agent->SetDestination(Vector3(12, 0, 5));  // east: 90 degrees from forward
    engine::App::Step(1.0f);
    EXPECT_NEAR(walker->transform()->eulerAngles().y, 45.0f, 0.01f);
    engine::App::Step(1.0f);
    EXPECT_NEAR(walker->transform()->eulerAngles().y, 90.0f, 0.01f);
}

TEST(NavigationTest, MoveStepsByTheOffsetAndSlidesAlongWhatBlocks) {
    Floor();
    Wall();
    Ref<SceneObject> walker = SceneObject::Create("walker");
    walker->transform()->SetPosition(Vector3(9, 0, 2));
    Ref<NavMeshAgent> agent = walker->AddComponent<NavMeshAgent>();
    EXPECT_TRUE(agent->Move(Vector3(0.25f, 0, 0.1f)));
    EXPECT_TRUE(Vector3::Approximately(walker->transform()->position(), Vector3(9.25f, 0, 2.1f), 1e-5f));
    agent->Move(Vector3(1.0f, 0, 0.5f));  // into the wall: only the step along it
    EXPECT_TRUE(Vector3::Approximately(walker->transform()->position(), Vector3(9.25f, 0, 2.6f), 1e-5f));
    agent->Move(Vector3(0, 0, -5.0f));  // off the floor's edge: stays
    EXPECT_TRUE(Vector3::Approximately(walker->transform()->position(), Vector3(9.25f, 0, 2.6f), 1e-5f));
}

// A walker keeps the ground cell it read last: along a walk across a wall's
// edge it reads what the plain read finds, and a carving or a baking since
// its last read is seen at once, in the cell it kept.
TEST(NavigationTest, AKeptGroundCellReadsWhatThePlainReadFinds) {
    Ref<NavMeshSurface> floor = Floor();
    Wall();
    engine::NavMeshGroundCell kept;
    for (int i = 0; i < 400; ++i) {
        const Vector3 p(8.0f + i * 0.01f, 0.0f, 7.0f + i * 0.005f);  // into the wall, out past its end
        float plain = -1.0f, viaKept = -1.0f;
        const bool open = NavMesh::GroundHeight(p, plain);
        EXPECT_EQ(NavMesh::GroundHeight(p, viaKept, kept), open) << i;
        EXPECT_EQ(viaKept, open ? plain : -1.0f) << i;
        // The walkers' reads agree with the mesh's own marks and heights.
        EXPECT_EQ(NavMesh::IsWalkable(p), open) << i;
        engine::NavMeshHit hit;
        if (open) {
            ASSERT_TRUE(NavMesh::SamplePosition(p, hit, 100.0f)) << i;
            EXPECT_EQ(hit.position.y, plain) << i;
        }
    }
    const Vector3 at(5.0f, 0.0f, 2.0f);
    float h = -1.0f;
    ASSERT_TRUE(NavMesh::GroundHeight(at, h, kept));
    Ref<SceneObject> post = SceneObject::Create("post");
    post->transform()->SetPosition(at);
    post->AddComponent<engine::NavMeshObstacle>()->carving = true;
    engine::App::Step(0.02f);
    EXPECT_FALSE(NavMesh::GroundHeight(at, h, kept));  // carved since
    EXPECT_FALSE(NavMesh::GroundHeight(at, h));
    engine::Object::Destroy(post.get());
    engine::App::Step(0.02f);
    floor->polygons = {{{0, 2, 0}, {20, 2, 0}, {20, 2, 10}, {0, 2, 10}}};
    floor->Rebuild();
    ASSERT_TRUE(NavMesh::GroundHeight(at, h, kept));  // baked again, higher
    EXPECT_FLOAT_EQ(h, 2.0f);
    float plain = -1.0f;
    ASSERT_TRUE(NavMesh::GroundHeight(at, plain));
    EXPECT_FLOAT_EQ(plain, 2.0f);
}

// Over flat ground, a ramp, a carved post and the mesh's far edges, the kept
// reads find what the plain read finds at every cell, on a walk that keeps
// its cell and on one that comes back to a cell it left.
TEST(NavigationTest, KeptGroundReadsMatchThePlainReadOnFlatGroundRampsAndCarvings) {
    Ref<SceneObject> ground = SceneObject::Create("ground");
    Ref<NavMeshSurface> surface = ground->AddComponent<NavMeshSurface>();
    surface->polygons = {{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}},
                         {{10, 0, 0}, {20, 3, 0}, {20, 3, 10}, {10, 0, 10}}};
    surface->Rebuild();
    Ref<SceneObject> post = SceneObject::Create("post");
    post->transform()->SetPosition(Vector3(4, 0, 4));
    post->AddComponent<NavMeshObstacle>()->carving = true;
    engine::App::Step(0.02f);
    engine::NavMeshGroundCell kept;
    int open = 0, closed = 0;
    for (float z = -0.5f; z <= 10.6f; z += 0.07f)
        for (float x = -0.5f; x <= 20.6f; x += 0.07f) {
            const Vector3 p(x, 5.0f, z);
            float plain = -1.0f, viaKept = -1.0f;
            const bool isOpen = NavMesh::GroundHeight(p, plain);
            ASSERT_EQ(NavMesh::GroundHeight(p, viaKept, kept), isOpen) << x << " " << z;
            if (isOpen) {
                ASSERT_EQ(viaKept, plain) << x << " " << z;
                ++open;
            } else {
                ++closed;
            }
        }
    EXPECT_GT(open, 1000);
    EXPECT_GT(closed, 100);
}

TEST(NavigationTest, AnAgentOffTheMeshDoesNotMoveAndSaysSoOnce) {
    engine::Log::SetCapture(true);
    Ref<SceneObject> walker = SceneObject::Create("lost");
    walker->transform()->SetPosition(Vector3(50, 0, 50));
    Ref<NavMeshAgent> agent = walker->AddComponent<NavMeshAgent>();
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->Move(Vector3(1, 0, 0)));
    EXPECT_FALSE(agent->Move(Vector3(1, 0, 0)));
    EXPECT_FALSE(agent->SetDestination(Vector3(0, 0, 0)));
    EXPECT_EQ(walker->transform()->position(), Vector3(50, 0, 50));
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error, "placed on a NavMesh (lost)"), 1);
    // A floor that comes later takes the agent when it is used next, within its reach.
    Floor();
    walker->transform()->SetPosition(Vector3(19.5f, 1.0f, 5));
    EXPECT_TRUE(agent->Move(Vector3(0.2f, 0, 0)));
    EXPECT_TRUE(Vector3::Approximately(walker->transform()->position(), Vector3(19.7f, 0, 5), 1e-5f));
    EXPECT_TRUE(agent->Warp(Vector3(3, 5, 3)) == false);  // beyond its height of 2
    EXPECT_TRUE(agent->Warp(Vector3(3, 1, 3)));
    EXPECT_EQ(walker->transform()->position(), Vector3(3, 0, 3));
}

}  // namespace
