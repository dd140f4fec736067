/*
 * Builds a small scene for tests of tutorial end items, with no hub and no real tutorial manager
 * behind it. SetUp makes the event system, the canvas and the recording manager; Node,
 * CountingButton and EndItem then hang controls below that canvas. Input a test sends meets the
 * end item's full-screen image or the button beneath it, and Frame steps the app so that it is
 * handled. What the item asks of its manager lands in the call list, in order. Controls belong
 * before EndItem, because the overlay has to come last to lie above them.
 */
#pragma once
// A 1280 x 720 screen with an event system and one canvas, controls placed on
// it by screen rectangle, and a tutorial manager stand-in that records what
// the end items ask of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIComponents.h"
#include "tutorial/NoviceTeachingEndItem.h"

namespace tztest {

// It is both a component, so that an end item can hold it through a component reference, and the
// overlay interface that the item calls. The template getters return null until a test fills the
// matching reference, and the battle flag and current type are plain fields a test may set
// beforehand.
class OverlayStandIn : public engine::Component, public INoviceTeachingOverlay {
public:
    void MaskEnable(bool enable) override { calls.push_back(enable ? "MaskEnable 1" : "MaskEnable 0"); }
    void SkipEnable(bool enable) override { calls.push_back(enable ? "SkipEnable 1" : "SkipEnable 0"); }
    void HideAllItems() override { calls.push_back("HideAllItems"); }
    bool IsBattleTeach() const override { return battleTeach; }
    ENoviceType NowType() const override { return nowType; }
    engine::SceneObject* MaskTemplate() const override { return mask.get(); }
    engine::SceneObject* BubbleTemplate() const override { return bubble.get(); }
    engine::SceneObject* EffectTemplate() const override { return effect.get(); }
    engine::SceneObject* LineTemplate() const override { return line.get(); }

    std::vector<std::string> calls;
    bool battleTeach = false;
    ENoviceType nowType = ENoviceType::eNT_None;
    engine::Ref<engine::SceneObject> mask;
    engine::Ref<engine::SceneObject> bubble;
    engine::Ref<engine::SceneObject> effect;
    engine::Ref<engine::SceneObject> line;
};

class TutorialOverlay : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterUIComponents();
        engine::Screen::SetNativeSize(1280, 720);
        engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        m_Canvas = engine::SceneObject::Create("Canvas");
        // The RectTransform has to be there before Place runs, since Place casts the node's
        // transform to that type and uses the result directly.
        m_Canvas->AddComponent<engine::RectTransform>();
        m_Canvas->AddComponent<engine::Canvas>();
        Place(m_Canvas.get(), {0, 0, 1280, 720});
        m_Manager = engine::SceneObject::Create("NoviceTeachingMgr")->AddComponent<OverlayStandIn>();
    }

    // A node below `parent` covering the screen rectangle (x, y from the
    // bottom-left corner, width, height).
    engine::Ref<engine::SceneObject> Node(const std::string& name, engine::Rect at, engine::SceneObject* parent = nullptr) {
        engine::Ref<engine::SceneObject> node = engine::SceneObject::Create(name);
        node->AddComponent<engine::RectTransform>();
        // The parent is set before Place, so the rectangle is applied under the final parent and
        // is not shifted by a later move.
        node->transform()->SetParent((parent != nullptr ? parent : m_Canvas.get())->transform(), false);
        Place(node.get(), at);
        return node;
    }
    // With both anchors at the parent's corner the size delta is the size itself, and with the
    // pivot at zero the position is the bottom-left corner. So {100, 50, 200, 80} covers x from
    // 100 to 300 and y from 50 to 130.
    static void Place(engine::SceneObject* node, engine::Rect at) {
        auto* rt = dynamic_cast<engine::RectTransform*>(node->transform());
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({at.width, at.height});
        rt->SetPosition({at.x, at.y, 0});
    }
    // A button counting its clicks.
    engine::Ref<engine::Button> CountingButton(const std::string& name, engine::Rect at, int& clicks) {
        engine::Ref<engine::SceneObject> node = Node(name, at);
        node->AddComponent<engine::Image>();
        engine::Ref<engine::Button> button = node->AddComponent<engine::Button>();
        // The counter is captured by reference, so the caller's variable must outlive the button.
        button->onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }
    // An end item of that type on a full-screen overlay node that catches
    // the pointer, above everything placed so far.
    engine::Ref<NoviceTeachingEndItem> EndItem(ENoviceTeachingEndType type) {
        engine::Ref<engine::SceneObject> overlay = Node("end", {0, 0, 1280, 720});
        engine::Ref<engine::Image> catcher = overlay->AddComponent<engine::Image>();
        // The image is transparent, so the controls beneath stay visible while it still takes the
        // pointer.
        catcher->color = engine::Color::clear();
        engine::Ref<NoviceTeachingEndItem> item = overlay->AddComponent<NoviceTeachingEndItem>();
        item->m_manager = engine::Ref<engine::Component>(m_Manager.get());
        item->m_endType = type;
        return item;
    }
    static void Frame() { engine::App::Step(1.0f / 30.0f); }

    engine::Ref<engine::SceneObject> m_Canvas;
    engine::Ref<OverlayStandIn> m_Manager;
};

}  // namespace tztest
