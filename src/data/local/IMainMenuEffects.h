#pragma once
// What the countdowns and the server event receivers ask of the hub,
// reached through Service<IMainMenuEffects>. Unwired: there is no hub and
// nothing is shown.
#include <memory>
#include <string_view>

class ChatData;

class IMainMenuEffects {
public:
    static constexpr std::string_view kProvider = "MainMenu, the hub screen (src/ui/screens/mainmenu)";
    virtual ~IMainMenuEffects() = default;

    // Restarts the hub's key-gain effect, when the hub is open
    // (MainMenu.ShowGainKeyEffect).
    virtual void ShowGainKeyEffect() {}
    // Re-checks the notice markers and shows the daily free-stamina marker or
    // the click-me marker by the point manager's marker type, when the hub is
    // open (MainMenu.SetPointUI).
    virtual void SetPointUI() {}
    // The hub's current home scene (MainMenu.EMainSceneType: 0 main, 1
    // tower, 2 arena); -1 without a hub.
    virtual int HomeScene() { return -1; }
    // Shows the hub's key notice when its re-key flag is set, and clears the
    // flag (MainMenu.ReKey(0)).
    virtual void ReKey() {}
    // Pushes a line into the hub's chat ticker (MainMenu.ChannelPushMsg).
    virtual void ChannelPushMsg(std::shared_ptr<ChatData> line) { (void)line; }
    // Opens the abyss screen from the hub unless it is open (MainMenu.OpenAbyssUI).
    virtual void OpenAbyssUI() {}
    // Back to the hub's home view (MainMenu.HomeBtnClick).
    virtual void HomeBtnClick() {}
};
