#include "presentation/staging/audio/EnablePlaySound.h"

#include <nlohmann/json.hpp>

#include "assets/IAsyncRequestLoad.h"
#include "assets/ILoadAdapter.h"
#include "assets/IRequestAsset.h"
#include "core/Service.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "presentation/staging/audio/AudioMgr.h"

void EnablePlaySound::Deserialize(const nlohmann::json& fields) {
    if (auto it = fields.find("soundName"); it != fields.end() && it->is_string()) m_soundName = it->get<std::string>();
}

void EnablePlaySound::OnEnable() { PlaySound(); }

void EnablePlaySound::PlaySound() {
    if (m_soundName.empty()) return;
    ILoadAdapter* loader = Service<ILoadAdapter>::Find();
    if (!loader) return;
    if (std::shared_ptr<engine::AudioClip> clip = loader->FetchAudio(m_soundName)) {
        Play(clip);
        return;
    }
    std::shared_ptr<IAsyncRequestLoad> batch = loader->AsyncRequestLoad(true);
    batch->AddAudio(m_soundName);
    batch->SetCallback([key = m_soundName](IRequestAsset& done) {
        std::shared_ptr<RequestItem> item = done.Item(std::string_view(key));
        std::shared_ptr<engine::AudioClip> clip = item ? item->Cast<engine::AudioClip>() : nullptr;
        if (!clip) {
            engine::Log::Error("EnablePlaySound: audio \"" + key + "\" could not be loaded");
            return;
        }
        Play(clip);
    });
}

void EnablePlaySound::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return;
    if (AudioMgr::isValid()) {
        AudioMgr::PlayOneShot(clip);
        return;
    }
    engine::Ref<engine::SceneObject> obj = engine::SceneObject::Create("playSnd");
    engine::Ref<engine::AudioSource> source = obj->AddComponent<engine::AudioSource>();
    source->SetClip(clip);
    source->Play();
    engine::Object::Destroy(obj.get(), clip->length());
}
