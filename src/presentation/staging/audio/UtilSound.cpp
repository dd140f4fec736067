#include "presentation/staging/audio/UtilSound.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "presentation/staging/audio/AudioPlayList.h"

namespace Util {

namespace {
std::string HeroNumber(int heroID) { return engine::Format("{0:D3}", heroID); }
}  // namespace

void PlayHeroVoice(std::string_view format, int heroID) {
    const std::string name = engine::Format(format, HeroNumber(heroID));
    engine::Log::Warning("語音 " + name);
    AudioMgr::PlayVoice(name);
}

void PlayHeroVoice_1(int heroID) {
    const std::string name = engine::Format("h{0}_1", HeroNumber(heroID));
    engine::Log::Warning("座右銘語音 " + name);
    AudioMgr::PlayVoice(name);
}

void PlayHeroVoice_4(int heroID) {
    engine::Log::Warning("死亡語音 " + std::to_string(heroID));
    PlayHeroVoice("h{0}_4", heroID);
}

void PlayHeroVoice_8(int heroID) { PlayHeroVoice("h{0}_8", heroID); }
void PlayHeroVoice_9(int heroID) { PlayHeroVoice("h{0}_9", heroID); }
void PlayHeroVoice_10(int heroID) { PlayHeroVoice("h{0}_10", heroID); }
void PlayHeroVoice_11(int heroID) { PlayHeroVoice("h{0}_11", heroID); }
void PlayHeroVoice_12(int heroID) { PlayHeroVoice("h{0}_12", heroID); }
void PlayHeroVoice_13(const std::string& voiceName) { AudioMgr::PlayVoice(voiceName); }

void PlayLoginBgm() { AudioMgr::PlayUIAudio("bgm_001", true); }

void PlayEffectSound(engine::SceneObject* go) {
    if (go == nullptr) return;
    if (engine::Ref<AudioPlayList> list = go->GetComponent<AudioPlayList>()) list->Play();
}

}  // namespace Util
