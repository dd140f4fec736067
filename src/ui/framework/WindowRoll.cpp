/*
 * Delays showing and closing the wait indicator by scheduling its own private methods, which then
 * call LoadingRoll.
 */
#include "ui/framework/WindowRoll.h"

#include "ui/framework/LoadingRoll.h"

namespace TzUI {

WindowRoll::WindowRoll() {
    // Invoke finds its target by this string, so the names here and in the Invoke calls must
    // change together.
    RegisterMethod("_CloseWaitLoading", &WindowRoll::_CloseWaitLoading);
    RegisterMethod("_ShowWaitLoading", &WindowRoll::_ShowWaitLoading);
}

void WindowRoll::Awake() { m_PageRoll = gameObject()->FindChild("page_roll"); }

void WindowRoll::ShowPage() {
    if (engine::SceneObject* p = m_PageRoll.get()) p->SetActive(true);
}

void WindowRoll::CloseWaitLoading(float closeAfterSeconds) { Invoke("_CloseWaitLoading", closeAfterSeconds); }

void WindowRoll::ShowWaitLoading(float showAfterSeconds, float closeAfterSeconds) {
    // Held until the timer fires; another call before then replaces the duration.
    m_CloseAfterSeconds = closeAfterSeconds;
    Invoke("_ShowWaitLoading", showAfterSeconds);
}

void WindowRoll::_CloseWaitLoading() {
    LoadingRoll::CloseWaitLoading();
}

void WindowRoll::_ShowWaitLoading() {
    LoadingRoll::ShowWaitLoading(m_CloseAfterSeconds);
}

}  // namespace TzUI
