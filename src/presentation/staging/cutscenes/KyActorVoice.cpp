/*
 * Builds a hero voice's name from an actor name and a voice type, then plays it when the clip is
 * entered. A clip that is already loaded goes straight to the main audio source; otherwise the
 * name is handed to AudioMgr.
 */
#include "presentation/staging/cutscenes/KyActorVoice.h"

#include <nlohmann/json.hpp>

#include "engine/Random.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "presentation/staging/cutscenes/CutsceneHelper.h"

void KyActorVoice::Deserialize(const nlohmann::json& f) {
    ReadTimes(f);
    m_ActorName = f.value("m_ActorName", m_ActorName);
    m_ActorVoiceType = static_cast<EActorVoiceType>(f.value("m_ActorVoiceType", static_cast<int>(m_ActorVoiceType)));
    clipOffset = f.value("clipOffset", clipOffset);
}

std::string KyActorVoice::VoiceName() const {
    const int type = m_ActorVoiceType == eAVT_Random ? engine::Random::Range(1, 14) : static_cast<int>(m_ActorVoiceType);
    // The id is padded to three digits and the type appended bare: id 7 with type 3 puts "007"
    // into the format and ends in "3".
    const auto format = [type](int id) { return engine::Format(HERO_VOICE_FORMAT, engine::Format("{0:D3}", id)) + std::to_string(type); };
    int id = 0;
    if (m_ActorName.size() > 1 && m_ActorName[0] == 'h' && engine::TryParseInt(std::string_view(m_ActorName).substr(1), id))
        return format(id);
    if (m_ActorName.size() > 2 && m_ActorName.rfind("tm", 0) == 0) {
        const std::string_view rest = std::string_view(m_ActorName).substr(2);
        const int heroId = CutsceneHelper::GetTeamHeroID(rest);
        if (heroId != -1) return format(heroId);
        // Without a team hero the slot number itself serves as hero id: "tm2" gives id 2, and
        // "tm0" a random one.
        if (engine::TryParseInt(rest, id)) {
            if (id == 0) id = engine::Random::Range(1, 5);
            if (id >= 1 && id <= 4) return format(id);
        }
    }
    return {};
}

void KyActorVoice::Enter() {
    // Asked for once, since a random type could give another name on a second call.
    const std::string name = VoiceName();
    if (name.empty()) return;
    if (std::shared_ptr<engine::AudioClip> clip = CutsceneHelper::GetAudioClip(name)) {
        if (AudioMgr* mgr = AudioMgr::getInstance()) AudioMgr::PlayVoice(mgr->MainAudio(), clip);
        return;
    }
    AudioMgr::PlayVoice(name);
}
