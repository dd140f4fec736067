/*
 * Plays a named sound on enable, trying the already loaded audio before asking for a load. Both
 * routes end in the static Play, which chooses between the audio manager and a separate object.
 */
#include "presentation/staging/audio/EnablePlaySound.h"

#include <nlohmann/json.hpp>

#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "core/Service.h"
#include "engine/assets/AudioClip.h"
#include "presentation/staging/audio/AudioClips.h"
#include "presentation/staging/audio/AudioMgr.h"

void EnablePlaySound::Deserialize(const nlohmann::json& fields) {
    // A missing or non-string field leaves the name unchanged, and an empty name plays nothing.
    if (auto it = fields.find("soundName"); it != fields.end() && it->is_string()) m_soundName = it->get<std::string>();
}

void EnablePlaySound::OnEnable() { PlaySound(); }

void EnablePlaySound::PlaySound() {
    if (m_soundName.empty()) return;
    ILoadAdapter* loader = ResourceLoader::Adapter();
    if (!loader) return;
    if (std::shared_ptr<engine::AudioClip> clip = loader->FetchAudio(m_soundName)) {
        Play(clip);
        return;
    }
    // Play is static, so a clip that arrives late needs no instance to play it.
    LoadAudioClip(*loader, m_soundName, "EnablePlaySound", &EnablePlaySound::Play);
}

void EnablePlaySound::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return;
    if (AudioMgr::isValid()) {
        AudioMgr::PlayOneShot(clip);
        return;
    }
    PlayOnOwnObject("playSnd", clip);
}
