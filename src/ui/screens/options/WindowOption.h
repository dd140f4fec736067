#pragma once
// TzUI::WindowOption: the options window "window_option", opened from the
// hub's option button. The player renames the character (free the first
// time, then for diamonds), opens the portrait window, sets the music and
// sound volumes, the render resolution and the SDK's floating help button,
// switches the nine reminder kinds on or off, and reads the world server's
// name. Every change is stored in the player settings and applied at once.
//
// A control set from code runs its change handler as a user change does,
// whenever its state actually changes: opening with a stored setting that
// differs from the template runs that handler once, and the all-on and
// all-off buttons work through the switches' own handlers.
#include <any>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/WindowUI.h"

namespace engine {
class Button;
class Image;
class InputField;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace TzUI {

class WindowCheck;

class WindowOption : public WindowUI {
public:
    // The reminder kinds, in the order of the push flags and of the switches.
    static constexpr int kPushCount = 9;
    static const std::array<const char*, kPushCount> m_pushName;

    WindowOption() = default;
    WindowOption(const WindowOption& other) : WindowUI(other) {}

    void GetChilds() override;
    void Init() override;
    void Refresh(ERefresh refreshType) override;

    void SetContentSize();
    void SetData();
    // The confirm button is usable exactly when the typed name differs from
    // the character's.
    void CheckChangeName();
    void ChangeNameConfirm();
    void ChangeName(std::any carrier_obj);
    // After new player data: tells the player the new name when it changed.
    void HintNewName();
    void ChangeBGMVolume();
    void ChangeSoundVolume();
    void ChangeCharIcon();
    void SelectPushAll();
    void SelectPushCancel();

    // Handlers that use no window state.
    static void ChangeDPI(bool value);
    static void SetScreenResolution(int value);
    static void SelectHelp(bool value);
    static void SelectGetAp(bool value);
    static void SelectMainKey(bool value);
    static void SelectActivityKey(bool value);
    static void SelectPVPKey(bool value);
    static void SelectMaze(bool value);
    static void SelectEvent(bool value);
    static void SelectGuildboss(bool value);
    static void SelectBoss(bool value);
    static void SelectGuildwar(bool value);

    const std::string& nowName() const { return m_nowName; }

private:
    void ChangeNameText(const std::string&) { CheckChangeName(); }
    void OnBGM(float) { ChangeBGMVolume(); }
    void OnSound(float) { ChangeSoundVolume(); }
    // Opens the message box; `setUp` fills it once it has arrived while this
    // window still exists.
    void OpenBox(std::function<void(WindowCheck&)> setUp);

    engine::Ref<engine::SceneObject> m_Content;
    engine::Ref<engine::SceneObject> m_AreaOption, m_AreaPush, m_AreaServer, m_AreaMember;
    engine::Ref<engine::InputField> m_TextAreaID;
    engine::Ref<engine::Button> m_BtnIDConfirm;
    engine::Ref<engine::Image> m_IconChar;
    engine::Ref<engine::Button> m_BtnInGameIcon;
    engine::Ref<engine::Slider> m_SliderBGM, m_SliderSound;
    engine::Ref<engine::Toggle> m_BtnSystem;
    engine::Ref<engine::Toggle> m_BtnSelect;
    engine::Ref<engine::SceneObject> m_BtnCorvane, m_BtnFaceBook, m_BtnGoogle;
    std::vector<engine::Ref<engine::Toggle>> m_Pushs;
    engine::Ref<engine::Button> m_PushAll, m_PushCancel;
    engine::Ref<engine::Text> m_TextServer;
    std::string m_nowName;
};

}  // namespace TzUI
