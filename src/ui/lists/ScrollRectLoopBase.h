#pragma once
// TzUI::ScrollRectLoopBase: the record-type-free part of the looping paged
// carousel ScrollRectLoop<T>. It sits on the carousel's node and takes its
// drags itself; the pages are cells cloned from the cell template m_CellBase
// beside it (under the template's parent), one page width apart, the middle
// one at the template's place. The cells form a ring over the records: the
// middle cell shows the current record, its neighbours the ones before and
// after (wrapping round), so the carousel never reaches an end.
//
// Moves: a drag moves the pages with the finger, turning the ring by one
// record for every whole page width passed; on release, when the pages stand
// at least m_WidthParcent of a page width off the middle, the ring turns one
// more record that way, and then the pages snap back to the middle. The
// buttons "btn_prev" and "btn_next" beside the carousel turn the ring by one
// record and snap. Drags and buttons act only while isChange is true. A move
// raises eER_LoopBegin when it starts and eER_LoopEnd when its snap ends.
//
// Page points: when the carousel has a sibling "page_point", its first child
// is the point template; UpdateContents makes one point per record and shows
// the child "select" on the point of the current record only.
//
// One-time start (its Start, or the first UpdateContents when that comes
// earlier): hides
// the cell template, takes its width as the page width, binds the buttons
// and sets isChange.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventHandlers.h"
#include "ui/lists/TableViewCell.h"

namespace TzUI {

class ScrollRectLoopBase : public engine::Component,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
public:
    ScrollRectLoopBase() = default;
    ScrollRectLoopBase(const ScrollRectLoopBase&) = default;

    engine::Ref<engine::SceneObject> m_CellBase;
    bool isChange = false;
    float m_WidthParcent = 1.0f;
    // Snap speed: the share of the way covered per second of frame time.
    float m_DecelerationRate = 10.0f;

    // Drops the cells and the page points and makes them again from the records.
    void UpdateContents();
    // The middle cell (the current page), or null.
    TableViewCellBase* GetNowCell() const;
    // The record index of the current page (0 when none).
    int GetNowIndex() const;
    // Turns the ring so that the page of that record is in the middle; a
    // negative index or one past the records does nothing.
    void MoveToIndex(int toIndex);
    // Dragged or still snapping.
    bool GetLerp() const { return m_Dragging || m_Lerp; }
    float PageWidth() const { return m_PageWidth; }
    // The pages' displacement from the middle (0 at rest).
    float Offset() const { return m_Offset; }
    // The live cells, left to right.
    std::vector<TableViewCellBase*> Cells() const;

    // The buttons' moves.
    void OnClickPrev();
    void OnClickNext();

    void Start() override;
    void Update() override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void Deserialize(const nlohmann::json& fields) override;

protected:
    virtual int DataCount() const = 0;
    virtual void UpdateCellContent(TableViewCellBase& cell, int dataIndex) = 0;
    virtual TableViewCellBase* CellOf(engine::SceneObject& cellObject) const = 0;

    void StartOnce();

private:
    int Wrap(int index) const;
    // Turns the ring by `step` records (+1 the next one into the middle).
    void Turn(int step);
    void PlaceCells();
    void FillCells();
    void UpdatePoints();
    float PointerX(const engine::PointerEventData& eventData) const;

    bool m_Started = false;
    float m_PageWidth = 0.0f;
    engine::Vector2 m_BasePosition;
    int m_NowIndex = 0;
    float m_Offset = 0.0f;
    bool m_Dragging = false;
    bool m_Lerp = false;
    float m_DragStartPointer = 0.0f;
    float m_DragStartOffset = 0.0f;
    std::vector<engine::Ref<TableViewCellBase>> m_Cells;
    engine::Ref<engine::SceneObject> m_PointRoot;
    engine::Ref<engine::SceneObject> m_PointTemplate;
    std::vector<engine::Ref<engine::SceneObject>> m_Points;
};

}  // namespace TzUI
