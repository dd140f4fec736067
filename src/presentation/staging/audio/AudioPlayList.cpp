#include "presentation/staging/audio/AudioPlayList.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "core/Service.h"
#include "engine/Log.h"
#include "engine/assets/AudioClip.h"
#include "presentation/staging/audio/AudioMgr.h"

AudioPlayList::AudioPlayList() : m_AudioPlayList(std::make_shared<std::vector<AudioPlayData>>()) {}

AudioPlayList::AudioPlayList(const AudioPlayList& other)
    : engine::Component(other),
      m_startPlay(other.m_startPlay),
      m_AudioPlayList(std::make_shared<std::vector<AudioPlayData>>(*other.m_AudioPlayList)),
      m_ClipNames(other.m_ClipNames) {}

void AudioPlayList::Deserialize(const nlohmann::json& fields) {
    if (auto it = fields.find("startPlay"); it != fields.end() && it->is_boolean()) m_startPlay = it->get<bool>();
    if (auto it = fields.find("entries"); it != fields.end() && it->is_array()) {
        m_AudioPlayList->clear();
        m_ClipNames.clear();
        for (const auto& e : *it) {
            AudioPlayData d;
            if (auto t = e.find("timer"); t != e.end() && t->is_number()) d.m_PlayTimer = t->get<float>();
            if (auto t = e.find("type"); t != e.end() && t->is_number_integer())
                d.m_PlayType = static_cast<EAudioPlayDataType>(t->get<int>());
            m_AudioPlayList->push_back(d);
            m_ClipNames.push_back(e.value("clip", std::string()));
        }
    }
}

void AudioPlayList::Awake() {
    if (!m_ClipNames.empty()) {
        ILoadAdapter* loader = ResourceLoader::Adapter();
        for (size_t i = 0; i < m_ClipNames.size() && i < m_AudioPlayList->size(); ++i) {
            AudioPlayData& d = (*m_AudioPlayList)[i];
            if (d.m_PlayAudioClip || m_ClipNames[i].empty()) continue;
            d.m_PlayAudioClip = loader ? loader->FetchAudio(m_ClipNames[i]) : nullptr;
            if (!d.m_PlayAudioClip)
                engine::Log::Error("AudioPlayList: audio \"" + m_ClipNames[i] + "\" of " + name() + " is not loaded");
        }
        m_ClipNames.clear();
    }
    std::stable_sort(m_AudioPlayList->begin(), m_AudioPlayList->end(),
                     [](const AudioPlayData& a, const AudioPlayData& b) { return a.m_PlayTimer < b.m_PlayTimer; });
}

void AudioPlayList::Start() {
    if (m_startPlay) Play();
}

void AudioPlayList::Play() {
    if (!m_AudioPlayList || m_AudioPlayList->empty()) return;
    AudioMgr::PlaySequence(m_AudioPlayList);
    m_startPlay = false;
}
