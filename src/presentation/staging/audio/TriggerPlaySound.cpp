#include "presentation/staging/audio/TriggerPlaySound.h"

#include "presentation/staging/audio/AudioMgr.h"

namespace TzUI {

void TriggerPlaySound::Execute(engine::EventTriggerType id, engine::BaseEventData& eventData) {
    // By index: a listener may add entries.
    for (size_t i = 0; i < delegates.size(); ++i)
        if (delegates[i].eventID == id) delegates[i].callback.Invoke(eventData);
}

void TriggerPlaySound::PlaySnd(std::string_view sndName) {
    // Without an audio manager the sound would come from the built-in
    // resources, which the client does not ship.
    if (AudioMgr::isValid()) AudioMgr::PlayOneShot(sndName);
}

}  // namespace TzUI
