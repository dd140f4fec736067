#pragma once
// TzUI::UGUILongPress: a press component with events without and with the
// node. Pointer down sends down; pointer up sends click (only when the pointer
// is over the node and it was pressed) and then up; enter and exit track the
// pointer; while pressed, long press repeats every 0.01 s of real time.
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace TzUI {

class UGUILongPress : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler {
public:
    using Event = engine::UIEvent<void()>;
    using NodeEvent = engine::UIEvent<void(engine::SceneObject*)>;

    UGUILongPress() = default;
    UGUILongPress(const UGUILongPress&) = default;

    Event _onDown, _onUp, _onEnter, _onExit, _onClick, _onLongPress;
    NodeEvent _onDownWithData, _onUpWithData, _onEnterWithData, _onExitWithData, _onClickWithData,
        _onLongPressWithData;

    bool isPressed() const { return m_Pressed; }
    bool isPointerOver() const { return m_PointerOver; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void Update() override;
    void OnDisable() override;

private:
    bool m_Pressed = false;
    bool m_PointerOver = false;
    float m_LastLongPress = 0.0f;
};

}  // namespace TzUI
