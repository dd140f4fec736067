// The stage timer: its kind and limit from the scene row, the time and score
// as it ticks, the world events' added time and score, stopping and
// restarting, the time-up of the stages that end at it, and the stage that
// ticks it and reports its score.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "stage/modes/NormalBattleSceneStragtegy.h"
#include "stage/BattleStageAdapt.h"
#include "stage/BattleStageSubject.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/IDataObserver.h"
#include "core/Service.h"
#include "data/local/CharacterManager.h"
#include "data/local/CountdownManager.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/SceneTransferData.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/rendering/Camera.h"
#include "support/PackedLoader.h"
#include "support/RequestRecorder.h"
#include "support/ServiceStandIns.h"
#include "support/StageLinkStandIn.h"
#include "support/StageWorld.h"
#include "support/TempDir.h"
#include "support/TestTables.h"
#include "world/MissionManager.h"
#include "world/TimeStage.h"
#include "world/scene/SceneController.h"

using namespace TzTurnBattle;

namespace {

// Keeps the time of each notification, so a test can see both how often the timer told its
// observers and what it showed.
class Watcher : public IDataObserver {
public:
    void OnDestroy() override { ISubject::RemoveGlobalSubjectRef(this); }
    void ReleaseResource() override {}
    void Notify(ISubject* subject) override {
        // Observers are handed the base subject, so anything that is not a stage timer is ignored.
        auto* timer = dynamic_cast<TimeStage*>(subject);
        if (timer != nullptr) seen.push_back(timer->SceneNowTimer());
    }
    std::vector<float> seen;
};

// What the timer raises.
struct TimerBus {
    // Subscribes for the life of the object. The handlers are members and so already exist when
    // this body runs, and the destructor takes them off the bus before they go.
    TimerBus() {
        EventNote::Add(EventKeys::TIP_TIME_UP, onTip);
        EventNote::Add(EventKeys::EVENT_LEAVE_BATTLE, onLeave);
        EventNote::Add(EventKeys::BATTLE_RESULT, onResult);
    }
    ~TimerBus() {
        EventNote::Remove(EventKeys::TIP_TIME_UP, onTip);
        EventNote::Remove(EventKeys::EVENT_LEAVE_BATTLE, onLeave);
        EventNote::Remove(EventKeys::BATTLE_RESULT, onResult);
    }
    // All three events land in one list, which lets a test check their order as well as their
    // number.
    std::vector<std::string> seen;
    EventNote::Message<> onTip = EventNote::Message<>::FromCallable([this] { seen.push_back("TIP_TIME_UP"); });
    EventNote::Message<> onLeave = EventNote::Message<>::FromCallable([this] { seen.push_back("EVENT_LEAVE_BATTLE"); });
    EventNote::Message<EBattleResult> onResult = EventNote::Message<EBattleResult>::FromCallable(
        [this](EBattleResult r) { seen.push_back("BATTLE_RESULT " + std::to_string(static_cast<int>(r))); });
};

// The parameters give 3 points a second and a default limit of 90 seconds; the expected numbers in
// the tests build on these two.
class StageTimer : public ::testing::Test {
protected:
    void SetUp() override {
        tztest::TestTables tables(std::filesystem::path(m_Dir.Path()) / "tables");
        tables.Parameter(static_cast<int>(EParamIndex::e402_ScorePerSec), "3");
        tables.Parameter(static_cast<int>(EParamIndex::e423_TimerNegCountTime), "90");
        tables.Load();
        // The timer reads whether the battle side shows from the running stage.
        tztest::WireStageLink();
    }
    // In these tests the scene flag 2 marks a time point stage, which ends at its limit even when
    // it counts up.
    static SceneQueryRow Row(int kind, int limit, std::vector<int> flags = {}) {
        SceneQueryRow row;
        row.m_ID = 7001;
        row.m_LimitTimeItem = kind;
        row.m_LimitTimer = limit;
        row.m_sceneFlag = std::move(flags);
        return row;
    }
    tztest::TempDir m_Dir;
};

}  // namespace

TEST_F(StageTimer, TicksWhileRunningAndScoresItsWholeSecondsAndTheExtraPoints) {
    SceneQueryRow row = Row(eTCT_PosCount, 60);
    auto timer = std::make_shared<TimeStage>();
    timer->Init(&row);
    Watcher watcher;
    timer->AddObserver(&watcher);
    EXPECT_EQ(timer->TimerType(), eTCT_PosCount);
    EXPECT_FLOAT_EQ(timer->SceneMaxTimer(), 60.0f);
    EXPECT_TRUE(timer->Active());

    timer->Update(1.0f);
    timer->Update(2.5f);
    // The observer gets the running total and not the step: 1.0, then 1.0 + 2.5 = 3.5.
    EXPECT_EQ(watcher.seen, (std::vector<float>{1.0f, 3.5f}));
    // The half second is cut off before the multiplication; 3.5 seconds would otherwise give 10.5
    // points.
    EXPECT_EQ(timer->TimeScore(), 9);  // 3 whole seconds x 3 points
    // The world events add time and points.
    EventNote::Invoke(EventKeys::EVENT_ADD_ACTIVE_TIME, 15);
    EventNote::Invoke(EventKeys::EVENT_ADD_EXTRA_SCORE, 40);
    EXPECT_FLOAT_EQ(timer->SceneMaxTimer(), 75.0f);
    // The 9 points for time and the 40 extra points. The 15 added seconds raise the limit but not
    // the score.
    EXPECT_EQ(timer->TotalScore(), 49);

    // Stopped, it stands still and tells nobody; a reset runs it from 0.
    EventNote::Invoke(EventKeys::TIMER_ACTIVE, false);
    // Remembered so that the next update can be shown to add no notification.
    const std::size_t told = watcher.seen.size();
    timer->Update(5.0f);
    EXPECT_FLOAT_EQ(timer->SceneNowTimer(), 3.5f);
    EXPECT_EQ(watcher.seen.size(), told);
    EventNote::Invoke(EventKeys::EVENT_RESET_TIME);
    EXPECT_TRUE(timer->Active());
    EXPECT_FLOAT_EQ(timer->SceneNowTimer(), 0.0f);
    // The reset also drops the 15 added seconds and goes back to the row's own limit.
    EXPECT_FLOAT_EQ(timer->SceneMaxTimer(), 60.0f);
    timer->Update(2.0f);
    EXPECT_FLOAT_EQ(timer->SceneNowTimer(), 2.0f);

    // Disposed, the bus no longer reaches it.
    timer->Dispose();
    EventNote::Invoke(EventKeys::EVENT_ADD_EXTRA_SCORE, 5);
    // Still the 40 from before: neither the reset nor the 5 points sent after Dispose changed it.
    EXPECT_EQ(timer->ExtraScore(), 40);
    EXPECT_FALSE(timer->Active());
}

TEST_F(StageTimer, KindAndLimitComeFromTheRowWithTheParameterAsDefault) {
    // Kind and limit are settled separately. A row of kind 0 still gets the default of 90, and the
    // unknown kind 7 keeps its own limit of 30.
    struct Case {
        int kind;
        int limit;
        ETimerCountType type;
        float max;
    } cases[] = {
        {eTCT_NegCount, 45, eTCT_NegCount, 45.0f},
        {eTCT_PosCount, 0, eTCT_PosCount, 90.0f},  // parameter 423
        {0, 0, eTCT_None, 90.0f},
        {7, 30, eTCT_None, 30.0f},  // an unknown kind shows no timer
    };
    for (const Case& c : cases) {
        SceneQueryRow row = Row(c.kind, c.limit);
        TimeStage timer;
        timer.Init(&row);
        EXPECT_EQ(timer.TimerType(), c.type) << c.kind;
        EXPECT_FLOAT_EQ(timer.SceneMaxTimer(), c.max) << c.kind;
    }
    TimeStage none;
    none.Init(nullptr);
    EXPECT_EQ(none.TimerType(), eTCT_None);
    // Without a row not even the default limit of 90 applies.
    EXPECT_FLOAT_EQ(none.SceneMaxTimer(), 0.0f);
}

TEST_F(StageTimer, TimePointAndCountDownStagesEndOnceWhenTheirTimeRunsOut) {
    // An empty list of expected events means that the stage does not end. Counting up alone runs
    // past its limit; the flag or counting down makes the limit an end, with different results.
    struct Case {
        const char* name;
        SceneQueryRow row;
        std::vector<std::string> seen;
    } cases[] = {
        {"time point", Row(eTCT_PosCount, 10, {2}), {"TIP_TIME_UP", "BATTLE_RESULT 0"}},
        {"count down", Row(eTCT_NegCount, 10), {"TIP_TIME_UP", "BATTLE_RESULT 1"}},
        {"count up", Row(eTCT_PosCount, 10), {}},
        {"time point without a limit", Row(eTCT_None, 0, {2}), {}},  // the parameter is 90: not reached
    };
    for (Case& c : cases) {
        TimerBus bus;
        auto timer = std::make_shared<TimeStage>();
        timer->Init(&c.row);
        // One second short of the limit, nothing may be raised yet.
        timer->Update(9.0f);
        EXPECT_TRUE(bus.seen.empty()) << c.name;
        // Brings the total to exactly 10, which already counts as run out. The next update goes to
        // 11 and must not raise the events a second time.
        timer->Update(1.0f);
        timer->Update(1.0f);
        EXPECT_EQ(bus.seen, c.seen) << c.name;
        EXPECT_EQ(timer->IsTimeUp(), !c.seen.empty()) << c.name;
        // A stage that ended has stopped its timer, and one without an end is still running at 11
        // seconds.
        EXPECT_EQ(timer->Active(), c.seen.empty()) << c.name;
    }
    // The score stops at the limit.
    SceneQueryRow row = Row(eTCT_PosCount, 10, {2});
    TimeStage timer;
    timer.Init(&row);
    timer.Update(14.0f);
    // 14 seconds are cut to the limit of 10, giving 10 x 3 = 30 and not 42.
    EXPECT_EQ(timer.TimeScore(), 30);
}

// Stands outside the fixture because it needs a default limit of 0, where the fixture loads 90.
TEST(StageTimerWithoutLimit, NeverRunsOut) {
    // A row limit of 0 and a default of 0: no limit.
    tztest::TempDir dir;
    tztest::TestTables tables(std::filesystem::path(dir.Path()) / "tables");
    tables.Parameter(static_cast<int>(EParamIndex::e423_TimerNegCountTime), "0");
    tables.Load();
    TimerBus bus;
    SceneQueryRow row;
    row.m_LimitTimeItem = eTCT_NegCount;
    // Counting down and the flag would each end a stage that has a limit. Setting both shows that
    // a limit of 0 means none, and not one reached at once.
    row.m_sceneFlag = {2};
    TimeStage timer;
    timer.Init(&row);
    timer.Update(500.0f);
    EXPECT_TRUE(bus.seen.empty());
    EXPECT_FALSE(timer.IsTimeUp());
    EXPECT_TRUE(timer.Active());
}

TEST_F(StageTimer, DuringABattleTheTimeUpLeavesTheBattleFirst) {
    TimerBus bus;
    // The stage both counts down and carries the flag. The expected result is 0, so the flag
    // decides here; counting down alone gives 1.
    SceneQueryRow row = Row(eTCT_NegCount, 5, {2});
    TimeStage timer;
    timer.Init(&row);
    // With battle mode on, the leave event has to come between the tip and the result.
    BattleStageSubject::SetBattleMode(true);
    timer.Update(5.0f);
    EXPECT_EQ(bus.seen, (std::vector<std::string>{"TIP_TIME_UP", "EVENT_LEAVE_BATTLE", "BATTLE_RESULT 0"}));
}

TEST_F(StageTimer, TheStageCountdownRunsWhileATimerLives) {
    // Called only so that the manager exists before its static countdown getter is used.
    CharacterManager::instance();
    CountdownManager* countdowns = CharacterManager::GetCountdownMgr();
    ASSERT_NE(countdowns, nullptr);
    SceneQueryRow row = Row(eTCT_PosCount, 60);
    TimeStage timer;
    timer.Init(&row);
    EXPECT_TRUE(countdowns->HasSync(CountdownManager::eCDT_Stage));
    // Dispose has to take the timer out of the countdown, which would otherwise go on ticking it.
    timer.Dispose();
    EXPECT_FALSE(countdowns->HasSync(CountdownManager::eCDT_Stage));
}

namespace {

constexpr int kEventBattle = 20002;  // a battle-only stage without a mission

// Runs the timer inside a real stage. The character and the team are set up before the home stage
// starts, and the test goes from there into the battle.
class TimedStage : public ::testing::Test {
protected:
    void SetUp() override {
        m_World = std::make_unique<tztest::StageWorld>();
        tztest::StageWorld::WireStage();
        tztest::StageWorld::Start();
        tztest::StageWorld::DressCharacter();
        tztest::StageWorld::SelectTeam({1001});
        ASSERT_TRUE(tztest::StageWorld::StartHome());
    }

    std::unique_ptr<tztest::StageWorld> m_World;
};

}  // namespace

TEST_F(TimedStage, TheCountdownTicksTheStageTimerAndATimePointWinReportsItsScore) {
    // The sample's battle-only event stage, scored by time for this test.
    auto* row = const_cast<SceneQueryRow*>(QueryDB::Scene()->GetDataByID(kEventBattle));
    ASSERT_NE(row, nullptr);
    // Changes the loaded row itself, and does so before the stage is loaded, because the timer
    // takes its kind and limit from the row when it is set up.
    row->m_sceneFlag = {2};
    auto record = std::make_shared<SceneTransferData>(kEventBattle, row->m_sceneType, 1, 0, 0, 0, 0, 0, false,
                                                      eBBTT_HomeTeam, nullptr);
    // Gives the stage its one battle, against monster group 30011.
    record->AddDataDetial(0, SceneTransferDataDetail(30011, eMTT_Biology, 0));
    EventNote::Invoke(EventKeys::LOAD_SCENE,
                      std::shared_ptr<ISceneMode>(std::make_shared<NormalBattleSceneStragtegy>(record)));
    // Loading is spread over frames, so the test steps until the battle runs instead of expecting
    // it right after the event.
    ASSERT_TRUE(tztest::LoaderRun::StepUntil([] { return BattleStageAdapt::StageState() == eSS_InBattle; }));
    TimeStage* timer = BattleStageAdapt::StageSubject()->GSTimeStage();
    ASSERT_NE(timer, nullptr);
    // Whole seconds of real time reach the timer through the countdown.
    const float before = timer->SceneNowTimer();
    // 75 frames at 1/30 second are 2.5 seconds. Depending on where in a second the countdown
    // stood, two or three whole ticks fall into that span.
    engine::App::StepFrames(75, 1.0f / 30.0f);
    EXPECT_GE(timer->SceneNowTimer() - before, 2.0f);
    EXPECT_LE(timer->SceneNowTimer() - before, 3.0f);
    // The cast drops any fraction, so the comparison holds only if the timer moved in whole
    // seconds.
    EXPECT_EQ(timer->SceneNowTimer(), static_cast<float>(static_cast<int>(timer->SceneNowTimer())));

    // The sample scores no points a second: the world events' points are the
    // score, sent alone on the win; the timer stops.
    EventNote::Invoke(EventKeys::EVENT_ADD_EXTRA_SCORE, 35);
    // Started just before the win, so the list compared below holds only what the win sent.
    tztest::StartRequestRecorder();
    EventNote::Invoke(EventKeys::BATTLE_RESULT, eBR_BattleWin);
    EXPECT_EQ(tztest::SentRequests(), std::vector<std::string>{"UIExitNodeBattleData(35)"});
    EXPECT_FALSE(timer->Active());
    // The reported score is also added to the mission manager's running total: 0 for time and 35
    // for events.
    EXPECT_EQ(CharacterManager::instance()->MissionManager()->CumulativeScore(), 35);
}
