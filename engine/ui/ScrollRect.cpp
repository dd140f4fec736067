/*
 * Scrolls a content rectangle behind a viewport, either by normalized position or by dragging.
 * Both ways measure the content in the viewport's local space, work out an offset there and hand
 * it to MoveContent, which converts it for the content's parent. A drag needs OnBeginDrag first,
 * since OnDrag measures from the start point stored there. Listeners are told only when the
 * normalized position really changed.
 */
#include "engine/ui/ScrollRect.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
float Get(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
void SetPart(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }
}  // namespace

// Without a viewport the node's own rectangle serves; the result is null when that node has none.
RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

Rect ScrollRect::ViewBounds() const {
    const RectTransform* v = viewRect();
    return v ? v->rect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    const RectTransform* v = viewRect();
    const RectTransform* c = content.get();
    if (v == nullptr || c == nullptr) return {};
    return c->RectIn(*v);
}

// 0 means the minimum edges meet, 1 the maximum edges. With a view from 0 to 100 and content from
// -50 to 250, the result is 50 / 200 = 0.25. Content that fits has nothing to divide by, so it
// reports just 0 or 1.
float ScrollRect::GetAxis(int axis) const {
    const Rect view = ViewBounds();
    const Rect cont = ContentBounds();
    const float viewSize = Get(view.size(), axis);
    const float contSize = Get(cont.size(), axis);
    const float viewMin = Get(view.min(), axis);
    const float contMin = Get(cont.min(), axis);
    if (contSize <= viewSize) return viewMin > contMin ? 1.0f : 0.0f;
    return (viewMin - contMin) / (contSize - viewSize);
}

Vector2 ScrollRect::normalizedPosition() const { return {GetAxis(0), GetAxis(1)}; }

void ScrollRect::MoveContent(const Vector2& offset) {
    RectTransform* v = viewRect();
    RectTransform* c = content.get();
    if (v == nullptr || c == nullptr || (offset.x == 0.0f && offset.y == 0.0f)) return;
    // Viewport units -> world -> the content parent's units.
    const Vector3 w0 = v->TransformPoint(Vector3::zero());
    // Two points are transformed and subtracted so that the translation cancels out and only scale
    // and rotation act on the offset.
    const Vector3 w1 = v->TransformPoint({offset.x, offset.y, 0.0f});
    Vector3 local = w1 - w0;
    if (Ref<Transform> p = c->parent()) local = p->InverseTransformPoint(w1) - p->InverseTransformPoint(w0);
    c->SetAnchoredPosition(c->anchoredPosition() + Vector2{local.x, local.y});
}

// The inverse of GetAxis: value 0.25 with 200 units hidden puts the content's minimum 50 below the
// view's. The value is not clamped, so one outside 0 to 1 moves the content past the viewport's
// edge. Content that fits is left where it is, without an event.
void ScrollRect::SetAxis(float value, int axis) {
    if (content.get() == nullptr) return;
    const Rect view = ViewBounds();
    const Rect cont = ContentBounds();
    const float hidden = Get(cont.size(), axis) - Get(view.size(), axis);
    if (hidden <= 0.0f) return;
    const float wantMin = Get(view.min(), axis) - value * hidden;
    Vector2 offset;
    SetPart(offset, axis, wantMin - Get(cont.min(), axis));
    const Vector2 before = normalizedPosition();
    MoveContent(offset);
    const Vector2 after = normalizedPosition();
    if (!(Vector2::Approximately(before, after))) onValueChanged.Invoke(after);
}

// Each axis moves and notifies by itself, so a change on both sends two events, the first still
// carrying the old y.
void ScrollRect::SetNormalizedPosition(const Vector2& v) {
    SetAxis(v.x, 0);
    SetAxis(v.y, 1);
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetAxis(v, 0); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetAxis(v, 1); }

Vector2 ScrollRect::PointerInView(const Vector2& screen) const {
    const RectTransform* v = viewRect();
    if (v == nullptr) return screen;
    const Vector3 p = v->InverseTransformPoint({screen.x, screen.y, 0.0f});
    return {p.x, p.y};
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { m_Dragging = false; }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || eventData.button != PointerEventData::InputButton::Left) return;
    // The content follows the finger from where it pressed.
    m_PointerStart = PointerInView(eventData.pressPosition);
    m_ContentMoved = Vector2::zero();
    m_Dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    // The flag is set only by a left-button OnBeginDrag, so drags with other buttons end here.
    if (!m_Dragging || !isActiveAndEnabled()) return;
    const Vector2 total = PointerInView(eventData.position) - m_PointerStart;
    // Only the part of the pointer's travel not yet handled by earlier calls.
    Vector2 step = total - m_ContentMoved;
    if (!horizontal) step.x = 0.0f;
    if (!vertical) step.y = 0.0f;
    // Clamped: the content keeps covering the viewport on an axis where it
    // is larger, and does not move on an axis where it is not.
    const Rect view = ViewBounds();
    const Rect cont = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        float s = Get(step, axis);
        const float viewMin = Get(view.min(), axis), viewMax = Get(view.max(), axis);
        const float contMin = Get(cont.min(), axis), contMax = Get(cont.max(), axis);
        // With a view from 0 to 100 and content from -50 to 250, a step of 80 is cut to 50 and a
        // step of -200 to -150.
        if (Get(cont.size(), axis) <= Get(view.size(), axis)) s = 0.0f;
        else if (contMin + s > viewMin) s = viewMin - contMin;
        else if (contMax + s < viewMax) s = viewMax - contMax;
        SetPart(step, axis, s);
    }
    const Vector2 before = normalizedPosition();
    MoveContent(step);
    // Stores the full travel, not the clamped step. After a travel of 80 was cut to 50, pulling
    // back to 70 gives a step of -10, so the content turns around at once.
    m_ContentMoved = total;
    const Vector2 after = normalizedPosition();
    if (!Vector2::Approximately(before, after)) onValueChanged.Invoke(after);
}

void ScrollRect::OnEndDrag(PointerEventData&) { m_Dragging = false; }

void ScrollRect::Deserialize(const nlohmann::json& fields) {
    // Paths are looked up from this node. A path without a rectangle node is logged and yields an
    // empty reference; a value that is not a string yields one silently. An empty viewport makes
    // viewRect() fall back to this node, and empty content stops all movement.
    auto rectAt = [&](const char* key) -> Ref<RectTransform> {
        auto it = fields.find(key);
        if (it == fields.end() || !it->is_string()) return {};
        Ref<Transform> t = transform()->Find(it->get<std::string>());
        auto* rt = dynamic_cast<RectTransform*>(t.get());
        if (rt == nullptr)
            Log::Error("ScrollRect '" + gameObject()->name() + "': no rect node at '" + it->get<std::string>() + "'.");
        return Ref<RectTransform>(rt);
    };
    if (fields.contains("content")) content = rectAt("content");
    if (fields.contains("viewport")) viewport = rectAt("viewport");
    if (auto it = fields.find("horizontal"); it != fields.end() && it->is_boolean()) horizontal = it->get<bool>();
    if (auto it = fields.find("vertical"); it != fields.end() && it->is_boolean()) vertical = it->get<bool>();
}

}  // namespace engine
