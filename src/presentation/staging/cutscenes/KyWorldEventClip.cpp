/*
 * Sends the clip's event ID, wrapped in a new EventRequirement, each time the clip is entered. It
 * keeps no record of what it sent, so entering again sends again.
 */
#include "presentation/staging/cutscenes/KyWorldEventClip.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "world/EventRequirement.h"

void KyWorldEventClip::Deserialize(const nlohmann::json& fields) {
    m_length = fields.value("m_length", m_length);
    m_worldEventID = fields.value("m_worldEventID", m_worldEventID);
}

void KyWorldEventClip::Enter() {
    EventNote::Invoke(EventKeys::CUTSCENE_WORLD_EVENT, std::make_shared<EventRequirement>(m_worldEventID));
}
