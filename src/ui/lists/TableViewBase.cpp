/*
 * Shows a long list with only as many cells as the view needs, taking cells from a pool as rows
 * scroll in and out. StartOnce measures the template cell and takes over spacing and padding from
 * the layout group; RowPosition turns these into the place of each row. UpdateContents and
 * OnScroll both end in LayoutCells, which finds the visible rows, frees the other cells and places
 * the rest. Subclasses supply the record count, the cell contents and any extra space between
 * rows.
 */
#include "ui/lists/TableViewBase.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace TzUI {

namespace {
using ScrollListener = engine::UIEvent<void(engine::Vector2)>::Listener;
}  // namespace

engine::ScrollRect* TableViewBase::CachedScrollRect() const {
    return gameObject()->GetComponent<engine::ScrollRect>().get();
}

bool TableViewBase::IsVertical() const {
    const engine::ScrollRect* s = CachedScrollRect();
    // Without a scroll rect the list counts as vertical.
    return s == nullptr || s->vertical;
}

engine::RectTransform* TableViewBase::Content() const {
    const engine::ScrollRect* s = CachedScrollRect();
    return s ? s->content.get() : nullptr;
}

void TableViewBase::Start() { StartOnce(); }

void TableViewBase::OnDestroy() {
    if (engine::ScrollRect* s = CachedScrollRect())
        s->onValueChanged.RemoveListener(ScrollListener(this, &TableViewBase::OnScroll));
}

void TableViewBase::StartOnce() {
    if (m_Started) return;
    m_Started = true;
    const bool vertical = IsVertical();
    if (engine::SceneObject* cb = cellBase.get()) {
        if (auto* rt = dynamic_cast<engine::RectTransform*>(cb->transform())) {
            // Measured once from the template, so all rows share one length along the scroll axis.
            // The template is then hidden, and TakeCell switches its copies on.
            const engine::Vector2 size = rt->rect().size();
            m_CellLength = vertical ? size.y : size.x;
            m_CellCross = vertical ? size.x : size.y;
        }
        cb->SetActive(false);
    }
    if (engine::RectTransform* content = Content()) {
        if (auto grid = content->gameObject()->GetComponent<engine::GridLayoutGroup>()) {
            m_Spacing = vertical ? grid->spacing.y : grid->spacing.x;
            m_Padding = grid->padding;
            // Switched off after its values are read, because PlaceAt sets the cell positions and
            // an active layout group would move them again.
            grid->SetEnabled(false);
        } else if (auto line = content->gameObject()->GetComponent<engine::HorizontalOrVerticalLayoutGroup>()) {
            m_Spacing = line->spacing;
            m_Padding = line->padding;
            line->SetEnabled(false);
        }
    }
    if (engine::ScrollRect* s = CachedScrollRect())
        s->onValueChanged.AddListener(ScrollListener(this, &TableViewBase::OnScroll));
}

// Distance from the start of the content to the leading edge of a row. With a leading padding of
// 10, cells of 100, a spacing of 5 and no extra, row 2 starts at 10 + 2 * 105 = 220.
float TableViewBase::RowPosition(int index) const {
    const float lead = static_cast<float>(IsVertical() ? m_Padding.top : m_Padding.left);
    return lead + static_cast<float>(index) * (m_CellLength + m_Spacing) + ExtraBefore(index);
}

float TableViewBase::TotalLength() const {
    const int n = GetTableDataCount();
    const float trail = static_cast<float>(IsVertical() ? m_Padding.bottom : m_Padding.right);
    if (n <= 0) return RowPosition(0) + trail;
    return RowPosition(n - 1) + m_CellLength + trail;
}

float TableViewBase::ViewLength() const {
    const engine::ScrollRect* s = CachedScrollRect();
    const engine::RectTransform* v = s ? s->viewRect() : nullptr;
    if (v == nullptr) return 0.0f;
    return IsVertical() ? v->rect().height : v->rect().width;
}

float TableViewBase::ScrollOffset() const {
    const engine::ScrollRect* s = CachedScrollRect();
    const engine::RectTransform* v = s ? s->viewRect() : nullptr;
    const engine::RectTransform* c = Content();
    if (v == nullptr || c == nullptr) return 0.0f;
    const engine::Rect view = v->rect();
    const engine::Rect cont = c->RectIn(*v);
    // How far the content's start has moved out of the view, with both rectangles in the view's
    // space. Content pushed up by 50 gives 50; content pulled down past its start gives a negative
    // value.
    return IsVertical() ? cont.yMax() - view.yMax() : view.xMin() - cont.xMin();
}

// A binary search, so RowPosition must not decrease with the index; ExtraBefore has to respect
// that. With rows of 100 every 105 from 10, row 2 ends at 320, so from = 320 gives row 3. When no
// row reaches past `from`, the result is the record count.
int TableViewBase::FirstVisible(float from) const {
    // The first row whose trailing edge lies past `from` (rows only grow).
    int lo = 0, hi = GetTableDataCount();
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (RowPosition(mid) + m_CellLength <= from) lo = mid + 1;
        else hi = mid;
    }
    return lo;
}

// Anchors and pivot go to the top left corner, so `along` is measured from the content's start;
// for vertical lists it is negated because y points up.
void TableViewBase::PlaceAt(engine::RectTransform& rect, float along, const engine::Vector2& adjust) const {
    rect.SetAnchorMin({0.0f, 1.0f});
    rect.SetAnchorMax({0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    if (IsVertical())
        rect.SetAnchoredPosition(engine::Vector2{static_cast<float>(m_Padding.left), -along} + adjust);
    else
        rect.SetAnchoredPosition(engine::Vector2{along, -static_cast<float>(m_Padding.top)} + adjust);
}

// Reuses a pooled cell before copying the template, and drops pool entries whose object is gone.
// The caller must fill the cell, since a reused one still shows its former row.
TableViewCellBase* TableViewBase::TakeCell() {
    while (!m_Pool.empty()) {
        engine::Ref<TableViewCellBase> c = m_Pool.back();
        m_Pool.pop_back();
        if (c) {
            c->gameObject()->SetActive(true);
            return c.get();
        }
    }
    engine::SceneObject* cb = cellBase.get();
    engine::RectTransform* content = Content();
    if (cb == nullptr || content == nullptr) return nullptr;
    engine::Ref<engine::SceneObject> o = engine::Object::Instantiate(cb, content);
    if (!o) return nullptr;
    o->SetActive(true);
    return CellOf(*o);
}

void TableViewBase::DropAllCells() {
    for (auto* list : {&m_Cells, &m_Pool})
        for (const engine::Ref<TableViewCellBase>& c : *list)
            if (c) engine::Object::Destroy(c->gameObject());
    m_Cells.clear();
    m_Pool.clear();
}

// With rePos the cells are built anew and the list returns to its start, 1 being the top and 0 the
// left end. The length is set before that, because a normalized position is relative to the
// content's length. Without rePos the scroll position is not reset here.
void TableViewBase::UpdateContents(bool rePos) {
    StartOnce();
    if (rePos) {
        DropAllCells();
        if (engine::RectTransform* content = Content())
            content->SetSizeWithCurrentAnchors(IsVertical() ? engine::RectTransform::Axis::Vertical
                                                            : engine::RectTransform::Axis::Horizontal,
                                               TotalLength());
        if (engine::ScrollRect* s = CachedScrollRect()) {
            if (IsVertical()) s->SetVerticalNormalizedPosition(1.0f);
            else s->SetHorizontalNormalizedPosition(0.0f);
        }
    }
    LayoutCells(true);
}

void TableViewBase::OnScroll(engine::Vector2) { LayoutCells(false); }

void TableViewBase::LayoutCells(bool refillAll) {
    engine::RectTransform* content = Content();
    if (content == nullptr) return;
    const bool vertical = IsVertical();
    // Set again on every pass, since the record count or the extra space may have changed since
    // the last one.
    content->SetSizeWithCurrentAnchors(vertical ? engine::RectTransform::Axis::Vertical
                                                : engine::RectTransform::Axis::Horizontal,
                                       TotalLength());
    const int count = GetTableDataCount();
    // A list pulled past its start has a negative offset and is treated as standing at 0.
    const float from = std::max(0.0f, ScrollOffset());
    const float to = from + ViewLength();
    const int first = FirstVisible(from);
    // Starts one before `first`, so an empty list gives 0 to -1: the loop below does not run and
    // the old cells go to the pool.
    int last = first - 1;
    while (last + 1 < count && RowPosition(last + 1) < to) ++last;

    // Free the cells whose rows left the view (or the records).
    std::vector<engine::Ref<TableViewCellBase>> kept;
    for (const engine::Ref<TableViewCellBase>& c : m_Cells) {
        if (!c) continue;
        if (c->dataIndex >= first && c->dataIndex <= last) {
            kept.push_back(c);
        } else {
            // The index is cleared so that a pooled cell no longer claims a row.
            c->dataIndex = -1;
            c->gameObject()->SetActive(false);
            m_Pool.push_back(c);
        }
    }
    std::vector<engine::Ref<TableViewCellBase>> cells;
    size_t k = 0;
    for (int i = first; i <= last; ++i) {
        TableViewCellBase* cell = nullptr;
        bool fresh = false;
        // m_Cells is built in rising row order and `kept` preserves it, so one cursor is enough to
        // match cells to rows. If rows 3 to 6 were shown and 4 to 7 are now, 4 to 6 keep their
        // cells and row 7 takes one from the pool.
        if (k < kept.size() && kept[k]->dataIndex == i) {
            cell = kept[k++].get();
        } else {
            cell = TakeCell();
            fresh = true;
        }
        if (cell == nullptr) break;
        cell->dataIndex = i;
        if (engine::RectTransform* rt = cell->CachedRectTransform()) {
            rt->SetSizeWithCurrentAnchors(vertical ? engine::RectTransform::Axis::Vertical
                                                   : engine::RectTransform::Axis::Horizontal,
                                          m_CellLength);
            PlaceAt(*rt, RowPosition(i), CellAdjust(*cell));
        }
        cells.emplace_back(cell);
        // Plain scrolling fills only the cells new to their row; UpdateContents asks for all,
        // because the records behind the kept rows may have changed.
        if (fresh || refillAll) UpdateCellContent(*cell, i);
    }
    m_Cells = std::move(cells);
    // Runs after m_Cells is replaced, so an override already finds the new cells through Cells and
    // CellAt.
    AfterLayout();
}

std::vector<TableViewCellBase*> TableViewBase::Cells() const {
    std::vector<TableViewCellBase*> out;
    for (const engine::Ref<TableViewCellBase>& c : m_Cells)
        if (c) out.push_back(c.get());
    return out;
}

// Null for a row outside the view, even if its record exists.
TableViewCellBase* TableViewBase::CellAt(int index) const {
    for (const engine::Ref<TableViewCellBase>& c : m_Cells)
        if (c && c->dataIndex == index) return c.get();
    return nullptr;
}

}  // namespace TzUI
