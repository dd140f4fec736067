// The small shared widgets and windows: pointer forwarders, press components,
// the lock toggle, model turning, tips, the spinner view, list element bases,
// window pages, and the press debounce of screens and windows.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "UIFixture.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "presentation/staging/shows/AwakeController.h"
#include "support/ServiceStandIns.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/IElement.h"
#include "ui/framework/TextChangeColor.h"
#include "ui/framework/TriggerRotationModel.h"
#include "ui/framework/TriggerToggle.h"
#include "ui/framework/UGUILongPress.h"
#include "ui/lists/WindowDisplay.h"
#include "ui/lists/WindowGet.h"
#include "assets/ResourceLoader.h"
#include "ui/framework/LoadingRoll.h"
#include "ui/framework/WindowRoll.h"
#include "ui/framework/WindowSort.h"
#include "ui/framework/WindowTip.h"

using namespace uitest;
using TzUI::MainUI;
using EUI = TzUI::UIName::EUI;
using json = nlohmann::json;

namespace {

// Builds the RectTransform entry of a template. With the default anchors, the position is the
// offset from the parent's centre, so {0, 0} puts a node in the middle of the canvas.
json Rect(std::vector<float> pos, std::vector<float> size) {
    return {{"type", "engine.RectTransform"}, {"anchoredPosition", pos}, {"sizeDelta", size}};
}
// Builds one template node. Children default to an empty array, so a leaf can leave them out and a
// tree is made by nesting calls.
json Node(const std::string& name, json comps, json children = json::array()) {
    return {{"name", name}, {"components", comps}, {"children", children}};
}

class Widgets : public UIFramework {
protected:
    // A node under a screen canvas of the manager, from a template.
    engine::Ref<engine::SceneObject> Make(const json& t) {
        // The canvas is made on first use and then shared, so the nodes of one test lie under the
        // same root. Anchors from 0 to 1 with no size of their own stretch it over its parent.
        if (!m_Canvas) {
            m_Canvas = engine::ObjectTemplate::Instantiate(
                Node("widgets", json::array({{{"type", "engine.RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}},
                                            {{"type", "engine.Canvas"}}})),
                m_Manager->transform(), false);
        }
        return engine::ObjectTemplate::Instantiate(t, m_Canvas->transform(), false);
    }
    engine::Ref<engine::SceneObject> m_Canvas;
};

// A list element whose data step can be made to fail and which records the loader it was given. It
// shows the order inside Init: SetData first, then LoadData if that succeeded.
class CountingElement : public TzUI::IElement {
public:
    bool ok = true;
    ILoadAdapter* loaded = nullptr;
    int loads = 0;
    bool SetData() override { return ok; }
    void LoadData(ILoadAdapter* loader) override {
        loaded = loader;
        ++loads;
        // The base still does its part, so the recording does not change how the element loads.
        IElement::LoadData(loader);
    }
};

}  // namespace

TEST_F(Widgets, EventTriggerListenerForwardsTapsWithTheNode) {
    engine::Ref<engine::SceneObject> n = Make(Node("icon", json::array({Rect({0, 0}, {100, 100}), {{"type", "engine.Image"}}})));
    TzUI::EventTriggerListener* l = TzUI::EventTriggerListener::Get(n.get());
    ASSERT_NE(l, nullptr);
    // Get adds the listener on the first call and returns the same one afterwards, so callers can
    // append delegates without adding a second component. A null node gives null.
    EXPECT_EQ(TzUI::EventTriggerListener::Get(n.get()), l);
    EXPECT_EQ(TzUI::EventTriggerListener::Get(nullptr), nullptr);
    std::vector<std::string> seen;
    l->onClick.Append(TzUI::EventTriggerListener::VoidDelegate::FromCallable(
        [&](engine::SceneObject* go) { seen.push_back("click:" + go->name()); }));
    l->onUp.Append(TzUI::EventTriggerListener::VoidDelegate::FromCallable([&](engine::SceneObject*) { seen.push_back("up"); }));
    engine::InputSource::TapOn(n.get());
    Frame();
    // On release the up delegate runs before the click, and the click receives the node it was
    // made on.
    EXPECT_EQ(seen, (std::vector<std::string>{"up", "click:icon"}));
    // A copy starts without delegates.
    engine::Ref<engine::SceneObject> copy = engine::Object::Instantiate(n.get(), m_Canvas->transform());
    EXPECT_TRUE(copy->GetComponent<TzUI::EventTriggerListener>()->onClick.Empty());
}

TEST_F(Widgets, LongPressSendsClickOnlyWhenReleasedOverItAndRepeatsWhileHeld) {
    engine::Ref<engine::SceneObject> n = Make(Node("skill", json::array({Rect({0, 0}, {100, 100}), {{"type", "engine.Image"}}})));
    // The component is added to a node with an Image, which gives the pointer something to hit.
    engine::Ref<TzUI::UGUILongPress> press = n->AddComponent<TzUI::UGUILongPress>();
    std::vector<std::string> seen;
    press->_onDown.AddListener([&] { seen.push_back("down"); });
    press->_onUp.AddListener([&] { seen.push_back("up"); });
    press->_onClickWithData.AddListener([&](engine::SceneObject* go) { seen.push_back("click:" + go->name()); });
    press->_onExit.AddListener([&] { seen.push_back("exit"); });
    int longPresses = 0;
    press->_onLongPress.AddListener([&] { ++longPresses; });

    // {640, 360} is the middle of the screen, where the 100 by 100 node sits, so it spans 590 to
    // 690 across.
    engine::InputSource::Tap({640, 360});
    Frame();
    // A tap sends the click before the up, and the exit comes last when the finger leaves the
    // screen.
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "click:skill", "up", "exit"}));

    seen.clear();
    engine::InputSource::PointerDown({640, 360});
    Frame(0.02f);  // pressed
    Frame(0.02f);
    Frame(0.02f);
    // The first of the three frames only presses; the two after it each count as a held frame,
    // which gives 2.
    EXPECT_EQ(longPresses, 2);
    // x = 1000 is well outside the node's right edge at 690. The exit comes before the up, and no
    // click follows because the release is not over the node.
    engine::InputSource::PointerMove({1000, 360});
    engine::InputSource::PointerUp({1000, 360});
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "exit", "up"}));
    // A further frame with the finger up must not add to the count, or the repeat would go on
    // after the release.
    Frame(0.02f);
    EXPECT_EQ(longPresses, 2);
}

TEST_F(Widgets, TheLockToggleShowsItsLockImageWhileOn) {
    // The locked image is a child of the unlock image. The toggle therefore switches the Image
    // components on and off: deactivating the parent node would hide the child as well.
    json unlock = Node("unlock", json::array({Rect({0, 0}, {50, 50}), {{"type", "engine.Image"}}}),
                       json::array({Node("locked", json::array({Rect({0, 0}, {50, 50}), {{"type", "engine.Image"}}}))}));
    engine::Ref<engine::SceneObject> n = Make(Node(
        "btn_lock", json::array({Rect({0, 0}, {60, 60}), {{"type", "engine.Image"}}, {{"type", "engine.Toggle"}}, {{"type", "TzUI.TriggerToggle"}}}),
        json::array({unlock})));
    auto unlockImg = n->FindChild("unlock")->GetComponent<engine::Image>();
    auto lockedImg = n->FindChild("unlock/locked")->GetComponent<engine::Image>();
    EXPECT_TRUE(unlockImg->enabled());
    EXPECT_FALSE(lockedImg->enabled());
    n->GetComponent<engine::Toggle>()->SetIsOn(true);
    Frame();
    EXPECT_FALSE(unlockImg->enabled());
    EXPECT_TRUE(lockedImg->enabled());
}

TEST_F(Widgets, DraggingTurnsTheHeldModelUnlessTheAwakeningStagePlays) {
    engine::Ref<engine::SceneObject> n = Make(Node("area_model", json::array({Rect({0, 0}, {400, 400}), {{"type", "engine.Image"}}})));
    engine::Ref<TzUI::TriggerRotationModel> turn = n->AddComponent<TzUI::TriggerRotationModel>();
    engine::Ref<engine::SceneObject> model = engine::SceneObject::Create("model");
    turn->SetModel(model.get());
    // A null model is ignored and the held one stays, which the next check confirms.
    turn->SetModel(nullptr);
    EXPECT_EQ(turn->Model(), model.get());
    engine::InputSource::Drag({600, 360}, {640, 360}, 2);  // 40 px to the right
    Frame();
    // One pixel to the right turns the model by minus one degree, so 40 px give -40, read back as
    // 320.
    EXPECT_NEAR(model->transform()->eulerAngles().y, 360.0f - 40.0f, 0.01f);
    AwakeController::CreateAwakeController(1001);  // the awakening show runs
    engine::InputSource::Drag({600, 360}, {700, 360}, 2);
    Frame();
    // Without the running show, this drag of 100 px would have turned the model on to 220; the
    // angle stays at 320.
    EXPECT_NEAR(model->transform()->eulerAngles().y, 320.0f, 0.01f);
}

TEST_F(Widgets, TheTipWindowSitsBesideTheTappedItem) {
    engine::Ref<engine::SceneObject> item = Make(Node("item", json::array({Rect({-200, 100}, {80, 80}), {{"type", "engine.Image"}}})));
    Frame();
    auto* itemRect = dynamic_cast<engine::RectTransform*>(item->transform());
    for (bool invert : {false, true}) {
        TzUI::WindowTip* tip = nullptr;
        // The callback fills the fields before calling Init, because Init places the panel and
        // writes the texts from them. It may run as late as Settle, so tip is a local that lives
        // through the whole pass.
        MainUI::LoadWindowUI<TzUI::WindowTip>(EUI::window_tip, [&](TzUI::WindowTip* w) {
            tip = w;
            w->TipTitle = "Sword";
            w->TipContent = "Sharp.";
            w->ClickItem = engine::Ref<engine::RectTransform>(itemRect);
            w->OffsetHeight = 20;
            w->InvertPosition = invert;
            w->Init();
        });
        Settle();
        ASSERT_NE(tip, nullptr);
        auto* panel = dynamic_cast<engine::RectTransform*>(tip->gameObject()->FindChild("window")->transform());
        const engine::Rect r = panel->worldRect();
        const engine::Rect i = itemRect->worldRect();
        // Inverted, the panel's right edge touches the item's left edge; otherwise its left edge
        // touches the item's right edge.
        if (invert) EXPECT_FLOAT_EQ(r.xMax(), i.x);
        else EXPECT_FLOAT_EQ(r.x, i.xMax());
        // OffsetHeight moves the panel's centre 20 above the item's centre on both sides.
        EXPECT_FLOAT_EQ(r.center().y, i.center().y + 20);
        EXPECT_EQ(tip->gameObject()->FindChild("window/txt_tip")->GetComponent<engine::Text>()->text(), "Sharp.");
        // Closes this tip so that the second pass opens a window with the other setting.
        tip->CloseBtnClick();
    }
}

TEST_F(Widgets, TheSpinnerViewCallsBackAfterItsDelays) {
    engine::Ref<engine::SceneObject> n = Make(Node("window_roll", json::array({Rect({0, 0}, {10, 10})}),
                                                   json::array({Node("page_roll", json::array({Rect({0, 0}, {10, 10})}))})));
    // The page is hidden first, so that ShowPage has something to change.
    n->FindChild("page_roll")->SetActive(false);
    engine::Ref<TzUI::WindowRoll> roll = n->AddComponent<TzUI::WindowRoll>();
    roll->ShowPage();
    EXPECT_TRUE(n->FindChild("page_roll")->activeSelf());
    // The delayed calls go to the loading spinner.
    roll->ShowWaitLoading(0.5f, 6.0f);
    roll->CloseWaitLoading(1.0f);
    Frame(0.4f);
    EXPECT_FALSE(TzUI::LoadingRoll::IsShow());
    Frame(0.2f);
    EXPECT_TRUE(TzUI::LoadingRoll::IsShow());
    Frame(0.5f);
    EXPECT_FALSE(TzUI::LoadingRoll::IsShow());
}

TEST_F(Widgets, ListElementsLoadOnlyAfterTheirDataIsSet) {
    engine::ComponentRegistry::Register<CountingElement>();
    engine::Ref<engine::SceneObject> n = Make(Node("element_item", json::array({Rect({0, 0}, {10, 10})})));
    engine::Ref<CountingElement> e = n->AddComponent<CountingElement>();
    // Without a loader of its own, Init falls back to the common one.
    EXPECT_TRUE(e->Init(nullptr));
    EXPECT_EQ(e->loaded, ResourceLoader::Adapter());  // the common loader
    e->ok = false;
    EXPECT_FALSE(e->Init(ResourceLoader::Adapter()));
    // Still the one load from the first Init: when SetData fails, Init returns false before it
    // reaches LoadData.
    EXPECT_EQ(e->loads, 1);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "IEement SetData Error."));
    EXPECT_EQ(e->GetTransform(), n->transform());
}

TEST_F(Widgets, WindowsShowThePageTheirOpenerChose) {
    // Builds bare page nodes under the names the windows look for. They all start active, so a
    // page found inactive later was hidden by Init.
    auto pages = [](std::initializer_list<const char*> names) {
        json a = json::array();
        for (const char* n : names) a.push_back(Node(n, json::array({Rect({0, 0}, {10, 10})})));
        return a;
    };
    engine::Ref<engine::SceneObject> get = Make(Node("window_get", json::array({Rect({0, 0}, {10, 10}), {{"type", "TzUI.WindowGet"}}}),
                                                     pages({"page_itemlist", "page_freeap", "page_compose"})));
    auto* w = get->GetComponent<TzUI::WindowGet>().get();
    // The page choice must be set before Init, which reads it once to show that page and hide its
    // siblings.
    w->m_NowPageType = TzUI::WindowGet::EWindowGetPageType::eWGPT_FreeAP;
    w->Init();
    EXPECT_FALSE(get->FindChild("page_itemlist")->activeSelf());
    EXPECT_TRUE(get->FindChild("page_freeap")->activeSelf());
    EXPECT_FALSE(get->FindChild("page_compose")->activeSelf());

    engine::Ref<engine::SceneObject> display = Make(Node(
        "window_display", json::array({Rect({0, 0}, {10, 10}), {{"type", "TzUI.WindowDisplay"}}}),
        pages({"page_text", "page_mail", "page_treasure", "page_friend", "page_friendbattle", "page_rank"})));
    auto* d = display->GetComponent<TzUI::WindowDisplay>().get();
    d->ContenType = TzUI::WindowDisplay::EDisplayCotentType::eDCT_Rank;
    d->Init();
    EXPECT_TRUE(display->FindChild("page_rank")->activeSelf());
    EXPECT_FALSE(display->FindChild("page_text")->activeSelf());

    // The sort window keeps its pages one level deeper, below the node "window", unlike the two
    // windows above.
    engine::Ref<engine::SceneObject> sort = Make(Node(
        "window_organize", json::array({Rect({0, 0}, {10, 10}), {{"type", "TzUI.WindowSort"}}}),
        json::array({Node("window", json::array({Rect({0, 0}, {10, 10})}), pages({"page_ui_guild_join", "page_ui_friend"}))})));
    auto* s = sort->GetComponent<TzUI::WindowSort>().get();
    // The page is chosen by the screen that opened the window: ui_friend leads to the child
    // page_ui_friend, so a page node must carry the screen's template name after "page_".
    s->LinkUIType = EUI::ui_friend;
    s->Init();
    EXPECT_TRUE(sort->FindChild("window/page_ui_friend")->activeSelf());
    EXPECT_FALSE(sort->FindChild("window/page_ui_guild_join")->activeSelf());
    EXPECT_EQ(s->CurrentPage(), sort->FindChild("window/page_ui_friend").get());
}

TEST_F(Widgets, TextChangeColorReadsItsTwoColours) {
    engine::Ref<engine::SceneObject> n = Make(Node(
        "num_cost", json::array({Rect({0, 0}, {10, 10}), {{"type", "engine.Text"}},
                                 {{"type", "TzUI.TextChangeColor"}, {"oriColor", "#FFFFFF"}, {"changeColor", "#FF0000FF"}}})));
    auto c = n->GetComponent<TzUI::TextChangeColor>();
    // Six digits give a colour with full alpha; in the eight-digit form the last two digits are
    // the alpha.
    EXPECT_EQ(c->oriColor, engine::Color::white());
    EXPECT_EQ(c->changeColor, engine::Color::red());
}

TEST_F(Widgets, PressesWithinTheCoolDownAreRefused) {
    FixtureScreen* hero = Open(EUI::ui_hero);
    FixtureWindow* w = nullptr;
    MainUI::LoadWindowUI<FixtureWindow>(EUI::window_donate, [&](FixtureWindow* x) { w = x; });
    Settle();
    ASSERT_NE(w, nullptr);
    // Two seconds are longer than either cool-down, so a press made while opening could not affect
    // the first step.
    Frame(2.0f);
    struct Step {
        float advance;
        bool screen;
        bool window;
    };
    // Screen cool-down 1.5 s, window 1 s, from the last accepted press.
    const Step steps[] = {{0.0f, true, true}, {0.0f, false, false}, {1.1f, false, true}, {0.5f, true, false},
                          {1.0f, false, true}, {0.6f, true, false}};
    for (const Step& s : steps) {
        // A step without an advance runs no frame, so both presses fall on the same moment.
        if (s.advance > 0) Frame(s.advance);
        EXPECT_EQ(hero->UIBtnReaction(), s.screen) << engine::Time::realtimeSinceStartup();
        EXPECT_EQ(w->UIBtnReaction(), s.window) << engine::Time::realtimeSinceStartup();
    }
    // A press with its own cool-down.
    Frame(0.35f);
    // Only 0.35 s have passed since the last accepted press, too short for the screen's 1.5 s but
    // enough for the 0.3 s given with this call.
    EXPECT_TRUE(hero->UIBtnReaction(0.3f));
    // Replaces the screen's own cool-down, so a plain press is accepted after 0.15 s.
    hero->SetBtnCD(0.1f);
    Frame(0.15f);
    EXPECT_TRUE(hero->UIBtnReaction());
}

TEST_F(Widgets, SharedSelectionsLastTheRunAndGoWithTheWorld) {
    // The accessors return references to shared values, so assigning through them changes what
    // each screen sees.
    TzUI::UI::m_ClassSort() = eBJT_Heal;
    TzUI::UI::m_CollectSort() = ECB_Belong02;
    TzUI::UI::m_AchievementFilter()[eAF_Hero] = true;
    Open(EUI::ui_hero);
    EXPECT_EQ(TzUI::UI::m_ClassSort(), eBJT_Heal);
    EXPECT_EQ(TzUI::UI::m_AchievementFilter().size(), 1u);
    // Resetting the world puts the selections back to their starting values and empties the
    // filter, so they do not leak into a new world.
    engine::App::ResetWorld();
    EXPECT_EQ(TzUI::UI::m_ClassSort(), eBJT_None);
    EXPECT_EQ(TzUI::UI::m_CollectSort(), ECB_None);
    EXPECT_TRUE(TzUI::UI::m_AchievementFilter().empty());
}

TEST_F(Widgets, TheSharedSortSelectionsStartAtTheirFirstValuesAndOutliveScreens) {
    EXPECT_EQ(TzUI::UI::m_SequenceSort(), eSST_Up);
    EXPECT_EQ(TzUI::UI::m_FriendSort(), eFTT_Friend);
    EXPECT_EQ(TzUI::UI::m_MailSort(), eMT_FriendMail);
    // Both values are moved off their defaults, so the final checks can tell a kept selection from
    // one that was reset.
    TzUI::UI::m_SequenceSort() = eSST_Down;
    TzUI::UI::m_FriendSort() = eFTT_Apply;
    FixtureScreen* hero = Open(EUI::ui_hero);
    ASSERT_NE(hero, nullptr);
    // Takes the screen down again; the selections belong to the class and not to this screen, so
    // they must still hold afterwards.
    MainUI::OnDestroyTopUI(true, true);
    Frame();
    EXPECT_EQ(TzUI::UI::m_SequenceSort(), eSST_Down);
    EXPECT_EQ(TzUI::UI::m_FriendSort(), eFTT_Apply);
}
