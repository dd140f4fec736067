/*
 * Keeps a number within two limits and maps horizontal pointer positions onto that range. Changes
 * made after loading pass through Set, which clamps, compares, stores and then notifies.
 * Deserialize writes the fields directly instead, so loading runs no listener.
 */
#include "engine/ui/Slider.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Mathf.h"
#include "engine/text/Numbers.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::ClampValue(float v) const {
    // The limits are put in order on local copies, so the stored ones stay as given: with minimum
    // 10 and maximum 0, an input of 12 becomes 10.
    float lo = m_MinValue, hi = m_MaxValue;
    if (lo > hi) std::swap(lo, hi);
    v = Mathf::Clamp(v, lo, hi);
    if (m_WholeNumbers) v = RoundHalfEven(v);
    return v;
}

void Slider::Set(float v, bool sendCallback) {
    const float next = ClampValue(v);
    // Compares after clamping, so dragging further past an end does not notify again.
    if (next == m_Value) return;
    m_Value = next;
    if (sendCallback) onValueChanged.Invoke(m_Value);
}

void Slider::SetMinValue(float v) {
    m_MinValue = v;
    // Fits the current value to the new limit: raising the minimum to 0.5 moves a value of 0.2 to
    // 0.5 and notifies.
    Set(m_Value, true);
}

void Slider::SetMaxValue(float v) {
    m_MaxValue = v;
    Set(m_Value, true);
}

void Slider::SetWholeNumbers(bool on) {
    m_WholeNumbers = on;
    Set(m_Value, true);
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(m_MinValue, m_MaxValue)) return 0.0f;
    return Mathf::InverseLerp(m_MinValue, m_MaxValue, m_Value);
}

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(m_MinValue, m_MaxValue, t)); }

void Slider::UpdateFromPointer(const PointerEventData& eventData) {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    const Rect r = rt->worldRect();
    // Guards the division below.
    if (r.width <= 0.0f) return;
    // With r.x 100 and width 200, a pointer at 150 gives 0.25, which is 2.5 on a range of 0 to 10.
    SetNormalizedValue((eventData.position.x - r.x) / r.width);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!IsActive() || !IsInteractable()) return;
    UpdateFromPointer(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& eventData) {
    if (!IsActive() || !IsInteractable()) return;
    UpdateFromPointer(eventData);
}

void Slider::Deserialize(const nlohmann::json& fields) {
    Selectable::Deserialize(fields);
    if (auto it = fields.find("minValue"); it != fields.end() && it->is_number()) m_MinValue = it->get<float>();
    if (auto it = fields.find("maxValue"); it != fields.end() && it->is_number()) m_MaxValue = it->get<float>();
    if (auto it = fields.find("wholeNumbers"); it != fields.end() && it->is_boolean()) m_WholeNumbers = it->get<bool>();
    if (auto it = fields.find("value"); it != fields.end() && it->is_number()) m_Value = it->get<float>();
    // Clamping waits until limits and rounding mode are read.
    m_Value = ClampValue(m_Value);
}

}  // namespace engine
