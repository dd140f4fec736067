#pragma once
// The generator of audio clips (LoadingType Audio, folder "audio", map
// "audio_ab_map"). Clips loaded asynchronously stay cached for the whole run;
// releases only collect names. At start-up it also reads the animation sound
// table (model name to the sounds its animations play).
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assets/BaseGenerator.h"
#include "engine/OrderedMap.h"

namespace engine {
class AudioClip;
}

class AudioGenerator : public BaseGenerator {
public:
    engine::Routine LoadTable() override;
    void UnLoadBundles() override {}
    void UnLoadAssets() override {}
    // Whether the bundle GetBundleName gives is loaded (no log).
    bool IsDownloaded(std::string_view assetName) override;
    // The lower-cased name when it contains "bgm_" or has fewer than 5
    // characters; otherwise "audio_" and its first 4 characters, lower-cased.
    std::string GetBundleName(std::string_view assetName) override;

    // A cached clip by the name as given.
    bool GetLoadedObj(std::string_view name, std::shared_ptr<engine::AudioClip>& clip) const;
    using BaseGenerator::GetLoadedObj;

    // Model name -> sound names; the audio manager is handed this same table.
    static engine::OrderedMap<std::string, std::vector<std::string>>& FbxAnimationDependSound();

protected:
    engine::Routine LoadBundled(std::shared_ptr<RequestItem> request, std::string key, std::string bundle) override;

    std::unordered_map<std::string, std::shared_ptr<engine::AudioClip>> m_Requests;
};
