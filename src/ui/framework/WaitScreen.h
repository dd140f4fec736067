#pragma once
// WaitScreen: the blocking wait overlay with a spinning cursor, made once
// when first used and kept across scene loads. While a wait runs, the UI
// input event system is disabled, so no input reaches the UI; the wait ends
// after its seconds or once its predicate holds, or by StopWait, which
// enables input again. A new wait replaces a running one and restarts its
// time. The overlay (canvas, dim layer, cursor) is the child "LoadingScreen";
// the component's own object stays active so that its wait runs.
#include <functional>

#include "core/MonoSingleton.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace TzUI {

class WaitScreen : public MonoSingleton<WaitScreen> {
public:
    static constexpr const char* kCursorSprite = "UI/Texture/icon_loading";
    static constexpr float kCursorDegreesPerSecond = 400.0f;

    WaitScreen() = default;
    WaitScreen(const WaitScreen&) = default;

    // Shows the overlay (the dim layer only with blackScreen) for at most waitSec seconds.
    void StartWait(bool blackScreen, float waitSec);
    // The same until the predicate holds.
    void StartWait(bool blackScreen, std::function<bool()> predicate);
    // Stops the wait, enables the UI input event system and hides the overlay.
    void StopWait();
    // Stops the wait only.
    void StopWaitCoroutine();

    bool IsShown() const;
    engine::RawImage* dimLayer() const { return m_rawImage.get(); }
    engine::RectTransform* cursor() const { return m_waitCursorTS.get(); }
    engine::Canvas* canvas() const { return m_LoadingScreen.get(); }
    float waitTime() const { return m_waitTime; }

protected:
    void OnInitialize() override;

private:
    void Show(bool blackScreen);
    engine::Routine Wait(std::function<bool(float elapsed)> done);
    static engine::EventSystem* CurrentEventSystem();

    engine::Ref<engine::Canvas> m_LoadingScreen;
    engine::Ref<engine::RawImage> m_rawImage;
    engine::Ref<engine::RectTransform> m_waitCursorTS;
    engine::Ref<engine::EventSystem> m_curEventSystem;
    engine::RoutineHandle m_waitCoroutine;
    float m_waitTime = 1.0f;
};

}  // namespace TzUI
