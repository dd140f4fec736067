#pragma once
// What the connection control and the server's control events ask of the
// screen manager, reached through Service<IControlScreens>; the shell wires
// the screen manager (MainUI). Unwired, no box or window opens and no screen
// is closed.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class IControlScreens {
public:
    static constexpr std::string_view kProvider = "MainUI (src/ui/framework), wired by the shell";
    using Answer = std::function<void()>;
    virtual ~IControlScreens() = default;

    // The message box ("window_default", WindowCheck) of that window type
    // (WindowCheck::EWindowType), the title, the text in the middle layout,
    // no cost, and one yes button (yesOrNo false) or yes and no. The yes
    // answer runs `yes`, the no answer (a press outside included) runs `no`;
    // either may be empty (the button only closes the box). A box that cannot
    // be made shows nothing.
    virtual void ShowMessageBox(int windowType, const std::string& title, const std::string& text, bool yesOrNo,
                                Answer yes, Answer no) {
        (void)windowType;
        (void)title;
        (void)text;
        (void)yesOrNo;
        (void)yes;
        (void)no;
    }
    // Destroys every screen and window of the screen manager on the object
    // "UIManager" (MainUI.OnAllDestroyUI(false), then every window).
    virtual void DestroyAllUI() {}
    // The reward window ("window_get", WindowGet) on its free-stamina page
    // with the treasure show type and that time frame (GetFreeAPTimeFrame),
    // initialised once made.
    virtual void ShowFreeAPWindow(std::uint16_t timeFrame) { (void)timeFrame; }
};
