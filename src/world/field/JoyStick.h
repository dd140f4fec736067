#pragma once
// JoyStick: the on-screen stick. A base image ("Joystick") shown where the
// finger goes down and a knob ("Stick") that follows the finger within half
// its own width; a drag becomes a screen-space offset (pixels). The move
// stick steers the field avatar; the free-camera stick reports the pointer's
// movement since the last frame. A touch that begins over the UI starts no
// drag; a drag under way keeps steering over the UI.
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"
#include "engine/ui/RectTransform.h"


enum class EJoyStickType { eJST_Move = 0, eJST_FreeCam = 1 };

class JoyStick {
public:
    explicit JoyStick(EJoyStickType type);

    bool IsJoyStickValid() const { return m_joystick && m_stick; }
    EJoyStickType JoyStickType() const { return m_joyStickType; }
    void SetJoyStickType(EJoyStickType type) { m_joyStickType = type; }
    bool IsOn() const { return m_joystickOnOff; }

    // Records the switch and shows or hides both objects.
    void SetJoyStickActive(bool active);
    // Alpha 0 (hide) or 1 on both images, keeping their colour; only when valid.
    void HideImage(bool hide);
    // One frame of reading.
    engine::Vector3 JoystickMove();
    // Whether the pointer is over a UI element; false without an event system.
    static bool IsTouchOnUI();
    void TempSwitchActive(bool active);
    void TempSwitchResume();

private:
    engine::Vector3 MoveMode();
    engine::Vector3 FreeCamMode();
    void ShowObjects(bool show);

    engine::Ref<engine::Transform> m_joystick;
    engine::Ref<engine::RectTransform> m_stick;
    bool m_joystickOnOff = false;
    engine::Vector3 m_posFirst;
    bool m_oriJoyStickOnOff = false;
    EJoyStickType m_joyStickType = EJoyStickType::eJST_Move;
    bool m_buttonDown = false;
};
