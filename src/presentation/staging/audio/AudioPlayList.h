#pragma once
// AudioPlayList: a list of timed sounds and voices played as one sound
// sequence of the audio manager: by itself on its first frame (unless it was
// played before), or whenever Play is called. The list is sorted by time when
// the component wakes and is handed to each sequence without a copy.
//
// Template fields: "startPlay" (true by default) and "entries": [{"timer":
// seconds, "clip": audio asset name, "type": 0 sound or 1 voice}, ...]. The
// clips of a template come from the loaded audio; a clip that is not loaded
// when the list wakes is loaded then (an effect's sounds live in the audio
// bundles, not in the effect's own), its entry silent until it has come; one
// the loader cannot give is logged ("AudioPlayList: audio "<name>" could not
// be loaded") and stays silent.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "presentation/staging/audio/AudioPlayData.h"

class AudioPlayList : public engine::Component {
public:
    AudioPlayList();
    AudioPlayList(const AudioPlayList& other);

    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;
    void Start() override;

    bool m_startPlay = true;
    std::shared_ptr<std::vector<AudioPlayData>> m_AudioPlayList;

    // Starts the list as a sound sequence (nothing for an empty list).
    void Play();
    void SetStartPlay(bool active) { m_startPlay = active; }

private:
    std::vector<std::string> m_ClipNames;  // per entry, from a template
};
