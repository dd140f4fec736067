#pragma once
// TzUI::WindowReward: the pop-up "window_reward" of one daily activity
// reward target: the points it needs, the player's total against them, its
// reward items (for the player's level bracket) and whether it was claimed.
// It claims nothing itself: claiming happens on the activity screen.
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/UIName.h"
#include "ui/framework/WindowUI.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace TzUI {

class ElementListItem;
class ListItemTableViewController;

class WindowReward : public WindowUI {
public:
    WindowReward() { m_BtnCD = 1.0f; }
    WindowReward(const WindowReward& other) : WindowUI(other) {}

    int DailyActivityRewardID = 0;
    UIName::EUI LinkUIType = UIName::EUI::ui_activity;

    void GetChilds() override;
    void Init() override;
    static int GetTotalActivityPoint();
    void SetRewardData();

    ListItemTableViewController* ItemList() const;

private:
    engine::Ref<engine::Text> m_TxtTitle, m_RewardTip, m_NumGet01, m_Success;
    engine::Ref<engine::Image> m_IconReceive;
    engine::Ref<engine::SceneObject> m_Get01;
    engine::Ref<ElementListItem> m_ElementItem;
    engine::Ref<ListItemTableViewController> m_ItemList;
    engine::Ref<engine::Button> m_BtnGet;
};

}  // namespace TzUI
