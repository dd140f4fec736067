// A gacha result spot keeps its element's pop-out animator: showing the spot
// starts the pop-out in that very call (a step by zero), hiding it does not.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "ui/screens/mall/ShiftUI.h"

namespace {

// The count sits in a function-local static so that probes built by the registered factory and the
// test body reach the same integer. It outlives a case, so each case sets it back to 0 first.
int& Entered() {
    static int entered = 0;
    return entered;
}

class PopOutProbe : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override { ++Entered(); }
};

engine::Ref<engine::SceneObject> ElementTemplate(bool withAnimator) {
    // The initializer of a local static runs once per process, so the second call of this function
    // does not register the name again.
    static const bool registered = [] {
        engine::StateMachineBehaviour::RegisterType("GachaPopOutProbe", [] {
            return std::shared_ptr<engine::StateMachineBehaviour>(std::make_shared<PopOutProbe>());
        });
        return true;
    }();
    (void)registered;
    engine::Ref<engine::SceneObject> element = engine::SceneObject::Create("element_item");
    if (!withAnimator) return element;
    engine::Ref<engine::Animator> animator = element->AddComponent<engine::Animator>();
    std::string error;
    animator->runtimeAnimatorController = engine::RuntimeAnimatorController::FromJson(
        nlohmann::json::parse(R"({"name": "gacha_popout", "layers": [{"behaviours": ["GachaPopOutProbe"],
            "states": [{"name": "pop", "clip": "popout", "length": 0.5}]}]})"),
        error);
    EXPECT_TRUE(animator->runtimeAnimatorController) << error;
    return element;
}

TEST(GachaElement, ShowingASpotStepsItsPopOutAnimatorByZeroAtOnce) {
    struct Case {
        const char* what;
        bool withAnimator;
    };
    for (const Case& c : {Case{"with a pop-out", true}, Case{"without one", false}}) {
        Entered() = 0;
        engine::Ref<engine::SceneObject> element = ElementTemplate(c.withAnimator);
        TzUI::ShiftUI::GachaElement spot;
        spot.m_spotGo = engine::SceneObject::Create("item_spot01");
        spot.AddElement(element.get());
        // A missing element would make the checks below dereference an empty reference, hence the
        // fatal form.
        ASSERT_TRUE(spot.m_elementGo) << c.what;
        EXPECT_EQ(static_cast<bool>(spot.m_animator), c.withAnimator) << c.what;
        // Hiding comes first, so the later showing is a real change from hidden to shown.
        spot.ActiveElement(false);
        EXPECT_EQ(Entered(), 0) << c.what;
        spot.ActiveElement(true);
        EXPECT_TRUE(spot.m_elementGo->activeSelf()) << c.what;
        // No frame or animator update runs between the two ActiveElement calls and this check, so
        // the state entry has to come from ActiveElement(true) itself.
        EXPECT_EQ(Entered(), c.withAnimator ? 1 : 0) << c.what << ": no frame stepped";
        if (c.withAnimator) {
            EXPECT_EQ(spot.m_animator->CurrentStateName(0), "pop");
            // The clip is 0.5 s long, so a step of 0.1 s would already read 0.2 here.
            EXPECT_FLOAT_EQ(spot.m_animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
        }
        spot.Reset();
        EXPECT_FALSE(spot.m_animator) << c.what;
    }
}

}  // namespace
