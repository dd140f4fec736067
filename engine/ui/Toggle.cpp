/*
 * Holds an on/off state and keeps it in step with a toggle group, a shown node and the listeners.
 * Clicks and setters meet in Set, which asks the group's rule first, then stores the state,
 * switches the other members off and finally notifies. Membership follows the enabled state: the
 * toggle registers when enabled and unregisters when disabled or destroyed, while keeping its
 * group reference so it can rejoin.
 */
#include "engine/ui/Toggle.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::Set(bool value, bool sendCallback) {
    if (m_IsOn == value) return;
    ToggleGroup* group = m_Group.get();
    const bool inGroup = group != nullptr && group->isActiveAndEnabled() && IsActive();
    if (inGroup && !value && !group->allowSwitchOff) {
        // The last toggle that is on stays on.
        bool otherOn = false;
        for (const Ref<Toggle>& t : group->ActiveToggles())
            if (t.get() != this) otherOn = true;
        if (!otherOn) return;
    }
    // Must be stored before the group is told. The other members then go through this same method,
    // and each finds this toggle already on; otherwise the rule above would refuse to turn them
    // off.
    m_IsOn = value;
    if (inGroup && m_IsOn) group->NotifyToggleOn(this, sendCallback);
    if (!sendCallback) return;
    if (SceneObject* shown = m_Shows.get()) shown->SetActive(m_IsOn);
    onValueChanged.Invoke(m_IsOn);
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaves the old group first, so that it no longer counts or switches this toggle.
    if (ToggleGroup* old = m_Group.get()) old->UnregisterToggle(this);
    m_Group = Ref<ToggleGroup>(group);
    // An inactive toggle only remembers the group here; OnEnable registers it later.
    if (group != nullptr && IsActive()) {
        group->RegisterToggle(this);
        if (m_IsOn) group->NotifyToggleOn(this);
    }
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!m_IsOn);
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = m_Group.get()) g->RegisterToggle(this);
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = m_Group.get()) g->UnregisterToggle(this);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = m_Group.get()) g->UnregisterToggle(this);
}

void Toggle::Deserialize(const nlohmann::json& fields) {
    Selectable::Deserialize(fields);
    // Written directly rather than through Set, so loading neither runs listeners nor switches
    // other toggles off.
    if (auto it = fields.find("isOn"); it != fields.end() && it->is_boolean()) m_IsOn = it->get<bool>();
    if (auto it = fields.find("group"); it != fields.end() && it->is_string()) {
        const std::string path = it->get<std::string>();
        // An empty path stands for the toggle's own node.
        Ref<Transform> node = path.empty() ? Ref<Transform>(transform()) : transform()->Find(path);
        Ref<ToggleGroup> g = node ? node->gameObject()->GetComponent<ToggleGroup>() : Ref<ToggleGroup>();
        if (!g) Log::Error("Toggle '" + gameObject()->name() + "': no toggle group at '" + path + "'.");
        // A failed lookup is logged and leaves the toggle without a group.
        m_Group = g;
    }
    if (auto it = fields.find("shows"); it != fields.end() && it->is_string()) {
        const std::string path = it->get<std::string>();
        Ref<Transform> node = transform()->Find(path);
        if (!node) Log::Error("Toggle '" + gameObject()->name() + "': no node to show at '" + path + "'.");
        m_Shows = node ? Ref<SceneObject>(node->gameObject()) : Ref<SceneObject>();
    }
}

}  // namespace engine
