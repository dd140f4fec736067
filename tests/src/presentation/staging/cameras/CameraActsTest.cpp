// Battle camera rigs: the spline walker's modes, the camera acts over their
// paths, and the look-at and shake components.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"
#include "presentation/staging/cameras/CameraAct.h"
#include "presentation/staging/cameras/CameraLookAt.h"
#include "presentation/staging/cameras/CameraShake.h"
#include "presentation/staging/cameras/SplineWalker.h"
#include "presentation/paths/BezierSpline.h"
#include "presentation/paths/Points.h"

using engine::Vector3;

namespace {

// Lays the points on a straight line from the path's own origin, point i at step * i: three points
// with step (0, 0, 2) lie at z = 0, 2 and 4. Positions are local to the path object, so moving its
// transform moves the whole path. Pass BezierSpline as T to have the same points read as curves.
template <class T = Points>
engine::Ref<T> Path(const std::string& name, int points, Vector3 step = Vector3(1, 0, 0)) {
    engine::Ref<T> path = engine::SceneObject::Create(name)->AddComponent<T>();
    for (int i = 0; i < points; ++i) path->m_points.push_back(PointData{step * static_cast<float>(i), Vector3()});
    return path;
}

// Fills only the first path slot, which is enough for acts that are run with path number 0.
// Without a next act the info keeps eCAS_None. Timing and auto-walk are left at their defaults,
// and tests set them on the result.
CameraPathInfo Info(ECameraActState act, engine::Ref<Points> path, ECameraActState next = eCAS_None) {
    CameraPathInfo info(act);
    info.m_path[0] = std::move(path);
    info.m_nextActState = next;
    return info;
}

engine::Ref<SplineWalker> Walker() {
    return engine::SceneObject::Create("Cam")->AddComponent<SplineWalker>();
}

}  // namespace

TEST(SplineWalkerTest, AutoWalkModesAndTheTargetProgress) {
    // One row holds the walker's settings, a single step of dt seconds, and the progress and
    // direction expected after it.
    struct Case {
        const char* what;
        ESplineWalkerMode mode;
        bool autoWalk;
        float duration, start, target, dt;
        bool forward;
        float progress;
        bool forwardAfter;
    };
    // Loop: 0.9 + 0.3 = 1.2 wraps to 0.2. Ping-pong at the end: 1.2 is mirrored to 2 - 1.2 = 0.8
    // and the direction turns. At the start, 0.1 - 0.3 = -0.2 becomes 0.2, going forward again.
    // With a duration of 0 the step counts as if the duration were 1, so 0.25 s gives 0.25.
    // Towards a target, 0.45 + 0.1 = 0.55 passes 0.5 and stays there.
    const Case cases[] = {
        {"loop", eSWM_Loop, true, 1.0f, 0.9f, 0.0f, 0.3f, true, 0.2f, true},
        {"ping-pong at the end", eSWM_PingPong, true, 1.0f, 0.9f, 0.0f, 0.3f, true, 0.8f, false},
        {"ping-pong at the start", eSWM_PingPong, true, 1.0f, 0.1f, 0.0f, 0.3f, false, 0.2f, true},
        {"no duration", eSWM_Loop, true, 0.0f, 0.0f, 0.0f, 0.25f, true, 0.25f, true},
        {"target", eSWM_Once, false, 1.0f, 0.45f, 0.5f, 0.1f, true, 0.55f, true},
    };
    for (const Case& c : cases) {
        // Removes the walker of the previous case, which would otherwise be stepped along with the
        // new one.
        engine::App::ResetWorld();
        engine::Ref<SplineWalker> w = Walker();
        w->m_walkerMode = c.mode;
        w->m_autoWalk = c.autoWalk;
        w->m_duration = c.duration;
        w->m_progress = c.start;
        w->m_goingForward = c.forward;
        w->SetTargetProgress(c.target);
        engine::App::Step(c.dt);
        EXPECT_NEAR(w->m_progress, c.progress, 1e-5f) << c.what;
        EXPECT_EQ(w->m_goingForward, c.forwardAfter) << c.what;
        // The overshoot of 0.05 is neither clamped nor corrected: once the target is reached,
        // further steps leave the progress alone.
        if (!c.autoWalk) {
            engine::App::StepFrames(3, c.dt);  // it never goes back, nor on past the target
            EXPECT_NEAR(w->m_progress, c.progress, 1e-5f) << c.what;
        }
    }
}

TEST(SplineWalkerTest, APathRunOnceEndsAtOneAndCallsBackAfterItsDelay) {
    engine::Ref<Points> path = Path("Enter", 3, Vector3(0, 0, 2));
    // The path is moved away from the origin so that a walker using the raw point positions,
    // without the path's transform, would fail the position checks.
    path->transform()->SetPosition(Vector3(10, 0, 0));
    engine::Ref<SplineWalker> w = Walker();
    int calls = 0;
    w->endChangeState = [&calls] { ++calls; };
    CameraPathInfo info = Info(eCAS_BattleEnter, path, eCAS_BattleCommon);
    info.m_autoWalk = true;
    info.m_duration = 2.0f;
    info.m_changeStateDelay = 0.5f;
    ASSERT_TRUE(w->SetWalkerData(0.0f, Vector3(), info, 0));
    EXPECT_TRUE(w->m_endChangeNextState);
    EXPECT_EQ(w->transform()->position(), Vector3(10, 0, 0));  // the first point through the path's transform

    // Eight steps of 0.25 s are exactly the duration of 2 s, so progress is 1 while the walker has
    // not yet handled the end. The last point, z = 4, plus the path's offset gives (10, 0, 4).
    engine::App::StepFrames(8, 0.25f);
    EXPECT_FLOAT_EQ(w->m_progress, 1.0f);
    EXPECT_EQ(w->transform()->localPosition(), Vector3(10, 0, 4));
    engine::App::Step(0.25f);  // past the end: it stays at 1 and waits its delay
    EXPECT_FLOAT_EQ(w->m_progress, 1.0f);
    EXPECT_FALSE(w->m_autoWalk);
    // The delay of 0.5 s runs from the step that switched auto-walk off. This step brings it to
    // 0.25 s with no call yet, and the next one to 0.5 s, where the callback runs once.
    engine::App::Step(0.25f);
    EXPECT_EQ(calls, 0);
    engine::App::Step(0.25f);
    EXPECT_EQ(calls, 1);
}

TEST(SplineWalkerTest, APathNumberOutsideThePathsIsRefused) {
    engine::Ref<SplineWalker> w = Walker();
    engine::Ref<Points> first = Path("First", 2);
    ASSERT_TRUE(w->SetWalkerData(0.3f, Vector3(), Info(eCAS_BattleCommon, first), 0));
    // A spell take has three path slots, numbered 0 to 2, so 3 is the first number outside. The
    // refusal must come before anything is written: the walker keeps its earlier path and its
    // progress of 0.3.
    CameraPathInfo take(eCAS_BattleSpellTake);
    EXPECT_FALSE(w->SetWalkerData(0.0f, Vector3(), take, 3));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "SplineWalker: path number 3 is outside the 3 paths"));
    EXPECT_EQ(w->m_path, first);
    EXPECT_FLOAT_EQ(w->m_progress, 0.3f);
}

TEST(SplineWalkerTest, AShakeJittersWithinItsAmplitudeAndLeavesTheCameraOnThePath) {
    engine::Ref<SplineWalker> w = Walker();
    // Both points lie at the origin, so the path adds no movement and each offset seen below comes
    // from the shake alone.
    engine::Ref<Points> path = Path("Still", 2, Vector3(0, 0, 0));
    ASSERT_TRUE(w->SetWalkerData(0.0f, Vector3(), Info(eCAS_BattleCommon, path), 0));
    w->Shake(0.5f);
    bool moved = false;
    for (int i = 0; i < 5; ++i) {
        engine::App::Step(0.1f);
        const Vector3 p = w->transform()->localPosition();
        // The limit applies to the length of the offset in the x-y plane, not to each axis, and
        // depth is never touched.
        EXPECT_LE(std::sqrt(p.x * p.x + p.y * p.y), SplineWalker::SHAKE_AMP + 1e-5f);
        EXPECT_FLOAT_EQ(p.z, 0.0f);
        moved = moved || p != Vector3();
    }
    // The limits above would also hold for a shake that does nothing, so at least one of the five
    // frames must show an offset.
    EXPECT_TRUE(moved);
    engine::App::StepFrames(2, 0.1f);
    EXPECT_EQ(w->transform()->localPosition(), Vector3());
}

namespace {

// A rig whose list holds just the entry path, at index 0, with no act started. Tests rely on that
// index, and they begin an act themselves with ResetAct or ChangeCameraActState.
class CameraActs : public ::testing::Test {
protected:
    void SetUp() override {
        m_Act = engine::SceneObject::Create("Rig")->AddComponent<CameraAct>();
        m_Act->m_pathList.push_back(Info(eCAS_BattleEnter, Path("EnterPath", 2)));
    }
    void AddCommon(engine::Ref<Points> path) { m_Act->m_pathList.push_back(Info(eCAS_BattleCommon, std::move(path))); }

    engine::Ref<CameraAct> m_Act;
};

}  // namespace

TEST_F(CameraActs, TheReportedActorMovesTheTargetProgressOneSegmentPerStep) {
    struct Case {
        const char* what;
        bool bezier;
        float expected;
    };
    for (const Case& c : {Case{"bezier, 3 curves", true, 1.0f}, Case{"stepped, 9 segments", false, 3.0f / 9.0f}}) {
        // Drops the common path added by the previous case and keeps the entry path, so the rig
        // cannot pick up the old one.
        m_Act->m_pathList.resize(1);
        // Ten points make three cubic curves, since neighbours share an end point ((10 - 1) / 3),
        // or nine straight segments. The Bezier path is wrapped again as a Ref to Points so both
        // branches have one type.
        AddCommon(c.bezier ? engine::Ref<Points>(Path<BezierSpline>("Common", 10).get()) : Path("Common", 10));
        m_Act->ChangeCameraActState(eCAS_BattleCommon);
        m_Act->BattleMove(Vector3(2.075f, 0.0f, -4.375f + 3.6f));
        // The same actor position is worth three of the nine segments, 3/9, but the full length of
        // the path with three curves.
        EXPECT_FLOAT_EQ(m_Act->m_splineWalker->TargetProgress(), c.expected) << c.what;
    }
    // In other acts the position is only kept.
    m_Act->ChangeCameraActState(eCAS_BattleEnter);
    // Set to 0 first, so that any change made by BattleMove in the entry act would show.
    m_Act->m_splineWalker->SetTargetProgress(0.0f);
    m_Act->BattleMove(Vector3(0, 0, 20));
    EXPECT_FLOAT_EQ(m_Act->m_splineWalker->TargetProgress(), 0.0f);
    EXPECT_EQ(m_Act->m_lastActorPos, Vector3(0, 0, 20));
}

TEST_F(CameraActs, ASpellTakeUsesThePathOfItsKindPlacedAtTheHero) {
    CameraPathInfo take(eCAS_BattleSpellTake);
    for (int i = 0; i < 3; ++i) take.m_path[static_cast<size_t>(i)] = Path("Take" + std::to_string(i), 2);
    // The list gets a copy of take, but the copy refers to the same path objects. That is why the
    // checks below can compare against take.m_path.
    m_Act->m_pathList.push_back(take);
    AddCommon(Path("Common", 4));

    SpellTakeInfo info;
    info.m_actorPos = Vector3(5, 0, 1);
    info.m_actorRotation = engine::Quaternion::Euler(0, 180, 0);
    info.m_cameraPathType = eCPT_Remote;
    m_Act->TakeActorUsingSpell(info);  // ignored in the entry act
    // No act has begun yet in this test, so the ignored call must leave the state at eCAS_None.
    EXPECT_EQ(m_Act->m_cameraActState, eCAS_None);

    m_Act->ChangeCameraActState(eCAS_BattleCommon);
    m_Act->TakeActorUsingSpell(info);
    EXPECT_EQ(m_Act->m_cameraActState, eCAS_BattleSpellTake);
    EXPECT_EQ(m_Act->m_splineWalker->m_path, take.m_path[1]);
    // The path object itself is moved and turned to the hero, and the walker then follows it
    // through that transform.
    EXPECT_EQ(take.m_path[1]->transform()->position(), Vector3(5, 0, 1));
    EXPECT_TRUE(engine::Quaternion::Approximately(take.m_path[1]->transform()->rotation(), info.m_actorRotation));

    info.m_cameraPathType = eCPT_None;
    // The rig is already in the spell take here. A second take is accepted and switches to the
    // path of the new kind, with eCPT_None using slot 0.
    m_Act->TakeActorUsingSpell(info);
    EXPECT_EQ(m_Act->m_splineWalker->m_path, take.m_path[0]);

    // A kind without a path of its own is refused.
    info.m_cameraPathType = eCPT_Max;
    // The kind is checked before the walker is touched, so after the error the path of the
    // previous take stays in use.
    m_Act->TakeActorUsingSpell(info);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "CameraAct: the spell take of kind 4 has no path"));
    EXPECT_EQ(m_Act->m_splineWalker->m_path, take.m_path[0]);
}

TEST_F(CameraActs, TheWinTransitionFollowsTheActorAndIsPutBackWhenDisabled) {
    engine::Ref<Points> win = Path("WinTrans", 2);
    win->transform()->SetPosition(Vector3(1, 2, 10));
    m_Act->m_pathList.push_back(Info(eCAS_BattleWinTrans, win));
    // Reported before the act starts, when the position is only stored. The win transition then
    // uses this stored z of 4.
    m_Act->BattleMove(Vector3(0, 0, 4));
    m_Act->ChangeCameraActState(eCAS_BattleWinTrans);
    // The path's z of 10 minus the actor's 4 gives 6. Only z is moved to the actor, x and y stay
    // as placed.
    EXPECT_FLOAT_EQ(m_Act->m_winZDistDiff, 6.0f);
    EXPECT_EQ(win->transform()->position(), Vector3(1, 2, 4));
    // The path is a scene object and would stay displaced after the act, so disabling the rig must
    // bring it back to z = 10.
    m_Act->SetEnabled(false);
    EXPECT_EQ(win->transform()->position(), Vector3(1, 2, 10));
}

TEST_F(CameraActs, APathEndMovesToTheNextActStartThenChangesTheAct) {
    // This reference points into the vector. All settings are written through it before AddCommon
    // grows the list, because growing can move the elements and leave the reference dangling.
    CameraPathInfo& enter = m_Act->m_pathList[0];
    enter.m_nextActState = eCAS_BattleCommon;
    enter.m_autoWalk = true;
    enter.m_duration = 0.5f;
    enter.m_changeStateMoveTime = 0.5f;
    engine::Ref<Points> common = Path("Common", 5, Vector3(0, 0, 1));
    // The first point is moved off the origin so that the move towards the next act has a target
    // that cannot be mistaken for a default position.
    common->m_points[0].m_pointPos = Vector3(7, 1, 0);
    AddCommon(common);
    m_Act->ResetAct();
    EXPECT_EQ(m_Act->m_cameraActState, eCAS_BattleEnter);

    // Two steps cover the 0.5 s path, the third notices the end and the fourth calls back. The rig
    // then stays in the old act while the walker moves to the first point of the next path.
    engine::App::StepFrames(4, 0.25f);  // the path ends; the walker calls back in the next frame (no delay)
    EXPECT_TRUE(m_Act->m_splineWalker->m_changingState);
    EXPECT_FALSE(m_Act->m_splineWalker->m_endChangeNextState);
    EXPECT_EQ(m_Act->m_splineWalker->m_movingTarget, Vector3(7, 1, 0));
    // The move takes 0.5 s, or two steps, and the rest leaves room for the change of act. Only
    // then does the walker get the new path.
    engine::App::StepFrames(4, 0.25f);  // the move ends: the next act begins
    EXPECT_EQ(m_Act->m_cameraActState, eCAS_BattleCommon);
    EXPECT_EQ(m_Act->m_splineWalker->m_path, common);
    EXPECT_FALSE(m_Act->m_splineWalker->m_changingState);
}

TEST_F(CameraActs, AResetWithoutPathsLogsAndStartsNoAct) {
    m_Act->m_pathList.clear();
    m_Act->ResetAct();
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Log, "攝影機路徑企劃未設定"));
    EXPECT_EQ(m_Act->m_cameraActState, eCAS_None);
}

TEST(CameraLookAtTest, ItsCameraLooksAtTheTargetWithAFieldOfViewOf80) {
    engine::Ref<engine::SceneObject> obj = engine::SceneObject::Create("Cam");
    // Kept inactive until camera, target and component are all in place, since the component looks
    // for its camera when it wakes.
    obj->SetActive(false);
    engine::Ref<engine::Camera> cam = obj->AddComponent<engine::Camera>();
    engine::Ref<CameraLookAt> look = obj->AddComponent<CameraLookAt>();
    engine::Ref<engine::SceneObject> target = engine::SceneObject::Create("Boss");
    target->transform()->SetPosition(Vector3(10, 0, 0));
    look->m_CameraLookTarget = engine::Ref<engine::Transform>(target->transform());
    obj->SetActive(true);
    // Checked before any step: the field of view is set on waking, while the turn to the target
    // needs a frame.
    EXPECT_FLOAT_EQ(cam->fieldOfView, 80.0f);
    engine::App::Step(0.1f);
    EXPECT_TRUE(Vector3::Approximately(obj->transform()->forward(), Vector3(1, 0, 0), 1e-4f));

    // This object is active, so the component wakes inside AddComponent, finds no camera and logs
    // at once.
    engine::SceneObject::Create("NoCam")->AddComponent<CameraLookAt>();
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "CameraLookAt: camera not found!"));
}

TEST(CameraShakeTest, AShakeMovesTheMainCameraUpAndDownAndEndsWhereItWas) {
    engine::Ref<engine::Camera> main = engine::SceneObject::Create("Main Camera")->AddComponent<engine::Camera>();
    main->gameObject()->SetTag("MainCamera");
    main->transform()->SetPosition(Vector3(1, 5, -3));
    engine::Ref<CameraShake> shake = engine::SceneObject::Create("Shaker")->AddComponent<CameraShake>();
    shake->PlayShake();
    EXPECT_TRUE(shake->Shaking());
    bool moved = false;
    for (int i = 0; i < 3; ++i) {
        const Vector3 p = main->transform()->position();
        EXPECT_FLOAT_EQ(p.x, 1.0f);
        EXPECT_FLOAT_EQ(p.z, -3.0f);
        EXPECT_LE(std::fabs(p.y - 5.0f), 0.4f + 1e-5f);
        moved = moved || p.y != 5.0f;
        // Moves the camera far away and asks for another shake. If a running shake took its origin
        // again, it would store y = 50 and end there. The position is put back before the step so
        // that the next look sees only the shake's own offset.
        main->transform()->SetPosition(Vector3(1, 50, -3));  // a move during the shake changes nothing
        shake->PlayShake();
        main->transform()->SetPosition(p);
        engine::App::Step(0.05f);
    }
    EXPECT_TRUE(moved);
    // Five steps in all, 0.25 s, take the shake past its end, after which the camera must be back
    // at exactly y = 5, with no offset left over.
    engine::App::StepFrames(2, 0.05f);
    EXPECT_FALSE(shake->Shaking());
    EXPECT_EQ(main->transform()->position(), Vector3(1, 5, -3));
    EXPECT_EQ(shake->OriginCamPos(), Vector3(1, 5, -3));
}
