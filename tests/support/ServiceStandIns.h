/*
 * Lets a test answer the services that client code reaches through Service<I>. Each struct derives
 * from one interface and names it as Interface, which is how WireStandIn finds the slot to fill.
 * The overrides look at their std::function member on each call, so a test may set, replace or
 * clear it after wiring. While it is empty, an override with a result returns what the interface's
 * own body returns, and one without a result does nothing. ControlScreensStandIn works the other
 * way round: it calls nothing and records what it was asked to show.
 */
#pragma once
// Stand-in providers for the service interfaces of parts not built yet (or
// not wired in a test): each operation calls the function the test sets, and
// one left unset gives the interface's neutral answer.
//
//   auto& startUp = tztest::WireStandIn<tztest::StartUpStandIn>();
//   startUp.initNetworkComplete = [&] { ++handedOver; };
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Service.h"
#include "data/local/IBattleStage.h"
#include "data/local/IFieldWorld.h"
#include "data/local/IMainMenuEffects.h"
#include "data/local/ITutorialGuide.h"
#include "net/bridge/IControlScreens.h"
#include "net/bridge/IEventDispatcher.h"
#include "net/bridge/IGameAudio.h"
#include "net/bridge/IHintPopup.h"
#include "net/bridge/ISceneFlow.h"
#include "net/bridge/ITutorialSteps.h"
#include "net/bridge/IStartUp.h"
#include "ui/framework/IShopScreen.h"
#include "assets/IWaitIndicator.h"

namespace tztest {

// Wires a new stand-in as the provider of its interface and hands it back
// for the test to fill; it stays wired until the world is reset.
template <class S>
S& WireStandIn() {
    auto standIn = std::make_shared<S>();
    // Taken before the move below, which may leave standIn empty. The reference owns nothing, so
    // it is good only while the service keeps the provider.
    S& ref = *standIn;
    Service<typename S::Interface>::Wire(std::move(standIn));
    return ref;
}

struct StartUpStandIn : IStartUp {
    using Interface = IStartUp;
    std::function<engine::Component*(engine::SceneObject&)> startUpComponent;
    std::function<void()> initNetworkComplete;
    engine::Component* StartUpComponent(engine::SceneObject& mainObj) override {
        // The qualified name calls the interface's own body. An unqualified StartUpComponent would
        // dispatch back to this override and recurse without end.
        return startUpComponent ? startUpComponent(mainObj) : IStartUp::StartUpComponent(mainObj);
    }
    void InitNetworkComplete() override {
        // Calling an empty std::function throws std::bad_function_call, so each override without a
        // result tests its function first.
        if (initNetworkComplete) initNetworkComplete();
    }
};

struct HintPopupStandIn : IHintPopup {
    using Interface = IHintPopup;
    std::function<void(const std::string&)> callHintUI;
    void CallHintUI(const std::string& message) override {
        if (callHintUI) callHintUI(message);
    }
};

struct BattleStageStandIn : IBattleStage {
    using Interface = IBattleStage;
    std::function<void(float)> tick;
    std::function<bool()> isActive;
    void Tick(float seconds) override {
        if (tick) tick(seconds);
    }
    // Setting tick does not make the stage active: the two functions are independent, and IsActive
    // keeps the interface's answer until isActive is set.
    bool IsActive() override { return isActive ? isActive() : IBattleStage::IsActive(); }
};

struct FieldWorldStandIn : IFieldWorld {
    using Interface = IFieldWorld;
    std::function<std::shared_ptr<MissionManager>()> newMissionManager;
    std::function<bool()> sceneLoading;
    std::shared_ptr<MissionManager> NewMissionManager() override {
        // The fallback depends on whether a function is set, not on what it returns. A function
        // that returns a null pointer has that null passed on.
        return newMissionManager ? newMissionManager() : IFieldWorld::NewMissionManager();
    }
    bool SceneLoading() override { return sceneLoading ? sceneLoading() : IFieldWorld::SceneLoading(); }
};

struct TutorialGuideStandIn : ITutorialGuide {
    using Interface = ITutorialGuide;
    // Gets the type asked for, so a single function can answer differently for each one.
    std::function<bool(ENoviceType)> checkNoviceItem;
    std::function<bool()> inTeachingMap;
    bool CheckNoviceItem(ENoviceType type) override {
        return checkNoviceItem ? checkNoviceItem(type) : ITutorialGuide::CheckNoviceItem(type);
    }
    bool InTeachingMap() override { return inTeachingMap ? inTeachingMap() : ITutorialGuide::InTeachingMap(); }
};

struct MainMenuEffectsStandIn : IMainMenuEffects {
    using Interface = IMainMenuEffects;
    std::function<void()> showGainKeyEffect;
    std::function<void()> setPointUI;
    void ShowGainKeyEffect() override {
        if (showGainKeyEffect) showGainKeyEffect();
    }
    void SetPointUI() override {
        if (setPointUI) setPointUI();
    }
};

// The six operations are not linked to each other: StartWaitScreen does not also run
// showWaitLoading, for example. A test that wants to see an indicator both open and close has to
// set both functions.
struct WaitIndicatorStandIn : IWaitIndicator {
    using Interface = IWaitIndicator;
    std::function<void(bool)> showWaitLoading;
    std::function<void()> closeWaitLoading;
    std::function<void(bool, float)> startWaitScreen;
    std::function<void()> stopWaitScreen;
    std::function<void(bool)> showConnecting;
    std::function<void(bool)> tempCloseWaitLoading;
    void ShowWaitLoading(bool show) override {
        if (showWaitLoading) showWaitLoading(show);
    }
    void CloseWaitLoading() override {
        if (closeWaitLoading) closeWaitLoading();
    }
    void StartWaitScreen(bool blackScreen, float waitSec) override {
        if (startWaitScreen) startWaitScreen(blackScreen, waitSec);
    }
    void StopWaitScreen() override {
        if (stopWaitScreen) stopWaitScreen();
    }
    void ShowConnecting(bool show) override {
        if (showConnecting) showConnecting(show);
    }
    void TempCloseWaitLoading(bool needTempClose) override {
        if (tempCloseWaitLoading) tempCloseWaitLoading(needTempClose);
    }
};

struct ShopScreenStandIn : TzUI::IShopScreen {
    using Interface = TzUI::IShopScreen;
    std::function<void(engine::Ref<engine::Component>)> openCurrencyShop;
    void OpenCurrencyShop(engine::Ref<engine::Component> requester) override {
        // The requester is handed on by move, as nothing here needs it afterwards.
        if (openCurrencyShop) openCurrencyShop(std::move(requester));
    }
};

// The boxes and windows of the connection control and the control events are
// kept for the test to read and answer.
struct ControlScreensStandIn : IControlScreens {
    using Interface = IControlScreens;
    // One ShowMessageBox call. Its two answers are stored without being run, so the code under
    // test stays unanswered until the test invokes one of them.
    struct Box {
        int windowType = 0;
        std::string title;
        std::string text;
        bool yesOrNo = false;
        Answer yes;
        Answer no;
    };
    // In call order, with nothing ever taken out here: the size counts every box shown and the
    // last entry is the newest. A reference to an entry may dangle after the next ShowMessageBox,
    // because push_back can move the storage.
    std::vector<Box> boxes;
    // How often DestroyAllUI was called. The call leaves boxes and freeAPWindows as they are, so a
    // test can still read what was shown before it.
    int destroyAllUI = 0;
    std::vector<int> freeAPWindows;  // their time frames
    void ShowMessageBox(int windowType, const std::string& title, const std::string& text, bool yesOrNo, Answer yes,
                        Answer no) override {
        // The braces fill Box in the order its fields are declared. Swapping title with text, or
        // yes with no, would still compile and would mix them up silently.
        boxes.push_back({windowType, title, text, yesOrNo, std::move(yes), std::move(no)});
    }
    void DestroyAllUI() override { ++destroyAllUI; }
    void ShowFreeAPWindow(std::uint16_t timeFrame) override { freeAPWindows.push_back(timeFrame); }
};

struct EventDispatcherStandIn : IEventDispatcher {
    using Interface = IEventDispatcher;
    std::function<void()> beginReturnToLogin;
    void BeginReturnToLogin() override {
        if (beginReturnToLogin) beginReturnToLogin();
    }
};

struct SceneFlowStandIn : ISceneFlow {
    using Interface = ISceneFlow;
    std::function<void()> destroySceneController;
    void DestroySceneController() override {
        if (destroySceneController) destroySceneController();
    }
};

struct GameAudioStandIn : IGameAudio {
    using Interface = IGameAudio;
    std::function<void()> playLoginBgm;
    void PlayLoginBgm() override {
        if (playLoginBgm) playLoginBgm();
    }
};

struct TutorialStepsStandIn : ITutorialSteps {
    using Interface = ITutorialSteps;
    std::function<void()> removeAll;
    void RemoveAll() override {
        if (removeAll) removeAll();
    }
};

}  // namespace tztest
