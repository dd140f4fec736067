/*
 * Builds voice names from a line format and a hero id and hands them to AudioMgr. The numbered
 * helpers pick their format from kVoiceLines by position, and HeroVoiceNames walks the same table,
 * so the list of names and the helpers stay in step as long as the order of the table does.
 */
#include "presentation/staging/audio/UtilSound.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "presentation/staging/audio/AudioPlayList.h"

namespace Util {

namespace {
// The numbered lines in use, in the order of the PlayHeroVoice_N helpers.
constexpr const char* kVoiceLines[] = {"h{0}_1", "h{0}_4", "h{0}_8", "h{0}_9", "h{0}_10", "h{0}_11", "h{0}_12"};
}  // namespace

std::string HeroVoiceName(std::string_view format, int heroID) {
    // The id is padded first and then inserted as text, because the line formats hold a plain {0}:
    // 7 becomes "007", and "h{0}_10" becomes "h007_10".
    return engine::Format(format, engine::Format("{0:D3}", heroID));
}

std::vector<std::string> HeroVoiceNames(int heroID) {
    std::vector<std::string> names;
    for (const char* line : kVoiceLines) names.push_back(HeroVoiceName(line, heroID));
    return names;
}

void PlayHeroVoice(std::string_view format, int heroID) {
    const std::string name = HeroVoiceName(format, heroID);
    engine::Log::Warning("語音 " + name);
    AudioMgr::PlayVoice(name);
}

// Logs its own text and calls AudioMgr directly, so one warning is written instead of two.
void PlayHeroVoice_1(int heroID) {
    const std::string name = HeroVoiceName(kVoiceLines[0], heroID);
    engine::Log::Warning("座右銘語音 " + name);
    AudioMgr::PlayVoice(name);
}

// Writes two warnings, the bare id here and the full name in PlayHeroVoice.
void PlayHeroVoice_4(int heroID) {
    engine::Log::Warning("死亡語音 " + std::to_string(heroID));
    PlayHeroVoice(kVoiceLines[1], heroID);
}

void PlayHeroVoice_8(int heroID) { PlayHeroVoice(kVoiceLines[2], heroID); }
void PlayHeroVoice_9(int heroID) { PlayHeroVoice(kVoiceLines[3], heroID); }
void PlayHeroVoice_10(int heroID) { PlayHeroVoice(kVoiceLines[4], heroID); }
void PlayHeroVoice_11(int heroID) { PlayHeroVoice(kVoiceLines[5], heroID); }
void PlayHeroVoice_12(int heroID) { PlayHeroVoice(kVoiceLines[6], heroID); }
// Takes a finished voice name, so nothing is formatted or logged.
void PlayHeroVoice_13(const std::string& voiceName) { AudioMgr::PlayVoice(voiceName); }

void PlayLoginBgm() { AudioMgr::PlayUIAudio(kLoginBgm, true); }

void PlayEffectSound(engine::SceneObject* go) {
    if (go == nullptr) return;
    if (engine::Ref<AudioPlayList> list = go->GetComponent<AudioPlayList>()) list->Play();
}

}  // namespace Util
