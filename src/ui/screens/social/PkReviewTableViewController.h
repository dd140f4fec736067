#pragma once
// TzUI::PkReviewTableViewController: the replay screen's list, one row per
// fight record of the history (each record numbered by its place), with its
// rows (SlotPkReview / ElementPkReview): result mark and text, points
// change, date and time, both players with their heroes, and the replay
// button, usable for the first three records that hold replay commands.
#include <memory>

#include "data/player/PvPReviewData.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/IElement.h"
#include "ui/lists/TableViewCell.h"
#include "ui/lists/TableViewController.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace TzUI {

class ElementPkReviewData {
public:
    std::shared_ptr<PvPReviewData> m_PvpReviewData = std::make_shared<PvPReviewData>();
};

class PkReviewTableViewController : public TableViewController<ElementPkReviewData> {
public:
    static constexpr int kReplayable = 3;  // records from the fourth on cannot be replayed

    PkReviewTableViewController() = default;
    PkReviewTableViewController(const PkReviewTableViewController&) = default;

    void Init() { SetData(); }
    void SetData();
};

class SlotPkReview : public IElement {
public:
    SlotPkReview() = default;
    SlotPkReview(const SlotPkReview&) = default;

    std::shared_ptr<PvPReviewData> PvpReviewData;
};

class ElementPkReview : public SlotPkReview {
public:
    ElementPkReview() = default;
    ElementPkReview(const ElementPkReview&) = default;

    bool SetData() override;
    void ReviewPlay();

protected:
    void Awake() override;

private:
    void SetSide(int side);

    engine::Ref<engine::SceneObject> m_Win, m_Lose, m_Draw;
    engine::Ref<engine::Text> m_Score, m_Reward, m_Day, m_Time, m_ReviewLabel;
    engine::Ref<engine::Button> m_BtnReview;
};

class PkReviewTableViewCell : public TableViewCell<ElementPkReviewData> {
public:
    PkReviewTableViewCell() = default;
    PkReviewTableViewCell(const PkReviewTableViewCell&) = default;
    void UpdateContent(ElementPkReviewData itemData) override;
};

}  // namespace TzUI
