/*
 * Takes or drops presses by real time and hands each taken one to OnPress.
 */
#include "ui/lists/ICDPointerHandler.h"

#include "engine/Log.h"
#include "engine/Time.h"

namespace TzUI {

void ICDPointerHandler::OnPointerDown(engine::PointerEventData& eventData) {
    const float now = engine::Time::realtimeSinceStartup();
    if (m_Pressed && now - m_LastTime < m_CDTime) {
        engine::Log::Warning("ICDPointerHandler OnPointerDown CD");
        return;
    }
    m_Pressed = true;
    // m_LastTime moves only for taken presses, so steady tapping cannot stretch the cool-down.
    m_LastTime = now;
    OnPress(eventData);
}

void ICDPointerHandler::OnPress(engine::PointerEventData& eventData) {
    if (m_PressDelegate) m_PressDelegate(eventData);
}

}  // namespace TzUI
