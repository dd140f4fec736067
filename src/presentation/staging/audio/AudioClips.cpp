/*
 * Loads single clips by name and plays clips on short-lived objects of their own. The two
 * functions are independent: a caller that wants both passes the second as the continuation of the
 * first.
 */
#include "presentation/staging/audio/AudioClips.h"

#include <string>

#include "assets/IAsyncRequestLoad.h"
#include "assets/ILoadAdapter.h"
#include "assets/IRequestAsset.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/text/Format.h"

void LoadAudioClip(ILoadAdapter& loader, std::string_view name, std::string_view who,
                   std::function<void(const std::shared_ptr<engine::AudioClip>&)> then) {
    std::shared_ptr<IAsyncRequestLoad> batch = loader.AsyncRequestLoad(true);
    batch->AddAudio(name);
    // The callback may run after the caller's strings are gone, so it owns copies of both names
    // instead of keeping the views.
    batch->SetCallback([key = std::string(name), from = std::string(who), then = std::move(then)](IRequestAsset& done) {
        std::shared_ptr<RequestItem> item = done.Item(std::string_view(key));
        std::shared_ptr<engine::AudioClip> clip = item ? item->Cast<engine::AudioClip>() : nullptr;
        if (!clip) {
            engine::Log::Error(engine::Format("{0}: audio \"{1}\" could not be loaded", from, key));
            return;
        }
        if (then) then(clip);
    });
}

void PlayOnOwnObject(std::string_view objectName, const std::shared_ptr<engine::AudioClip>& clip, float delay) {
    if (!clip) return;
    engine::Ref<engine::SceneObject> obj = engine::SceneObject::Create(std::string(objectName));
    engine::Ref<engine::AudioSource> source = obj->AddComponent<engine::AudioSource>();
    source->SetClip(clip);
    source->PlayDelayed(delay);
    // The delay counts towards the lifetime: a 3 second clip delayed by 0.5 is destroyed after 3.5
    // seconds, not cut short.
    engine::Object::Destroy(obj.get(), clip->length() + delay);
}
