/*
 * Opens, feeds and removes the one loading window. Show, ShowDownload and ShowObbPatch each set
 * the shown flag first, then open through _LoadPage or close through Hide, so the flag tells what
 * was last asked for and stays true even when no window could be made. The update methods look the
 * window up on each call and return without effect when there is none, so progress that arrives
 * after a close does no harm.
 */
#include "ui/framework/LoadingUI.h"

#include <nlohmann/json.hpp>

#include "core/Resettable.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/assets/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace TzUI {

namespace {

struct LoadingUIState {
    engine::Ref<WindowPatch> ms_windowPatch;
    float ms_timeLoading = 0.0f;  // milliseconds since start-up at the last page request
    bool ms_IsShow = false;
};

LoadingUIState& State() { return Resettable<LoadingUIState>::Get(); }

using ProgressHandler = engine::Delegate<void(const AssetBundles::ProgressMap&)>;
// Built anew on each call from the same static function, so that Unfollow can name the handler
// Follow appended without a stored copy.
ProgressHandler Handler() { return ProgressHandler(&LoadingUI::UpdateLoadingUI); }
void Follow() { AssetBundles::AssetBundleManager::LoadingUpdate().Append(Handler()); }
void Unfollow() { AssetBundles::AssetBundleManager::LoadingUpdate().RemoveLast(Handler()); }

float NowMilliseconds() { return engine::Time::realtimeSinceStartup() * 1000.0f; }

}  // namespace

WindowPatch* LoadingUI::window() { return State().ms_windowPatch.get(); }

bool LoadingUI::IsShow() { return State().ms_IsShow; }

engine::SceneObject* LoadingUI::_LoadPage(WindowPatch::WindowPatchType type, const std::string& downloadText,
                                          float downloadSliderValue) {
    LoadingUIState& s = State();
    // Restarted before the check for an existing window, so a second request also restarts the
    // time that Hide logs.
    s.ms_timeLoading = NowMilliseconds();
    // An existing window is returned as it is: type, text and slider value are used only for a
    // window made below.
    if (WindowPatch* w = s.ms_windowPatch.get()) return w->gameObject();
    std::shared_ptr<const nlohmann::json> prefab =
        engine::Resources::Load(kTemplate, engine::AssetKind::Template).As<const nlohmann::json>();
    if (!prefab) return nullptr;
    engine::Ref<engine::SceneObject> go = engine::ObjectTemplate::Instantiate(*prefab, nullptr, false);
    if (!go) return nullptr;
    engine::Object::DontDestroyOnLoad(go.get());
    engine::Ref<WindowPatch> patch = go->GetComponent<WindowPatch>();
    // The template may come without the component; adding it here means the code below has a patch
    // to work with.
    if (!patch) patch = go->AddComponent<WindowPatch>();
    s.ms_windowPatch = patch;
    go->SetName(kObjectName);
    if (engine::Slider* slider = patch->m_DownLoadSlider.get()) slider->SetValue(downloadSliderValue);
    if (engine::Text* text = patch->m_DownLoadText.get()) text->SetText(downloadText);
    patch->ShowPage(type);
    return go.get();
}

void LoadingUI::Hide() {
    // Logged on each hide, even when no window was made.
    ShowTransferTime();
    LoadingUIState& s = State();
    if (WindowPatch* w = s.ms_windowPatch.get()) engine::Object::Destroy(w->gameObject());
    s.ms_windowPatch = nullptr;
}

void LoadingUI::Show(bool bShow) {
    State().ms_IsShow = bShow;
    if (bShow) {
        _LoadPage(WindowPatch::WindowPatchType::EWPT_Connect, std::string(), 0.0f);
        if (WindowPatch* w = window()) w->InitTime();
        Follow();
    } else {
        Hide();
        Unfollow();
    }
}

void LoadingUI::ShowDownload(bool bShow, bool bbundle) {
    State().ms_IsShow = bShow;
    if (bShow) {
        _LoadPage(WindowPatch::WindowPatchType::EWPT_Download, Util::GetTextIndex(eTI_1327_LoadingText), 0.0f);
        // _LoadPage leaves no window when the template cannot be loaded or made; progress is then
        // not followed.
        if (bbundle && window() != nullptr) Follow();
    } else {
        Hide();
        if (bbundle) Unfollow();
    }
}

void LoadingUI::ShowObbPatch(bool bShow) {
    State().ms_IsShow = bShow;
    if (bShow) {
        _LoadPage(WindowPatch::WindowPatchType::EWPT_Patch, std::string(), 0.0f);
    } else {
        Hide();
    }
}

void LoadingUI::UpdateLoadingUI(const AssetBundles::ProgressMap& progress) {
    WindowPatch* w = window();
    // The first entry is read below, so an empty map has to be turned away here.
    if (w == nullptr || progress.empty()) return;
    if (engine::Slider* slider = w->m_DownLoadSlider.get()) slider->SetValue(progress.begin()->second);
    w->LoadInfo();
}

void LoadingUI::UpdatePatchUI(const std::string& name, float progress) {
    WindowPatch* w = window();
    if (w == nullptr) return;
    if (engine::Text* text = w->m_PatchText.get()) text->SetText(name);
    // A negative progress changes the name only: with -1 the slider keeps its value, with 0 it
    // goes back to the start.
    if (progress >= 0.0f) UpdatePatchProgressUI(progress);
}

void LoadingUI::UpdatePatchProgressUI(float progress) {
    WindowPatch* w = window();
    if (w == nullptr || progress < 0.0f) return;
    if (engine::Slider* slider = w->m_PatchSlider.get()) slider->SetValue(progress);
}

void LoadingUI::ShowTransferTime() {
    // Both times are in milliseconds: a page requested at 12000 and hidden at 14500 is logged as
    // 2.50 sec.
    const float seconds = (NowMilliseconds() - State().ms_timeLoading) / 1000.0f;
    engine::Log::Warning(engine::Format("transfer time:<color=magenta>{0:0.00}</color> sec", seconds));
}

}  // namespace TzUI
