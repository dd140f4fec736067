#pragma once
// engine::ApplicationFocus: whether the application has the input focus (it
// starts focused; the state resets with the world). When the state changes,
// OnApplicationFocus(focused) runs on every live component of an active
// object that takes it (IApplicationFocusHandler), in object order, each call
// guarded like the other lifecycle calls.
namespace engine {

class IApplicationFocusHandler {
public:
    virtual ~IApplicationFocusHandler() = default;
    virtual void OnApplicationFocus(bool focused) = 0;
};

class ApplicationFocus {
public:
    static void Set(bool focused);
    static bool IsFocused();
};

}  // namespace engine
