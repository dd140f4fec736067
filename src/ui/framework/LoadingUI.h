#pragma once
// LoadingUI: the full-screen loading screen, the patch window (WindowPatch)
// made from the built-in template "UI/window_loading" as "window_loading" and
// kept across scene loads, with its connect, download and patch pages. The
// scene controller shows it while a scene is switched or pre-loaded, the full
// patch shows its patch page while bundles are patched. While subscribed it
// follows the bundle manager's download progress on the download slider
// (0 to 100); every hide logs how long it was shown. A page request while
// the window exists keeps the page it shows. Main thread only.
#include <string>

#include "assets/AssetBundleManager.h"
#include "ui/framework/WindowPatch.h"

namespace engine {
class SceneObject;
}

namespace TzUI {

class LoadingUI {
public:
    static constexpr const char* kTemplate = "UI/window_loading";
    static constexpr const char* kObjectName = "window_loading";

    // true: the connect page, its info timer restarted, progress followed;
    // false: the shown time logged, the window destroyed, progress no longer followed.
    static void Show(bool bShow);
    // true: the download page (text 1327, slider 0), progress followed with
    // bbundle; false: the shown time logged, the window destroyed, progress
    // no longer followed with bbundle.
    static void ShowDownload(bool bShow, bool bbundle);
    // true: the patch page (empty text, slider 0); false: as above.
    static void ShowObbPatch(bool bShow);
    // The download slider takes the first entry's percentage; the showcase steps once.
    static void UpdateLoadingUI(const AssetBundles::ProgressMap& progress);
    static void UpdatePatchUI(const std::string& name, float progress);
    static void UpdatePatchProgressUI(float progress);
    static bool IsShow();
    static engine::SceneObject* _LoadPage(WindowPatch::WindowPatchType type, const std::string& downloadText,
                                          float downloadSliderValue);
    // Logs "transfer time:<color=magenta>{0:0.00}</color> sec".
    static void ShowTransferTime();

    static WindowPatch* window();

private:
    static void Hide();
};

}  // namespace TzUI
