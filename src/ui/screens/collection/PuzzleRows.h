#pragma once
// The pages of the puzzle board screen "ui_puzzle":
// - SlotPiece / ElementPiece: one of a board's 16 piece slots: the piece it
//   asks for (icon, frame), the pieces the player holds against those asked
//   for, a mark when enough are held, and in the screen's reset mode the
//   slot's gem cost (shown while selected) and the spent mark. Outside reset
//   mode a tap on an unsatisfied slot opens the piece guide.
// - SlotPuzzle / ElementPuzzle: one board: its picture and name, its slots,
//   the completion mark with the claim button when every asked slot is
//   satisfied, and the lock when the board's claims reached its limit.
// - ElementPuzzleData / PuzzleLoopTableViewCell /
//   PuzzleLoopTableViewController: the looping carousel of the boards of one
//   category, one page per board.
#include <array>
#include <memory>
#include <vector>

#include "data/player/PuzzleData.h"
#include "data/tables/PuzzleType.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/IElement.h"
#include "ui/lists/ScrollRectLoop.h"
#include "ui/lists/TableViewCell.h"

class ItemQueryRow;
class PuzzleComboQueryRow;
class PuzzleQueryRow;

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace TzUI {

// The puzzle board screen's categories.
enum class PuzzleTabType : int { TT_Hero = 1, TT_Item = 2, TT_Custom = 3 };

// The boards a category shows: hero, item, or the costume boards of the
// character's sex.
PuzzleType PuzzleTypeOfTab(PuzzleTabType tab);

// The pieces of an item the player holds in the puzzle container.
int PuzzlePieceCount(int itemID);

class SlotPiece : public IElement {
public:
    SlotPiece() = default;
    SlotPiece(const SlotPiece&) = default;

    int m_Group = 0;  // the board
    int m_Index = 0;  // 1-based slot
    int m_ID = 0;     // the piece-combination row asked for; 0 for an empty slot
    const PuzzleComboQueryRow* m_PuzzleComboData = nullptr;
    const ItemQueryRow* m_ItemData = nullptr;
    bool m_IsChange = false;
    bool m_IsSelect = false;
    bool m_IsFinish = false;

    // The slot's rows: combination, piece item and board slot; false when
    // one is missing.
    bool FindRows(const PuzzleQueryRow** slot = nullptr);
};

class ElementPiece : public SlotPiece {
public:
    ElementPiece() = default;
    ElementPiece(const ElementPiece& other) : SlotPiece(other) {}

    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override;

    // The slot's tap: a selection toggle in reset mode, else the guide.
    void SelectChangeAndGuide();
    void ChangeState(bool change);
    void AllSelect(bool isSelect);
    void ChangeShow();

    bool CostShown() const;
    bool SpendShown() const;

protected:
    void Awake() override;

private:
    void Bind();

    bool m_Bound = false;
    engine::Ref<engine::Image> m_Icon, m_Quality;
    engine::Ref<engine::Text> m_Required, m_CostNumber;
    engine::Ref<engine::SceneObject> m_Get, m_Cost, m_Spend;
};

class SlotPuzzle : public IElement {
public:
    SlotPuzzle() = default;
    SlotPuzzle(const SlotPuzzle&) = default;

    std::shared_ptr<PuzzleData> m_Data;
};

class ElementPuzzle : public SlotPuzzle {
public:
    ElementPuzzle() = default;
    ElementPuzzle(const ElementPuzzle& other) : SlotPuzzle(other) {}

    bool SetData() override;

    bool IsLock() const;
    bool IsComplete() const;
    void ChangePuzzle(bool change);
    void AllSelect(bool isSelect);
    std::vector<int> GetAllChangePuzzle() const;
    int GetAllChangePuzzleCost() const;
    void ChangeTime();
    // The claim button.
    void GetReward();

    const std::array<engine::Ref<ElementPiece>, PuzzleData::PIECE_COUNT>& Pieces() const { return m_ElementPieces; }

protected:
    void Awake() override;

private:
    void Bind();
    void SetFinish();
    void SetLock();

    bool m_Bound = false;
    engine::Ref<engine::Image> m_AreaIcon;
    std::array<engine::Ref<ElementPiece>, PuzzleData::PIECE_COUNT> m_ElementPieces;
    engine::Ref<engine::SceneObject> m_Complete, m_Lock;
    engine::Ref<engine::Text> m_Name;
    engine::Ref<engine::Button> m_Get;
};

class ElementPuzzleData {
public:
    std::shared_ptr<PuzzleData> m_Data;
};

class PuzzleLoopTableViewCell : public TableViewCell<ElementPuzzleData> {
public:
    PuzzleLoopTableViewCell() = default;
    PuzzleLoopTableViewCell(const PuzzleLoopTableViewCell&) = default;
    void UpdateContent(ElementPuzzleData itemData) override;
    ElementPuzzle* GetElement() const;
};

class PuzzleLoopTableViewController : public ScrollRectLoop<ElementPuzzleData> {
public:
    PuzzleLoopTableViewController() = default;
    PuzzleLoopTableViewController(const PuzzleLoopTableViewController&) = default;

    PuzzleTabType m_ChangeType = PuzzleTabType::TT_Hero;

    void Init() { SetData(); }
    // The boards of the category in the order the server first sent them;
    // a category without boards keeps the pages it has.
    void SetData();
    // The board on the middle page, or null.
    ElementPuzzle* GetNowData() const;
};

}  // namespace TzUI
