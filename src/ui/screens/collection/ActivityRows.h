#pragma once
// The parts of the daily activity screen "ui_activity":
// - SlotDailyActivityTarget / ElementDailyActivityTarget: one of the ten
//   reward targets (points needed, reached mark, claimed mark). A tap claims
//   a reached, unclaimed target; any other opens the reward window. Holding
//   a target and moving the pointer drags the strip of targets sideways,
//   within +-borderX.
// - SlotDailyActivity / ElementDailyActivity / DailyActivityItemTableViewCell:
//   one row of up to three activities (icon, name, points gained against the
//   cap, points per completion, finished mark); a tap on an unfinished one
//   opens the guide window (WindowGuide).
// - DailyActivityItemTableViewController: today's activities, three to a row.
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "ui/framework/IElement.h"
#include "ui/lists/TableViewCell.h"
#include "ui/lists/TableViewController.h"

class DailyActivityQueryRow;
class DailyActivityRewardQueryRow;

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace TzUI {

class WindowGuide;

class SlotDailyActivityTarget : public IElement {
public:
    SlotDailyActivityTarget() = default;
    SlotDailyActivityTarget(const SlotDailyActivityTarget&) = default;

    int DailyRewardID = 0;
    bool IsGetDailyTarget = false;
    const DailyActivityRewardQueryRow* ActivityReward = nullptr;

    // The reward row of DailyRewardID (false without one).
    bool SetData() override;
    void Clear() {}
};

class ElementDailyActivityTarget : public SlotDailyActivityTarget {
public:
    static constexpr float borderX = 344.8103f;

    ElementDailyActivityTarget() = default;
    ElementDailyActivityTarget(const ElementDailyActivityTarget& other) : SlotDailyActivityTarget(other) {}

    void SetTargetData();
    void SetDailyActivity();
    static int GetTotalActivityPoint();
    // The target's button: claims a reached, unclaimed target, else opens
    // the reward window.
    void OpenWindowReward();
    // Pointer down on the target at a horizontal position, and up.
    void SetClickHoldDown(float pointerX);
    void SetClickHoldUp();
    void CheckHoldDownPos();
    void SrcollContainer(float nowX);

    bool m_IsClickHoldDown = false;
    float m_StartX = 0.0f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Bind();
    engine::Routine HoldRoutine(float interval);

    bool m_Bound = false;
    engine::Ref<engine::Text> m_NumTarget;
    engine::Ref<engine::SceneObject> m_ImgAchieved, m_ImgGet;
    engine::Ref<engine::Button> m_BtnReward;
    engine::RoutineHandle m_Hold;
};

// One row of up to three activity ids (0 for an empty place).
class ElementDailyActivityData {
public:
    std::vector<int> m_TampleID;
};

class SlotDailyActivity : public IElement {
public:
    static constexpr int BUTTONS_OF_ROW = 3;

    struct DailyActivity {
        explicit DailyActivity(int templeID) : TempleID(templeID) {}
        int TempleID = 0;
        std::string Name, IconName, Schedule, Reward;
        bool Finish = false;
        const DailyActivityQueryRow* DailyActivityData = nullptr;
        // The row and its texts; false without a row.
        bool init();
    };

    SlotDailyActivity() = default;
    SlotDailyActivity(const SlotDailyActivity&) = default;

    std::vector<DailyActivity> DailyActivities;

    void SetTemplateID(const std::vector<int>& templateID);
    // Drops the records without a row; true.
    bool SetData() override;
};

class ElementDailyActivity : public SlotDailyActivity {
public:
    struct Place {
        engine::Ref<engine::SceneObject> m_element;
        engine::Ref<engine::Text> m_TxtAction, m_TxtSchedule, m_TxtReward;
        engine::Ref<engine::Image> m_IconAction;
        engine::Ref<engine::SceneObject> m_ImgFinish;
        engine::Ref<engine::Button> m_Btn;
    };

    ElementDailyActivity() = default;
    ElementDailyActivity(const ElementDailyActivity& other) : SlotDailyActivity(other) {}

    // Fails unless the activity screen is open.
    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override;
    void OpenWindowGuide(int i);

    const std::vector<Place>& Places() const { return m_Places; }
    engine::Ref<TzUI::WindowGuide> WindowGuide;

protected:
    void Awake() override;

private:
    void Bind();

    bool m_Bound = false;
    std::vector<Place> m_Places;
};

class DailyActivityItemTableViewCell : public TableViewCell<ElementDailyActivityData> {
public:
    DailyActivityItemTableViewCell() = default;
    DailyActivityItemTableViewCell(const DailyActivityItemTableViewCell&) = default;
    void UpdateContent(ElementDailyActivityData itemData) override;
};

class DailyActivityItemTableViewController : public TableViewController<ElementDailyActivityData> {
public:
    DailyActivityItemTableViewController() = default;
    DailyActivityItemTableViewController(const DailyActivityItemTableViewController&) = default;

    void Init() { SetData(); }
    void SetData();
    // n ids in rows of three, the last one filled up with 0.
    static std::vector<ElementDailyActivityData> Rows(const std::vector<int>& ids);
};

}  // namespace TzUI
