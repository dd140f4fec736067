#include "presentation/staging/audio/TriggerPlaySound.h"

#include "engine/assets/AudioClip.h"
#include "engine/assets/Resources.h"
#include "presentation/staging/audio/AudioClips.h"
#include "presentation/staging/audio/AudioMgr.h"

namespace TzUI {

void TriggerPlaySound::Execute(engine::EventTriggerType id, engine::BaseEventData& eventData) {
    // By index: a listener may add entries.
    for (size_t i = 0; i < delegates.size(); ++i)
        if (delegates[i].eventID == id) delegates[i].callback.Invoke(eventData);
}

void TriggerPlaySound::PlaySnd(std::string_view sndName) {
    if (AudioMgr::isValid()) {
        AudioMgr::PlayOneShot(sndName);
        return;
    }
    // Without an audio manager: the clip of the built-in resources, on an object of its own.
    std::shared_ptr<engine::AudioClip> clip =
        engine::Resources::Load(sndName, engine::AssetKind::AudioClip).As<engine::AudioClip>();
    PlayOnOwnObject("palySnd", clip);
}

}  // namespace TzUI
