#pragma once
// engine::ToggleGroup: at most one of its toggles is on. Turning one on turns
// the others off; unless `allowSwitchOff`, the last toggle that is on cannot
// be turned off.
//
// Template fields: "allowSwitchOff" (bool).
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    ToggleGroup() = default;
    // A copied group starts without members; its toggles join it as they are enabled.
    ToggleGroup(const ToggleGroup& other) : Component(other), allowSwitchOff(other.allowSwitchOff) {}

    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every other member off (their change listeners run).
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Ref<Toggle>> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    int toggleCount() const { return static_cast<int>(m_Toggles.size()); }

    void Deserialize(const nlohmann::json& fields) override;

private:
    std::vector<Ref<Toggle>> m_Toggles;
};

}  // namespace engine
