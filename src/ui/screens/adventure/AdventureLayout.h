#pragma once
// Layout helpers of the adventure windows that stack areas in a scroll
// view: the heights of an area, moving and growing it, and one grid row.
#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/adventure/AdventureNodes.h"

namespace TzUI::adventure {

inline engine::RectTransform* RectOf(const engine::Ref<engine::SceneObject>& node) {
    return node ? dynamic_cast<engine::RectTransform*>(node->transform()) : nullptr;
}

// The vertical component of the node's size delta.
inline float SizeHeight(const engine::Ref<engine::SceneObject>& node) {
    engine::RectTransform* rect = RectOf(node);
    return rect != nullptr ? rect->sizeDelta().y : 0.0f;
}

// The height of the node's computed rectangle.
inline float RectHeight(const engine::Ref<engine::SceneObject>& node) {
    engine::RectTransform* rect = RectOf(node);
    return rect != nullptr ? rect->rect().height : 0.0f;
}

inline void Move(const engine::Ref<engine::SceneObject>& node, float dy) {
    if (node) node->transform()->SetLocalPosition(node->transform()->localPosition() + engine::Vector3(0.0f, dy, 0.0f));
}

inline void Grow(const engine::Ref<engine::SceneObject>& node, float dy) {
    if (engine::RectTransform* rect = RectOf(node))
        rect->SetSizeDelta(engine::Vector2(rect->sizeDelta().x, rect->sizeDelta().y + dy));
}

inline void SetSizeHeight(const engine::Ref<engine::SceneObject>& node, float height) {
    if (engine::RectTransform* rect = RectOf(node)) rect->SetSizeDelta(engine::Vector2(rect->sizeDelta().x, height));
}

// One row of a grid: the cell height and the vertical spacing.
inline float GridRow(engine::SceneObject* root, const std::string& path) {
    engine::Ref<engine::GridLayoutGroup> grid = Find<engine::GridLayoutGroup>(root, path);
    return grid ? grid->cellSize.y + grid->spacing.y : 0.0f;
}

}  // namespace TzUI::adventure
