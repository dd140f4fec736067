#pragma once
// engine::Toggle: an on/off control. A click flips it. Setting the state from
// code (SetIsOn) runs the change listeners only when the state changes;
// SetIsOnWithoutNotify never runs them. In a toggle group, turning one on
// turns the others off, and a group that does not allow all off keeps its
// last toggle on (the state does not change, no listener runs).
//
// Template fields (besides Selectable's): "isOn" (bool), "group" (path from
// this node to the node of its ToggleGroup, e.g. ".." or "../../tabs"),
// "shows" (path from this node to a node that each change of the state shows
// when the toggle goes on and hides when it goes off, before the change
// listeners run; SetIsOnWithoutNotify leaves it as it is. A copy of the toggle
// shows the copy of that node when it is copied along, else the same node).
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Toggle() = default;
    Toggle(const Toggle&) = default;

    UIEvent<void(bool)> onValueChanged;

    bool isOn() const { return m_IsOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const { return m_Group.get(); }
    // Leaves the current group and joins `group` (null: none).
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Deserialize(const nlohmann::json& fields) override;

private:
    void Set(bool value, bool sendCallback);

    bool m_IsOn = false;
    Ref<ToggleGroup> m_Group;
    Ref<SceneObject> m_Shows;
};

}  // namespace engine
