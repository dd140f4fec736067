#pragma once
// TzUI::ExploreWindowsLink: the explore event's two windows for the field's
// explore controller (IExploreWindows, wired by the shell): the question
// window "window_mission" and the result window on "window_default".
#include "world/Adventure.h"

namespace TzUI {

class ExploreWindowsLink : public IExploreWindows {
public:
    bool ShowExploreSelectWindow(const ExploreQueryRow& row, std::function<void()> ended) override;
    // Without the result level (`withTrigger` false) the window only shows
    // the text and closes in its first frame, ending the event without a
    // trigger.
    bool ShowExploreResultWindow(const ExploreResult& result, bool withTrigger, int triggerValue, int battleIndex,
                                 std::function<void()> ended) override;
};

}  // namespace TzUI
