#pragma once
// TriggerPlaySound: a UI component that hands the pointer events reaching it
// to the actions bound to each kind (entries added at run time), such as
// PlaySnd, the click sound (without an audio manager, the clip of the
// built-in resources on an object of its own). Drag, begin drag and end drag
// are not received.
// The UI toolkit raises enter, exit, down, up, click, drop and the start of a
// possible drag; scroll, selection, move, submit and cancel have kinds here
// but no event in the toolkit yet.
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/UIEvent.h"

namespace TzUI {

class TriggerPlaySound : public engine::Component,
                         public engine::IPointerEnterHandler,
                         public engine::IPointerExitHandler,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerClickHandler,
                         public engine::IDropHandler,
                         public engine::IInitializePotentialDragHandler {
public:
    using TriggerEvent = engine::UIEvent<void(engine::BaseEventData&)>;
    struct Entry {
        engine::EventTriggerType eventID = engine::EventTriggerType::PointerClick;
        TriggerEvent callback;
    };

    std::vector<Entry> delegates;

    // Calls the listeners of every entry of that kind, in list order.
    void Execute(engine::EventTriggerType id, engine::BaseEventData& eventData);
    // Plays a sound by asset name (the click sound of a binding).
    void PlaySnd(std::string_view sndName);

    void OnPointerEnter(engine::PointerEventData& d) override { Execute(engine::EventTriggerType::PointerEnter, d); }
    void OnPointerExit(engine::PointerEventData& d) override { Execute(engine::EventTriggerType::PointerExit, d); }
    void OnPointerDown(engine::PointerEventData& d) override { Execute(engine::EventTriggerType::PointerDown, d); }
    void OnPointerUp(engine::PointerEventData& d) override { Execute(engine::EventTriggerType::PointerUp, d); }
    void OnPointerClick(engine::PointerEventData& d) override { Execute(engine::EventTriggerType::PointerClick, d); }
    void OnDrop(engine::PointerEventData& d) override { Execute(engine::EventTriggerType::Drop, d); }
    void OnInitializePotentialDrag(engine::PointerEventData& d) override {
        Execute(engine::EventTriggerType::InitializePotentialDrag, d);
    }
};

}  // namespace TzUI
