#pragma once
// What the return to login asks of the guided tutorial, reached through
// Service<ITutorialSteps>. Unwired: there is no tutorial manager.
#include <string_view>

class ITutorialSteps {
public:
    static constexpr std::string_view kProvider = "NoviceTeachingManager, the guided tutorial (src/tutorial)";
    virtual ~ITutorialSteps() = default;

    // When the tutorial manager exists, removes every tutorial step
    // (NoviceTeachingManager.RemoveAll).
    virtual void RemoveAll() {}
};
