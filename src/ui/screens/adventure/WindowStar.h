#pragma once
// TzUI::WindowStar: the star reward window "window_star": the stars earned on
// every stage, and the one-time star achievements with their rewards, the
// claimable ones first; each row claims its own, a button claims them all.
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/framework/WindowUI.h"
#include "ui/lists/TableViewController.h"
#include "ui/screens/adventure/ElementStarReward.h"

class AchievementQueryRow;

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace TzUI {

struct ElementStarRewardData {
    int m_TampleID = 0;  // the achievement id
};

class StarRewardItemTableViewCell : public TableViewCell<ElementStarRewardData> {
public:
    StarRewardItemTableViewCell() = default;
    StarRewardItemTableViewCell(const StarRewardItemTableViewCell&) = default;

    void UpdateContent(ElementStarRewardData itemData) override;
};

class StarRewardItemTableViewController : public TableViewController<ElementStarRewardData> {
public:
    enum EAchievementItemType : int32_t { eComplete = 0, eActive = 1, eReward = 2, eBegin = 0, eEnd = 2 };

    StarRewardItemTableViewController() = default;
    StarRewardItemTableViewController(const StarRewardItemTableViewController&) = default;

    void Init() { SetData(); }
    void SetData();
    const std::vector<int>& GetRewardIDs() const { return m_rewardIDs; }
    static EAchievementItemType GetSortType(const AchievementQueryRow& row);

private:
    std::vector<int> m_rewardIDs;
};

class WindowStar : public WindowUI {
public:
    WindowStar() = default;
    WindowStar(const WindowStar& other) : WindowUI(other) {}

    // The map whose star button opened the window (0 from elsewhere).
    int TransportID = 0;

    void GetChilds() override;
    void Init() override;
    void Refresh(ERefresh refreshType) override;
    void RewardUpdate();
    void SetGetBtnState();
    void ClickGetBtn();

    StarRewardItemTableViewController* List() const { return m_StarRewardItemTableViewController.get(); }
    engine::Button* GetButton() const { return m_BtnGet.get(); }

private:
    engine::Ref<engine::Text> m_StarNum;
    engine::Ref<engine::Button> m_BtnGet;
    engine::Ref<StarRewardItemTableViewController> m_StarRewardItemTableViewController;
    engine::Ref<engine::SceneObject> m_ElementStarReward;
};

}  // namespace TzUI
