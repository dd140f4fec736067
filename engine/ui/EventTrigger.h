#pragma once
// engine::EventTrigger: runs the entries added for each kind of pointer event
// that reaches its object. Entries are usually added at run time:
//
//   trigger->Add(EventTriggerType::PointerClick, [](BaseEventData& d) { ... });
//
// A copied trigger keeps its entries but not their run-time listeners.
#include <deque>

#include "engine/Component.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {

enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    Move = 11,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
    Cancel = 16,
};

class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        UIEvent<void(BaseEventData&)> callback;
    };

    EventTrigger() = default;
    EventTrigger(const EventTrigger&) = default;

    // A deque, so an entry (and its callback list) stays where it is while
    // more entries are added.
    std::deque<Entry> triggers;

    // Appends an entry of that kind with one listener.
    template <class F>
    Entry& Add(EventTriggerType type, F&& listener) {
        Entry e;
        e.eventID = type;
        e.callback.AddListener(std::forward<F>(listener));
        triggers.push_back(std::move(e));
        return triggers.back();
    }

    // Runs every entry of that kind, in list order.
    void Execute(EventTriggerType type, BaseEventData& eventData);

    void OnPointerEnter(PointerEventData& d) override { Execute(EventTriggerType::PointerEnter, d); }
    void OnPointerExit(PointerEventData& d) override { Execute(EventTriggerType::PointerExit, d); }
    void OnPointerDown(PointerEventData& d) override { Execute(EventTriggerType::PointerDown, d); }
    void OnPointerUp(PointerEventData& d) override { Execute(EventTriggerType::PointerUp, d); }
    void OnPointerClick(PointerEventData& d) override { Execute(EventTriggerType::PointerClick, d); }
    void OnInitializePotentialDrag(PointerEventData& d) override {
        Execute(EventTriggerType::InitializePotentialDrag, d);
    }
    void OnBeginDrag(PointerEventData& d) override { Execute(EventTriggerType::BeginDrag, d); }
    void OnDrag(PointerEventData& d) override { Execute(EventTriggerType::Drag, d); }
    void OnEndDrag(PointerEventData& d) override { Execute(EventTriggerType::EndDrag, d); }
    void OnDrop(PointerEventData& d) override { Execute(EventTriggerType::Drop, d); }
};

}  // namespace engine
