#pragma once
// TzUI::ICDPointerHandler: a press handler with a cool-down: a press is
// taken when at least m_CDTime seconds of real time passed since the last
// one taken (the first always is); otherwise it logs the warning
// "ICDPointerHandler OnPointerDown CD" and is dropped.
#include <functional>

#include "engine/Component.h"
#include "engine/ui/EventHandlers.h"

namespace TzUI {

class ICDPointerHandler : public engine::Component, public engine::IPointerDownHandler {
public:
    ICDPointerHandler() = default;
    ICDPointerHandler(const ICDPointerHandler&) = default;

    float m_CDTime = 1.0f;
    // Runs for every press taken.
    std::function<void(engine::PointerEventData&)> m_PressDelegate;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    // As new: the next press is taken.
    void ResetCoolDown() {
        m_Pressed = false;
        m_LastTime = 0.0f;
    }

protected:
    // What a taken press does: runs the delegate.
    virtual void OnPress(engine::PointerEventData& eventData);

private:
    bool m_Pressed = false;
    float m_LastTime = 0.0f;
};

}  // namespace TzUI
