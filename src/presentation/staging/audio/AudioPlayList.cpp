/*
 * Holds a timed list of clips on an object and hands it to the audio manager to play. Deserialize
 * fills the entries and, beside them, the clip names; Awake sorts both and turns the names into
 * clips; Start plays the list if it is flagged to do so. The list is shared with the sequences
 * that run over it, so clips that arrive late show up there too.
 */
#include "presentation/staging/audio/AudioPlayList.h"

#include <algorithm>
#include <numeric>
#include <nlohmann/json.hpp>

#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "core/Service.h"
#include "engine/Log.h"
#include "engine/assets/AudioClip.h"
#include "presentation/staging/audio/AudioClips.h"
#include "presentation/staging/audio/AudioMgr.h"

AudioPlayList::AudioPlayList() : m_AudioPlayList(std::make_shared<std::vector<AudioPlayData>>()) {}

// The entries are copied into a new list, so that sorting or filling in clips on one component
// leaves the other's list alone.
AudioPlayList::AudioPlayList(const AudioPlayList& other)
    : engine::Component(other),
      m_startPlay(other.m_startPlay),
      m_AudioPlayList(std::make_shared<std::vector<AudioPlayData>>(*other.m_AudioPlayList)),
      m_ClipNames(other.m_ClipNames) {}

void AudioPlayList::Deserialize(const nlohmann::json& fields) {
    if (auto it = fields.find("startPlay"); it != fields.end() && it->is_boolean()) m_startPlay = it->get<bool>();
    if (auto it = fields.find("entries"); it != fields.end() && it->is_array()) {
        // Both lists are cleared and filled together, because entry i and name i belong to each
        // other until Awake has used the names.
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
    // Sorted by time; each entry keeps the clip name it came with.
    std::vector<AudioPlayData>& list = *m_AudioPlayList;
    m_ClipNames.resize(list.size());
    // Indexes are sorted instead of entries so that the names can follow. Times 2, 0.5, 0.5 give
    // the order 1, 2, 0: equal times keep their listed order.
    std::vector<size_t> order(list.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&list](size_t a, size_t b) { return list[a].m_PlayTimer < list[b].m_PlayTimer; });
    std::vector<AudioPlayData> sorted;
    std::vector<std::string> names;
    for (size_t i : order) {
        sorted.push_back(list[i]);
        names.push_back(std::move(m_ClipNames[i]));
    }
    list = std::move(sorted);
    m_ClipNames.clear();

    ILoadAdapter* loader = ResourceLoader::Adapter();
    // Loading comes after the sort because the callback finds its entry by index; reordering the
    // list later would put clips on the wrong entries.
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].m_PlayAudioClip || names[i].empty()) continue;
        if (loader == nullptr) {
            engine::Log::Error("AudioPlayList: audio \"" + names[i] + "\" of " + name() + " is not loaded");
            continue;
        }
        list[i].m_PlayAudioClip = loader->FetchAudio(names[i]);
        if (list[i].m_PlayAudioClip) continue;
        // Not loaded with the effect: loaded now, and heard from the first
        // play after it has come.
        LoadAudioClip(*loader, names[i], "AudioPlayList",
                      [weak = std::weak_ptr<std::vector<AudioPlayData>>(m_AudioPlayList),
                       i](const std::shared_ptr<engine::AudioClip>& clip) {
                          std::shared_ptr<std::vector<AudioPlayData>> entries = weak.lock();
                          if (entries && i < entries->size() && !(*entries)[i].m_PlayAudioClip)
                              (*entries)[i].m_PlayAudioClip = clip;
                      });
    }
}

void AudioPlayList::Start() {
    if (m_startPlay) Play();
}

void AudioPlayList::Play() {
    if (!m_AudioPlayList || m_AudioPlayList->empty()) return;
    AudioMgr::PlaySequence(m_AudioPlayList);
    // Clearing the flag keeps Start from playing the list again if Play was called before it. An
    // empty list returns earlier and leaves the flag as it was.
    m_startPlay = false;
}
