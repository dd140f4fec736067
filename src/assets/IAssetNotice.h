#pragma once
// How asset loading tells the player about a failure: the system hint pop-up
// (title and text). Asset loading owns this interface; the screen manager's
// hint provides it, wired by the shell at start-up. Until it is wired, the
// failure is only in the log.
#include <memory>
#include <string>

class IAssetNotice {
public:
    virtual ~IAssetNotice() = default;
    virtual void DisplaySystemHint(const std::string& title, const std::string& content) = 0;

    // The provider (null when none); reset with the world.
    static std::shared_ptr<IAssetNotice>& Provider();

    // The load failures asset loading told since the world was reset (with
    // a provider or without one).
    static int Failures();
    static void CountFailure();
};
