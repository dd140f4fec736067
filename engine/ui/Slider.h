#pragma once
// engine::Slider: a value between a minimum and a maximum, set from code or by
// pressing and dragging along the slider's rectangle (left to right). The
// change listeners run only when the value changes.
//
// Template fields (besides Selectable's): "minValue", "maxValue",
// "wholeNumbers", "value".
#include <nlohmann/json_fwd.hpp>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Slider : public Selectable,
               public IPointerDownHandler,
               public IInitializePotentialDragHandler,
               public IDragHandler {
public:
    Slider() = default;
    Slider(const Slider&) = default;

    UIEvent<void(float)> onValueChanged;

    float minValue() const { return m_MinValue; }
    float maxValue() const { return m_MaxValue; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool wholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool on);

    float value() const { return m_Value; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // The value as a fraction of the range (0 when the range is empty).
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void Deserialize(const nlohmann::json& fields) override;

private:
    void Set(float v, bool sendCallback);
    float ClampValue(float v) const;
    void UpdateFromPointer(const PointerEventData& eventData);

    float m_MinValue = 0.0f;
    float m_MaxValue = 1.0f;
    bool m_WholeNumbers = false;
    float m_Value = 0.0f;
};

}  // namespace engine
