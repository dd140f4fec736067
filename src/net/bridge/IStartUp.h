#pragma once
// What the script bridge asks of the start-up sequence, reached through
// Service<IStartUp>. Until the start-up is wired the answers are neutral: no
// component hosts the script loading (nothing loads) and the hand-over does
// nothing.
#include <string_view>

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

class IStartUp {
public:
    static constexpr std::string_view kProvider = "StartGame, the start-up sequence (src/shell)";
    virtual ~IStartUp() = default;

    // The component on the start-up object "MainObj" that hosts the script
    // loading routine (StartGame); null when the object has none.
    virtual engine::Component* StartUpComponent(engine::SceneObject& mainObj) {
        (void)mainObj;
        return nullptr;
    }
    // The hand-over once the scripts run (StartGame::InitNetworkComplete).
    virtual void InitNetworkComplete() {}
};
