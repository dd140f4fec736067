#include "ui/framework/WindowRoll.h"

#include "ui/framework/UISeams.h"

namespace TzUI {

WindowRoll::WindowRoll() {
    RegisterMethod("_CloseWaitLoading", &WindowRoll::_CloseWaitLoading);
    RegisterMethod("_ShowWaitLoading", &WindowRoll::_ShowWaitLoading);
}

void WindowRoll::Awake() { m_PageRoll = gameObject()->FindChild("page_roll"); }

void WindowRoll::ShowPage() {
    if (engine::SceneObject* p = m_PageRoll.get()) p->SetActive(true);
}

void WindowRoll::CloseWaitLoading(float closeAfterSeconds) { Invoke("_CloseWaitLoading", closeAfterSeconds); }

void WindowRoll::ShowWaitLoading(float showAfterSeconds, float closeAfterSeconds) {
    m_CloseAfterSeconds = closeAfterSeconds;
    Invoke("_ShowWaitLoading", showAfterSeconds);
}

void WindowRoll::_CloseWaitLoading() {
    if (auto& close = UISeams::CloseWaitLoading()) close();
}

void WindowRoll::_ShowWaitLoading() {
    if (auto& show = UISeams::ShowWaitLoadingFor()) show(m_CloseAfterSeconds);
}

}  // namespace TzUI
