#pragma once
// TzUI::WindowGuide: the pop-up "window_guide" that explains one daily
// activity: name, description, target, icon, the completions done against
// those possible and the points gained against the daily cap. Its guide
// button closes the window and opens the screen where the activity is done
// (a stage, the tower, the team, the gems, the arena, event stages, friends,
// the bag, the shop, the gacha, the guild, the world map, the raid or the
// group chat); it is hidden for an activity without a guide and not
// interactable while the guide's feature is locked.
#include <string>

#include "engine/Ref.h"
#include "ui/framework/UIName.h"
#include "ui/framework/WindowUI.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace TzUI {

class WindowGuide : public WindowUI {
public:
    WindowGuide() { m_BtnCD = 1.0f; }
    WindowGuide(const WindowGuide& other) : WindowUI(other) {}

    int DailyActivityID = 0;
    UIName::EUI LinkUIType = UIName::EUI::ui_activity;

    void GetChilds() override;
    void Init() override;
    void LoadData();
    // The guide button.
    void GotoFinishTarget();

    engine::Button* GuideButton() const;

private:
    engine::Ref<engine::Text> m_TxtTitle, m_TextTip, m_TextTarget, m_NumFinish, m_NumGet;
    engine::Ref<engine::Image> m_IconAction;
    engine::Ref<engine::Button> m_Btn;
    std::string m_iconName;
};

}  // namespace TzUI
