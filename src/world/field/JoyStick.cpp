/*
 * Turns the pointer into an offset per frame, in one of two modes that JoystickMove picks by the
 * current type. Both modes share m_posFirst: the move mode keeps it as the fixed centre of a drag,
 * while the camera mode shifts it to the pointer on each dragged frame. The two scene objects are
 * looked up by name once, in the constructor, and either may be missing, so their uses are
 * guarded. m_joystickOnOff records whether the move stick is on and decides what is shown.
 */
#include "world/field/JoyStick.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputSource.h"
#include "engine/ui/RectTransform.h"

namespace {
engine::Vector3 PointerAt() {
    const engine::Vector2 p = engine::InputSource::pointerPosition();
    return {p.x, p.y, 0.0f};
}

void SetAlpha(engine::SceneObject* object, float alpha) {
    if (object == nullptr) return;
    if (engine::Ref<engine::Image> image = object->GetComponent<engine::Image>()) image->color.a = alpha;
}
}  // namespace

JoyStick::JoyStick(EJoyStickType type) : m_joyStickType(type) {
    if (engine::Ref<engine::SceneObject> base = engine::SceneObject::FindByName("Joystick"))
        m_joystick = engine::Ref<engine::Transform>(base->transform());
    if (engine::Ref<engine::SceneObject> knob = engine::SceneObject::FindByName("Stick"))
        m_stick = knob->GetComponent<engine::RectTransform>();
    // The move stick starts opaque but inactive, so activating the objects is later enough to show
    // them.
    if (type == EJoyStickType::eJST_Move) {
        HideImage(false);
        ShowObjects(false);
    }
}

void JoyStick::ShowObjects(bool show) {
    if (m_joystick) m_joystick->gameObject()->SetActive(show);
    if (m_stick) m_stick->gameObject()->SetActive(show);
}

void JoyStick::SetJoyStickActive(bool active) {
    m_joystickOnOff = active;
    ShowObjects(active);
}

void JoyStick::HideImage(bool hide) {
    if (!IsJoyStickValid()) return;
    SetAlpha(m_joystick->gameObject(), hide ? 0.0f : 1.0f);
    SetAlpha(m_stick->gameObject(), hide ? 0.0f : 1.0f);
}

bool JoyStick::IsTouchOnUI() {
    engine::EventSystem* events = engine::EventSystem::current();
    return events != nullptr && events->IsPointerOverGameObject();
}

// There is one saved value: a second call before TempSwitchResume overwrites the state to return
// to.
void JoyStick::TempSwitchActive(bool active) {
    m_oriJoyStickOnOff = m_joystickOnOff;
    SetJoyStickActive(active);
}

void JoyStick::TempSwitchResume() { SetJoyStickActive(m_oriJoyStickOnOff); }

engine::Vector3 JoyStick::JoystickMove() {
    return m_joyStickType == EJoyStickType::eJST_Move ? MoveMode() : FreeCamMode();
}

engine::Vector3 JoyStick::MoveMode() {
    if (!engine::InputSource::pointerPressed()) {
        SetJoyStickActive(false);
        return engine::Vector3::zero();
    }
    if (!IsTouchOnUI()) {
        if (!m_joystickOnOff) {
            m_posFirst = PointerAt();
            m_joystickOnOff = true;
        } else if (engine::InputSource::pointerDownThisFrame()) {
            m_posFirst = PointerAt();
        }
    }
    ShowObjects(m_joystickOnOff);
    if (!m_joystickOnOff) return engine::Vector3::zero();
    if (m_joystick) m_joystick->SetPosition(m_posFirst);
    const engine::Vector3 base = m_joystick ? m_joystick->position() : m_posFirst;
    engine::Vector3 d = PointerAt() - base;
    d.z = 0.0f;
    // Half the knob's width is the reach: at a width of 100, a drag of (60, 80) has length 100 and
    // is cut to (30, 40). Without a knob the reach is 0 and so is the result.
    const float r = m_stick ? m_stick->rect().width * 0.5f : 0.0f;
    if (d.Magnitude() > r) d = d.Normalized() * r;
    if (m_stick) m_stick->SetAnchoredPosition(engine::Vector2(d.x, d.y));
    return d;
}

engine::Vector3 JoyStick::FreeCamMode() {
    if (engine::InputSource::pointerDownThisFrame()) {
        if (IsTouchOnUI()) {
            m_buttonDown = false;
        } else {
            m_posFirst = PointerAt();
            m_buttonDown = true;
        }
    }
    if (engine::InputSource::pointerPressed() && m_buttonDown) {
        engine::Vector3 d = PointerAt() - m_posFirst;
        d.z = 0.0f;
        // Moving the reference point makes each result a one-frame difference: from (100, 100) to
        // (110, 95) gives (10, -5).
        m_posFirst = PointerAt();
        return d;
    }
    if (engine::InputSource::pointerUpThisFrame()) m_buttonDown = false;
    return engine::Vector3::zero();
}
