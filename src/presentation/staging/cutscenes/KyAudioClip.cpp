/*
 * Plays a sound when the clip is entered and keeps its subtitle and repeats going while it runs.
 * Enter resolves the audio by name and sends it either to the one-shot path or to the cutscene
 * audio path, depending on m_soundType. Update then redraws the subtitle with a faded alpha and
 * restarts a looping sound effect by watching the clip time.
 */
#include "presentation/staging/cutscenes/KyAudioClip.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Mathf.h"
#include "engine/SceneObject.h"
#include "engine/assets/AudioClip.h"
#include "engine/text/Format.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "presentation/staging/cutscenes/CutsceneHelper.h"

namespace {

// Maps 0..1 onto 0..1 with a slow start and end: 0.25 gives 0.125, 0.5 gives 0.5 and 0.75 gives
// 0.875.
float EaseInOutQuad(float t) { return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2; }

}  // namespace

void KyAudioClip::Deserialize(const nlohmann::json& f) {
    ReadTimes(f);
    m_audioName = f.value("m_audioName", m_audioName);
    m_loop = f.value("m_loop", m_loop);
    m_soundType = static_cast<EKySoundType>(f.value("m_soundType", static_cast<int>(m_soundType)));
    clipOffset = f.value("clipOffset", clipOffset);
    subtitlesText = f.value("subtitlesText", subtitlesText);
    // Only an array of exactly four numbers replaces the colour; otherwise the present one stays.
    if (auto it = f.find("subtitlesColor"); it != f.end() && it->is_array() && it->size() == 4)
        subtitlesColor = engine::Color((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                                       (*it)[3].get<float>());
}

void KyAudioClip::Enter() {
    // A clip that is already set is kept, so the lookup by name runs only while there is none.
    if (!m_audioClip && !m_audioName.empty()) m_audioClip = CutsceneHelper::GetAudioClip(m_audioName);
    if (m_audioClip && m_audioName.empty()) m_audioName = m_audioClip->name();
    if (m_soundType == eKyST_SoundEffect) {
        if (m_audioClip) AudioMgr::PlayOneShot(m_audioClip);
    } else {
        // The last argument is 1 for a clip that starts at time 0 and 0 for one that starts later.
        AudioMgr::PlayCutSceneAudio(m_audioClip, m_loop, startTime() > 0.0f ? 0.0f : 1.0f);
    }
}

void KyAudioClip::Update(float time, float previousTime) {
    (void)previousTime;
    engine::Cutscene* root = cutscene();
    if (!subtitlesText.empty()) {
        std::string prefix;
        // Only a group other than the director's puts its actor's name before the line, as in
        // "name: text".
        if (group() != nullptr && !group()->isDirector() && actor() != nullptr) prefix = actor()->name() + ": ";
        const float alpha = EaseInOutQuad(engine::Mathf::Clamp01(GetClipWeight(time)));
        engine::Cutscene::SetSubtitle(engine::Format("{0}{1}", prefix, subtitlesText), subtitlesColor.r,
                                      subtitlesColor.g, subtitlesColor.b, alpha);
    }
    // Looping music is left out here because Enter already passes m_loop on to the cutscene audio.
    if (!m_loop || m_soundType != eKyST_SoundEffect || !m_audioClip || root == nullptr) return;
    const float soundLength = m_audioClip->length();
    // Keeps a sound of practically no length out of the division below.
    if (soundLength < 1e-5f) return;
    const int n = static_cast<int>(std::floor(time / soundLength));
    const float start = n * soundLength;
    // Repeats when the time has just passed a multiple of the length. With a 2 s sound, time 4.01
    // and a 0.016 s frame, n is 2 and start is 4, and 4.01 lies before 4.016, so it plays. n must
    // be at least 1 because Enter has played the first round.
    if (n >= 1 && time > start && time < start + root->lastDeltaTime()) AudioMgr::PlayCutsceneSound(m_audioClip, 1.0f);
}
