#pragma once
// ClientEventLog: one readable line for each scene loaded, each screen and
// window opened or closed, and each server event, so that whoever runs the
// client sees what happens. Lines go to the writer given (the client prints
// them); scenes and screens are compared once a frame (an input hook),
// server events are told as the scripts report them.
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
    // Writes a line of the start-up's own: what the player would otherwise
    // wait on without a word (a bundle that cannot be had, and why).
    static void Tell(const std::string& line);

private:
    static void Frame();
};
