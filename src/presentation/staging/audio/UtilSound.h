#pragma once
// Util helpers of hero voices, the login music and effect sounds, over the
// audio manager. Voice names are "h" + the hero id with at least three digits
// + "_" + the line number ("h007_8").
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
}

namespace Util {

// Fills the format ("h{0}_8") with the hero id of at least three digits,
// logs the warning "語音 " + the name and plays that voice.
void PlayHeroVoice(std::string_view format, int heroID);
void PlayHeroVoice_1(int heroID);
void PlayHeroVoice_4(int heroID);
void PlayHeroVoice_8(int heroID);
void PlayHeroVoice_9(int heroID);
void PlayHeroVoice_10(int heroID);
void PlayHeroVoice_11(int heroID);
void PlayHeroVoice_12(int heroID);
void PlayHeroVoice_13(const std::string& voiceName);
// The voice of a hero's numbered line ("h{0}_8" filled: "h1004_8").
std::string HeroVoiceName(std::string_view format, int heroID);
// The names of every numbered voice line of a hero (1, 4, 8 to 12), as the
// PlayHeroVoice_N helpers play them.
std::vector<std::string> HeroVoiceNames(int heroID);

// The login music.
inline constexpr const char* kLoginBgm = "bgm_001";
// kLoginBgm as looped interface audio.
void PlayLoginBgm();
// The object's sound list (AudioPlayList), when it has one.
void PlayEffectSound(engine::SceneObject* go);

}  // namespace Util
