#pragma once
// TzUI::ActivityUI: the daily activity screen "ui_activity" (back button and
// main menu only). It shows the time left until the daily reset (on the
// server clock, ticking every second while the screen is open), the day's
// activity point total on a bar with the ten reward targets on a strip the
// player drags sideways, the claim-all button, and today's activities three
// to a row (ActivityRows.h). A reached target is claimed by a tap; any other
// opens the reward window (WindowReward). Claims change the screen only when
// the server's daily activity update arrives.
//
// Points of an activity: its points per completion times its completions
// (progress over the progress of one completion), at most its daily cap;
// the total is the sum over today's activities, 0 when one of them has no
// table row.
#include <vector>

#include "engine/Ref.h"
#include "ui/screens/collection/ActivityRows.h"
#include "ui/screens/mainmenu/MainMenu.h"

class DailyActivityQueryRow;

namespace engine {
class Button;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace TzUI {

class ActivityUI : public MainMenu {
public:
    static constexpr int kTargets = 10;
    static constexpr int kDaySeconds = 86400;

    ActivityUI() = default;
    ActivityUI(const ActivityUI& other) : MainMenu(other) {}

    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

    // The targets' ids and state, and the claimable ids.
    void SetData();
    void SetAllRewardState();
    void SetRewardAilyActivity(int index);
    void AddRewardID(int index);
    void RemoveRewardID(int index);
    void SetRewardSlider();
    void SetRefreshTime();
    // The claim-all button.
    void GetAllReward();

    static int GetActivityPoint(const DailyActivityQueryRow& row, int progress);
    static int GetTotalActivityPoint();
    static std::vector<int> GetActivityPoints();
    static float DetermineSlideValue(int activityValue);
    static float DetermineSlideValue(int activityValue, const std::vector<int>& thresholds);
    // Seconds from `now` (seconds of the day, on the server clock) to the
    // reset at HHMM; never below 0.
    static int SecondsToReset(int now, int resetHHMM);

    const std::vector<int>& RewardIDs() const { return m_RewardIDs; }
    const std::vector<engine::Ref<ElementDailyActivityTarget>>& Targets() const { return m_DailyActivityTargets; }
    DailyActivityItemTableViewController* m_ItemList() const { return m_List.get(); }
    engine::Slider* SliderActivity() const;

    engine::Ref<engine::RectTransform> DailyActivityRewardContainer;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<int> m_RewardIDs;
    std::vector<engine::Ref<ElementDailyActivityTarget>> m_DailyActivityTargets;
    engine::Ref<engine::Text> m_TxtTime, m_TxtNumActivity;
    engine::Ref<engine::Slider> m_SliderActivity;
    engine::Ref<engine::Button> m_BtnGetAll;
    engine::Ref<DailyActivityItemTableViewController> m_List;
};

}  // namespace TzUI
