#pragma once
// TzUI::WindowRoll: the view of the wait spinner (template "UI/window_roll").
// It finds its page "page_roll" when created; the timed calls go back to the
// spinner's owner (the loading roll) after the given seconds.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace TzUI {

class WindowRoll : public engine::Component {
public:
    WindowRoll();
    WindowRoll(const WindowRoll&) = default;

    // Shows the spinner page.
    void ShowPage();
    // After `closeAfterSeconds`, closes the wait indicator.
    void CloseWaitLoading(float closeAfterSeconds);
    // After `showAfterSeconds`, shows the wait indicator for `closeAfterSeconds`.
    void ShowWaitLoading(float showAfterSeconds, float closeAfterSeconds);

    engine::SceneObject* page() const { return m_PageRoll.get(); }

    void Awake() override;

private:
    void _CloseWaitLoading();
    void _ShowWaitLoading();

    engine::Ref<engine::SceneObject> m_PageRoll;
    float m_CloseAfterSeconds = 0.0f;
};

}  // namespace TzUI
