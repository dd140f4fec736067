#pragma once
// engine::GridLayoutGroup: places the children in cells of one size, row by
// row (or column by column), from a start corner.
//
// Template fields (besides LayoutGroup's): "cellSize", "spacing" ([x, y]),
// "startCorner" ("UpperLeft", "UpperRight", "LowerLeft", "LowerRight"),
// "startAxis" ("Horizontal", "Vertical"), "constraint" ("Flexible",
// "FixedColumnCount", "FixedRowCount"), "constraintCount".
#include <nlohmann/json_fwd.hpp>

#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup&) = default;

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // Columns and rows for `count` children at the current width / height.
    int ColumnCount(int count) const;
    int RowCount(int count) const;

    void SetLayout() override;
    Vector2 PreferredSize() const override;
    void Deserialize(const nlohmann::json& fields) override;
};

}  // namespace engine
