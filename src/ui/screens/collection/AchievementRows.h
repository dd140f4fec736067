#pragma once
// The rows of the achievement screen "ui_achievement":
// - SlotAchievement / ElementAchievement / AchievementItemTableViewCell: one
//   achievement: icon, name, description, progress (a count against the
//   target, or a percentage), up to two rewards (ElementReward: icon and
//   amount) and one of three button states: claimable (the claim button),
//   claimed (the claimed mark), not yet (the disabled mark). The claim sends
//   the claim for this achievement and starts its story dialog, if it has
//   one; the row shows the claim as taken once the server's achievement
//   update refills the list.
// - AchievementItemTableViewController: the achievements of one reset period
//   in three groups, claimable first, then in progress, then those that stay
//   listed once claimed, each in table order; it also keeps the ids the
//   claim-all button claims.
#include <string>
#include <vector>

#include "data/tables/AchievementQueryTable.h"
#include "data/tables/EAchievementResetType.h"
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

// One list record: the achievement id.
class ElementAchievementData {
public:
    int m_TampleID = 0;
};

class SlotAchievement : public IElement {
public:
    SlotAchievement() = default;
    SlotAchievement(const SlotAchievement&) = default;

    int AchievementTampleID = 0;
    const AchievementQueryRow* AchievementData = nullptr;
    std::string AchievementIconName;
    std::string AchievementNameText;
    std::string AchievementContentText;
    int Schedule0 = 0;  // progress
    int Schedule1 = 1;  // target, never 0
    int RewardNum = 0;  // 0 to 2
    bool CanGetReward = false;
    bool IsCompleteReward = false;
    bool ShowInPercent = false;

    std::string m_RewardIconName1, m_RewardIconName2;
    std::string m_RewardNumText1, m_RewardNumText2;
    const std::string& RewardIconName1() const { return m_RewardIconName1; }
    const std::string& RewardIconName2() const { return m_RewardIconName2; }
    const std::string& RewardNumText1() const { return m_RewardNumText1; }
    const std::string& RewardNumText2() const { return m_RewardNumText2; }

    // Progress, amounts and texts back to their placeholders.
    void Clear();
    // The achievement's row and state; false (logged) without a row.
    bool SetData() override;
    // One reward entry's icon and amount text.
    static void SetRewardParams(const std::vector<int>& parameters, std::string& iconName, std::string& numText);
    // The progress text: the shown progress (at most the target) against the
    // target, or as a percentage with two decimals.
    std::string ScheduleText() const;

protected:
    void Awake() override;
};

class ElementReward : public IElement {
public:
    ElementReward() = default;
    ElementReward(const ElementReward& other) : IElement(other) {}

    engine::Image* IconReward() const;
    engine::Text* TxtNumber() const;
    void Bind();

protected:
    void Awake() override;

private:
    bool m_Bound = false;
    engine::Ref<engine::Image> m_IconReward;
    engine::Ref<engine::Text> m_TxtNumber;
};

class ElementAchievement : public SlotAchievement {
public:
    ElementAchievement() = default;
    ElementAchievement(const ElementAchievement& other) : SlotAchievement(other) {}

    // Fails unless the data step succeeds and the achievement screen is open.
    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override;
    // The claim button.
    void ReceiveAchievementReward();

    engine::Button* GetRewardBtn() const;

protected:
    void Awake() override;

private:
    void Bind();

    bool m_Bound = false;
    engine::Ref<engine::Image> m_AchievementImage;
    engine::Ref<engine::Text> m_Schedule, m_AchievementName, m_Content;
    engine::Ref<engine::Button> m_GetRewardBtn;
    engine::Ref<engine::SceneObject> m_GotRewardBtn, m_DisableRewardBtn;
    engine::Ref<ElementReward> m_ElementReward1, m_ElementReward2;
};

class AchievementItemTableViewCell : public TableViewCell<ElementAchievementData> {
public:
    AchievementItemTableViewCell() = default;
    AchievementItemTableViewCell(const AchievementItemTableViewCell&) = default;
    void UpdateContent(ElementAchievementData itemData) override;
};

class AchievementItemTableViewController : public TableViewController<ElementAchievementData> {
public:
    // The groups, in display order from last to first.
    enum EAchievementItemType { eComplete = 0, eActive = 1, eReward = 2, eBegin = 0, eEnd = 2 };

    AchievementItemTableViewController() = default;
    AchievementItemTableViewController(const AchievementItemTableViewController&) = default;

    EAchievementResetType AchievementSort = eAR_OnceAWeek;

    // Rebuilds the records and the claim-all ids of the tab, then redraws
    // from the top.
    void SetData();
    // The records and the claim-all ids of the tab's rows (table order),
    // without the redraw.
    void Group(const AchievementQueryTable::AchievementMap& rows);
    const std::vector<int>& GetRewardIDs() const { return m_rewardIDs; }

    // Whether an achievement is listed (filter, dates, precondition, shown).
    static bool CheckShow(const AchievementQueryRow& row);
    static bool Shows(const AchievementQueryRow& row, int time, bool complete, bool reward);
    static bool IsFilterOn(const AchievementQueryRow& row);
    static bool IsConditionFinish(const AchievementQueryRow& row);
    static bool IsFullFinish(const AchievementQueryRow& row);

private:
    std::vector<int> m_rewardIDs;
};

}  // namespace TzUI
