/*
 * Tracks the registered toggles and enforces exclusivity by calling back into their setters. Those
 * setters consult this group again through ActiveToggles and allowSwitchOff, so control passes
 * back and forth during one change.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (toggle == nullptr) return;
    // SetGroup and OnEnable can both register the same toggle; this keeps one entry for it.
    for (const Ref<Toggle>& t : m_Toggles)
        if (t.get() == toggle) return;
    m_Toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Also sweeps out entries whose reference has become empty.
    m_Toggles.erase(std::remove_if(m_Toggles.begin(), m_Toggles.end(),
                                   [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; }),
                    m_Toggles.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Iterates over a copy, because listeners run by SetIsOn may enable, disable or regroup
    // toggles and so alter m_Toggles.
    const std::vector<Ref<Toggle>> members = m_Toggles;
    for (const Ref<Toggle>& t : members) {
        if (!t || t.get() == toggle) continue;
        if (sendCallback) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (const Ref<Toggle>& t : m_Toggles)
        if (t && t->isOn()) return true;
    return false;
}

std::vector<Ref<Toggle>> ToggleGroup::ActiveToggles() const {
    std::vector<Ref<Toggle>> on;
    for (const Ref<Toggle>& t : m_Toggles)
        if (t && t->isOn()) on.push_back(t);
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool old = allowSwitchOff;
    // Lifted for the loop, as the last toggle still on would otherwise refuse to go off; the
    // previous setting returns afterwards.
    allowSwitchOff = true;
    const std::vector<Ref<Toggle>> members = m_Toggles;
    for (const Ref<Toggle>& t : members) {
        if (!t) continue;
        if (sendCallback) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = old;
}

void ToggleGroup::Deserialize(const nlohmann::json& fields) {
    if (auto it = fields.find("allowSwitchOff"); it != fields.end() && it->is_boolean())
        allowSwitchOff = it->get<bool>();
}

}  // namespace engine
