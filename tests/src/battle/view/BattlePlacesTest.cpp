// The stand points of a battle scene and the path walker of the free camera.
#include <gtest/gtest.h>

#include "battle/view/FightDummyCollection.h"
#include "battle/view/Walker.h"
#include "engine/App.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "presentation/paths/Points.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using TzTurnBattle::FightDummyCollection;
using TzTurnBattle::Walker;

// Builds one side's subtree: "Monster" and "Hero" with three children each, plus "Shoot2". The
// side's name is put into the child names, as in "Away_h2", so a lookup on the wrong side or in
// the wrong group shows up in the name.
engine::Ref<SceneObject> Side(const char* name, engine::Transform* parent) {
    engine::Ref<SceneObject> side = SceneObject::Create(name, parent);
    engine::Ref<SceneObject> monster = SceneObject::Create("Monster", side->transform());
    engine::Ref<SceneObject> hero = SceneObject::Create("Hero", side->transform());
    for (int k = 0; k < 3; ++k) {
        SceneObject::Create(std::string(name) + "_m" + std::to_string(k), monster->transform());
        SceneObject::Create(std::string(name) + "_h" + std::to_string(k), hero->transform());
    }
    SceneObject::Create("Shoot2", side->transform());
    return side;
}

TEST(BattlePlacesTest, PlacesBySideKindAndChildOrder) {
    engine::Ref<SceneObject> root = SceneObject::Create("NormalFight");
    Side("Home", root->transform());
    Side("Away", root->transform());
    SceneObject::Create("Center", root->transform());
    FightDummyCollection places;
    // The tree is complete before FillDummy gets its root, so the lookups below see both sides.
    places.FillDummy(root->transform());
    struct Case {
        EBattleTeamType team;
        EBioType kind;
        int loc;
        const char* name;  // none: nullptr
    };
    // Boss and Elite read the "Monster" children, Hero and BioHero the "Hero" children, and NPC
    // has no place. With three children per group the valid places are 0 to 2, so -1 and 3 give
    // null.
    for (const Case& c : {Case{eBBTT_HomeTeam, EBioType::eBT_Boss, 0, "Home_m0"},
                          Case{eBBTT_AwayTeam, EBioType::eBT_Hero, 2, "Away_h2"},
                          Case{eBBTT_HomeTeam, EBioType::eBT_BioHero, 1, "Home_h1"},
                          Case{eBBTT_None, EBioType::eBT_Elite, 1, "Away_m1"},  // any other side reads the away points
                          Case{eBBTT_HomeTeam, EBioType::eBT_NPC, 0, nullptr},
                          Case{eBBTT_HomeTeam, EBioType::eBT_Monster, -1, nullptr},
                          Case{eBBTT_AwayTeam, EBioType::eBT_Monster, 3, nullptr}}) {
        engine::Transform* place = places.GetDummy(c.team, c.kind, c.loc);
        if (c.name == nullptr) {
            // A null case has no name to print, so its place number labels the failure; it differs
            // in each of the three null cases.
            EXPECT_EQ(place, nullptr) << c.loc;
        } else {
            ASSERT_NE(place, nullptr) << c.name;
            EXPECT_EQ(place->name(), c.name);
        }
    }
    // Both sides have a child called "Shoot2", so the parent's name is what tells them apart.
    EXPECT_EQ(places.GetShoot2Dummy(eBBTT_AwayTeam)->parent()->name(), "Away");
    EXPECT_EQ(places.Center()->name(), "Center");
    // No object was made for this point, and the getter answers null, which callers have to
    // expect.
    EXPECT_EQ(places.CamLook(), nullptr);
}

// A walker on a straight path from x 0 to x 10, switched on in follow mode. SetUp gives it only
// the rotation path; tests that push or auto-move call SetPath themselves.
class WalkerTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = SceneObject::Create("path")->AddComponent<Points>();
        path->m_points = {{Vector3(0, 0, 0), Vector3(0, 0, 0)}, {Vector3(10, 0, 0), Vector3(0, 90, 0)}};
        node = SceneObject::Create("camera");
        walker.SetRotPath(path.get());
        walker.SetWalkMode(Walker::eWM_Follow);
        walker.SetOnOff(true);
        // The callback captures the fixture, which is fine because the walker is a member of it
        // and cannot outlive it.
        walker.UpdatePosRot = [this](const Vector3& p, const engine::Quaternion&) { reported = p; };
    }
    // The walker is no component, so it is updated by hand. The engine steps first because Update
    // takes no time argument.
    void Frames(int n) {
        for (int k = 0; k < n; ++k) {
            engine::App::Step(1.0f / 60.0f);
            walker.Update(node->transform());
        }
    }
    engine::Ref<Points> path;
    engine::Ref<SceneObject> node;
    Walker walker;
    Vector3 reported;
};

TEST_F(WalkerTest, TheFollowStepMovesThreeUnitsASecondTowardItsTarget) {
    walker.SetRotTargetProgress(0.5f);
    // Three units a second at 60 frames is 0.05 a frame: nine frames give 0.45 and the tenth lands
    // on 0.5.
    Frames(9);
    EXPECT_NEAR(walker.RotCurrentProgress(), 0.45f, 1e-4f);
    Frames(1);
    EXPECT_FLOAT_EQ(walker.RotCurrentProgress(), 0.5f);
    Frames(3);
    EXPECT_FLOAT_EQ(walker.RotCurrentProgress(), 0.5f);  // stays
    EXPECT_EQ(reported, node->transform()->position());
    // The walk also runs backward: two frames take 0.5 down to 0.4. The target 0.2 is still ahead
    // when the walker is switched off, so a running one would move on.
    walker.SetRotTargetProgress(0.2f);
    Frames(2);
    EXPECT_NEAR(walker.RotCurrentProgress(), 0.4f, 1e-4f);
    // Off, it does nothing.
    walker.SetOnOff(false);
    Frames(3);
    EXPECT_NEAR(walker.RotCurrentProgress(), 0.4f, 1e-4f);
}

TEST_F(WalkerTest, APushGlidesToTheNearestPointAndIgnoresProgressSetMeanwhile) {
    walker.SetPath(path.get());
    walker.SetDuration(0.5f);
    node->transform()->SetPosition(Vector3(0, 5, 0));
    walker.CalculateTargetProgress(node->transform(), Vector3(6, 0, 0));
    ASSERT_TRUE(walker.Pushing());
    // A push owns the progress until it ends, so this 0.9 is dropped and the value stays 0.
    walker.SetRotCurrentProgress(0.9f);
    EXPECT_FLOAT_EQ(walker.RotCurrentProgress(), 0.0f);
    // The target is read before the frames run, so the expected end point comes from the push
    // itself. The 60 frames last one second, twice the duration set.
    const float target = walker.TargetProgress();
    EXPECT_GT(target, 0.0f);
    const Vector3 end = Walker::PathPosition(*path, target);
    Frames(60);
    EXPECT_FALSE(walker.Pushing());
    EXPECT_EQ(node->transform()->position(), end);
}

TEST_F(WalkerTest, AnAutoMoveLastsOneSecondAndPutsTheNodeBack) {
    walker.SetPath(path.get());
    walker.SetTargetProgress(1.0f);
    node->transform()->SetPosition(Vector3(1, 2, 3));
    // The node's position is set before this call because it is the one restored at the end, not a
    // point of the path.
    walker.StartAutoMove(node->transform());
    Frames(30);
    EXPECT_EQ(walker.WalkMode(), Walker::eWM_AutoMove);
    EXPECT_NEAR(node->transform()->position().x, 10.0f, 1e-4f);
    Frames(33);  // one second of progress, then the step that ends it
    // The mode ends as eWM_None, not as the eWM_Follow from SetUp, so following has to be chosen
    // again after an auto move.
    EXPECT_EQ(walker.WalkMode(), Walker::eWM_None);
    EXPECT_EQ(node->transform()->position(), Vector3(1, 2, 3));
}

}  // namespace
