// The screen manager: opening and stacking screens, refresh broadcast, closing,
// marking for closing, the back key, missing templates and failing set-ups.
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/CharData.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputSource.h"
#include "engine/ui/Screen.h"
#include "support/ServiceStandIns.h"
#include "ui/framework/ScreenListObserver.h"

using namespace uitest;
using TzUI::ERefresh;
using TzUI::MainUI;
using EUI = TzUI::UIName::EUI;

namespace {
// A null screen or one without a canvas counts as off, so a false result alone does not tell a
// hidden screen from a missing one.
bool CanvasOn(TzUI::UI* ui) { return ui != nullptr && ui->GetCanvas() != nullptr && ui->GetCanvas()->enabled(); }
// The names run from the bottom of the stack to the top, so the hub comes first and back() is the
// top screen.
std::vector<std::string> StackNames() {
    std::vector<std::string> names;
    for (TzUI::UI* ui : MainUI::Screens()) names.push_back(ui->gameObject()->name());
    return names;
}
}  // namespace

// The first screen is loaded, initialised, given its menu state and then told that it is on top.
// The position queries are checked on a stack of three: ui_team is the top, ui_hero right below it
// is the parent, and ui_menu at the bottom is the last.
TEST_F(UIFramework, ScreensOpenByNameAndStackOverTheHub) {
    FixtureScreen* hub = Open(EUI::ui_menu);
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(Events(), (std::vector<std::string>{"ui_menu:OnPreLoad", "ui_menu:Init", "ui_menu:SetMenuState",
                                                  "ui_menu:OnTop"}));
    EXPECT_TRUE(CanvasOn(hub));
    EXPECT_EQ(hub->transform()->parent().get(), m_Manager->transform());

    FixtureScreen* hero = Open(EUI::ui_hero);
    FixtureScreen* team = Open(EUI::ui_team);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"ui_menu", "ui_hero", "ui_team"}));
    // The screen below a new one is hidden, except the hub.
    EXPECT_TRUE(CanvasOn(hub));
    EXPECT_FALSE(CanvasOn(hero));
    EXPECT_TRUE(CanvasOn(team));
    EXPECT_TRUE(MainUI::IsTopUI(EUI::ui_team));
    EXPECT_TRUE(MainUI::IsParentUI(EUI::ui_hero));
    EXPECT_TRUE(MainUI::IsLastUI(EUI::ui_menu));
    EXPECT_TRUE(MainUI::IsExistUI("ui_hero"));
    EXPECT_EQ(MainUI::GetTopUI(), team);
    EXPECT_FALSE(m_Manager->IsLoading());

    // A screen of a name on the stack is not opened again.
    Events().clear();
    // The request is dropped before a new screen is even preloaded, as the empty event list shows;
    // ui_hero is not brought to the top either.
    MainUI::LoadUI<FixtureScreen>(EUI::ui_hero, true);
    Settle();
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(StackNames().size(), 3u);
}

// With false as the second argument the loader stops after making the screen. The opener gets it
// hidden and off the stack, may hand it data, and must call SetUI to push it.
TEST_F(UIFramework, AnUninitialisedScreenIsHandedToItsOpenerWhichPushesIt) {
    Open(EUI::ui_menu);
    FixtureScreen* handed = nullptr;
    MainUI::LoadUI<FixtureScreen>(EUI::ui_hero, false, [&](FixtureScreen* s) {
        handed = s;
        EXPECT_FALSE(MainUI::IsExistUI(EUI::ui_hero));
        EXPECT_FALSE(CanvasOn(s));
        // The value has to be set before SetUI, because Init reads it; initOpenedWith records what
        // Init saw.
        s->openedWith = 7;
        MainUI::SetUI(s);
    });
    Settle();
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(handed->initOpenedWith, 7);
    EXPECT_TRUE(MainUI::IsTopUI(EUI::ui_hero));
}

TEST_F(UIFramework, APreloadingScreenInitialisesWithItsAssetsAndRaisesLockEventsFirst) {
    std::vector<std::string> raised;
    // The message objects are kept in variables because Remove has to be given the same ones that
    // were added. They capture a local list, so they must be removed before the test ends.
    auto onLock = EventNote::Message<engine::Ref<engine::Transform>>::FromCallable([&](engine::Ref<engine::Transform> t) {
        raised.push_back("NEW_SYSLOCK:" + t->gameObject()->name());
    });
    auto onNovice = EventNote::Message<std::string>::FromCallable([&](std::string n) { raised.push_back("CHECKUINOIVCE:" + n); });
    EventNote::Add(EventKeys::NEW_SYSLOCK, onLock);
    EventNote::Add(EventKeys::CHECKUINOIVCE, onNovice);

    // ui_army is no hub: no events; it waits for its asset.
    MainUI::LoadUI<FixtureScreen>(EUI::ui_army, true);
    tztest::LoaderRun::Settle();
    FixtureScreen* army = MainUI::GetUI<FixtureScreen>(EUI::ui_army);
    ASSERT_NE(army, nullptr);
    EXPECT_EQ(army->loadedItems, (std::vector<std::string>{"element_item"}));
    EXPECT_TRUE(raised.empty());

    MainUI::LoadUI<FixtureScreen>(EUI::ui_menu, true);
    tztest::LoaderRun::Settle();
    // The lock event comes before the tutorial check, and both carry the hub: the first its
    // transform, the second its name.
    EXPECT_EQ(raised, (std::vector<std::string>{"NEW_SYSLOCK:ui_menu", "CHECKUINOIVCE:ui_menu"}));
    EventNote::Remove(EventKeys::NEW_SYSLOCK, onLock);
    EventNote::Remove(EventKeys::CHECKUINOIVCE, onNovice);
}

// The top screen gets the code first, then the windows in the order they were opened, and the hub
// last. ui_hero, in the middle of the stack, gets nothing, and the lock update is raised for the
// top screen alone.
TEST_F(UIFramework, RefreshCodesReachTheTopScreenEveryWindowAndThenTheHub) {
    Open(EUI::ui_menu);
    Open(EUI::ui_hero);
    Open(EUI::ui_team);
    MainUI::LoadWindowUI<FixtureWindow>(EUI::window_info, [](FixtureWindow* w) { w->Init(); });
    MainUI::LoadWindowUI<FixtureWindow>(EUI::window_donate, [](FixtureWindow* w) { w->Init(); });
    Settle();
    std::vector<std::string> syslock;
    auto onSyslock = EventNote::Message<engine::Ref<engine::Transform>>::FromCallable(
        [&](engine::Ref<engine::Transform> t) { syslock.push_back(t->gameObject()->name()); });
    EventNote::Add(EventKeys::UPDATE_SYSLOCK, onSyslock);

    Events().clear();
    MainUI::OnRefresh(ERefresh::eER_Item_Change);
    EXPECT_EQ(Events(), (std::vector<std::string>{"ui_team:Refresh:17", "window_info:Refresh:17",
                                                  "window_donate:Refresh:17", "ui_menu:Refresh:17"}));
    EXPECT_EQ(syslock, (std::vector<std::string>{"ui_team"}));

    // With the hub on top it gets the code once.
    MainUI::OnAllDestroyWindow();
    // True spares the hub, so it is now the top screen and the hub at once. A plain "top, then
    // hub" broadcast would deliver the code to it twice.
    MainUI::OnAllDestroyUI(true);
    Events().clear();
    MainUI::OnRefresh(ERefresh::eER_Point_Update);
    EXPECT_EQ(EventsWith("ui_menu:Refresh"), (std::vector<std::string>{"ui_menu:Refresh:79"}));
    EventNote::Remove(EventKeys::UPDATE_SYSLOCK, onSyslock);
}

TEST_F(UIFramework, ACodeBeforeAScreensInitIsNotDeliveredToIt) {
    Open(EUI::ui_menu);
    // A screen pushed with an asset still to load is on top but not initialised.
    FixtureScreen* waiting = nullptr;
    MainUI::LoadUI<FixtureScreen>(EUI::ui_hero, false, [&](FixtureScreen* s) { waiting = s; });
    tztest::LoaderRun::Settle();
    ASSERT_NE(waiting, nullptr);
    // The asset is named after the loader has handed the screen over but before SetUI. SetUI
    // therefore pushes the screen at once and puts off Init until the asset has arrived, which
    // opens the gap this test needs.
    waiting->preload = {"element_item"};
    MainUI::SetUI(waiting);
    ASSERT_TRUE(MainUI::IsTopUI(EUI::ui_hero));
    ASSERT_FALSE(waiting->IsInitialised());
    Events().clear();
    // ui_hero is on top but not initialised, so it is passed over while the hub still gets the
    // code. After Init the same call reaches both.
    MainUI::OnRefresh(ERefresh::eER_Team_Change);
    EXPECT_EQ(Events(), (std::vector<std::string>{"ui_menu:Refresh:25"}));
    tztest::LoaderRun::Settle();
    EXPECT_TRUE(waiting->IsInitialised());
    Events().clear();
    MainUI::OnRefresh(ERefresh::eER_Team_Change);
    EXPECT_EQ(Events(), (std::vector<std::string>{"ui_hero:Refresh:25", "ui_menu:Refresh:25"}));
}

// The first argument spares the hub and the second skips the back check. ui_team refuses a plain
// close and goes when forced. ui_hero, now on top, is shown again and gets refresh code 0, its
// menu state and OnTop, in that order.
TEST_F(UIFramework, OnDestroyTopUIHonoursTheBackCheckAndReShowsTheNextScreen) {
    // Held by a reference and not a raw pointer, so that the last line can see that the object is
    // gone.
    engine::Ref<FixtureScreen> hub(Open(EUI::ui_menu));
    FixtureScreen* hero = Open(EUI::ui_hero);
    Open(EUI::ui_team);  // its back check refuses
    Events().clear();
    EXPECT_FALSE(MainUI::OnDestroyTopUI(true, false));
    EXPECT_EQ(StackNames().back(), "ui_team");
    EXPECT_TRUE(MainUI::OnDestroyTopUI(true, true));
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"ui_menu", "ui_hero"}));
    EXPECT_TRUE(CanvasOn(hero));
    EXPECT_EQ(EventsWith("ui_hero"), (std::vector<std::string>{"ui_hero:Refresh:0", "ui_hero:SetMenuState", "ui_hero:OnTop"}));
    EXPECT_TRUE(MainUI::OnDestroyTopUI(true, false));
    // The hub is only re-shown when excluded, and closed when not.
    Events().clear();
    // The answer is true although the hub stays: it was shown again, as refresh code 0 tells.
    // False is kept for a refused close, as with ui_team above, and for an empty stack.
    EXPECT_TRUE(MainUI::OnDestroyTopUI(true, false));
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"ui_menu"}));
    EXPECT_EQ(EventsWith("ui_menu:Refresh"), (std::vector<std::string>{"ui_menu:Refresh:0"}));
    EXPECT_TRUE(MainUI::OnDestroyTopUI(false, false));
    EXPECT_TRUE(StackNames().empty());
    EXPECT_FALSE(MainUI::OnDestroyTopUI(false, false));
    // Closing takes the hub off the stack at once, but the object itself is checked after one more
    // frame.
    Frame();
    EXPECT_FALSE(hub);
}

// Marking changes a list and not the stack, so three screens remain until ui_team has opened; then
// the two marked ones go and the list is emptied. Closing them earlier would uncover the screens
// below while the next one is still loading.
TEST_F(UIFramework, MarkedScreensCloseWhenTheNextScreenHasInitialised) {
    Open(EUI::ui_menu);
    Open(EUI::ui_hero);
    Open(EUI::ui_army);
    MainUI::SetUIPreDeleteUI("ui_hero");
    MainUI::SetUIPreDeleteUI(EUI::ui_army);
    EXPECT_EQ(MainUI::PreDeleteList(), (std::vector<std::string>{"ui_hero", "ui_army"}));
    EXPECT_EQ(StackNames().size(), 3u);
    Open(EUI::ui_team);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"ui_menu", "ui_team"}));
    EXPECT_TRUE(MainUI::PreDeleteList().empty());

    // Marking all spares the hub; executing closes them at once.
    Open(EUI::ui_hero);
    // The hub is left out, and the others are listed from the bottom of the stack up.
    MainUI::SetAllUIPreDelete();
    EXPECT_EQ(MainUI::PreDeleteList(), (std::vector<std::string>{"ui_team", "ui_hero"}));
    MainUI::ExecutePreDeleteUI();
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"ui_menu"}));
}

// Lookup takes the newest of several screens with one name, while DestroyUI drops them together:
// after a single call no ui_hero is left.
TEST_F(UIFramework, SeveralScreensOfOneNameAreFoundLastFirstAndDestroyedTogether) {
    Open(EUI::ui_menu);
    FixtureScreen* first = Open(EUI::ui_hero);
    // A second screen of that name, made outside LoadUI (as the tutorial does).
    engine::Ref<engine::SceneObject> copy = engine::Object::Instantiate(first->gameObject(), m_Manager->transform());
    // The stack is searched by object name, so the copy counts as a second ui_hero only under
    // exactly this name.
    copy->SetName("ui_hero");
    FixtureScreen* second = copy->GetComponent<FixtureScreen>().get();
    MainUI::SetUI(second);
    EXPECT_EQ(MainUI::GetUI<FixtureScreen>(EUI::ui_hero), second);
    MainUI::DestroyUI(EUI::ui_hero);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"ui_menu"}));
    // This way of closing does not spare the hub; it logs the name as an error and leaves the
    // stack empty.
    MainUI::OnDestroyErrorUI(EUI::ui_menu);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "OnDestroy ErrorUI = ui_menu"));
    EXPECT_TRUE(StackNames().empty());
}

// True means the request was accepted, not that its callback will run: the second request is
// answered with true while the first is loading, yet its callback is never called. A request
// without a callback is refused, and so is one for a window already open.
TEST_F(UIFramework, WindowsOpenOncePerNameRunTheirTweenAndCloseFromTheList) {
    FixtureWindow* got = nullptr;
    int secondCalls = 0;
    EXPECT_TRUE(MainUI::LoadWindowUI<FixtureWindow>(EUI::window_info, [&](FixtureWindow* w) {
        got = w;
        w->Init();
    }));
    // A second request before the first has arrived: only one window opens.
    EXPECT_TRUE(MainUI::LoadWindowUI<FixtureWindow>(EUI::window_info, [&](FixtureWindow*) { ++secondCalls; }));
    EXPECT_FALSE(MainUI::LoadWindowUI<FixtureWindow>(EUI::window_donate, nullptr));
    Settle();
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(MainUI::Windows().size(), 1u);
    // The manager gathers the children and starts the opening tween before it calls the opener.
    // Init comes last because the opener itself calls it.
    EXPECT_EQ(Events(), (std::vector<std::string>{"window_info:GetChilds", "window_info:TweenerRun", "window_info:Init"}));
    EXPECT_EQ(MainUI::GetWindowUI<FixtureWindow>(EUI::window_info), got);
    EXPECT_TRUE(got->TweenerOpen()->enabled());
    // Once open, another request is refused.
    EXPECT_FALSE(MainUI::LoadWindowUI<FixtureWindow>(EUI::window_info, [](FixtureWindow*) {}));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Warning, "LoadWindowUI Window window_info is exist!"));

    Events().clear();
    Tap(got, "window/btn_close");  // has no listener: nothing happens
    EXPECT_TRUE(MainUI::IsExistWindowUI(EUI::window_info));
    // The window leaves the list within this call, with no frame stepped in between, so the next
    // line can already check it.
    got->CloseBtnClick();
    EXPECT_FALSE(MainUI::IsExistWindowUI(EUI::window_info));
    EXPECT_EQ(Events(), (std::vector<std::string>{"window_info:OnDestroyWindowUI"}));
    // False says that there was no window to close.
    EXPECT_FALSE(MainUI::OnAllDestroyWindow());
}

TEST_F(UIFramework, APressOutsideAWindowClosesItAfterItsClosingTween) {
    FixtureWindow* w = nullptr;
    MainUI::LoadWindowUI<FixtureWindow>(EUI::window_info, [&](FixtureWindow* x) { w = x; });
    Settle();
    ASSERT_NE(w, nullptr);
    Frame(0.5f);  // let the opening tween finish
    // Tapping the window itself does not close it; tapping outside does, after 0.2 + 0.1 s.
    Tap(w, "window");
    EXPECT_TRUE(MainUI::IsExistWindowUI(EUI::window_info));
    engine::InputSource::Tap({20, 20});
    Frame();
    EXPECT_TRUE(w->TweenerClose()->enabled());
    // The two steps lie on either side of the 0.3 s the closing takes: after 0.2 s the window must
    // still be listed, after 0.4 s it must be gone.
    Frame(0.2f);
    EXPECT_TRUE(MainUI::IsExistWindowUI(EUI::window_info));
    Frame(0.2f);
    EXPECT_FALSE(MainUI::IsExistWindowUI(EUI::window_info));

    // Without a closing tween it closes at once, logging its name.
    FixtureWindow* d = nullptr;
    MainUI::LoadWindowUI<FixtureWindow>(EUI::window_donate, [&](FixtureWindow* x) { d = x; });
    Settle();
    ASSERT_NE(d, nullptr);
    d->ClickWindowOutSide();
    EXPECT_FALSE(MainUI::IsExistWindowUI(EUI::window_donate));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Log, "Destroy:window_donate"));
}

// A key press goes to one receiver: the newest window if there is one, otherwise the top screen.
// Presses less than 0.5 s after an accepted one are ignored, so the test steps time between them.
TEST_F(UIFramework, TheBackKeyClosesTheNewestWindowElseReachesTheTopScreen) {
    Open(EUI::ui_menu);
    Open(EUI::ui_hero);
    FixtureWindow* info = nullptr;
    MainUI::LoadWindowUI<FixtureWindow>(EUI::window_info, [&](FixtureWindow* w) { info = w; });
    Settle();
    // Requested after the first window has arrived, so that window_donate is certainly the newer
    // of the two.
    MainUI::LoadWindowUI<FixtureWindow>(EUI::window_donate, [](FixtureWindow*) {});
    Settle();
    Frame(1.0f);
    ASSERT_NE(info, nullptr);
    auto back = [](float seconds) {
        engine::InputSource::PressKey(engine::KeyCode::Escape);
        Frame(seconds);
    };

    back(1.0f / 30);  // the newest window (no closing tween) closes at once
    EXPECT_FALSE(MainUI::IsExistWindowUI(EUI::window_donate));
    back(0.1f);  // within 0.5 s: ignored
    EXPECT_FALSE(info->TweenerClose()->enabled());
    // Together with the 0.1 s above this passes the 0.5 s pause, so the next press counts again.
    Frame(0.5f);
    back(1.0f / 30);  // closes window_info with its tween
    EXPECT_TRUE(info->TweenerClose()->enabled());
    // This step serves twice: the closing tween runs to its end, and the pause after the last
    // press is over before the next one.
    Frame(0.5f);
    EXPECT_FALSE(MainUI::IsExistWindowUI(EUI::window_info));
    EXPECT_TRUE(EventsWith("ui_hero:OnBackKey").empty());

    back(1.0f / 30);  // no window: the top screen
    EXPECT_EQ(EventsWith("ui_hero:OnBackKey").size(), 1u);
    EXPECT_TRUE(EventsWith("ui_menu:OnBackKey").empty());
}

// The two loaders report a missing template differently. A screen's callback is not called at all,
// while a window's callback runs with null, so window openers have to check their argument.
TEST_F(UIFramework, AMissingTemplateOpensNothingAndAWindowOpenerGetsNone) {
    Open(EUI::ui_menu);
    MainUI::LoadUI<FixtureScreen>(EUI::ui_gacha, true, [](FixtureScreen*) { ADD_FAILURE() << "no screen to hand"; });
    Settle();
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "UI template ui_gacha could not be loaded."));
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"ui_menu"}));
    EXPECT_FALSE(m_Manager->IsLoading());

    bool called = false;
    // Starts as a non-null marker that is never dereferenced, so that a null afterwards proves the
    // callback wrote it.
    FixtureWindow* got = reinterpret_cast<FixtureWindow*>(1);
    EXPECT_TRUE(MainUI::LoadWindowUI<FixtureWindow>(EUI::window_chat, [&](FixtureWindow* w) {
        called = true;
        got = w;
    }));
    Settle();
    EXPECT_TRUE(called);
    EXPECT_EQ(got, nullptr);
    EXPECT_TRUE(MainUI::Windows().empty());
}

// Here the template loads but its component cannot be made. The opener is told with null, just as
// for a missing template, and the half-made object is removed from the scene and not merely left
// off the window list.
TEST_F(UIFramework, AWindowWhoseComponentCannotBeMadeIsDestroyedAndItsOpenerGetsNone) {
    bool called = false;
    MainUI::LoadWindowUI<FailingWindow>(EUI::window_user, [&](FailingWindow* w) {
        called = true;
        EXPECT_EQ(w, nullptr);
    });
    Settle();
    EXPECT_TRUE(called);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "Get UI Component error:window_user"));
    EXPECT_TRUE(MainUI::Windows().empty());
    EXPECT_FALSE(engine::SceneObject::FindByName("window_user"));
}

// A failing Init ends the opening before the menu state and OnTop steps. ui_hero stays the visible
// top screen and the loading flag is cleared, so later screens are not held up.
TEST_F(UIFramework, AScreenWhoseInitFailsIsDestroyedAndTheStackStaysAsItWas) {
    FixtureScreen* hero = Open(EUI::ui_hero);
    Events().clear();
    EXPECT_EQ(Open(EUI::ui_shop), nullptr);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "InitLoadedUI ui_shop Error."));
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"ui_hero"}));
    EXPECT_TRUE(CanvasOn(hero));
    // Nothing of the set-up ran for it.
    EXPECT_EQ(Events(), (std::vector<std::string>{"ui_shop:OnPreLoad", "ui_shop:Init"}));
    EXPECT_FALSE(m_Manager->IsLoading());
    MainUI::OnRefresh(ERefresh::eER_Item_Change);
    // The two entries are the OnPreLoad and Init from the failed opening. A third would mean that
    // the refresh still reached the destroyed screen.
    EXPECT_EQ(EventsWith("ui_shop").size(), 2u);
}

// The hub's canvas stays enabled throughout. Its bar is hidden and brought back by calls to the
// hub, which is why the events are checked as well as the canvases.
TEST_F(UIFramework, HidingTheTopScreenHidesTheHubsBarToo) {
    FixtureScreen* hub = Open(EUI::ui_menu);
    FixtureScreen* hero = Open(EUI::ui_hero);
    Events().clear();
    MainUI::HideTopUI();
    EXPECT_FALSE(CanvasOn(hero));
    EXPECT_TRUE(CanvasOn(hub));
    MainUI::ShowTopUI();
    EXPECT_TRUE(CanvasOn(hero));
    EXPECT_EQ(Events(), (std::vector<std::string>{"ui_menu:TempHideMenu", "ui_menu:ResumeHideMenu"}));
}

// Loading lasts until the screen is pushed, not merely until it is made. The opener holds ui_hero
// back, so the waiting routine must still be suspended after two frames and may finish once SetUI
// has run.
TEST_F(UIFramework, WaitLoadingLastsWhileAScreenIsLoading) {
    struct Waiter : engine::Component {
        bool done = false;
        engine::Routine Run() {
            co_await MainUI::WaitLoading();
            done = true;
        }
    };
    // The type is local to this test, so it is registered here before AddComponent asks for it.
    engine::ComponentRegistry::Register<Waiter>();
    Open(EUI::ui_menu);
    FixtureScreen* held = nullptr;
    MainUI::LoadUI<FixtureScreen>(EUI::ui_hero, false, [&](FixtureScreen* s) { held = s; });
    tztest::LoaderRun::Settle();
    ASSERT_NE(held, nullptr);
    engine::Ref<Waiter> w = m_Manager->gameObject()->AddComponent<Waiter>();
    w->StartRoutine(w->Run());
    Frame();
    Frame();
    EXPECT_FALSE(w->done);
    MainUI::SetUI(held);
    Frame();
    EXPECT_TRUE(w->done);
}

// Level 1 stands for full size and level 0 for two thirds of it. At the start the native size is
// recorded first, replacing what was kept; later calls use the kept size, or record the current
// one when none is kept.
TEST_F(UIFramework, ChangeResolutionAppliesTheScreenSetting) {
    struct Case {
        bool start;
        int level;
        int recordedW, recordedH;
        int expectW, expectH;
        int expectRecordedW;
        bool changed;
    };
    // In the second row the kept 1280 x 720 is replaced by 1920 x 1080, and two thirds of that is
    // again 1280 x 720. Had the old record been used, the result would be about 853 x 480.
    const Case cases[] = {
        {true, 1, 0, 0, 1920, 1080, 1920, false},     // start, native: nothing changes, native recorded
        {true, 0, 1280, 720, 1280, 720, 1920, true},   // start: two thirds of the newly recorded native size
        {false, 1, 1600, 900, 1600, 900, 1600, true},  // the kept size at full screen
        {false, 0, 0, 0, 1280, 720, 1920, true},       // none kept: the current size is kept
    };
    GlobalPlayerSetting* setting = GlobalPlayerSetting::instance();
    ASSERT_NE(setting, nullptr);
    for (const Case& c : cases) {
        // Puts the screen back to 1920 x 1080 for every row. The change counter is read after
        // this, so it measures ChangeResolution alone.
        engine::Screen::SetNativeSize(1920, 1080);
        setting->SetSystemScreen(c.level);
        setting->SetScreenWidth(c.recordedW);
        setting->SetScreenHeight(c.recordedH);
        const int before = engine::Screen::resolutionChanges();
        MainUI::ChangeResolution(c.start);
        EXPECT_EQ(engine::Screen::resolutionChanges() != before, c.changed) << c.start << c.level;
        EXPECT_EQ(engine::Screen::width(), c.expectW) << c.start << c.level;
        EXPECT_EQ(engine::Screen::height(), c.expectH) << c.start << c.level;
        EXPECT_EQ(setting->ScreenWidth(), c.expectRecordedW) << c.start << c.level;
    }
}

// The line is an object below the manager. Showing a message fills and activates it, and hiding it
// deactivates the object.
TEST_F(UIFramework, TheSystemMessageLineShowsAndHides) {
    m_Manager->ShowSystemMessage("saved");
    engine::Ref<engine::SceneObject> line = m_Manager->gameObject()->FindChild("txt_scene");
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->activeSelf());
    EXPECT_EQ(line->GetComponent<engine::Text>()->text(), "saved");
    m_Manager->SetSceneTextShow(false);
    EXPECT_FALSE(line->activeSelf());
    EXPECT_TRUE(m_Manager->m_effectLayer);
}

TEST_F(UIFramework, TheStartRoutineOpensTheHubOrTheAppearanceScreen) {
    for (bool styled : {true, false}) {
        // False removes the hub as well, so the start routine begins with an empty stack and the
        // one name found afterwards is the screen it opened.
        MainUI::OnAllDestroyUI(false);
        Frame();
        // A non-empty appearance string leads to the hub, an empty one to the appearance screen.
        CharacterManager::GetCharData()->SetCharacterStyle(styled ? "b|1|1|1" : "");
        m_Manager->StartRoutine(MainUI::Init());
        Settle();
        EXPECT_EQ(StackNames(), (std::vector<std::string>{styled ? "ui_menu" : "ui_create_resourse"})) << styled;
    }
    // A character record without an appearance yet.
    MainUI::OnAllDestroyUI(false);
    Frame();
    CharacterManager::GetCharData()->SetCharacterStyle("");
    m_Manager->StartRoutine(MainUI::Init());
    Settle();
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"ui_create_resourse"}));
}

// A screen passes itself as the requester, while a window passes none and closes itself as it
// asks. An argument given to the call makes no difference to the request.
TEST_F(UIFramework, TheCurrencyShopOpensForAScreenOrAWindowUnlessItIsOpen) {
    std::vector<std::string> requests;
    tztest::WireStandIn<tztest::ShopScreenStandIn>().openCurrencyShop = [&](engine::Ref<engine::Component> requester) {
        requests.push_back(requester ? requester->gameObject()->name() : "window");
    };
    FixtureScreen* hero = Open(EUI::ui_hero);
    hero->OpenCurrencyShopUI();
    hero->OpenCurrencyShopUI(std::any(3));
    FixtureWindow* w = nullptr;
    MainUI::LoadWindowUI<FixtureWindow>(EUI::window_donate, [&](FixtureWindow* x) { w = x; });
    Settle();
    ASSERT_NE(w, nullptr);
    w->OpenCurrencyShopUI(std::any());
    EXPECT_FALSE(MainUI::IsExistWindowUI(EUI::window_donate));
    EXPECT_EQ(requests, (std::vector<std::string>{"ui_hero", "ui_hero", "window"}));
    // With the shop on the stack nothing more is asked.
    engine::Ref<engine::SceneObject> shop = engine::Object::Instantiate(hero->gameObject(), m_Manager->transform());
    shop->SetName("ui_shop");
    // A copy of ui_hero under the shop's name is enough, because the check looks for that name on
    // the stack. The count then stays at three.
    MainUI::SetUI(shop->GetComponent<FixtureScreen>().get());
    hero->OpenCurrencyShopUI();
    EXPECT_EQ(requests.size(), 3u);
}

// The list observer is told at once of each screen stacked or dropped and
// each window added or closed, with the lists already changed: a window
// opened and closed within one frame is seen open and then gone.
TEST_F(UIFramework, TheListObserverSeesEveryChangeAsItHappens) {
    std::vector<std::string> seen;
    // The observer is a shared slot and the callback captures a local list by reference, so the
    // last line must empty it before the list goes out of scope.
    TzUI::ScreenListObserver() = [&seen] {
        std::string state;
        for (TzUI::UI* screen : MainUI::Screens()) state += screen->gameObject()->name() + " ";
        state += "|";
        for (TzUI::WindowUI* window : MainUI::Windows()) state += " " + window->gameObject()->name();
        seen.push_back(state);
    };
    Open(EUI::ui_hero);
    MainUI::LoadWindowUI<FixtureWindow>(EUI::window_info, [](FixtureWindow* w) {
        if (w == nullptr) return;
        w->Init();
        MainUI::OnDestroyWindowUI(w->gameObject());  // closed in the frame it opened
    });
    Settle();
    MainUI::DestroyUI(EUI::ui_hero);
    // The four states are: screen stacked, window added, window closed, screen dropped. An
    // observer polled once per frame would miss the second one.
    EXPECT_EQ(seen, (std::vector<std::string>{"ui_hero |", "ui_hero | window_info", "ui_hero |", "|"}));
    TzUI::ScreenListObserver() = nullptr;
}
