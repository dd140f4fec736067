#pragma once
// The two wait spinners, each one object made from the built-in template
// "UI/window_roll" and kept across scene loads:
// - LoadingRoll ("window_roll"): shown while a request to the server or a
//   screen load is pending. Made while the loading screen is up, its page
//   stays hidden until the spinner is closed and made again.
// - ConnectingRoll ("connecting_roll"): shown by the reconnect logic while a
//   handshake with the world server is in progress; it always shows its page.
// The shown flags are plain process-wide values that may disagree with the
// objects (a template that cannot be made leaves the flag set and no
// spinner; a timed close clears both). Main thread only.
#include <string>

#include "engine/Ref.h"
#include "ui/framework/WindowRoll.h"

namespace TzUI {

// One spinner's state and its operations; LoadingRoll and ConnectingRoll
// each own one.
class WaitRoll {
public:
    WaitRoll(const char* objectName, bool hiddenUnderLoadingScreen)
        : m_ObjectName(objectName), m_HiddenUnderLoadingScreen(hiddenUnderLoadingScreen) {}

    void ShowWaitLoading(bool bShow);
    void ShowWaitLoading(float closeAfterSeconds);
    void ShowWaitLoading(float showAfterSeconds, float closeAfterSeconds);
    void CloseWaitLoading();
    bool IsShow() const { return ms_IsShow; }
    engine::SceneObject* _LoadPage();
    WindowRoll* window() const { return ms_windowRoll.get(); }

private:
    const char* m_ObjectName;
    bool m_HiddenUnderLoadingScreen;
    engine::Ref<WindowRoll> ms_windowRoll;
    bool ms_IsShow = false;
};

class LoadingRoll {
public:
    static constexpr const char* kTemplate = "UI/window_roll";
    static constexpr const char* kObjectName = "window_roll";

    // true: makes the spinner when there is none; false: CloseWaitLoading.
    static void ShowWaitLoading(bool bShow);
    // Makes the spinner when there is none and closes it after the seconds.
    static void ShowWaitLoading(float closeAfterSeconds);
    // Nothing while the flag is set; else as above (the spinner shows at once).
    static void ShowWaitLoading(float showAfterSeconds, float closeAfterSeconds);
    static void CloseWaitLoading();
    // true: CloseWaitLoading; false: makes the spinner again when the flag is set.
    static void TempClose(bool needTempClose);
    static bool IsShow();
    // The spinner's object, made when missing (the arguments are not used).
    static engine::SceneObject* _LoadPage(const std::string& downloadText = {}, float downloadSlider = 0.0f);
    static WindowRoll* window();
};

class ConnectingRoll {
public:
    static constexpr const char* kObjectName = "connecting_roll";

    static void ShowWaitLoading(bool bShow);
    static void ShowWaitLoading(float closeAfterSeconds);
    static void ShowWaitLoading(float showAfterSeconds, float closeAfterSeconds);
    static void CloseWaitLoading();
    static bool IsShow();
    static engine::SceneObject* _LoadPage(const std::string& downloadText = {}, float downloadSlider = 0.0f);
    static WindowRoll* window();
};

}  // namespace TzUI
