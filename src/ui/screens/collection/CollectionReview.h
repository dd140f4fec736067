#pragma once
// The relationship stories of the hero encyclopedia page's story page: one
// row per intimacy level at which the hero has a story (the achievement
// table's hero-intimacy rows with a dialog), with the hero's icon, role
// frame and edge, the story's title and the level it needs. Its play button
// is usable once the story's achievement is complete, and plays the story's
// dialog with its cutscenes.
#include "engine/Ref.h"
#include "ui/framework/IElement.h"
#include "ui/lists/TableViewCell.h"
#include "ui/lists/TableViewController.h"

class HeroQueryRow;

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace TzUI {

class ElementReviewData {
public:
    int m_HeroID = 0;
    int m_LoveLv = 0;
    int m_AchievementID = 0;
};

class SlotReview : public IElement {
public:
    SlotReview() = default;
    SlotReview(const SlotReview&) = default;

    int HeroID = 0;
    int LoveLv = 0;
    int AchievementID = 0;
    const HeroQueryRow* HeroData = nullptr;
    bool CanReview = false;

    bool SetData() override;
};

class ElementReview : public SlotReview {
public:
    ElementReview() = default;
    ElementReview(const ElementReview& other) : SlotReview(other) {}

    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override;
    // The play button: the story's dialog with its cutscenes.
    void ReviewDialog();

protected:
    void Awake() override;

private:
    // Finds the row's nodes once (a row may be filled before it wakes, in a hidden page).
    void Bind();

    bool m_Bound = false;
    engine::Ref<engine::Image> m_Avatar, m_Edge, m_Frame;
    engine::Ref<engine::Text> m_Title, m_Goal;
    engine::Ref<engine::Button> m_Play;
    std::string m_GoalFormat;
};

class ReviewItemTableViewCell : public TableViewCell<ElementReviewData> {
public:
    ReviewItemTableViewCell() = default;
    ReviewItemTableViewCell(const ReviewItemTableViewCell&) = default;
    void UpdateContent(ElementReviewData itemData) override;
};

class ReviewItemTableViewController : public TableViewController<ElementReviewData> {
public:
    ReviewItemTableViewController() = default;
    ReviewItemTableViewController(const ReviewItemTableViewController&) = default;

    int HeroID = 0;

    void Init() { SetData(); }
    void SetData();
};

}  // namespace TzUI
