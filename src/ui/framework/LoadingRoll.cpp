#include "ui/framework/LoadingRoll.h"

#include <nlohmann/json.hpp>

#include "core/Resettable.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/assets/Resources.h"
#include "ui/framework/LoadingUI.h"
#include "ui/framework/WindowRoll.h"

namespace TzUI {

namespace {

struct LoadingRollState {
    WaitRoll roll{LoadingRoll::kObjectName, true};
};
struct ConnectingRollState {
    WaitRoll roll{ConnectingRoll::kObjectName, false};
};

WaitRoll& Loading() { return Resettable<LoadingRollState>::Get().roll; }
WaitRoll& Connecting() { return Resettable<ConnectingRollState>::Get().roll; }

}  // namespace

void WaitRoll::ShowWaitLoading(bool bShow) {
    ms_IsShow = bShow;
    if (bShow) {
        _LoadPage();
    } else {
        CloseWaitLoading();
    }
}

void WaitRoll::ShowWaitLoading(float closeAfterSeconds) {
    ms_IsShow = true;
    _LoadPage();
    // Without a spinner there is nothing to close later.
    if (WindowRoll* roll = ms_windowRoll.get()) roll->CloseWaitLoading(closeAfterSeconds);
}

void WaitRoll::ShowWaitLoading(float showAfterSeconds, float closeAfterSeconds) {
    (void)showAfterSeconds;  // the spinner shows at once
    if (ms_IsShow) return;
    ShowWaitLoading(closeAfterSeconds);
}

void WaitRoll::CloseWaitLoading() {
    ms_IsShow = false;
    if (WindowRoll* roll = ms_windowRoll.get()) engine::Object::Destroy(roll->gameObject());
    ms_windowRoll = nullptr;
}

engine::SceneObject* WaitRoll::_LoadPage() {
    if (WindowRoll* roll = ms_windowRoll.get()) return roll->gameObject();
    std::shared_ptr<const nlohmann::json> prefab =
        engine::Resources::Load(LoadingRoll::kTemplate, engine::AssetKind::Template).As<const nlohmann::json>();
    if (!prefab) return nullptr;
    engine::Ref<engine::SceneObject> go = engine::ObjectTemplate::Instantiate(*prefab, nullptr, false);
    if (!go) return nullptr;
    go->SetName(m_ObjectName);
    engine::Object::DontDestroyOnLoad(go.get());
    engine::Ref<WindowRoll> roll = go->GetComponent<WindowRoll>();
    if (!roll) roll = go->AddComponent<WindowRoll>();
    ms_windowRoll = roll;
    if (!m_HiddenUnderLoadingScreen || !LoadingUI::IsShow()) roll->ShowPage();
    return go.get();
}

void LoadingRoll::ShowWaitLoading(bool bShow) { Loading().ShowWaitLoading(bShow); }
void LoadingRoll::ShowWaitLoading(float closeAfterSeconds) { Loading().ShowWaitLoading(closeAfterSeconds); }
void LoadingRoll::ShowWaitLoading(float showAfterSeconds, float closeAfterSeconds) {
    Loading().ShowWaitLoading(showAfterSeconds, closeAfterSeconds);
}
void LoadingRoll::CloseWaitLoading() { Loading().CloseWaitLoading(); }
void LoadingRoll::TempClose(bool needTempClose) {
    if (needTempClose) {
        CloseWaitLoading();
    } else if (IsShow()) {
        Loading()._LoadPage();
    }
}
bool LoadingRoll::IsShow() { return Loading().IsShow(); }
engine::SceneObject* LoadingRoll::_LoadPage(const std::string&, float) { return Loading()._LoadPage(); }
WindowRoll* LoadingRoll::window() { return Loading().window(); }

void ConnectingRoll::ShowWaitLoading(bool bShow) { Connecting().ShowWaitLoading(bShow); }
void ConnectingRoll::ShowWaitLoading(float closeAfterSeconds) { Connecting().ShowWaitLoading(closeAfterSeconds); }
void ConnectingRoll::ShowWaitLoading(float showAfterSeconds, float closeAfterSeconds) {
    Connecting().ShowWaitLoading(showAfterSeconds, closeAfterSeconds);
}
void ConnectingRoll::CloseWaitLoading() { Connecting().CloseWaitLoading(); }
bool ConnectingRoll::IsShow() { return Connecting().IsShow(); }
engine::SceneObject* ConnectingRoll::_LoadPage(const std::string&, float) { return Connecting()._LoadPage(); }
WindowRoll* ConnectingRoll::window() { return Connecting().window(); }

}  // namespace TzUI
