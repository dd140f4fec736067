#pragma once
// engine::RectTransform: the transform of a UI node. Besides the transform's
// placement it holds a rectangle laid out in the parent's rectangle:
//
//   anchorMin, anchorMax  corners of the anchor area, as fractions of the
//                         parent's rectangle (equal: a point; apart: stretch)
//   sizeDelta             size minus the anchor area's size
//   pivot                 the point (fraction of its own rectangle) that sits
//                         at the transform's local position
//   anchoredPosition      the pivot's offset from the anchor reference point
//                         (the anchor area's point at the pivot fractions)
//
// The transform's local position is the truth for where the node is; the
// anchored position is read and written through it. Changing a rectangle
// keeps the anchored positions of the nodes below it, so stretched children
// follow their parent. A parent without a rectangle counts as a zero-size
// rectangle at its origin.
//
// Template fields: "anchorMin", "anchorMax", "pivot", "sizeDelta",
// "anchoredPosition" (all [x, y]).
#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <functional>

#include "engine/Transform.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform() { layoutNode_ = true; }
    // A copy works its rectangle out again under its own parent.
    RectTransform(const RectTransform& other)
        : Transform(other),
          m_AnchorMin(other.m_AnchorMin),
          m_AnchorMax(other.m_AnchorMax),
          m_Pivot(other.m_Pivot),
          m_SizeDelta(other.m_SizeDelta) {}

    Vector2 anchorMin() const { return m_AnchorMin; }
    Vector2 anchorMax() const { return m_AnchorMax; }
    Vector2 pivot() const { return m_Pivot; }
    Vector2 sizeDelta() const { return m_SizeDelta; }
    void SetAnchorMin(const Vector2& v);
    void SetAnchorMax(const Vector2& v);
    void SetPivot(const Vector2& v);
    void SetSizeDelta(const Vector2& v);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& v);
    Vector3 anchoredPosition3D() const;

    // Corners of the rectangle relative to the anchor area's corners.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(const Vector2& v);
    void SetOffsetMax(const Vector2& v);

    // The rectangle in its own local space (the pivot at the origin). Kept
    // until a rectangle, the tree or a transform's kind changes anywhere
    // (detail::g_rectShapes).
    Rect rect() const;
    // Makes the rectangle `size` wide (or high) with the current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // Axis-aligned bounds of the world corners (x, y only).
    Rect worldRect() const;
    // A screen point in this rectangle's local space, on a screen-space
    // canvas (world x, y are screen pixels).
    bool ScreenPointToLocalPoint(const Vector2& screen, Vector2& local) const;
    // The rectangle expressed in another node's local space.
    Rect RectIn(const Transform& space) const;
    // Whether a screen (world x, y) point lies inside the rectangle.
    bool Contains(const Vector2& worldPoint) const;

    void Deserialize(const nlohmann::json& fields) override;

    // The rectangle of a node's parent (zero-size when it has none or the
    // parent has no rectangle).
    static Rect ParentRect(const Transform& t);

private:
    Vector2 AnchorReference() const;
    // Runs `change` while keeping the anchored positions of every rectangle below.
    void ChangeKeepingChildren(const std::function<void()>& change);

    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_SizeDelta{100.0f, 100.0f};
    mutable Rect m_Rect;
    mutable uint64_t m_RectAt = 0;  // the g_rectShapes m_Rect was worked out at; 0 never
};

}  // namespace engine
