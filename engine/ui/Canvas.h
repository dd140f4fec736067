#pragma once
// engine::Canvas: the root of a drawn UI tree. A canvas with no canvas above
// it is a root canvas: its rectangle fills the screen (divided by its scale
// factor) and its world x, y are screen pixels, bottom-left at (0, 0). A
// canvas inside another draws as part of it, unless it overrides the sorting.
// Disabling a canvas hides everything it draws (and takes it out of the UI
// raycast).
//
// Template fields: "sortingOrder" (int), "overrideSorting" (bool).
#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/ComponentRegistry.h"

namespace engine {

class RectTransform;

class Canvas : public Component {
public:
    static constexpr FrameList kFrameList = FrameList::Canvases;
    Canvas() = default;
    Canvas(const Canvas&) = default;

    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    bool overrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool on) { m_OverrideSorting = on; }

    // No canvas on any parent.
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The sorting order this canvas draws with: its own when it is a root or
    // overrides the sorting, else that of the canvas it draws in.
    int effectiveSortingOrder() const;
    // Root canvases: screen pixels per canvas unit (1 unless a scaler sets it).
    float scaleFactor() const { return m_ScaleFactor; }
    void SetScaleFactor(float factor);

    RectTransform* rectTransform() const;

    // Root canvases: fits the rectangle to the screen and the scale factor.
    void UpdateRootRect();

    void Awake() override;
    void Deserialize(const nlohmann::json& fields) override;

    // Brings every canvas up to date now: scalers, root rectangles, and the
    // layout of layout groups and size fitters. The UI event system does this
    // at the start of every frame's input stage.
    static void ForceUpdateCanvases();

private:
    int m_SortingOrder = 0;
    bool m_OverrideSorting = false;
    float m_ScaleFactor = 1.0f;
};

}  // namespace engine
