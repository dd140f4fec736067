/*
 * Lays children out in a grid of equal cells. The child count and the constraint give the columns
 * and rows, these give the content size, and the layout pass aligns that block and turns each
 * child's index into a cell. The counting methods answer at least 1 for a positive count, which
 * the divisions by columns and rows rely on.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ObjectTemplate.h"
#include "engine/ui/RectTransform.h"

namespace engine {

int GridLayoutGroup::ColumnCount(int count) const {
    if (count <= 0) return 0;
    const int n = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) return std::min(n, count);
    // Rounds up so that the rows can hold every child: 7 children in 3 rows give (7 + 2) / 3 = 3
    // columns.
    if (constraint == Constraint::FixedRowCount) return (count + n - 1) / n;
    const RectTransform* rt = rectTransform();
    const float width = (rt ? rt->rect().width : 0.0f) - static_cast<float>(padding.horizontal());
    // n columns need n cells but only n - 1 gaps, so one spacing is added to the width before
    // dividing. Width 320 with cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps an
    // exact fit from losing a column to float rounding. A step of zero or less can't be divided
    // by, so all children then share one row.
    const int fit = cellSize.x + spacing.x > 0.0f
                        ? static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x)))
                        : count;
    // A rectangle narrower than one cell still gets one column.
    return std::clamp(fit, 1, count);
}

int GridLayoutGroup::RowCount(int count) const {
    if (count <= 0) return 0;
    if (constraint == Constraint::FixedRowCount) return std::min(std::max(1, constraintCount), count);
    const int cols = ColumnCount(count);
    return (count + cols - 1) / cols;
}

Vector2 GridLayoutGroup::PreferredSize() const {
    const int count = static_cast<int>(rectChildren().size());
    const int cols = ColumnCount(count), rows = RowCount(count);
    // Gaps lie only between cells: 3 columns of 100 with spacing 10 take 320. With a flexible
    // constraint the column count comes from the current width, so this width does too.
    const float w = cols > 0 ? cols * cellSize.x + (cols - 1) * spacing.x : 0.0f;
    const float h = rows > 0 ? rows * cellSize.y + (rows - 1) * spacing.y : 0.0f;
    return {w + padding.horizontal(), h + padding.vertical()};
}

void GridLayoutGroup::SetLayout() {
    const std::vector<RectTransform*> kids = rectChildren();
    const int count = static_cast<int>(kids.size());
    if (count == 0) return;
    const int cols = ColumnCount(count), rows = RowCount(count);
    const Vector2 pref = PreferredSize();
    // The alignment works on the bare block of cells; the left and top padding is added back when
    // each child is placed.
    const Vector2 offset = AlignmentOffset({pref.x - padding.horizontal(), pref.y - padding.vertical()});
    const bool flipX = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool flipY = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        // With 5 children in 3 columns and 2 rows, child 4 lands in column 1, row 1 when filling
        // horizontally, and in column 2, row 0 when filling vertically.
        int col = startAxis == Axis::Horizontal ? i % cols : i / rows;
        int row = startAxis == Axis::Horizontal ? i / cols : i % rows;
        // Mirrors the index within the full grid, so an incomplete line leaves its gap on the side
        // away from the start corner.
        if (flipX) col = cols - 1 - col;
        if (flipY) row = rows - 1 - row;
        PlaceChild(*kids[static_cast<size_t>(i)], padding.left + offset.x + col * (cellSize.x + spacing.x),
                   padding.top + offset.y + row * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}

void GridLayoutGroup::Deserialize(const nlohmann::json& fields) {
    LayoutGroup::Deserialize(fields);
    cellSize = ObjectTemplate::ReadVector2(fields, "cellSize", cellSize);
    spacing = ObjectTemplate::ReadVector2(fields, "spacing", spacing);
    // A missing or non-string field reads as empty text, which matches no name below and so keeps
    // the current setting.
    auto text = [&](const char* key) -> std::string {
        auto it = fields.find(key);
        return it != fields.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    const std::string corner = text("startCorner");
    if (corner == "UpperLeft") startCorner = Corner::UpperLeft;
    else if (corner == "UpperRight") startCorner = Corner::UpperRight;
    else if (corner == "LowerLeft") startCorner = Corner::LowerLeft;
    else if (corner == "LowerRight") startCorner = Corner::LowerRight;
    const std::string axis = text("startAxis");
    if (axis == "Horizontal") startAxis = Axis::Horizontal;
    else if (axis == "Vertical") startAxis = Axis::Vertical;
    const std::string c = text("constraint");
    if (c == "Flexible") constraint = Constraint::Flexible;
    else if (c == "FixedColumnCount") constraint = Constraint::FixedColumnCount;
    else if (c == "FixedRowCount") constraint = Constraint::FixedRowCount;
    if (auto it = fields.find("constraintCount"); it != fields.end() && it->is_number_integer())
        constraintCount = std::max(1, it->get<int>());
}

}  // namespace engine
