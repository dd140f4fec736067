#pragma once
// engine::SystemInfo: what the device supports. Image effects are supported
// unless a test says otherwise; reset with the world.
namespace engine {

class SystemInfo {
public:
    static bool supportsImageEffects();
    static void SetSupportsImageEffects(bool supported);
};

}  // namespace engine
