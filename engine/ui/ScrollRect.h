#pragma once
// engine::ScrollRect: moves a content rectangle inside a viewport, by dragging
// or by setting the normalized position. The normalized position of an axis
// is 0 when the content's low edge (left, bottom) is at the viewport's low
// edge and 1 when its high edge is at the viewport's high edge; a content no
// larger than the viewport reads 0 or 1 and does not move. Dragging keeps the
// content covering the viewport (clamped movement).
//
// Template fields: "content", "viewport" (paths from this node; the viewport
// defaults to this node), "horizontal", "vertical" (bools).
#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    ScrollRect() = default;
    ScrollRect(const ScrollRect&) = default;

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    UIEvent<void(Vector2)> onValueChanged;

    RectTransform* viewRect() const;
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(const Vector2& v);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v);
    void SetVerticalNormalizedPosition(float v);
    // There is no inertia; stops a drag in progress.
    void StopMovement() { m_Dragging = false; }
    bool dragging() const { return m_Dragging; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnDisable() override { m_Dragging = false; }
    void Deserialize(const nlohmann::json& fields) override;

private:
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    float GetAxis(int axis) const;
    void SetAxis(float value, int axis);
    // Moves the content by `offset` in viewport units.
    void MoveContent(const Vector2& offset);
    Vector2 PointerInView(const Vector2& screen) const;

    bool m_Dragging = false;
    Vector2 m_PointerStart;
    Vector2 m_ContentMoved;
};

}  // namespace engine
