#pragma once
// ClientEventLog: one readable line for each scene loaded, each screen and
// window opened or closed, and each server event, so that whoever runs the
// client sees what happens. Lines go to the writer given (the client prints
// them). Screens and windows are told as the screen manager stacks or drops
// them (a window opened and closed within one frame gives both lines), server
// events as the scripts report them; before either line, the scenes loaded
// since the last line are written. Once a frame (an input hook) the same
// catch-up also notes screens and windows that went without the screen
// manager (destroyed with their scene). The tutorial's lines about a lesson
// or template it cannot read are written too.
#include <functional>
#include <set>
#include <string>
#include <vector>

class ClientEventLog {
public:
    using Writer = std::function<void(const std::string& line)>;

    // Starts writing through `writer` (a later call replaces it).
    static void Install(Writer writer);
    static void Uninstall();

    // The line of a server event ("server event 15 eWorldServerMirgationEnd").
    static std::string ServerEventLine(int code);
    // The server events written since Install.
    static int ServerEvents();
    // The screens (not windows) told opened since Install.
    static int ScreensOpened();
    // Writes a line of the client's own: what the player would otherwise
    // wait on without a word (a bundle that cannot be had, and why), or an
    // asset a load did not find.
    static void Tell(const std::string& line);

private:
    static void Frame();
};
