/*
 * Turns pointer callbacks into paired events and, from Update, into a repeating long press. The
 * handlers share two flags, pressed and pointer over, which decide whether a release counts as a
 * click.
 */
#include "ui/framework/UGUILongPress.h"

#include "engine/Time.h"

namespace TzUI {

namespace {
constexpr float kRepeat = 0.01f;
}

void UGUILongPress::OnPointerDown(engine::PointerEventData&) {
    m_Pressed = true;
    // Starting the clock here delays the first long press by at least kRepeat.
    m_LastLongPress = engine::Time::realtimeSinceStartup();
    _onDown.Invoke();
    _onDownWithData.Invoke(gameObject());
}

void UGUILongPress::OnPointerUp(engine::PointerEventData&) {
    // Read before m_Pressed is cleared; a release off the node sends up without click.
    const bool click = m_Pressed && m_PointerOver;
    m_Pressed = false;
    if (click) {
        _onClick.Invoke();
        _onClickWithData.Invoke(gameObject());
    }
    _onUp.Invoke();
    _onUpWithData.Invoke(gameObject());
}

void UGUILongPress::OnPointerEnter(engine::PointerEventData&) {
    m_PointerOver = true;
    _onEnter.Invoke();
    _onEnterWithData.Invoke(gameObject());
}

void UGUILongPress::OnPointerExit(engine::PointerEventData&) {
    m_PointerOver = false;
    _onExit.Invoke();
    _onExitWithData.Invoke(gameObject());
}

void UGUILongPress::Update() {
    if (!m_Pressed) return;
    const float now = engine::Time::realtimeSinceStartup();
    if (now - m_LastLongPress < kRepeat) return;
    // Restarting from now gives at most one repeat per frame: a 0.033 s frame sends one, not
    // three.
    m_LastLongPress = now;
    _onLongPress.Invoke();
    _onLongPressWithData.Invoke(gameObject());
}

// Forgets a press in progress without sending up or exit, so repeats do not resume on re-enabling.
void UGUILongPress::OnDisable() {
    m_Pressed = false;
    m_PointerOver = false;
}

}  // namespace TzUI
