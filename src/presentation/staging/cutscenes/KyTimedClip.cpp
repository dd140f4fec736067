/*
 * Loads the times for derived clips such as KyAudioClip, which call it before reading their own
 * fields.
 */
#include "presentation/staging/cutscenes/KyTimedClip.h"

#include <nlohmann/json.hpp>

void KyTimedClip::ReadTimes(const nlohmann::json& fields) {
    // The fallback covers a missing key only; a value of the wrong JSON type throws.
    m_length = fields.value("m_length", m_length);
    m_blendIn = fields.value("m_blendIn", m_blendIn);
    m_blendOut = fields.value("m_blendOut", m_blendOut);
}
