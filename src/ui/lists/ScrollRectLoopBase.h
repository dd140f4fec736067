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
// is the point template; there is one point per record (per page of a ring)
// and the current one is marked: its child "select" shown (hidden on the
// others) and, when the carousel names them, the selected picture on its
// image and the unselected one on the rest (SetPageSelection).
//
// One-time start (its Start, or the first UpdateContents when that comes
// earlier): hides the cell template, takes its width as the page width,
// binds the buttons and sets isChange. The creation step (Awake) takes the
// screen's aspect ratio.
//
// The ring carousel ScrollRectLoop<> (ScrollRectLoopPages.h) moves fixed
// page objects round instead of refilling cells.
#include <vector>

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventHandlers.h"
#include "ui/lists/TableViewCell.h"

namespace engine {
class Sprite;
}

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
    // The pictures of the page points (optional).
    std::shared_ptr<engine::Sprite> m_PointSelected;
    std::shared_ptr<engine::Sprite> m_PointUnselected;

    // Drops the cells and the page points and makes them again from the records.
    virtual void UpdateContents();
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
    // The screen's width over its height when the carousel was made.
    float AspectRatio() const { return m_AspectRatio; }
    // Marks page point j as the current one.
    void SetPageSelection(int j);
    // The pages' displacement from the middle (0 at rest).
    float Offset() const { return m_Offset; }
    // The live cells, left to right.
    std::vector<TableViewCellBase*> Cells() const;

    // The buttons' moves.
    void OnClickPrev();
    void OnClickNext();

    void Awake() override;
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
    // After the ring turned by `step` pages: the record carousel refills its
    // cells; the page ring moves its pages round.
    virtual void OnTurned(int step) { (void)step; FillCells(); }
    // The node the pages are placed in and the pointer is measured in.
    virtual engine::Transform* PageParent() const;

    void StartOnce();
    // Binds the buttons and the page points beside the carousel.
    void BindSiblings();
    int Wrap(int index) const;
    // Turns the ring by `step` records (+1 the next one into the middle).
    void Turn(int step);
    void PlaceCells();
    void FillCells();
    void UpdatePoints();

    bool m_Started = false;
    float m_PageWidth = 0.0f;
    engine::Vector2 m_BasePosition;
    int m_NowIndex = 0;
    // The page objects left to right (the record carousel's cells).
    std::vector<engine::Ref<engine::SceneObject>> m_Pages;

private:
    float PointerX(const engine::PointerEventData& eventData) const;

    float m_AspectRatio = 0.0f;
    float m_Offset = 0.0f;
    bool m_Dragging = false;
    bool m_Lerp = false;
    float m_DragStartPointer = 0.0f;
    float m_DragStartOffset = 0.0f;
    engine::Ref<engine::SceneObject> m_PointRoot;
    engine::Ref<engine::SceneObject> m_PointTemplate;
    std::vector<engine::Ref<engine::SceneObject>> m_Points;
};

}  // namespace TzUI
