#pragma once
// TzUI::SlotRaid and TzUI::ElementRaid: one friend raid's row of the friend
// raid screen ("ui_raid").
//
// SlotRaid is the data part: the raid and the rows it names, the activity,
// its boss creature (the activity's m_ExtraInfo1) and the boss's
// monster-level row; SetData is false as soon as one of them is missing.
//
// ElementRaid draws the row while the raid screen is open: the boss's name,
// level, map icon and HP left (as a share of its maximum with two decimals;
// a boss without a maximum keeps the line as it was, a share above the
// maximum reads 100.00), the time left in hours within the day and minutes,
// the end state (won at 0 HP, else timed out while it can still be fought,
// else failed), the reward tip of a won or failed raid, the finder's name
// (the player's own in colour) and the selection. A click on a running row
// selects its raid on the screen; a past row takes no clicks.
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/IElement.h"
#include "ui/screens/social/RaidTableViewController.h"

class ActivitiesQueryRow;
class BioQueryRow;
class FriendBattle;
class MonsterDataRow;

namespace TzUI {

class SlotRaid : public IElement {
public:
    SlotRaid() = default;
    SlotRaid(const SlotRaid&) = default;

    int TempID = 0;
    std::shared_ptr<FriendBattle> FriendBattleData;
    ERaidPageType PageType = eRP_Now;
    bool m_Selected = false;

    const ActivitiesQueryRow* ActivityData = nullptr;
    const BioQueryRow* BioData = nullptr;
    const MonsterDataRow* MonsterData = nullptr;

    bool SetData() override;
    void Clear() {}
};

class ElementRaid : public SlotRaid, public engine::IPointerClickHandler {
public:
    ElementRaid() = default;
    ElementRaid(const ElementRaid&) : SlotRaid() {}

    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    // The share of a boss's maximum HP that `value` is, in percent, at most
    // 100; false (and `percent` untouched) when the maximum is not above 0.
    static bool Share(float value, float maxHp, float& percent);
    // The raid's time line: hours within the day and minutes of `remain`.
    static std::string TimeLine(int remain);

protected:
    void Awake() override;

private:
    void SetBoss();
    // The end state; true when "win" or "fail" is shown (`won` for "win").
    bool SetEndState(int remain, bool& won);
    void SetReward(bool ended, bool won);

    engine::Ref<engine::Toggle> m_elementRaid;
    engine::Ref<engine::Text> m_NumLevel, m_NumTime, m_TxtID, m_PercentBoss, m_TxtFinder, m_TxtReawrdTip;
    engine::Ref<engine::Slider> m_ProgressBoss;
    engine::Ref<engine::Image> m_IconHero;
    engine::Ref<engine::SceneObject> m_IconTime, m_Gift, m_Fail, m_Win, m_TimeOut;
};

}  // namespace TzUI
