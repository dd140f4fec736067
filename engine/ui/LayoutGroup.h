#pragma once
// engine::LayoutGroup: places the active child rectangles of its node. The
// kinds are HorizontalLayoutGroup, VerticalLayoutGroup and GridLayoutGroup.
// A placed child is anchored at the group's top-left corner; the group's
// padding keeps the children off its edges and `childAlignment` places the
// block of children inside the space left.
//
// Layout runs for every active group when the canvases are brought up to date
// (Canvas::ForceUpdateCanvases, at the start of every frame's input stage)
// and something a layout reads changed since the last time
// (detail::g_layoutChanges: the tree, activation, components switched on or
// off, rectangles, texts, templates read); a layout setting or a text's size
// field written directly is not seen, and whoever writes one marks the
// layouts (MarkLayoutsDirty). SetLayout lays out one group at once.
//
// Template fields: "padding" ([left, right, top, bottom]), "childAlignment"
// (TextAnchor name).
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/Vector2.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

class LayoutGroup : public Component {
public:
    static constexpr FrameList kFrameList = FrameList::LayoutGroups;
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children now.
    virtual void SetLayout() = 0;
    // The size that holds every child with the padding and spacing.
    virtual Vector2 PreferredSize() const = 0;

    RectTransform* rectTransform() const;
    // The active children with a rectangle, in sibling order.
    std::vector<RectTransform*> rectChildren() const;

    // Lays out every active group and size fitter, deepest nodes first.
    static void RebuildAll();
    // RebuildAll when something a layout reads changed since the last one.
    static void RebuildIfChanged();
    // A change the count cannot see was made: the next RebuildIfChanged lays out.
    static void MarkLayoutsDirty() { detail::LayoutChanged(); }
    // The preferred size of a node: its layout group's, its text's, else its
    // current rectangle size.
    static Vector2 PreferredSizeOf(const RectTransform& node);

    void Deserialize(const nlohmann::json& fields) override;

protected:
    // Puts a child's top-left corner at (x, y) from the group's top-left
    // corner (y grows downwards), with that size.
    void PlaceChild(RectTransform& child, float x, float y, float width, float height) const;
    // Offset that aligns a block of `size` inside the group's padded area.
    Vector2 AlignmentOffset(const Vector2& size) const;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

    float spacing = 0.0f;
    // When set, the children's size along that axis is their preferred size
    // (or, with force-expand, the whole padded area across the main axis).
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void SetLayout() override;
    Vector2 PreferredSize() const override;
    void Deserialize(const nlohmann::json& fields) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_Vertical(vertical) {}

private:
    Vector2 ChildSize(const RectTransform& child, const Vector2& area) const;
    bool m_Vertical;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    HorizontalLayoutGroup(const HorizontalLayoutGroup&) = default;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    VerticalLayoutGroup(const VerticalLayoutGroup&) = default;
};

}  // namespace engine
