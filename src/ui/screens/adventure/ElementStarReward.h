#pragma once
// TzUI::SlotStarReward / ElementStarReward: one row of the star reward
// window: a one-time star achievement's reward item, amount and description,
// and its claim button (claimable, running or taken).
#include <string>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/IElement.h"

class AchievementQueryRow;

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace TzUI {

enum class EStarRewardType : int32_t { eActive = 0, eComplete = 1, eReward = 2 };

class SlotStarReward : public IElement {
public:
    SlotStarReward() = default;
    SlotStarReward(const SlotStarReward&) = default;

    const AchievementQueryRow* AchievementData = nullptr;
    int m_AchievementID = 0;
    EStarRewardType m_RewardType = EStarRewardType::eActive;
    std::string m_ItemName, m_ItemIcon, m_ItemTips;
    int m_ItemNumber = 0;

    bool SetData() override;
    void Clear();
    void GetRewardItem();
    static EStarRewardType GetRewardType(int id);
};

class ElementStarReward : public SlotStarReward {
public:
    ElementStarReward() = default;
    ElementStarReward(const ElementStarReward& other) : SlotStarReward(other) {}

    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override;
    void SetState();
    void ClickGetRewardBtn();

protected:
    void Awake() override;

private:
    void GetChilds();

    engine::Ref<engine::Text> m_Name, m_Number, m_Tip;
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Button> m_BtnGet;
    engine::Ref<engine::SceneObject> m_TxtGet, m_BtnDisable, m_Clear;
    bool m_found = false;
};

}  // namespace TzUI
