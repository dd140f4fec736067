// The explore events: the node's events started in turn by the world
// event's explore action, the question and result windows, the answers'
// prestige and record, the end of an event, and the stage going on when the
// windows are not there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/IDataObserver.h"
#include "core/Service.h"
#include "data/local/CharacterManager.h"
#include "data/local/IScreenManager.h"
#include "data/player/SceneTransferData.h"
#include "data/tables/ExploreQueryTable.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/Log.h"
#include "support/TestTables.h"
#include "support/ServiceStandIns.h"
#include "support/TempDir.h"
#include "stage/BattleStageAdapt.h"
#include "stage/BattleStageLink.h"
#include "stage/BattleStageSubject.h"
#include "engine/SceneObject.h"
#include "support/RequestRecorder.h"
#include "world/Adventure.h"
#include "world/MissionManager.h"
#include "world/scene/SceneCommonTool.h"

namespace {

// Stands in for the explore windows: it logs each opening and keeps the callback without running
// it, so the test decides when a window ends. Returning true reports the window as shown. A
// callback may be called only after its window was opened, since an empty std::function throws.
struct WindowsStandIn : IExploreWindows {
    std::vector<std::string> opened;
    std::function<void()> selectEnded;
    std::function<void()> resultEnded;
    bool ShowExploreSelectWindow(const ExploreQueryRow& row, std::function<void()> ended) override {
        opened.push_back("select " + std::to_string(row.m_ID));
        selectEnded = std::move(ended);
        return true;
    }
    bool ShowExploreResultWindow(const ExploreResult& result, bool withTrigger, int triggerValue, int battleIndex,
                                 std::function<void()> ended) override {
        // Text index, the word "trigger" if there is one, trigger value, battle index. "result 503
        // 0 12" is text 503 without a trigger, value 0 and battle index 12.
        opened.push_back("result " + std::to_string(result.m_resultTextIndex) + " " + (withTrigger ? "trigger " : "") +
                         std::to_string(triggerValue) + " " + std::to_string(battleIndex));
        resultEnded = std::move(ended);
        return true;
    }
};

// Answers from a fixed list of open windows and only notes the closings. Closing does not change
// the open list, so the closed list shows exactly which calls were made.
struct ScreensStandIn : IScreenManager {
    std::vector<EUI> open;
    std::vector<EUI> closed;
    bool IsExistWindowUI(EUI ui) override { return std::find(open.begin(), open.end(), ui) != open.end(); }
    void CloseWindow(EUI ui) override { closed.push_back(ui); }
};

// Counts the notices that come from an Adventure and ignores those of other subjects, so the same
// watcher also works on the stage.
struct Watcher : IDataObserver {
    void OnDestroy() override { ISubject::RemoveGlobalSubjectRef(this); }
    void ReleaseResource() override {}
    int told = 0;
    void Notify(ISubject* subject) override {
        if (dynamic_cast<Adventure*>(subject) != nullptr) ++told;
    }
};

// What the explore events raise.
struct ExploreBus {
    // The handlers are members with initializers, so they exist before this body registers them,
    // although they are declared further down.
    ExploreBus() {
        EventNote::Add(EventKeys::LOCK_BUTTON, onLock);
        EventNote::Add(EventKeys::STOP_AUTO_PATH_MOVE, onStop);
        EventNote::Add(EventKeys::DO_AUTO_PATH_MOVE, onWalk);
    }
    // Removes the same Message objects that were added. Their callables hold a pointer to this
    // object, so one left on the bus would be called after the object is gone.
    ~ExploreBus() {
        EventNote::Remove(EventKeys::LOCK_BUTTON, onLock);
        EventNote::Remove(EventKeys::STOP_AUTO_PATH_MOVE, onStop);
        EventNote::Remove(EventKeys::DO_AUTO_PATH_MOVE, onWalk);
    }
    // Declared before the handlers that write to it, so it is built before them and destroyed
    // after them. The order of the entries is the order in which the events were raised.
    std::vector<std::string> seen;
    EventNote::Message<bool> onLock = EventNote::Message<bool>::FromCallable(
        [this](bool on) { seen.push_back(on ? "LOCK_BUTTON true" : "LOCK_BUTTON false"); });
    EventNote::Message<> onStop = EventNote::Message<>::FromCallable([this] { seen.push_back("STOP_AUTO_PATH_MOVE"); });
    EventNote::Message<> onWalk = EventNote::Message<>::FromCallable([this] { seen.push_back("DO_AUTO_PATH_MOVE"); });
};

// Builds one answer of an explore event: the change in prestige, the result text, and the trigger
// variables, which are a single 0 unless given.
ExploreResult Answer(int prestige, int text, std::vector<int> triggerVar = {0}) {
    ExploreResult result;
    result.m_addPrestige = prestige;
    result.m_resultTextIndex = text;
    result.m_triggerType = eTET_NormalEvent;
    result.m_triggerVar = std::move(triggerVar);
    return result;
}

// Sets up an adventure with two usable events of three answers each. Tests start from prestige 4
// and drive it through EventNote, as the world would.
class ExploreEvents : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetCapture(true);
        tztest::TestTables tables(std::filesystem::path(m_Dir.Path()) / "tables");
        ExploreQueryRow first;
        first.m_ID = 1;
        // Answers are chosen by their position from 0, so here 0, 1 and 2 change the prestige by
        // -1, 0 and +2.
        first.m_exploreResult = {Answer(-1, 501), Answer(0, 502), Answer(2, 503, {31, 32, 33})};
        tables.Row<ExploreQueryTable>(std::move(first));
        ExploreQueryRow second;
        second.m_ID = 2;
        // The changes of -5 and +5 are large enough to push the prestige past both of its limits.
        second.m_exploreResult = {Answer(-5, 601), Answer(1, 602), Answer(5, 603)};
        tables.Row<ExploreQueryTable>(std::move(second));
        // The rows are loaded before the adventure is made, since it looks its events up by id.
        tables.Load();
        // The maker is set before CharacterManager is touched; the last explore test sends its
        // report through that class's mission manager.
        tztest::WireStandIn<tztest::FieldWorldStandIn>().newMissionManager = [] {
            return std::make_shared<MissionManager>();
        };
        CharacterManager::instance();
        auto record = std::make_shared<SceneTransferData>(13001, ESceneType::eST_Explore, 1, 0, 0, 0, 0, 0, false,
                                                          eBBTT_HomeTeam, nullptr);
        *record->m_ExploreEvent = {1, 77, 2};  // 77 has no explore row
        // Handed over before the adventure's Init, because the record carries the list of event
        // ids to run.
        CharacterManager::SetSceneTransferData(record);
        adventure = std::make_shared<Adventure>();
        adventure->Init();
        adventure->AddObserver(&watcher);
    }
    tztest::TempDir m_Dir;
    std::shared_ptr<Adventure> adventure;
    Watcher watcher;
};

}  // namespace

TEST_F(ExploreEvents, TheNodesEventsRunInTurnThroughTheirTwoWindows) {
    auto shared = std::make_shared<WindowsStandIn>();
    // The service and the test share one object, so the test can read the log and end the windows
    // by hand.
    Service<IExploreWindows>::Wire(shared);
    WindowsStandIn& windows = *shared;
    ExploreBus bus;
    EXPECT_EQ(adventure->AdvPrestige(), 4);

    EventNote::Invoke(EventKeys::EVENT_TRIGGER_EXPLORE);
    ASSERT_NE(adventure->CurrentExplore(), nullptr);
    EXPECT_EQ(adventure->CurrentExplore()->m_ID, 1);
    EXPECT_TRUE(adventure->IsInAdvEvent());
    EXPECT_EQ(bus.seen, std::vector<std::string>{"STOP_AUTO_PATH_MOVE"});  // no explore stage runs: no lock
    EXPECT_EQ(watcher.told, 1);
    EXPECT_EQ(windows.opened, std::vector<std::string>{"select 1"});  // no dialog group: the question at once
    // A second trigger while it runs waits.
    EventNote::Invoke(EventKeys::EVENT_TRIGGER_EXPLORE);
    EXPECT_EQ(adventure->CurrentExplore()->m_ID, 1);

    // Position 2 is the third answer, worth +2, so the prestige goes from 4 to 6. The answer
    // counts at once, before the question window has ended.
    EventNote::Invoke(EventKeys::EVENT_SELECT, 2);
    EXPECT_EQ(adventure->AdvPrestige(), 6);
    EXPECT_EQ(adventure->ChooseIndex(), 2);
    // Ending the question is what opens the result; the event itself is over only when the result
    // window ends too.
    windows.selectEnded();
    // No stage row: the result without its trigger; battle index 2 + 10 x 1.
    EXPECT_EQ(windows.opened.back(), "result 503 0 12");
    windows.resultEnded();
    EXPECT_FALSE(adventure->IsInAdvEvent());
    EXPECT_EQ(bus.seen.back(), "LOCK_BUTTON false");

    // The next one skips the id without a row; the prestige stays within 7.
    EventNote::Invoke(EventKeys::EVENT_TRIGGER_EXPLORE);
    EXPECT_EQ(adventure->CurrentExplore()->m_ID, 2);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "Explore event 77 has no explore row"));
    // 6 + 5 would be 11, and the upper limit holds it at 7.
    EventNote::Invoke(EventKeys::EVENT_SELECT, 2);
    EXPECT_EQ(adventure->AdvPrestige(), 7);
    // The record maps event id to chosen position: events 1 and 2 both have 2. The skipped id 77
    // leaves no entry.
    ASSERT_EQ(adventure->AdvRecordSelected().size(), 2u);
    EXPECT_EQ(*adventure->AdvRecordSelected().get(1), 2);
    EXPECT_EQ(*adventure->AdvRecordSelected().get(2), 2);
    // The prestige shown once: the observers are told, then the change is gone.
    const int told = watcher.told;
    EventNote::Invoke(EventKeys::EVENT_UPDATE_PRESTIGE);
    EXPECT_EQ(watcher.told, told + 1);
    EventNote::Invoke(EventKeys::EVENT_UPDATE_PRESTIGE);
    EXPECT_EQ(watcher.told, told + 1);
    // Event 2 is ended first, because a trigger during a running event is ignored and the warning
    // about an empty list would not be reached.
    windows.selectEnded();
    windows.resultEnded();

    // None left.
    EventNote::Invoke(EventKeys::EVENT_TRIGGER_EXPLORE);
    EXPECT_FALSE(adventure->IsInAdvEvent());
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Warning, "No explore event is left to start"));
}

// The lower limit is 1 itself: the prestige may reach it but not go below.
TEST_F(ExploreEvents, AnswersOutsideTheEventAreRefusedAndThePrestigeStaysAboveOne) {
    EventNote::Invoke(EventKeys::EVENT_SELECT, 0);  // no event yet
    EXPECT_EQ(adventure->AdvPrestige(), 4);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "Explore answer 0 is not one of the running event's"));
    auto windows = std::make_shared<WindowsStandIn>();
    Service<IExploreWindows>::Wire(windows);
    EventNote::Invoke(EventKeys::EVENT_TRIGGER_EXPLORE);
    // The event has answers 0 to 2, so 3 and -1 fall just outside on either side. Neither is
    // recorded, and the chosen index stays at -1, meaning no choice yet.
    EventNote::Invoke(EventKeys::EVENT_SELECT, 3);
    EventNote::Invoke(EventKeys::EVENT_SELECT, -1);
    EXPECT_EQ(adventure->ChooseIndex(), -1);
    EXPECT_TRUE(adventure->AdvRecordSelected().empty());
    // The refused answers did not use up the event: a valid one still counts, 4 - 1 = 3.
    EventNote::Invoke(EventKeys::EVENT_SELECT, 0);
    EXPECT_EQ(adventure->AdvPrestige(), 3);
    // Both windows must end before the next trigger can start event 2.
    windows->selectEnded();
    windows->resultEnded();
    EventNote::Invoke(EventKeys::EVENT_TRIGGER_EXPLORE);
    EventNote::Invoke(EventKeys::EVENT_SELECT, 0);
    // 3 - 5 would be -2, and the lower limit makes it 1.
    EXPECT_EQ(adventure->AdvPrestige(), 1);
}

// Depends on no IExploreWindows being wired: with a window service in place the event would stay
// open and wait for an answer.
TEST_F(ExploreEvents, WithoutTheWindowsTheEventEndsAndTheAvatarWalksOn) {
    ExploreBus bus;
    EventNote::Invoke(EventKeys::EVENT_TRIGGER_EXPLORE);
    EXPECT_FALSE(adventure->IsInAdvEvent());
    // The event still goes through its usual start and end, so the path is stopped, the buttons
    // are released and only then does the avatar walk on.
    EXPECT_EQ(bus.seen, (std::vector<std::string>{"STOP_AUTO_PATH_MOVE", "LOCK_BUTTON false", "DO_AUTO_PATH_MOVE"}));
    EXPECT_TRUE(
        engine::Log::HasCaptured(engine::LogType::Warning, "The explore window of event 1 is not there: the event ends"));
    // Disposed, the bus no longer starts one.
    adventure->Dispose();
    EventNote::Invoke(EventKeys::EVENT_TRIGGER_EXPLORE);
    // Event 2 is still waiting in the list, so a live adventure would have moved on to it. The
    // finished event 1 stays readable as the current one.
    EXPECT_EQ(adventure->CurrentExplore()->m_ID, 1);
}

// The level is the variable minus one, held between 0 and count - 1. With a count of 3, "2" gives
// 1, "5" would give 4 and is cut to 2, and "0" would give -1 and is raised to 0. Text that is not
// a number, or a count of 0, gives no level.
TEST(ExploreResultLevel, ComesFromTheScenesSecondVariable) {
    engine::Log::SetCapture(true);
    struct Case {
        std::vector<std::string> variable;
        int count;
        bool found;
        int level;
    } cases[] = {
        {{"2"}, 3, true, 1}, {{"5"}, 3, true, 2},  // capped at count - 1
        {{}, 3, true, 0},    {{""}, 3, true, 0},   // empty: level 0
        {{"0"}, 3, true, 0},                       // never below 0
        {{"x"}, 3, false, 0}, {{"2"}, 0, false, 0},
    };
    for (const Case& c : cases) {
        SceneQueryRow row;
        row.m_Variable2 = c.variable;
        // Starts at a value that no case expects, so a call that reports success without writing
        // the level fails the check.
        int level = -5;
        EXPECT_EQ(SceneCommonTool::GetExploreResultLevel(&row, c.count, level), c.found);
        // After a failed call the level has no agreed value, so it is compared only on success.
        if (c.found) {
            EXPECT_EQ(level, c.level);
        }
    }
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error,
                                         "TriggerVarCount is 0 while getting explore result level!"));
    int level = 0;
    // A null row is refused with its own message and is not treated like an empty variable, which
    // counts as level 0.
    EXPECT_FALSE(SceneCommonTool::GetExploreResultLevel(nullptr, 3, level));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error,
                                         "SceneData is null while getting explore result level!"));
}

TEST(ExploreWindowsClosing, TheFieldBagAndTheLeaveWindowCloseWhenOpen) {
    auto screens = std::make_shared<ScreensStandIn>();
    // Only the one window is listed as open, so the close list must hold it alone: a window that
    // is not open gets no close call.
    screens->open = {IScreenManager::EUI::window_end};
    Service<IScreenManager>::Wire(screens);
    // A static call that works through the screen manager service, so no adventure has to exist.
    Adventure::DestroyMapSceneWindow();
    EXPECT_EQ(screens->closed, std::vector<IScreenManager::EUI>{IScreenManager::EUI::window_end});
}

TEST_F(ExploreEvents, TheStagesExploreEventsHoldItsAutoPathAndGoIntoItsReport) {
    auto windows = std::make_shared<WindowsStandIn>();
    Service<IExploreWindows>::Wire(windows);
    // The running stage as the client wires it for the field world.
    Service<IFieldStage>::Wire(std::make_shared<TzTurnBattle::BattleStageLink>());
    engine::SceneObject::Create("BattleSceneRoot")->AddComponent<TzTurnBattle::BattleStageAdapt>();
    TzTurnBattle::BattleStageSubject* stage = TzTurnBattle::BattleStageAdapt::StageSubject();
    ASSERT_NE(stage, nullptr);
    // The stage's own Adventure is read on the next line, so this has to run first.
    stage->SetScene();  // the stage's explore events and timer
    Adventure* events = stage->Adv();
    ASSERT_NE(events, nullptr);
    // Both adventures would listen to the same bus. Left alive, the fixture's one would also react
    // to the triggers and open windows of its own.
    adventure->Dispose();  // only the stage's own from here
    Watcher overlay;
    stage->SetObserver(TzTurnBattle::eEF_Adventure, &overlay);
    // Setting the observer tells it at once, so a new overlay gets the current state without
    // waiting for a change.
    EXPECT_EQ(overlay.told, 1);

    EXPECT_TRUE(stage->CanAutoMove());
    EventNote::Invoke(EventKeys::EVENT_TRIGGER_EXPLORE);
    EXPECT_TRUE(events->IsInAdvEvent());
    // The running event holds the stage's automatic walk, and ending the result window releases it
    // again.
    EXPECT_FALSE(stage->CanAutoMove());
    EXPECT_EQ(overlay.told, 2);
    // Answer 1 of event 1 changes the prestige by 0, so it stays at 4 for the report below.
    EventNote::Invoke(EventKeys::EVENT_SELECT, 1);
    windows->selectEnded();
    windows->resultEnded();
    EXPECT_TRUE(stage->CanAutoMove());

    // An explore scene's report: the explore result first.
    tztest::StartRequestRecorder();
    SceneQueryRow explore;
    // The same scene id and type as in the transfer record that SetUp handed over.
    explore.m_ID = 13001;
    explore.m_sceneType = ESceneType::eST_Explore;
    CharacterManager::instance()->MissionManager()->SendServerCompleteStage(&explore, eEMT_Scene);
    // The 4 is the unchanged prestige, and {1=1} says that event 1 was given answer 1. It must be
    // the only request sent.
    EXPECT_EQ(tztest::SentRequests(), std::vector<std::string>{"UISendExploreResult(4, 1) AdvRecordSelected={1=1}"});
}
